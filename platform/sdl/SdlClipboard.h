#pragma once

#include "platform/services/Clipboard.h"

namespace platform {

// The system clipboard through SDL; needs SDL's video subsystem, which the window starts.
class SdlClipboard : public Clipboard {
public:
    bool SetText(const std::string& text) override;
};

}  // namespace platform
