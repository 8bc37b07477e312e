#pragma once
// The screen kit: helpers that build the recurring shapes of every screen and popup from the theme,
// so that a template reads as its widget tree and nothing else.
//
//   platform::Template PopupTemplates::DialogOK() {
//       return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
//           auto* dialog = Kit::Root<morvane::DialogOK>(parent, "DialogOK");
//           Kit::Blocker(*dialog);
//           auto* panel = Kit::Panel(*dialog, "Panel", Kit::Centered(0, 0, Theme::kDialogSize));
//           dialog->text_body = Kit::Label(*panel, "Body", "", Kit::Inset(40, 200, 40, 40));
//           auto* ok = Kit::LabelledButton(*panel, "OK", "OK", Kit::Centered(0, -250, Theme::kButtonSize));
//           Kit::OnClick(*ok, *dialog, &morvane::DialogOK::OnOK);
//           return dialog;
//       });
//   }
//
// Rects are in canvas units of the 1080 x 1920 reference screen, y up, positions from the anchor.
// Every text is plain (shown exactly as written) unless made with MarkupLabel, which is only for the
// system's own formats: names, messages and banner texts from outside are never markup.

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/runtime/Ref.h"
#include "platform/runtime/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "ui/kit/Theme.h"

namespace morvane {

class Kit {
public:
    enum class ButtonStyle { Primary, Secondary };

    // Rects.
    // Stretched over the whole parent.
    static platform::RectData Fill() { return Inset(0, 0, 0, 0); }
    // Stretched over the parent less the margins.
    static platform::RectData Inset(float left, float bottom, float right, float top);
    // A fixed size centred at (x, y) from the parent's centre.
    static platform::RectData Centered(float x, float y, platform::Vec2 size);
    static platform::RectData Centered(float x, float y, float width, float height) {
        return Centered(x, y, {width, height});
    }
    // A full-width strip along the top or bottom edge, `offset` in from that edge.
    static platform::RectData Top(float height, float offset = 0);
    static platform::RectData Bottom(float height, float offset = 0);
    // A fixed size whose pivot sits on the anchor point (both 0-1 of the parent), moved by position.
    static platform::RectData Anchored(platform::Vec2 anchor, platform::Vec2 position, platform::Vec2 size);

    // Nodes.
    // A node of type T over the whole parent: the root of a screen or popup.
    template <class T = platform::SceneObject, class... Args>
    static T* Root(platform::SceneObject& parent, const std::string& name, Args&&... args) {
        return Node<T>(parent, name, Fill(), std::forward<Args>(args)...);
    }
    // A node of type T with the given rect: a container, or any widget the kit has no helper for.
    template <class T = platform::SceneObject, class... Args>
    static T* Node(platform::SceneObject& parent, const std::string& name, platform::RectData rect,
                   Args&&... args) {
        T* node = parent.AddChild<T>(name, std::forward<Args>(args)...);
        node->Rect() = rect;
        return node;
    }
    // "Blocker": a dimmed cover over the whole parent that keeps touches from what lies beneath.
    static platform::Image* Blocker(platform::SceneObject& parent, float alpha = Theme::kDimAlpha);
    // A framed panel (sliced kit picture). Panels take touches so that taps inside never fall through.
    static platform::Image* Panel(platform::SceneObject& parent, const std::string& name,
                                  platform::RectData rect, ThemePicture picture = ThemePicture::Panel);
    struct TitledPanelParts {
        platform::Image* panel;
        platform::Text* title;        // "Title", inside the band "TitleBand"
        platform::SceneObject* body;  // "Body": the panel below the band, less the padding
    };
    static TitledPanelParts TitledPanel(platform::SceneObject& parent, const std::string& name,
                                        platform::RectData rect, const std::string& title);
    // A header or footer bar (sliced kit picture).
    static platform::Image* Bar(platform::SceneObject& parent, const std::string& name,
                                platform::RectData rect);
    // A picture that ignores touches; a null sprite shows nothing until one is set.
    static platform::Image* Picture(platform::SceneObject& parent, const std::string& name,
                                    std::shared_ptr<platform::Sprite> sprite, platform::RectData rect,
                                    bool preserveAspect = true);

