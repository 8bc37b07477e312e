/*
 * Fills the download size into the dialog's text, stores the callback that ConfirmDialog will
 * answer, and only then shows the dialog.
 */
#include "ui/popup/DialogDownLoadComf.h"

#include <cmath>
#include <cstdio>

#include "platform/ui/Text.h"

namespace morvane {

std::string DialogDownLoadComf::CapacityText(const std::string& format, int64_t size) {
    // Single precision, as the size has always been shown.
    const float megabytes = std::ceil(static_cast<float>(size) / 1000000.0f * 10.0f) / 10.0f;
    // Any size above zero shows at least 0.1MB, since 40 bytes round up to a tenth; zero gives
    // 0.0MB.
    char number[64];
    std::snprintf(number, sizeof number, "%.1fMB", static_cast<double>(megabytes));
    std::string text = format;
    const size_t at = text.find("{0}");
    // A format without the placeholder is returned unchanged.
    if (at != std::string::npos) text.replace(at, 3, number);
    return text;
}

void DialogDownLoadComf::Show(int64_t size, MenuPopup::OnOkCancelDelegate callback) {
    if (txtCapacity) txtCapacity->SetText(CapacityText(capacityFormat, size));
    onOkCancel = std::move(callback);
    SetActive(true);
}

}  // namespace morvane
