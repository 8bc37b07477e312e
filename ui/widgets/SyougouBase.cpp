/*
 * Binds a badge to a title and holds its drawing back until the data is there. SetData stores the
 * binding and clears setting; OnFrame then looks on each frame for the title's record and, with
 * downloads enabled, the colour table, and calls SetSyougouData once per binding. The static
 * helpers turn counts and background ids into the choices a drawing needs.
 */
#include "ui/widgets/SyougouBase.h"

#include "core/GameData.h"
#include "data/MasterData.h"
#include "ui/content/ImageLoder.h"
#include "ui/content/LocalContent.h"

namespace morvane {
namespace {

const MstSyogo* FindSyogo(int id) {
    const auto& titles = MasterData::Instance().mstSyogoList;
    return titles ? titles->FindById(id) : nullptr;
}

}  // namespace

void SyougouBase::SetData(int id, int count) {
    scriptableInfo.reset();
    setting = false;
    achieveCnt = count;
    syogoId_ = id;
    mstSyogo.reset();
    // An unknown title leaves mstSyogo empty; syogoId_ is kept so that OnFrame can repeat the
    // lookup.
    if (const MstSyogo* found = FindSyogo(id)) mstSyogo = *found;
}

int SyougouBase::GetIndex() const {
    return GetIndex(achieveCnt);
}

int SyougouBase::GetIndex(int count) {
    // Each bound belongs to the higher tier: 4 gives 0, 5 gives 1, 7 gives 2, 10 gives 3 and 15
    // gives 4.
    return count < 5 ? 0 : count < 7 ? 1 : count < 10 ? 2 : count < 15 ? 3 : 4;
}

int SyougouBase::BackgroundId(const MstSyogo& syogo, int count) {
    // A tiered title with bgId 100 and a count of 7 is in tier 2 and gets 102; other types keep
    // 100 at any count.
    return syogo.bgId + (syogo.syogoType == kTypeTiered ? GetIndex(count) : 0);
}

SyougouBase::EventPanel SyougouBase::EventPanelOf(int bgId) {
    if (bgId == 40011 || bgId == 40012 || bgId == 40013) return EventPanel::GrandPrix;
    if (bgId == 20012 || bgId == 20013) return EventPanel::Event;
    return EventPanel::None;
}

std::vector<std::shared_ptr<platform::Sprite>> SyougouBase::EventDigits() {
    // The strip holds 48-pixel glyphs side by side, the digits first; the sprite cache keeps it for the
    // scene.
    std::shared_ptr<platform::Sprite> strip;
    if (ImageLoder* loader = ImageLoder::Instance()) {
        loader->LoadLocalSprite(
            "defalut", "number_atlas",
            [&strip](std::shared_ptr<platform::Sprite> s) { strip = std::move(s); }, true);
    } else {
        strip = LocalContent::LoadSprite("defalut/number_atlas");
    }
    std::vector<std::shared_ptr<platform::Sprite>> digits;
    if (!strip) return digits;
    for (int i = 0; i < 10; ++i) {
        // Each digit is a copy of the strip's sprite with a narrowed rect; digit 3 starts 144
        // pixels after the strip's own left edge.
        auto glyph = std::make_shared<platform::Sprite>(*strip);
        glyph->rect[0] = strip->rect[0] + 48.0f * static_cast<float>(i);
        glyph->rect[2] = 48;
        digits.push_back(std::move(glyph));
    }
    return digits;
}

void SyougouBase::OnFrame() {
    if (setting) return;
    SyougouManager* titles = SyougouManager::Instance();
    if (!titles) return;
    const bool downloads = GameData::Instance().enableDownloadBundle;
    if (downloads && !titles->loaded) titles->LoadScriptableSyougou();
    // A record that was missing may arrive with a later master-data load.
    if (!mstSyogo && syogoId_ > 0) {
        if (const MstSyogo* found = FindSyogo(syogoId_)) mstSyogo = *found;
    }
    if (!mstSyogo || (downloads && !titles->scriptable)) return;
    setting = true;
    scriptableInfo.reset();
    if (titles->scriptable) {
        for (const auto& info : titles->scriptable->lstInfo) {
            // Matched on the record's bgId, not on BackgroundId, so all tiers of a title share one
            // colour entry.
            if (info.id == mstSyogo->bgId) {
                scriptableInfo = info;
                break;
            }
        }
    }
    SetSyougouData();
}

}  // namespace morvane
