#pragma once
// The page tabs of this folder's popups: a kit tab picture, lit while on, with its label.

#include <string>

#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "ui/kit/Kit.h"

namespace morvane {

inline platform::Toggle* TabToggle(platform::SceneObject& parent, const std::string& name,
                                   const std::string& label, platform::RectData rect,
                                   platform::ToggleGroup& group) {
    auto* toggle = Kit::Node<platform::Toggle>(parent, name, rect);
    toggle->SetSprite(Theme::Picture(ThemePicture::Tab));
    toggle->type = platform::Image::Type::Sliced;
    auto* on = Kit::Picture(*toggle, "On", Theme::Picture(ThemePicture::TabActive), Kit::Fill(), false);
    on->type = platform::Image::Type::Sliced;
    toggle->graphic = on->RefAs<platform::Graphic>();
    on->enabled = false;
    Kit::Label(*toggle, "Label", label, Kit::Fill(), {Theme::kFontSmall, Theme::kInkOnDark});
    toggle->SetGroup(&group);
    return toggle;
}

}  // namespace morvane
