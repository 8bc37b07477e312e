#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/render/Sprite.h"
#include "platform/ui/MeshGraphic.h"
#include "ui/widgets/DigitLayout.h"

namespace morvane {

// A number drawn from digit pictures as one mesh of quads inside the interface, laid out from right to
// left with fixed advances (DigitOptions), and a layout element whose preferred size is the content.
// All glyphs come from one texture (that of digit 0), as from an atlas.
class ImageNumber : public platform::MeshGraphic, public DigitOptions {
public:
    using MeshGraphic::MeshGraphic;

    int64_t value() const { return _value; }
    // Unchanged values do nothing; otherwise the layout and the mesh are redone.
    void value(int64_t v);
    // value / 10^places for a decimal display, else value. The setter truncates toward zero in single
    // precision (0.53 with 2 places stores 52) after clamping to the 32-bit range.
    float fvalue() const;
    void fvalue(float v);
    bool visible() const { return _visible; }
    void visible(bool v);

    // Recomputes the layout and sizes the rect to the content.
    void SetNativeSize();
    // Recomputes width and height when the value or options changed (`modified`).
    void RecalcLayout();
    // Marks the layout and the mesh for recomputing after a change of the options or sprites.
    void Refresh();

    platform::Color color = platform::Color::White();
    // Entries 0-9 are the digits; the extra glyphs follow.
    std::vector<std::shared_ptr<platform::Sprite>> spr_numbers =
        std::vector<std::shared_ptr<platform::Sprite>>(10);
    float anime_scale = 1;
    float anime_alpha = 1;
    // The content size from the last layout.
    float width = 0;
    float height = 0;
    bool modified = true;

protected:
    void PopulateMesh(std::vector<platform::MeshQuad>& quads) override;
    platform::LayoutSizes IntrinsicLayoutSizes(int axis) const override;

private:
    void SetupObject(std::vector<platform::MeshQuad>& quads, float x, float y, int index, float scale) const;
    const platform::Sprite* Glyph(int index) const;

    int64_t _value = 1234567890;
    bool _visible = true;
};

}  // namespace morvane