    // Texts.
    // A text shown exactly as written (markup off), ignoring touches.
    static platform::Text* Label(platform::SceneObject& parent, const std::string& name, std::string text,
                                 platform::RectData rect, TextStyle style = Theme::Body());
    // A text with colour and size markup: only for the system's own formats.
    static platform::Text* MarkupLabel(platform::SceneObject& parent, const std::string& name,
                                       std::string text, platform::RectData rect,
                                       TextStyle style = Theme::Body());

    // Buttons. Both dim while pressed and grey out while not interactable.
    // A kit-picture button with a plain text child "Label".
    static platform::Button* LabelledButton(platform::SceneObject& parent, const std::string& name,
                                            std::string label, platform::RectData rect,
                                            ButtonStyle style = ButtonStyle::Primary);
    // A button that is its picture (aspect kept); the whole rect takes the tap.
    static platform::Button* IconButton(platform::SceneObject& parent, const std::string& name,
                                        std::shared_ptr<platform::Sprite> icon, platform::RectData rect);
    // Wires a click to a handler of the receiver; the call is dropped once the receiver is destroyed.
    // The handler may belong to a base class of the receiver.
    template <class D, class B>
    static void OnClick(platform::Button& button, D& receiver, void (B::*handler)()) {
        static_assert(std::is_base_of_v<B, D>, "the handler is a member of the receiver");
        button.onClick.AddListener(
            platform::Guard(receiver.template RefAs<D>(), [handler](D& self) { (self.*handler)(); }));
    }

    // A round badge with a plain text child "Text" (a count, "NEW").
    struct BadgeParts {
        platform::Image* badge;
        platform::Text* text;
    };
    static BadgeParts Badge(platform::SceneObject& parent, const std::string& name, std::string text,
                            platform::RectData rect);

    // A scrolling list: the scroll rect, its clipping viewport "Viewport" (which also takes drags in the
    // gaps between cells) and the content "Content" pinned to the top (vertical) or left (horizontal)
    // edge. A recycling grid or a layout group goes on the content.
    struct ListParts {
        platform::ScrollRect* scroll;
        platform::RectMask* viewport;
        platform::SceneObject* content;
    };
    static ListParts List(platform::SceneObject& parent, const std::string& name, platform::RectData rect,
                          bool vertical = true);
    // The same with a content of type T (a recycling grid, a layout group).
    template <class T>
    struct ListOf {
        platform::ScrollRect* scroll;
        platform::RectMask* viewport;
        T* content;
    };
    template <class T>
    static ListOf<T> ListWith(platform::SceneObject& parent, const std::string& name, platform::RectData rect,
                              bool vertical = true) {
        ListParts frame = ListFrame(parent, name, rect, vertical);
        T* content = Node<T>(*frame.viewport, "Content", ListContentRect(vertical));
        BindList(*frame.scroll, *frame.viewport, *content);
        return {frame.scroll, frame.viewport, content};
    }

    // The slots of an out-game screen's root: "Header" along the top (Theme::kHeaderHeight), "Footer"
    // along the bottom (Theme::kFooterHeight) and "Body" between them. The shared header and footer
    // bars are placed into their slots; a screen builds its own contents in the body.
    struct ScreenSlots {
        platform::SceneObject* header;
        platform::SceneObject* body;
        platform::SceneObject* footer;
    };
    static ScreenSlots Slots(platform::SceneObject& root);

private:
    // A list without its content yet; the content's rect; the scroll rect bound to both.
    static ListParts ListFrame(platform::SceneObject& parent, const std::string& name,
                               platform::RectData rect, bool vertical);
    static platform::RectData ListContentRect(bool vertical);
    static void BindList(platform::ScrollRect& scroll, platform::RectMask& viewport,
                         platform::SceneObject& content);
};

}  // namespace morvane
