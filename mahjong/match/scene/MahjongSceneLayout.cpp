/*
 * Builds the node tree of the mahjong match under one root and wires its parts together. Sound,
 * shared pictures and the camera come first, then the canvas views from back to front, and then
 * the scene driver, which is handed pointers to the views and templates for the screens it opens
 * later. The Init calls come last, because the table and the command input take the finished
 * driver. The order in which the canvas nodes are created is also their stacking order, so moving
 * a block changes what covers what.
 */
#include "mahjong/match/scene/MahjongSceneLayout.h"

#include "mahjong/match/scene/IngameAssets.h"
#include "mahjong/match/scene/IngameSound.h"
#include "mahjong/match/scene/MahjongCameraSetting.h"
#include "mahjong/match/scene/MahjongScene.h"
#include "mahjong/match/views/AgariResultView.h"
#include "mahjong/match/views/CenterPlate.h"
#include "mahjong/match/views/CommandInputView.h"
#include "mahjong/match/views/FxView.h"
#include "mahjong/match/views/InfoView.h"
#include "mahjong/match/views/IntroductionView.h"
#include "mahjong/match/views/MachihaiView.h"
#include "mahjong/match/views/NavigationView.h"
#include "mahjong/match/views/Result1.h"
#include "mahjong/match/views/RyukyokuResultView.h"
#include "mahjong/match/views/TableView.h"
#include "mahjong/match/views/TimerView.h"
#include "mahjong/rules/MahjongConst.h"
#include "match/ingame/ShutampSelect.h"
#include "match/result/Result2.h"
#include "match/result/Result_gp.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiSystem.h"
#include "ui/audio/AudioManager.h"
#include "ui/content/LocalContent.h"
#include "ui/kit/Kit.h"
#include "ui/popup/MenuPopup.h"
#include "ui/widgets/Indicator.h"
#include "ui/widgets/SceneChanger.h"
#include "ui/widgets/TouchInput.h"

