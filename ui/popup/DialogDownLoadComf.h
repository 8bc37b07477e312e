#pragma once

#include <cstdint>
#include <string>

#include "ui/popup/ConfirmDialog.h"

namespace platform {
class Text;
}

namespace morvane {

// Asks before content bundles of the given size are downloaded.
class DialogDownLoadComf : public ConfirmDialog {
public:
    using ConfirmDialog::ConfirmDialog;

    std::string capacityFormat = "({0})";
    platform::Text* txtCapacity = nullptr;

    void Show(int64_t size, MenuPopup::OnOkCancelDelegate callback);
    // The size in megabytes rounded up to one decimal, in the format: 1 234 567 bytes give "(1.3MB)".
    static std::string CapacityText(const std::string& format, int64_t size);
};

}  // namespace morvane
