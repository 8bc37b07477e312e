/*
 * Shows an integer as a row of sprite renderers that are reused between rebuilds. A changed value
 * or visibility rebuilds at once; the other fields wait for the next rebuild, which forceUpdate
 * requests, except color, which OnFrame copies to the glyphs. DigitLayout computes the positions
 * and calls back into SetupObject, which takes pool entries in order through objectIndex.
 */
#include "ui/widgets/SpriteNumber.h"

#include <algorithm>

namespace morvane {

void SpriteNumber::value(int32_t v) {
    if (v == _value) return;
    _value = v;
    UpdateObjects();
}

void SpriteNumber::visible(bool v) {
    if (v == _visible) return;
    _visible = v;
    UpdateObjects();
}

void SpriteNumber::OnFrame() {
    // Clear before update: with both flags set, the reverse order would destroy the row just
    // built.
    if (forceClear) ClearObjects();
    if (forceUpdate) UpdateObjects();
    for (platform::SpriteRenderer* glyph : objects) glyph->color = color;
}

void SpriteNumber::ClearObjects() {
    forceClear = false;
    objects.clear();
    objectIndex = 0;
    // Last child first; a rebuild in this frame starts a new pool while these go at the frame's end.
    for (size_t i = ChildCount(); i > 0; --i) platform::Destroy(Child(i - 1));
}

void SpriteNumber::UpdateObjects() {
    forceUpdate = false;
    for (platform::SpriteRenderer* glyph : objects) glyph->SetActive(false);
    objectIndex = 0;
    if (!_visible) return;
    // Keeps the divisor used in SetupObject from being zero or negative.
    pixelsPerUnit = std::max(pixelsPerUnit, 1.0f);
    if (DigitLayout::IsNil(*this, _value)) {
        SetupObject(alignment == LEFT ? pitch / 2 : alignment == RIGHT ? -pitch / 2 : 0, 0, indexOfNil, 1);
        return;
    }
    const float w = DigitLayout::Width(*this, _value);
    // The pen starts at the row's right end, since glyphs go from right to left: a width of 108
    // gives 108 for LEFT, 54 for CENTER and 0 for RIGHT.
    const float pen = alignment == LEFT ? w : alignment == CENTER ? w / 2 : 0;
    DigitLayout::Place(
        *this, _value, pen, 0, static_cast<int>(spr_numbers.size()),
        [this](int index) {
            const auto& s = index >= 0 && index < static_cast<int>(spr_numbers.size())
                                ? spr_numbers[static_cast<size_t>(index)]
                                : nullptr;
            return s ? s->Height() : 0.0f;
        },
        [this](float x, float y, int index, float scale) { SetupObject(x, y, index, scale); });
}

void SpriteNumber::SetupObject(float x, float y, int index, float scale) {
    // An index without a slot is skipped before objectIndex moves, so it uses up no pool entry.
    if (index < 0 || index >= static_cast<int>(spr_numbers.size())) return;
    platform::SpriteRenderer* glyph = nullptr;
    if (objectIndex < objects.size()) {
        glyph = objects[objectIndex];
    } else {
        glyph = AddChild<platform::SpriteRenderer>("Glyph");
        glyph->SetLayer(Layer());
        glyph->SetActive(false);
        objects.push_back(glyph);
    }
    ++objectIndex;
    const auto& sprite = spr_numbers[static_cast<size_t>(index)];
    glyph->sprite = sprite;
    glyph->color = color;
    glyph->sortingOrder = sortingOrder;
    if (material) glyph->material = material;
    glyph->SetLocalPosition({x / pixelsPerUnit, y / pixelsPerUnit, 0});
    glyph->SetLocalScale({scale, scale, 1});
    glyph->SetActive(_visible);
}

}  // namespace morvane
