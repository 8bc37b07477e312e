// The prologue: its pictures in a clipped row between two arrows, the page dots and the start button.
#include "outgame/entry/EntryLayout.h"
#include "outgame/entry/Prologue.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Mask.h"

namespace morvane {
namespace {

// The size of one page and of the window that clips the row; its width is also the popup's
// AD_WIDTH.
constexpr platform::Vec2 kPage{880, 900};

}  // namespace

// Sets the values and templates that the shared paging base works from, then binds the arrows and
// the start button to that base's handlers. Dialog has to run first because it supplies body.
platform::Template Prologue::Layout() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        platform::SceneObject* body = nullptr;
        auto* popup = entry::Dialog<Prologue>(parent, "Prologue", "プロローグ", {980, 1400}, body);
        // Must equal the width of the clipping window below, so that one page fills it exactly.
        popup->AD_WIDTH = kPage.x;
        popup->folderPath = "defalut";
        popup->fileName = "prologue_";
        popup->page_max = 3;
        auto* row = Kit::Node<platform::Mask>(*body, "goParent", Kit::Anchored({0.5f, 1}, {0, -20}, kPage));
        // The mask still clips its children; only its own graphic is not drawn.
        row->showMaskGraphic = false;
        popup->goParent = row;
        // Run once for each page made, so it may not rely on anything but the parent it is given.
        popup->pageTemplate = platform::Template([](platform::SceneObject& p) -> platform::SceneObject* {
            auto* item = Kit::Root<PrologueItem>(p, "PrologueItem");
            item->img = Kit::Picture(*item, "img", nullptr, Kit::Fill(), false);
            // The picture has no sprite yet, so it stays hidden until one is set and it is
            // switched on.
            item->img->SetActive(false);
            return item;
        });
        popup->btn_left =
            Kit::LabelledButton(*body, "btn_left", "<", Kit::Anchored({0, 1}, {10, -400}, {90, 140}),
                                Kit::ButtonStyle::Secondary);
        Kit::OnClick(*popup->btn_left, *popup, &IntroductionBase::OnLeft);
        popup->btn_right =
            Kit::LabelledButton(*body, "btn_right", ">", Kit::Anchored({1, 1}, {-10, -400}, {90, 140}),
                                Kit::ButtonStyle::Secondary);
        Kit::OnClick(*popup->btn_right, *popup, &IntroductionBase::OnRight);
        // One dot as the model; the popup copies it for the other pages.
        auto* dots = Kit::Node<platform::HorizontalLayoutGroup>(*body, "grid_dot", Kit::Top(30, 950));
        dots->spacing = 14;
        dots->childAlignment = platform::TextAnchor::MiddleCenter;
        // With control and expansion off, each dot keeps its own 28 by 28 and the row is centred
        // as a block: three dots take 3 * 28 + 2 * 14 = 112.
        dots->childControlWidth = dots->childControlHeight = false;
        dots->childForceExpandWidth = dots->childForceExpandHeight = false;
        popup->grid_dot = dots;
        popup->dotTemplate = platform::Template([](platform::SceneObject& p) -> platform::SceneObject* {
            auto* dot = Kit::Picture(p, "Dot", Theme::Picture(ThemePicture::Badge),
                                     Kit::Centered(0, 0, 28, 28), false);
            dot->type = platform::Image::Type::Sliced;
            return dot;
        });
        // The model dot comes from the same template the popup keeps, so it looks the same as the
        // later copies.
        platform::Instantiate(popup->dotTemplate, dots);
        popup->btn_start = entry::Action(*body, "btn_start", "はじめる", entry::BottomButton(0), *popup,
                                         &IntroductionBase::OnClose);
        return popup;
    });
}

}  // namespace morvane
