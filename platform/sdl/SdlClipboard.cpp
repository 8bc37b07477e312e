/*
 * Passes text to SDL's clipboard and reports whether SDL accepted it.
 */
#include "platform/sdl/SdlClipboard.h"

#include <SDL.h>

namespace platform {

bool SdlClipboard::SetText(const std::string& text) {
    return SDL_SetClipboardText(text.c_str()) == 0;
}

}  // namespace platform
