#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <utility>

#include "platform/render/FontRasterizer.h"

typedef struct _TTF_Font TTF_Font;

namespace platform {

// Glyphs from a TrueType or OpenType font through SDL_ttf, one font object per pixel size, every
// rendered glyph cached.
class SdlFont : public FontRasterizer {
public:
    ~SdlFont() override;
    // Null when the font file cannot be opened.
    static std::unique_ptr<SdlFont> Open(const std::filesystem::path& path);
    // The Noto Sans CJK font of the Debian package, so Japanese renders.
    static std::filesystem::path DefaultFontPath();

    const Glyph* GetGlyph(char32_t codePoint, int pixelSize) override;
    int Ascent(int pixelSize) override;
    int LineHeight(int pixelSize) override;

private:
    explicit SdlFont(std::filesystem::path path) : path_(std::move(path)) {}
    TTF_Font* FontOfSize(int pixelSize);

    std::filesystem::path path_;
    std::map<int, TTF_Font*> fonts_;
    std::map<std::pair<char32_t, int>, Glyph> glyphs_;
};

}  // namespace platform
