#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/userBirthdayLoginBonusList.h"
#include "data/userSpecialLoginBonusList.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/Template.h"
#include "ui/popup/AbstractPopup.h"

namespace morvane {

class BirthdayBonusItem;
class SpeclalLoginBonusItem;

// A campaign's login bonus (its steps in the layout made for their number) or a member's birthday bonus
// (the banner, the birthday card and the member's birthday line). It only shows what the login stored;
// closing it answers the caller.
class SpeclalLoginBonus : public AbstractPopup {
public:
    using AbstractPopup::AbstractPopup;
    static constexpr int kVoiceId = 152;
    // The member's line for a birthday, from the member's own out-game voices.
    static constexpr int kBirthdayVoiceId = 177;
    static platform::Template Layout();

    struct BonusLayout {
        std::vector<SpeclalLoginBonusItem*> items;
        // The frames shown with the layout.
        std::vector<platform::SceneObject*> layouts;
    };

    // Scene data.
    BonusLayout bonus1, bonus2, bonus3, bonus4;
    platform::SceneObject* goLayoutUnit = nullptr;
    platform::SceneObject* goMessage = nullptr;
    platform::SceneObject* goPanelMid = nullptr;
    platform::SceneObject* goBirthDay = nullptr;
    BirthdayBonusItem* birthdayItem = nullptr;

    // The voice bundle held for the birthday line, given back on closing.
    std::string assetBundleName;
    std::function<void()> onOK;

    void ShowSpeclalLoginBonus(const userSpecialLoginBonus& bonus, std::function<void()> onOk);
    void ShowBirthDayLoginBonus(const userBirthdayLoginBonus& bonus, std::function<void()> onOk);
    // The layout for a campaign of n steps.
    BonusLayout& LayoutFor(size_t steps);
    void OnClose();

protected:
    void OnDestroyed() override;

private:
    void ShowBonusPanel(BonusLayout& layout, const std::vector<userSpecialLoginBonus::Bonus>& steps);
    void OnLoadBirthdayCard();
    platform::Routine DownloadImage(std::string url);
};

}  // namespace morvane
