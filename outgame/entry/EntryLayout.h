#pragma once
// The shapes that recur in the templates of the title, home and match entry screens, built from the
// screen kit.

#include <string>

#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "ui/kit/Kit.h"

namespace morvane::entry {

// A popup of type T: the root over the screen, the dimmed blocker and a titled panel of the size at
// the centre; answers the panel's body.
template <class T>
T* Dialog(platform::SceneObject& parent, const std::string& name, const std::string& title,
          platform::Vec2 size, platform::SceneObject*& body) {
    T* popup = Kit::Root<T>(parent, name);
    Kit::Blocker(*popup);
    body = Kit::TitledPanel(*popup, "Panel", Kit::Centered(0, 0, size), title).body;
    return popup;
}

// A labelled button wired to a handler of the receiver.
template <class D, class B>
platform::Button* Action(platform::SceneObject& parent, const std::string& name, const std::string& label,
                         platform::RectData rect, D& receiver, void (B::*handler)(),
                         Kit::ButtonStyle style = Kit::ButtonStyle::Primary) {
    platform::Button* button = Kit::LabelledButton(parent, name, label, rect, style);
    Kit::OnClick(*button, receiver, handler);
    return button;
}

// A button of the bottom row of a panel body, at x from the centre.
inline platform::RectData BottomButton(float x) {
    return Kit::Anchored({0.5f, 0}, {x, Theme::kButtonSize.y / 2}, Theme::kButtonSize);
}

// A one-line text field on a slot frame; the typed text is plain, the placeholder muted.
platform::InputField* Input(platform::SceneObject& parent, const std::string& name,
                            const std::string& placeholder, platform::RectData rect);
// An on/off switch drawn as a tab with its label.
platform::Toggle* Switch(platform::SceneObject& parent, const std::string& name, const std::string& label,
                         platform::RectData rect);
// A horizontal slider from 0 to 1 with a fill and a handle.
platform::Slider* Volume(platform::SceneObject& parent, const std::string& name, platform::RectData rect);

}  // namespace morvane::entry
