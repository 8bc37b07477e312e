// The standard matchmaking wait view: a dimmed screen, a panel with its caption, the turning spinner, the
// entry count and the cancel button.
#include "match/ingame/MatchingView.h"
#include "ui/kit/Kit.h"

namespace morvane {

platform::Template MatchingView::Standard() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        auto* view = Kit::Root<MatchingView>(parent, "MatchingView");
        Kit::Blocker(*view);
        const auto parts =
            Kit::TitledPanel(*view, "Panel", Kit::Centered(0, 0, 900, 820), "対戦相手を探しています");
        view->image_indicator =
            Kit::Picture(*parts.body, "image_indicator", Theme::Picture(ThemePicture::Badge),
                         Kit::Centered(0, 170, 150, 150));
        view->image_indicator->SetColor(Theme::kAccent);
        view->text_entry_num = Kit::MarkupLabel(*parts.body, "text_entry_num", "",
                                                Kit::Centered(0, -10, 600, 110), Theme::Number());
        view->btn_cancel =
            Kit::LabelledButton(*parts.body, "btn_cancel", "キャンセル",
                                Kit::Centered(0, 0, Theme::kButtonSize), Kit::ButtonStyle::Secondary);
        Kit::OnClick(*view->btn_cancel, *view, &MatchingView::OnBtnCancel);
        // Mahjong and Old Maid, each without and with the golden bet time banner.
        view->vecCancel = {platform::Vec3{0, -200, 0}, platform::Vec3{0, -170, 0}, platform::Vec3{0, -200, 0},
                           platform::Vec3{0, -170, 0}};
        view->color_bunsi = "EE6B99";
        view->color_bunbo = "393039";
        return view;
    });
}

}  // namespace morvane