namespace morvane {

// The returned driver is a child of root, as are the camera, the sounds and the canvas, so the
// caller gets a pointer to use and not an object to free.
MahjongScene* BuildMahjongScene(platform::SceneObject& root, mahjong::TilePictures pictures) {
    auto* camera = root.AddChild<platform::Camera>("TableCamera");
    camera->SetLocalPosition({0, 0, -10});
    camera->orthographicSize = 0.5f;
    if (platform::UiSystem* ui = platform::UiSystem::Of(root.GetRuntime()))
        ui->mainCamera = camera->RefAs<platform::Camera>();
    // The packaged music and effects: the table has one piece (for the riichi too) and two effects.
    auto* sound = root.AddChild<mahjong::IngameSound>("IngameSound");
    // Without an audio manager the music and effect fields keep their defaults and the rest of the
    // scene is still built.
    if (const AudioManager* audio = AudioManager::Instance()) {
        sound->bgmNormal = sound->bgmReach = audio->FindBGM("bgm_mahjong");
        // An effect missing from the packaged sounds becomes an empty SoundClip, so the entry is
        // never dereferenced when null.
        const auto effect = [audio](const char* name) {
            const auto entry = audio->FindSEClip(name);
            return entry ? SoundClip{entry->audioClip, entry->volume, false} : SoundClip{};
        };
        sound->seDahai = effect("se_dahai");
        sound->seTsumohai = effect("se_tsumo");
    }
    auto* assets = root.AddChild<mahjong::IngameAssets>("IngameAssets");
    assets->spriteIconFaceDefault = LocalContent::LoadSprite("defalut/icon_dummy");
    assets->spriteShutampDefault = LocalContent::LoadSprite("defalut/icon_shutamp_dummy");
    // The flat tiles are the table's tile pictures; the sideways ones are the same pictures.
    assets->pai2d[0] = assets->pai2d_yoko[0] = pictures.Back();
    // A tile code is its suit in the high digit plus its number: 0x10 + 9 gives 0x19. The three
    // number suits run to 9 and 0x30 stops at 7, which makes 34 plain faces; Pai2DIndex turns each
    // code into its slot.
    for (const int suit : {0x00, 0x10, 0x20, 0x30}) {
        for (int n = 1; n <= (suit == 0x30 ? 7 : 9); ++n) {
            const int code = suit + n;
            const auto index = static_cast<size_t>(mahjong::IngameAssets::Pai2DIndex(code));
            assets->pai2d[index] = assets->pai2d_yoko[index] = pictures.Face(code);
        }
        // The 0x30 tiles have no red five, so only the other three suits go on to fill a red slot.
        if (suit == 0x30) continue;
        // The red five is the plain five's code with the red flag added, 0x15 plus AKAHAI_BIT for
        // suit 0x10, and has its own slot and picture.
        const int red = suit + 5 + mahjong::MahjongConst::AKAHAI_BIT;
        const auto index = static_cast<size_t>(mahjong::IngameAssets::Pai2DIndex(red));
        assets->pai2d[index] = assets->pai2d_yoko[index] = pictures.Face(red);
    }
    // The 3D table (its cloth and tiles) under the interface.
    auto* world = root.AddChild<platform::SceneObject>("Table");
    auto* canvas = root.AddChild<platform::Canvas>("Canvas");
    // Behind everything on the canvas: a drag on the table, away from the hand, pulls the view.
    auto* tableTouch = Kit::Root<TouchInput>(*canvas, "TableTouchInput");
    tableTouch->useUIposition = true;
    auto* table = Kit::Root<mahjong::TableView>(*canvas, "TableView");
    // The table's views are its siblings on the canvas, reached through these pointers; all of
    // them are set before the table's Init below.
    table->centerPlate = Kit::Root<mahjong::CenterPlate>(*canvas, "CenterPlate");
    table->commandInputView =
        Kit::Node<mahjong::CommandInputView>(*canvas, "CommandInputView", Kit::Centered(0, -575, 1080, 100));
    // The guide's speech window above the table.
    table->navigationView =
        Kit::Node<mahjong::NavigationView>(*canvas, "NavigationView", Kit::Centered(0, 790, 1040, 190));
    table->navigationView->Build();
    // The waits preview of the selected tile, between the local pond and the buttons.
    table->machihaiView =
        Kit::Node<mahjong::MachihaiView>(*canvas, "MachihaiView", Kit::Centered(-110, -445, 720, 150));
    table->machihaiView->Build(pictures);
    auto* info =
        Kit::Node<mahjong::InfoView>(*canvas, "InfoView", Kit::Anchored({0, 1}, {14, -275}, {252, 150}));
    // The pivot is the same top left corner as the anchor, so the offset runs from corner to
    // corner: 14 to the right and 275 down.
    info->Rect().pivot = {0, 1};
    info->Build();
    // The stamp and glow-stick panel, small, in the left corner above the hand.
    auto* shutamps = platform::Instantiate<ShutampSelect>(ShutampSelect::Standard(), canvas);
    // The panel can be null; its placing is then skipped and the driver receives the null pointer.
    if (shutamps) {
        shutamps->Rect().anchoredPosition = {-270, 200};
        shutamps->LocalTransform().scale = {0.5f, 0.5f, 1};
    }
    auto* timer = Kit::Node<mahjong::TimerView>(*canvas, "TimerView", Kit::Centered(365, -480, 320, 110));
    // A seat's card shown large covers the table's views, below the announcements and results.
    table->centerPlate->Build(Kit::Root(*canvas, "CardZoom"));
    // Online, until every player is at the table.
    auto* waitStart = Kit::Root(*canvas, "WaitStartView");
    Kit::Blocker(*waitStart);
    Kit::Label(*waitStart, "Text", "他のプレイヤーを待っています", Kit::Centered(0, 0, 900, 120),
               Theme::Title());
    // Built hidden; the driver gets it as waitStartView.
    waitStart->SetActive(false);
    auto* fx = platform::Instantiate<mahjong::FxView>(mahjong::FxView::Standard(), canvas);
    // Created after the effects overlay, so a result view opened under this node covers the
    // cut-ins and banners.
    auto* results = Kit::Root(*canvas, "Results");
    auto* popups = canvas->AddChild<MenuPopup>("MenuPopup");
    popups->Rect() = SceneChanger::kFullScreen;
    // The indicator and the scene changer are the last canvas nodes, which puts them above even
    // the menu popups.
    platform::Instantiate<Indicator>(Indicator::Standard(), canvas);
    platform::Instantiate<SceneChanger>(SceneChanger::Standard(), canvas);
    // The driver sits beside the canvas under root and is created after the views because its
    // fields below take their pointers.
    auto* scene = root.AddChild<MahjongScene>("MahjongScene");
    scene->node_popup = results;
    scene->fxView = fx;
    // The introduction greets through the guide's window.
    scene->templateIntroductionView =
        platform::Template([nav = table->navigationView->RefAs<mahjong::NavigationView>()](
                               platform::SceneObject& parent) -> platform::SceneObject* {
            auto* view = platform::Instantiate<mahjong::IntroductionView>(
                mahjong::IntroductionView::Standard(), &parent);
            if (view) {
                view->setGuide = [nav](int guideId) {
                    // The window is held through a Ref and looked up at each call, so a greeting
                    // that comes after the window is gone is dropped.
                    if (mahjong::NavigationView* shown = nav.Get()) shown->SetGuide(guideId);
                };
            }
            return view;
        });
    scene->templateAgariResultView = mahjong::AgariResultView::Standard(pictures);
    scene->templateRyukyokuResultView = mahjong::RyukyokuResultView::Standard();
    scene->templateResult1View = mahjong::Result1::Standard();
    scene->templateResult2View = Result2::Standard();
    scene->templateResultGP = Result_gp::Standard();
    scene->waitStartView = waitStart;
    scene->timerView = timer;
    scene->infoView = info;
    scene->tableView = table;
    scene->shutampSelectView = shutamps;
    // The driver and the table share this one window, so a text set by either replaces what the
    // other showed.
    scene->navigationView = table->navigationView;
    // Needs the driver, the camera and the table's view pointers, so it cannot move above the
    // blocks that make them.
    table->Init(scene, pictures, *world, camera);
    auto* fit = camera->AddChild<MahjongCameraSetting>("MahjongCameraSetting");
    fit->camera = camera;
    fit->canvas = canvas;
    fit->touchInput = tableTouch;
    // Taken from the camera, 0.5 as set at the top, so the resting size has to be changed in one
    // place only.
    fit->default_size = camera->orthographicSize;
    table->commandInputView->Init(scene, pictures);
    // A table that no longer exists counts as not busy, so the first turn of a hand is not held
    // for a deal that can never finish showing.
    scene->tableBusy = [ref = table->RefAs<mahjong::TableView>()] {
        const mahjong::TableView* view = ref.Get();
        return view != nullptr && view->IsBusy();
    };
    table->navigationView->Init(0);
    return scene;
}

}  // namespace morvane
