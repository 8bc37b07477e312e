/*
 * Looks up the title's name and writes it on a label that is built under the node when first
 * needed and reused later.
 */
#include "outgame/social/TitleBadge.h"

#include "data/MasterData.h"
#include "platform/ui/Text.h"
#include "ui/kit/Kit.h"

namespace morvane {

bool ShowTitleBadge(platform::SceneObject& node, int syogoId, int /*syogoCnt*/) {
    const auto& titles = MasterData::Instance().mstSyogoList;
    const MstSyogo* title = syogoId > 0 && titles ? titles->FindById(syogoId) : nullptr;
    node.SetActive(title != nullptr);
    if (!title) return false;
    // Found by the same name Kit::Label gives it below; if the two differed, each call would add
    // another plate and label.
    auto* label = node.FindInChildren<platform::Text>("txtSyougou");
    if (!label) {
        auto* plate = Kit::Panel(node, "imgSyougouBg", Kit::Fill(), ThemePicture::Slot);
        plate->raycastTarget = false;
        plate->SetColor(Theme::kGold);
        label = Kit::Label(node, "txtSyougou", "", Kit::Fill(), {Theme::kFontCaption, Theme::kInk});
    }
    label->SetText(title->syogoName);
    return true;
}

}  // namespace morvane
