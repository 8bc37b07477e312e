#include "platform/sdl/SdlFont.h"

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
    if (!font->FontOfSize(16)) return nullptr;
    return font;
}

TTF_Font* SdlFont::FontOfSize(int pixelSize) {
    pixelSize = std::max(1, pixelSize);
    auto it = fonts_.find(pixelSize);
    if (it != fonts_.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(path_.c_str(), pixelSize);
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
    SDL_Surface* surface = TTF_RenderGlyph32_Blended(font, static_cast<Uint32>(codePoint), SDL_Color{255, 255, 255, 255});
    if (surface) {
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ABGR8888, 0);
        SDL_FreeSurface(surface);
        if (rgba) {
            auto bitmap = std::make_shared<Texture>("glyph", rgba->w, rgba->h);
            SDL_LockSurface(rgba);
            for (int y = 0; y < rgba->h; ++y) {
                const auto* row =
                    reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch);
                std::copy(row, row + rgba->w, bitmap->Pixels().begin() + static_cast<std::ptrdiff_t>(y) * rgba->w);
            }
            SDL_UnlockSurface(rgba);
            SDL_FreeSurface(rgba);
            // The rendered surface spans the whole line height from the font's ascent.
            glyph.offsetX = 0;
            glyph.offsetY = TTF_FontAscent(font);
            glyph.bitmap = std::move(bitmap);
        }
    }
    return &glyphs_.emplace(key, std::move(glyph)).first->second;
}

}  // namespace platform
