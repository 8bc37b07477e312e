/*
 * Opens an SDL window, turns its events into handler calls and draws finished frames into it.
 * Letterbox is the shared geometry: Present uses it to place the picture and ToFrame uses it to
 * map the mouse back, so the two must keep using the same rectangle. The window size is asked for
 * anew each time, which is how a resize takes effect. PollEvents and Present rely on the window,
 * renderer and texture that Open has created.
 */
#include "platform/sdl/SdlWindow.h"

#include <SDL.h>

#include <algorithm>

namespace platform {
namespace {

// The keys a text field reacts to; false for every other key.
bool EditingKey(SDL_Keycode code, UiKey& key) {
    switch (code) {
        case SDLK_BACKSPACE:
            key = UiKey::Backspace;
            return true;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            key = UiKey::Enter;
            return true;
        case SDLK_ESCAPE:
            key = UiKey::Escape;
            return true;
        default:
            return false;
    }
}

// The smaller ratio wins, so the whole frame fits and the rest is split into equal bars. A 90x160
// frame in a 180x400 window has ratios 2 and 2.5, giving a 180x320 picture at (0, 40).
SDL_Rect Letterbox(int windowW, int windowH, int frameW, int frameH) {
    const float scale = std::min(static_cast<float>(windowW) / frameW, static_cast<float>(windowH) / frameH);
    const int w = static_cast<int>(frameW * scale), h = static_cast<int>(frameH * scale);
    return {(windowW - w) / 2, (windowH - h) / 2, w, h};
}

}  // namespace

// Also runs on a window that Open gave up on halfway, hence the null checks. The texture belongs
// to the renderer and the renderer to the window, so they go in reverse order of creation.
SdlWindow::~SdlWindow() {
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::unique_ptr<SdlWindow> SdlWindow::Open(const std::string& title, int frameWidth, int frameHeight) {
    // Starting video comes before the object exists: on failure no destructor runs, so its
    // SDL_QuitSubSystem stays paired with a successful start.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return nullptr;
    std::unique_ptr<SdlWindow> w(new SdlWindow());
    w->frameWidth_ = frameWidth;
    w->frameHeight_ = frameHeight;
    w->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, frameWidth,
                                  frameHeight, SDL_WINDOW_RESIZABLE);
    if (!w->window_) return nullptr;
    w->renderer_ = SDL_CreateRenderer(w->window_, -1, 0);
    if (!w->renderer_) return nullptr;
    w->texture_ = SDL_CreateTexture(w->renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STREAMING,
                                    frameWidth, frameHeight);
    if (!w->texture_) return nullptr;
    // Typed characters arrive as composed text events only while text input is on.
    SDL_StartTextInput();
    return w;
}

bool SdlWindow::IsOnScreen() const {
    const char* driver = SDL_GetCurrentVideoDriver();
    // The driver name is null while video is not started, which counts as not on screen.
    return driver && SDL_strcmp(driver, "dummy") != 0 && SDL_strcmp(driver, "offscreen") != 0;
}

bool SdlWindow::ToFrame(int wx, int wy, float& fx, float& fy) const {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    const SDL_Rect box = Letterbox(ww, wh, frameWidth_, frameHeight_);
    // An empty picture would mean dividing by zero below; fx and fy are then left as the caller
    // set them.
    if (box.w <= 0 || box.h <= 0) return false;
    fx = static_cast<float>(wx - box.x) * frameWidth_ / box.w;
    // SDL counts y down from the top, so the distance is taken from the picture's bottom edge.
    // With the 180x400 window above, wy 360 gives 0 and wy 40 gives 320 * 160 / 320 = 160.
    fy = static_cast<float>(box.y + box.h - wy) * frameHeight_ / box.h;
    return fx >= 0 && fy >= 0 && fx <= frameWidth_ && fy <= frameHeight_;
}

void SdlWindow::PollEvents(const Handlers& handlers) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        float x = 0, y = 0;
        switch (e.type) {
            case SDL_QUIT:
                if (handlers.quit) handlers.quit();
                break;
            case SDL_WINDOWEVENT:
                if (handlers.appPause && e.window.event == SDL_WINDOWEVENT_MINIMIZED) handlers.appPause(true);
                if (handlers.appPause && e.window.event == SDL_WINDOWEVENT_RESTORED) handlers.appPause(false);
                break;
            case SDL_MOUSEBUTTONDOWN:
                // A press in the bars is ignored and leaves buttonDown_ false, so the motion and
                // release after it are ignored too.
                if (e.button.button == SDL_BUTTON_LEFT && ToFrame(e.button.x, e.button.y, x, y)) {
                    buttonDown_ = true;
                    if (handlers.pointer) handlers.pointer(PointerAction::Down, x, y);
                }
                break;
            case SDL_MOUSEMOTION:
                if (buttonDown_ && handlers.pointer) {
                    // The result is ignored on purpose of the drag: once begun inside, it goes on
                    // outside the picture, and handlers can get points below 0 or beyond the frame
                    // size.
                    ToFrame(e.motion.x, e.motion.y, x, y);
                    handlers.pointer(PointerAction::Move, x, y);
                }
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT && buttonDown_) {
                    // Cleared whether or not a pointer handler is set, so that later motion is not
                    // taken for a drag.
                    buttonDown_ = false;
                    ToFrame(e.button.x, e.button.y, x, y);
                    if (handlers.pointer) handlers.pointer(PointerAction::Up, x, y);
                }
                break;
            case SDL_TEXTINPUT:
                if (handlers.text) handlers.text(e.text.text);
                break;
            case SDL_KEYDOWN: {
                UiKey key{};
                if (handlers.key && EditingKey(e.key.keysym.sym, key)) handlers.key(key);
                break;
            }
            default:
                break;
        }
    }
}

void SdlWindow::Present(const Texture& frame) {
    // The texture has a fixed size, and the upload reads that many rows from the frame's pixels; a
    // smaller frame would be read past its end.
    if (frame.Width() != frameWidth_ || frame.Height() != frameHeight_) return;
    // The pitch is in bytes, four for each pixel: a 90 pixel wide frame has rows of 360.
    SDL_UpdateTexture(texture_, nullptr, frame.Pixels().data(), frame.Width() * 4);
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    const SDL_Rect box = Letterbox(ww, wh, frameWidth_, frameHeight_);
    // The clear paints the bars black; the copy covers just the picture's rectangle.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, &box);
    SDL_RenderPresent(renderer_);
}

}  // namespace platform
