#pragma once

#include "platform/runtime/Template.h"

namespace morvane {

// The built-in scene data of the standard dialogs: a full-screen touch blocker, a panel, the texts and
// the buttons wired to the dialog's handlers. A scene may register its own under the kind's name.
class PopupTemplates {
public:
    static platform::Template DialogOK();
    static platform::Template DialogOKCancel();
    static platform::Template DialogYesNo();
    static platform::Template DialogNetError();
    static platform::Template DialogMaintenance();
    static platform::Template DialogBan();
    static platform::Template DialogDownLoadComf();
    static platform::Template DialogReview();
    static platform::Template DialogWarningFavoriteDeck();
    static platform::Template DialogHeartNothing();
};

}  // namespace morvane
