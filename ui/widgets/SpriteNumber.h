#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/render/Material.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/runtime/SceneObject.h"
#include "ui/widgets/DigitLayout.h"

namespace morvane {

// A digit-picture number for scenes built from sprites: one pooled sprite object per glyph, placed
// from right to left as ImageNumber places its quads. Pitches are in sprite pixels. The pool never
// holds more objects than the longest number shown.
class SpriteNumber : public platform::SceneObject, public DigitOptions {
public:
    using SceneObject::SceneObject;

    int32_t value() const { return _value; }
    // Changes rebuild the glyph objects at once.
    void value(int32_t v);
    bool visible() const { return _visible; }
    void visible(bool v);

    // Hides every glyph object and places those the number needs again.
    void UpdateObjects();
    // Empties the pool and destroys every child object at once.
    void ClearObjects();

    platform::Color color = platform::Color::White();
    std::vector<std::shared_ptr<platform::Sprite>> spr_numbers;
    float pixelsPerUnit = 100;
    int sortingOrder = 0;
    std::shared_ptr<platform::Material> material;
    std::vector<platform::SpriteRenderer*> objects;
    size_t objectIndex = 0;
    bool forceClear = false;
    bool forceUpdate = false;

protected:
    void OnCreate() override { ClearObjects(); }
    void OnFirstFrame() override { UpdateObjects(); }
    void OnFrame() override;

private:
    void SetupObject(float x, float y, int index, float scale);

    int32_t _value = 1234567890;
    bool _visible = true;
};

}  // namespace morvane
