#pragma once

#include "ui/popup/AbstractPopup.h"

namespace morvane {

// Too few hearts and no heart item to start a match: close, or go to the shop (which closes every
// popup first). The shop is reached through the out-game screen switcher while one runs.
class DialogHeartNothing : public AbstractPopup {
public:
    using AbstractPopup::AbstractPopup;

    void OnClose();
    void OnShop();
};

}  // namespace morvane
