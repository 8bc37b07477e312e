#pragma once
// The shapes that recur in the templates of the developer check scenes, built from the screen kit.

#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/GridLayoutGroup.h"
#include "ui/kit/Kit.h"

namespace morvane::checker {

// A dropdown on a slot frame whose caption shows the chosen option (markup on: member labels are red).
platform::Dropdown* Choice(platform::SceneObject& parent, const std::string& name, platform::RectData rect);
// A small secondary button with its label, wired to a handler of the receiver.
template <class D, class B>
platform::Button* Small(platform::SceneObject& parent, const std::string& name, const std::string& label,
                        platform::RectData rect, D& receiver, void (B::*handler)()) {
    platform::Button* button = Kit::LabelledButton(parent, name, label, rect, Kit::ButtonStyle::Secondary);
    Kit::OnClick(*button, receiver, handler);
    return button;
}
// A button wired to a handler of the receiver that takes one flag (the previous and next arrows, the
// two lists).
template <class D, class B>
platform::Button* Flagged(platform::SceneObject& parent, const std::string& name, const std::string& label,
                          platform::RectData rect, D& receiver, void (B::*handler)(bool), bool flag) {
    platform::Button* button = Kit::LabelledButton(parent, name, label, rect, Kit::ButtonStyle::Secondary);
    button->onClick.AddListener(
        platform::Guard(receiver.template RefAs<D>(), [handler, flag](D& self) { (self.*handler)(flag); }));
    return button;
}
// A scrolling grid of cells of the size, a fixed number to a row, growing with its tiles.
platform::GridLayoutGroup* Grid(platform::SceneObject& parent, platform::RectData rect, platform::Vec2 cell,
                                int columns);
// The "使い方" button of a check scene at the rect; a tap lays the usage overlay over the scene's root.
void UsageButton(platform::SceneObject& scene, platform::RectData rect, const std::string& usage);
// The popup root of type T: the dimmed blocker and a titled panel of the size; answers the body.
template <class T>
T* Popup(platform::SceneObject& parent, const std::string& name, const std::string& title,
         platform::Vec2 size, platform::SceneObject*& body) {
    T* popup = Kit::Root<T>(parent, name);
    Kit::Blocker(*popup);
    body = Kit::TitledPanel(*popup, "Panel", Kit::Centered(0, 0, size), title).body;
    return popup;
}

}  // namespace morvane::checker
