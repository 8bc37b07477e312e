#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/render/Texture.h"
#include "platform/ui/UiSystem.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

// The desktop window: portrait, resizable, the frame picture letterboxed into it; the mouse is the single
// pointer and the keyboard types into the focused field. Points handed on are in frame pixels with the
// origin at the bottom-left.
class SdlWindow {
public:
    enum class PointerAction { Down, Move, Up };
    struct Handlers {
        std::function<void(PointerAction, float x, float y)> pointer;
        std::function<void(bool paused)> appPause;
        std::function<void()> quit;
        // Typed text (UTF-8, as the keyboard layout and input method compose it) and the editing keys.
        std::function<void(const std::string& utf8)> text;
        std::function<void(UiKey)> key;
    };

    ~SdlWindow();
    // Null when no display is available.
    static std::unique_ptr<SdlWindow> Open(const std::string& title, int frameWidth, int frameHeight);

    void PollEvents(const Handlers& handlers);
    void Present(const Texture& frame);
    // Whether the window is shown on a screen: false under SDL's dummy and offscreen video drivers.
    bool IsOnScreen() const;

private:
    SdlWindow() = default;
    // Maps a window point to frame pixels; false outside the letterboxed picture.
    bool ToFrame(int wx, int wy, float& fx, float& fy) const;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int frameWidth_ = 0;
    int frameHeight_ = 0;
    bool buttonDown_ = false;
};

}  // namespace platform
