/*
 * Converts between encoded pictures and Texture by way of SDL surfaces. Both readers end in
 * FromSurface, which brings the decoded picture to kFormat; SavePng describes the texture's pixels
 * in that same format, so no channel is reordered by hand.
 */
#include "platform/sdl/SdlPictures.h"

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>

#include "platform/storage/AtomicFile.h"

namespace platform {
namespace {

// SDL_PIXELFORMAT_ABGR8888 is R, G, B, A in memory on a little-endian machine, as Texture keeps pixels.
constexpr Uint32 kFormat = SDL_PIXELFORMAT_ABGR8888;

// Takes ownership of loaded and frees it on every path. A failed SDL_image load arrives as null
// and leaves as null, so the callers need no check.
std::shared_ptr<Texture> FromSurface(SDL_Surface* loaded, std::string name) {
    if (!loaded) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, kFormat, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return nullptr;
    auto texture = std::make_shared<Texture>(std::move(name), rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    // Copied by row because a surface's pitch may exceed w * 4 bytes, while the texture's rows are
    // packed.
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch);
        std::copy(row, row + rgba->w, texture->Pixels().begin() + static_cast<std::ptrdiff_t>(y) * rgba->w);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return texture;
}

}  // namespace

std::shared_ptr<Texture> DecodePicture(const std::vector<uint8_t>& bytes, std::string name) {
    if (bytes.empty()) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes SDL_image close rw.
    return FromSurface(IMG_Load_RW(rw, 1), std::move(name));
}

bool SavePng(const Texture& texture, const std::filesystem::path& path) {
    if (texture.Width() == 0 || texture.Height() == 0) return false;
    // The surface borrows the texture's pixels, so the texture must outlive it, and freeing the
    // surface leaves them alone.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(texture.Pixels().data()), texture.Width(),
                                           texture.Height(), 32, texture.Width() * 4, kFormat);
    if (!surface) return false;
    // Written beside the target and renamed over it, so a picture being compared is never half-written.
    const bool ok = AtomicFile::WriteWith(
        path,
        [surface](const std::filesystem::path& temporary) {
            return IMG_SavePNG(surface, temporary.c_str()) == 0;
        },
        0644);
    SDL_FreeSurface(surface);
    return ok;
}

std::shared_ptr<Texture> LoadPng(const std::filesystem::path& path) {
    return FromSurface(IMG_Load(path.c_str()), path.filename().string());
}

}  // namespace platform
