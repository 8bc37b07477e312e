// The scene "Checker_In": the guide panel at the top, the member's cut-ins over the table's middle, the
// menu at the bottom, and the introductions over everything.
#include "devtools/CheckerFxIntroHonnin.h"
#include "devtools/CheckerFxView.h"
#include "devtools/CheckerInGameMahjongMenu.h"
#include "devtools/CheckerLayout.h"
#include "devtools/CheckerMahjongScene.h"
#include "devtools/CheckerNavigationView.h"
#include "platform/ui/Canvas.h"
#include "ui/popup/MenuPopup.h"
#include "ui/widgets/SceneChanger.h"

namespace morvane {
namespace {

using checker::Flagged;
using checker::Small;

// Sets the height of the guide buttons, the menu cells and the usage button, and through cell()
// the distance between the menu's rows.
constexpr float kRow = 100;

// Fills the view's scene data, which the view tests for null before it uses it. The two switch
// buttons hang on the guide itself and not on serifWindow: CheckerNavigationView::OnFrame hides
// that window while the guide is off, and a switch inside it would vanish with no way left to turn
// the guide on again.
CheckerNavigationView* BuildGuide(platform::SceneObject& parent) {
    auto* guide = Kit::Node<CheckerNavigationView>(parent, "CheckerNavigationView", Kit::Top(520, 40));
    auto* window = Kit::Panel(*guide, "serifWindow", Kit::Inset(Theme::kGap, 0, Theme::kGap, 0));
    guide->serifWindow = window;
    guide->image_guide =
        Kit::Picture(*window, "image_guide", nullptr, Kit::Anchored({0, 0.5f}, {230, 0}, {400, 440}));
    // There is no sprite yet, so the picture starts hidden; ShowImage turns it on once the sprite
    // for the current number exists.
    guide->image_guide->SetActive(false);
    guide->text_guide = Kit::Label(*window, "text_guide", "", Kit::Anchored({1, 1}, {-260, -80}, {480, 100}));
    guide->btn_navi_on =
        Small(*guide, "btn_navi_on", "ガイドON", Kit::Anchored({1, 0}, {-220, 80}, {340, kRow}), *guide,
              &CheckerNavigationView::OnNaviOn);
    // Has the same rect as btn_navi_on. The two never need to be seen together, because OnFrame
    // shows one for guideActive true and the other for false.
    guide->btn_navi_off =
        Small(*guide, "btn_navi_off", "ガイドOFF", Kit::Anchored({1, 0}, {-220, 80}, {340, kRow}), *guide,
              &CheckerNavigationView::OnNaviOff);
    Small(*window, "btnNextGuide", "次の画像", Kit::Anchored({1, 0.5f}, {-220, 0}, {340, kRow}), *guide,
          &CheckerNavigationView::OnNextGuide);
    return guide;
}

// The cut-in button of a number.
void Cutin(platform::SceneObject& parent, CheckerInGameMahjongMenu& menu, const char* label, int cutin,
           platform::RectData rect) {
    platform::Button* button = Kit::LabelledButton(parent, label, label, rect, Kit::ButtonStyle::Secondary);
    // Small takes only handlers without arguments, so the number travels in the capture, by value,
    // since the parameter is gone by the time of the tap.
    button->onClick.AddListener(
        platform::Guard(menu.RefAs<CheckerInGameMahjongMenu>(),
                        [cutin](CheckerInGameMahjongMenu& self) { self.OnCutin(cutin); }));
}

// The scene is passed besides the menu because the card check button calls the scene directly,
// while the other controls go through the menu.
CheckerInGameMahjongMenu* BuildMenu(platform::SceneObject& parent, CheckerMahjongScene& scene) {
    auto* menu = Kit::Node<CheckerInGameMahjongMenu>(parent, "CheckerInGameMahjongMenu", Kit::Bottom(660));
    Kit::Panel(*menu, "Panel", Kit::Fill());
    auto* rows = Kit::Node(*menu, "Rows", Kit::Inset(Theme::kGap, Theme::kGap, Theme::kGap, Theme::kGap));
    // Places row i below the top middle of Rows, a step of kRow + 16 = 116 apart: row 0 is centred
    // at -50, row 1 at -166 and row 4 at -50 - 464 = -514. The height of 660 given to the menu has
    // to hold the last row.
    const auto cell = [](int i, float x, float width) {
        return Kit::Anchored({0.5f, 1}, {x, -kRow / 2 - static_cast<float>(i) * (kRow + 16)}, {width, kRow});
    };
    using M = CheckerInGameMahjongMenu;
    Flagged(*rows, "btnMemberPrev", "＜", cell(0, -440, 140), *menu, &M::OnListMemberChange, false);
    menu->ddMember = checker::Choice(*rows, "ddMember", cell(0, 0, 700));
    menu->ddMember->onValueChanged.AddListener(
        platform::Guard(menu->RefAs<M>(), [](M& self, int value) { self.OnChangeMember(value); }));
    Flagged(*rows, "btnMemberNext", "＞", cell(0, 440, 140), *menu, &M::OnListMemberChange, true);
    // The position in this array is the number handed to OnCutin, so reordering the labels changes
    // which cut-in a button shows: the fourth label sends 3, the fifth 4.
    const char* cutins[] = {"ポン", "リーチ", "ツモ", "ツモ満貫", "ロン", "ロン満貫"};
    // Three to a row, starting at row 1 under the member line: i = 4 gives row 1 + 4 / 3 = 2 and x
    // = -340 + 340 * 1 = 0. The bound must equal the length of cutins.
    for (int i = 0; i < 6; ++i)
        Cutin(*rows, *menu, cutins[i], i, cell(1 + i / 3, -340 + 340 * static_cast<float>(i % 3), 320));
    Small(*rows, "btnHonnin", "本人演出", cell(3, -340, 320), *menu, &M::OnHonnin);
    Small(*rows, "btnTitle", "タイトル", cell(3, 0, 320), *menu, &M::OnTitle);
    Small(*rows, "btnOutGame", "アウトゲーム", cell(3, 340, 320), *menu, &M::OnOutGame);
    Small(*rows, "btnVoice", "ボイス", cell(4, -170, 320), *menu, &M::OnVoice);
    Small(*rows, "btnCardCheck", "カード確認", cell(4, 170, 320), scene, &CheckerMahjongScene::OnChangeScene);
    return menu;
}

}  // namespace

void CheckerMahjongScene::BuildScene(platform::SceneObject& root) {
    auto* canvas = root.AddChild<platform::Canvas>("Canvas");
    auto* scene = Kit::Root<CheckerMahjongScene>(*canvas, "CheckerMahjongScene");
    Kit::Node<platform::Image>(*scene, "Background", Kit::Fill())->SetColor({0.07f, 0.36f, 0.24f, 1});
    // OnFirstFrame and SetMember skip a view that is null, so an assignment lost here shows up as
    // a part that does nothing, not as an error.
    scene->navigationView = BuildGuide(*scene);
    scene->fxView = Kit::Root<CheckerFxView>(*scene, "CheckerFxView");
    scene->checkerInGameMahjongMenu = BuildMenu(*scene, *scene);
    checker::UsageButton(*scene, Kit::Anchored({0, 0}, {180, 740}, {300, kRow}),
                         "メンバーを選ぶと、カットインとガイド画像がそのメンバーのものになります。\n\n"
                         "ポン〜ロン満貫：カットインを出す。\n"
                         "本人演出：メンバーの登場演出。タップで終わります。\n"
                         "次の画像：ガイド画像 A〜D。\n"
                         "ガイドON／OFF：対局のガイドの設定そのもの。");
    // Parent of the running introductions, added after the guide, the cut-ins and the menu so that
    // it lies over them. waitFxHonnin ends at once without it or without templateHonnin.
    scene->goPopUp = Kit::Root(*scene, "goPopUp");
    scene->templateHonnin = CheckerFxIntroHonnin::Standard();
    // The popups and the scene changer are children of the canvas, beside the scene object and not
    // inside it.
    auto* popups = canvas->AddChild<MenuPopup>("MenuPopup");
    popups->Rect() = SceneChanger::kFullScreen;
    platform::Instantiate(SceneChanger::Standard(), canvas);
}

}  // namespace morvane
