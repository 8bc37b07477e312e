// The standard matchmaking wait view: a dimmed screen, a panel with the caption, the turning spinner,
// the entry count and the cancel button.
#include "match/ingame/MatchingView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace morvane {
namespace {

using platform::SceneObject;

constexpr platform::RectData kFullScreen{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}};

platform::RectData Centered(float x, float y, float width, float height) {
    return {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {x, y}, {width, height}};
}

platform::Text* AddLabel(SceneObject& parent, const char* name, const char* text, platform::RectData rect,
                         int size) {
    auto* label = parent.AddChild<platform::Text>(name, text);
    label->Rect() = rect;
    label->raycastTarget = false;
    label->fontSize = size;
    label->alignment = platform::TextAnchor::MiddleCenter;
    label->SetColor(platform::Color::White());
    return label;
}

}  // namespace

platform::Template MatchingView::Standard() {
    return platform::Template([](SceneObject& parent) -> SceneObject* {
        auto* view = parent.AddChild<MatchingView>("MatchingView");
        view->Rect() = kFullScreen;
        auto* blocker = view->AddChild<platform::Image>("Blocker");
        blocker->Rect() = kFullScreen;
        blocker->SetColor({0, 0, 0, 0.6f});
        auto* panel = view->AddChild<platform::Image>("Panel");
        panel->Rect() = Centered(0, 0, 900, 800);
        panel->SetColor({0.12f, 0.16f, 0.3f, 0.95f});
        AddLabel(*panel, "Caption", "対戦相手を探しています", Centered(0, 280, 820, 100), 52);

        view->image_indicator = panel->AddChild<platform::Image>("image_indicator");
        view->image_indicator->Rect() = Centered(0, 80, 160, 160);
        view->image_indicator->SetColor({1, 0.88f, 0.2f, 1});
        view->image_indicator->raycastTarget = false;

        view->text_entry_num = AddLabel(*panel, "text_entry_num", "", Centered(0, -110, 600, 110), 72);
        view->text_entry_num->richText = true;

        view->btn_cancel = panel->AddChild<platform::Button>("btn_cancel");
        view->btn_cancel->Rect() = Centered(0, 0, 420, 130);
        auto* face = view->btn_cancel->AddChild<platform::Image>("Face");
        face->Rect() = kFullScreen;
        face->SetColor({0.85f, 0.25f, 0.3f, 1});
        face->raycastTarget = false;
        AddLabel(*view->btn_cancel, "Label", "キャンセル", kFullScreen, 48);
        view->btn_cancel->onClick.AddListener(
            platform::Guard(view->RefAs<MatchingView>(), [](MatchingView& self) { self.OnBtnCancel(); }));
        // Mahjong and Old Maid, each without and with the golden bet time banner.
        view->vecCancel = {platform::Vec3{0, -290, 0}, platform::Vec3{0, -250, 0}, platform::Vec3{0, -290, 0},
                           platform::Vec3{0, -250, 0}};
        return view;
    });
}

}  // namespace morvane
