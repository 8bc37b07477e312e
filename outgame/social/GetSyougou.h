#pragma once

#include <array>
#include <string>

#include "platform/runtime/Template.h"
#include "ui/popup/AbstractPopup.h"
#include "ui/popup/MenuPopup.h"

namespace morvane {

class SyougouBase;

// The notice of a newly earned title, with the player's new titles, a close button and the way to the
// title choice. Either button closes it and runs the callback; the choice then opens on the base layer.
class GetSyougou : public AbstractPopup {
public:
    static constexpr size_t kShownTitles = 3;

    using AbstractPopup::AbstractPopup;
    static platform::Template Layout();

    std::string seName = "SFX_04";
    // The title choice's template, which the popup manager gives it.
    platform::Template syougouSelect;
    MenuPopup::OnOkDelegate onOK;
    // The badges of the new titles, the first few in the player's list.
    std::array<SyougouBase*, kShownTitles> syougous{};

    void Show(MenuPopup::OnOkDelegate ok);
    void OnClose();
    void OnChangeSyougou();
};

}  // namespace morvane
