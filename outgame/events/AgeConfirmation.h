#pragma once

#include <array>
#include <string>

#include "platform/runtime/Template.h"
#include "ui/popup/MenuPopup.h"

namespace platform {
class Text;
}

namespace morvane {

// Repeats the chosen age bracket and asks the player (or, for the younger brackets, a guardian) to
// confirm it. The answer reaches the callback before the popup closes.
class AgeConfirmation : public AbstractPopup {
public:
    using AbstractPopup::AbstractPopup;
    static platform::Template Layout();

    // By bracket 1 (18 or older), 2 (16 to 17), 3 (under 16).
    std::array<std::string, 3> ageConfirmationMessages = {
        "「18歳以上」が選択されています。\n年齢は間違い無いですか？",
        "「16歳〜17歳」が選択されています。\n保護者の方は確認されてますか？",
        "「16歳未満」が選択されています。\n保護者の方は確認されてますか？",
    };
    platform::Text* txtMsg = nullptr;
    MenuPopup::OnYesNoDelegate onYesNoDelegate;

    // A bracket outside 1-3 answers no at once.
    void ShowAgeConfirmation(int ageType, MenuPopup::OnYesNoDelegate onYesNo);
    void OnYes();
    void OnNo();
    void PostAnser(bool answer);
};

}  // namespace morvane
