/*
 * Hands out the installed clipboard, or an in-process one built on first use when none is
 * installed.
 */
#include "platform/services/Clipboard.h"

namespace platform {
namespace {

Clipboard* installed = nullptr;

}  // namespace

Clipboard& Clipboard::Current() {
    static MemoryClipboard memory;
    return installed ? *installed : memory;
}

void Clipboard::Install(Clipboard* clipboard) {
    installed = clipboard;
}

}  // namespace platform
