#pragma once

#include "platform/runtime/Template.h"
#include "ui/audio/AudioManager.h"
#include "ui/popup/AbstractPopup.h"

namespace morvane {

// What the diamond pieces are for: a popup with fixed content and a close button.
class GachaDiaInfo : public AbstractPopup {
public:
    using AbstractPopup::AbstractPopup;
    static platform::Template Layout();

    void OnClose() {
        AudioManager::PlayButtonSE();
        Close();
    }
};

}  // namespace morvane
