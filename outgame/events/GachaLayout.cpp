// The scene "gacha": the list of prizes of the last draw and the way back.
#include "outgame/events/Gacha.h"
#include "platform/ui/Canvas.h"
#include "ui/kit/Kit.h"
#include "ui/widgets/SceneChanger.h"

namespace morvane {

void Gacha::BuildScene(platform::SceneObject& root) {
    auto* canvas = root.AddChild<platform::Canvas>("Canvas");
    auto* gacha = Kit::Root<Gacha>(*canvas, "Gacha");
    Kit::Node<platform::Image>(*gacha, "Background", Kit::Fill())->SetColor(Theme::kScreen);
    auto parts = Kit::TitledPanel(*gacha, "Panel", Kit::Centered(0, 0, 940, 1400), "ガチャ結果");
    gacha->txtPrizes = Kit::Label(*parts.body, "txtPrizes", "", Kit::Inset(0, 180, 0, 0),
                                  {Theme::kFontBody, Theme::kInk, platform::TextAnchor::UpperCenter});
    auto* close =
        Kit::LabelledButton(*parts.body, "Close", "ホームへ",
                            Kit::Anchored({0.5f, 0}, {0, Theme::kButtonSize.y / 2}, Theme::kButtonSize));
    Kit::OnClick(*close, *gacha, &Gacha::OnClose);
    platform::Instantiate(SceneChanger::Standard(), canvas);
}

}  // namespace morvane
