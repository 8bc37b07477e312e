/*
 * Turns code points into cached bitmaps with an advance and offsets. Open starts SDL_ttf and tries
 * the file; later, FontOfSize opens one TTF_Font per pixel size on first need and GetGlyph renders
 * from it. Nothing is evicted before destruction, and the maps have no lock, so calls must not
 * overlap across threads.
 */
#include "platform/sdl/SdlFont.h"

#include <algorithm>

#include <SDL.h>
#include <SDL_ttf.h>

namespace platform {

SdlFont::~SdlFont() {
    for (auto& [size, font] : fonts_) TTF_CloseFont(font);
}

std::filesystem::path SdlFont::DefaultFontPath() {
    return "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
}

std::unique_ptr<SdlFont> SdlFont::Open(const std::filesystem::path& path) {
    if (!TTF_WasInit() && TTF_Init() != 0) return nullptr;
    std::unique_ptr<SdlFont> font(new SdlFont(path));
    // Opening one size shows whether the file is usable; that font stays cached.
    if (!font->FontOfSize(16)) return nullptr;
    return font;
}

TTF_Font* SdlFont::FontOfSize(int pixelSize) {
    pixelSize = std::max(1, pixelSize);
    auto it = fonts_.find(pixelSize);
    if (it != fonts_.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(path_.c_str(), pixelSize);
    // A failed open is not stored, so the next request for this size tries again.
    if (font) fonts_[pixelSize] = font;
    return font;
}

int SdlFont::Ascent(int pixelSize) {
    TTF_Font* font = FontOfSize(pixelSize);
    return font ? TTF_FontAscent(font) : pixelSize;
}

int SdlFont::LineHeight(int pixelSize) {
    TTF_Font* font = FontOfSize(pixelSize);
    return font ? TTF_FontLineSkip(font) : pixelSize;
}

const Glyph* SdlFont::GetGlyph(char32_t codePoint, int pixelSize) {
    const auto key = std::make_pair(codePoint, pixelSize);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return &it->second;
    TTF_Font* font = FontOfSize(pixelSize);
    if (!font) return nullptr;
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (TTF_GlyphMetrics32(font, static_cast<Uint32>(codePoint), &minX, &maxX, &minY, &maxY, &advance) != 0) {
        return nullptr;
    }
    Glyph glyph;
    glyph.advance = advance;
    // The colour is white throughout and the shape lies in alpha, which the ink scan below reads
    // from the top byte.
    SDL_Surface* surface =
        TTF_RenderGlyph32_Blended(font, static_cast<Uint32>(codePoint), SDL_Color{255, 255, 255, 255});
    if (surface) {
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ABGR8888, 0);
        SDL_FreeSurface(surface);
        if (rgba) {
            SDL_LockSurface(rgba);
            auto rowOf = [rgba](int y) {
                return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(rgba->pixels) +
                                                         y * rgba->pitch);
            };
            // The rendered surface spans the whole line height from the font's ascent and the whole
            // advance; the bitmap keeps only the box of inked pixels, so drawing skips the clear margin.
            int left = rgba->w, right = -1, top = rgba->h, bottom = -1;
            for (int y = 0; y < rgba->h; ++y) {
                for (int x = 0; x < rgba->w; ++x) {
                    if ((rowOf(y)[x] >> 24) == 0) continue;
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
            std::shared_ptr<Texture> bitmap;
            // A glyph without ink, such as a space, leaves right at -1, so it gets no bitmap but
            // keeps its advance.
            if (right >= left) {
                bitmap = std::make_shared<Texture>("glyph", right - left + 1, bottom - top + 1);
                for (int y = top; y <= bottom; ++y) {
                    std::copy(
                        rowOf(y) + left, rowOf(y) + right + 1,
                        bitmap->Pixels().begin() + static_cast<std::ptrdiff_t>(y - top) * bitmap->Width());
                }
            }
            SDL_UnlockSurface(rgba);
            SDL_FreeSurface(rgba);
            glyph.offsetX = left;
            // Height of the bitmap's top row above the baseline: with an ascent of 19 and first
            // ink in row 6, it is 13.
            glyph.offsetY = TTF_FontAscent(font) - top;
            glyph.bitmap = std::move(bitmap);
        }
    }
    // Map nodes do not move, so the pointer stays valid as more glyphs are added. A glyph whose
    // rendering failed is stored too, with its advance alone.
    return &glyphs_.emplace(key, std::move(glyph)).first->second;
}

}  // namespace platform
