/*
 * Builds a text field, a switch and a slider out of kit nodes, pictures and labels. Each function
 * creates the control under the parent with a stretchable slot frame as its own sprite, then adds
 * the moving or changing parts as children. Those parts are ordinary children until the control is
 * given references to them, which is the last wiring step before the control is returned to the
 * caller.
 */
#include "outgame/entry/EntryLayout.h"

namespace morvane::entry {

platform::InputField* Input(platform::SceneObject& parent, const std::string& name,
                            const std::string& placeholder, platform::RectData rect) {
    auto* field = Kit::Node<platform::InputField>(parent, name, rect);
    field->SetSprite(Theme::Picture(ThemePicture::Slot));
    field->type = platform::Image::Type::Sliced;
    // The hint and the typed text share one inset, font size and alignment, so typing begins
    // exactly where the hint stood; only the ink differs.
    auto* hint = Kit::Label(*field, "Placeholder", placeholder, Kit::Inset(Theme::kGap, 0, Theme::kGap, 0),
                            {Theme::kFontBody, Theme::kInkMuted, platform::TextAnchor::MiddleLeft});
    auto* text = Kit::Label(*field, "Text", "", Kit::Inset(Theme::kGap, 0, Theme::kGap, 0),
                            {Theme::kFontBody, Theme::kInk, platform::TextAnchor::MiddleLeft});
    // The field is told which child is which here; their names alone do not connect them.
    field->textComponent = text->RefAs<platform::Text>();
    field->placeholder = hint->RefAs<platform::Graphic>();
    return field;
}

platform::Toggle* Switch(platform::SceneObject& parent, const std::string& name, const std::string& label,
                         platform::RectData rect) {
    auto* toggle = Kit::Node<platform::Toggle>(parent, name, rect);
    // Off: a plain frame; on: the lit tab over it.
    toggle->SetSprite(Theme::Picture(ThemePicture::Slot));
    toggle->type = platform::Image::Type::Sliced;
    auto* on = Kit::Picture(*toggle, "On", Theme::Picture(ThemePicture::TabActive), Kit::Fill(), false);
    on->type = platform::Image::Type::Sliced;
    // The reference names the lit tab as the part that stands for "on". The frame is the toggle's
    // own sprite, so it stays visible in both states.
    toggle->graphic = on->RefAs<platform::Graphic>();
    on->enabled = false;  // the switch starts off
    Kit::Label(*toggle, "Label", label, Kit::Fill(), {Theme::kFontButton, Theme::kInk});
    return toggle;
}

platform::Slider* Volume(platform::SceneObject& parent, const std::string& name, platform::RectData rect) {
    auto* slider = Kit::Node<platform::Slider>(parent, name, rect);
    slider->SetSprite(Theme::Picture(ThemePicture::Slot));
    slider->type = platform::Image::Type::Sliced;
    auto* fill = Kit::Picture(*slider, "Fill", Theme::Picture(ThemePicture::TabActive), Kit::Fill(), false);
    fill->type = platform::Image::Type::Sliced;
    auto* handle = Kit::Picture(*slider, "Handle", Theme::Picture(ThemePicture::Badge),
                                Kit::Centered(0, 0, {64, 64}), false);
    // The slider takes the scene objects of its parts, not their pictures, since it is their
    // rectangles it works with.
    slider->fillRect = fill->RefAs<platform::SceneObject>();
    slider->handleRect = handle->RefAs<platform::SceneObject>();
    return slider;
}

}  // namespace morvane::entry
