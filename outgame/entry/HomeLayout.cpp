// The home screen: the favourite card, the shortcut buttons with their badges, the event buttons, the
// banners, the advert heart button and the two game starts.
#include "outgame/entry/EntryLayout.h"
#include "outgame/entry/Home.h"
#include "outgame/entry/ItemSelect.h"
#include "outgame/entry/ItemSelectGBT.h"
#include "outgame/entry/ModeSelect.h"
#include "outgame/entry/Tutorial.h"
#include "outgame/entry/UseHeartItemConfirm.h"
#include "platform/ui/Mask.h"
#include "ui/widgets/AdArea.h"
#include "ui/widgets/Common_Card.h"
#include "ui/widgets/btn_adv.h"

namespace morvane {
namespace {

// One row of the shortcut table. The handler and the badge are pointers to members, so the table
// can be constexpr and is tied to a particular Home only when Build runs. A null badge means the
// button gets none.
struct Shortcut {
    const char* name;
    const char* label;
    void (Home::*handler)();
    platform::SceneObject* Home::*badge;
};

// The order here is the order on screen: four to a row, left to right. A ninth entry would open a
// third row.
constexpr Shortcut kShortcuts[] = {
    {"Menu", "メニュー", &Home::OnMenu, nullptr},
    {"Notice", "お知らせ", &Home::OnNotice, nullptr},
    {"Event", "イベント", &Home::OnEvent, nullptr},
    {"PresentBox", "プレゼント", &Home::OnPresentBox, &Home::imgNewPresentIcon},
    {"Mission", "ミッション", &Home::OnMission, &Home::imgNewMissionIcon},
    {"Friend", "フレンド", &Home::OnFriend, &Home::imgNewFriendIcon},
    {"Ranking", "ランキング", &Home::OnRanking, nullptr},
    {"Profile", "プロフィール", &Home::OnProfile, nullptr},
};

// Like Shortcut, but event points at the HomeEvent record whose btn Build fills in, which is how
// the button can be reached afterwards.
struct EventButton {
    const char* name;
    const char* label;
    void (Home::*handler)();
    Home::HomeEvent Home::*event;
};

// Listed from top to bottom of the column on the right edge.
constexpr EventButton kEvents[] = {
    {"GrandPrix", "グランプリ", &Home::OnGrandPrix, &Home::eventGrandPrix},
    {"HighAndLow", "ハイ＆ロー", &Home::OnHighAndLow, &Home::eventHighAndLow},
    {"Bingo", "ビンゴ", &Home::OnBingo, &Home::eventBingo},
    {"Roulette", "ルーレット", &Home::OnRoulette, &Home::eventRoulette},
    {"Jigsaw", "パズル", &Home::OnJigsaw, &Home::eventJigsaw},
};

}  // namespace

Home* Home::Build(platform::SceneObject& parent) {
    auto* home = Kit::Root<Home>(parent, "Home");
    Kit::Node<platform::Image>(*home, "Background", Kit::Fill())->SetColor(Theme::kScreen);
    platform::SceneObject* body = Kit::Slots(*home).body;

    // The favourite card, scaled up from its slot and lowered a little: the pose the tap animations
    // return to.
    auto* slot = Kit::Node(*body, "CardSlot", Kit::Anchored({0.5f, 1}, {0, -300}, {420, 560}));
    // Written after the anchored rect has been applied, so this pivot is the one that stays.
    slot->Rect().pivot = {0.5f, 1};
    home->common_card =
        platform::Instantiate<Common_Card>(Common_Card::Standard(Common_Card::card_large), slot);
    // HomeTest expects exactly this scale and the -50 below once a tap animation has ended, so
    // change them together.
    home->common_card->SetLocalScale({1.28f, 1.28f, 1});
    home->common_card->SetLocalPosition({0, -50, 0});
    // The tap animations read these values; HomeTest expects a tap to be over within one second.
    home->punchScale = {0.08f, 0.08f, 0, 0.35f};
    home->shakePosition = {18, 10, 0.4f};

    // The banners under the card.
    // The banner strip wraps round: its neighbouring pages are clipped to the carousel's width.
    auto* clip =
        Kit::Node<platform::Mask>(*body, "BannerClip", Kit::Anchored({0.5f, 0}, {0, 380}, {860, 220}));
    // The mask is there to clip only, so its own graphic stays hidden.
    clip->showMaskGraphic = false;
    home->adArea = platform::Instantiate<AdArea>(AdArea::Standard({860, 160}), clip);

    for (size_t i = 0; i < std::size(kShortcuts); ++i) {
        const Shortcut& s = kShortcuts[i];
        // Subtracting 1.5 centres the four columns: x is -382.5, -127.5, 127.5 and 382.5. A step
        // of 255 with 240-wide buttons leaves a gap of 15.
        const float x = (static_cast<float>(i % 4) - 1.5f) * 255;
        // The integer division has to happen before the cast. Mission, at i = 4, gives row 1 and
        // so y = -145.
        const float y = -30 - static_cast<float>(i / 4) * 115;
        platform::Button* button =
            Kit::LabelledButton(*body, s.name, s.label, Kit::Anchored({0.5f, 1}, {x, y}, {240, 100}),
                                Kit::ButtonStyle::Secondary);
        // The cast yields null both for a missing label and for a child of another type; either
        // way the default font size stays.
        if (auto* label = dynamic_cast<platform::Text*>(button->Find("Label")))
            label->fontSize = Theme::kFontSmall;
        Kit::OnClick(*button, *home, s.handler);
        if (s.badge) {
            auto badge =
                Kit::Badge(*button, "New", "!", Kit::Anchored({1, 1}, {-12, -12}, Theme::kBadgeSize));
            // The field named by the table row receives the badge, which starts hidden; the field
            // is the handle for showing it later.
            home->*s.badge = badge.badge;
            badge.badge->SetActive(false);
        }
    }
    for (size_t i = 0; i < std::size(kEvents); ++i) {
        const EventButton& e = kEvents[i];
        // Each button sits 120 below the one before, from -300 for GrandPrix down to -780 for
        // Jigsaw.
        const platform::RectData rect =
            Kit::Anchored({1, 1}, {-20, -300 - static_cast<float>(i) * 120}, {180, 100});
        platform::Button* button = Kit::LabelledButton(*body, e.name, e.label, rect);
        if (auto* label = dynamic_cast<platform::Text*>(button->Find("Label")))
            label->fontSize = Theme::kFontCaption;
        Kit::OnClick(*button, *home, e.handler);
        (home->*e.event).btn = button;
        // Event buttons start hidden, and the btn pointer stored just above is what can bring one
        // back.
        button->SetActive(false);
    }

    // The advert heart button: ready, or its waiting frame with the countdown balloon.
    auto* adv = Kit::Node<morvane::btn_adv>(*body, "btn_adv", Kit::Anchored({0, 1}, {20, -700}, {210, 120}));
    // Inside Home the plain name btn_adv means this field, which is why the type is written as
    // morvane::btn_adv.
    home->btn_adv = adv;
    adv->frame_active = Kit::LabelledButton(*adv, "frame_active", "動画で\nハート回復", Kit::Fill());
    // The field holds a plain scene object, so it is cast back; the cast holds because
    // LabelledButton has just returned a Button.
    Kit::OnClick(*static_cast<platform::Button*>(adv->frame_active), *home, &Home::OnWatchMovie);
    adv->obj_efx = Kit::Badge(*adv, "obj_efx", "♥", Kit::Anchored({1, 1}, {-8, -8}, Theme::kBadgeSize)).badge;
    adv->frame_wait = Kit::LabelledButton(*adv, "frame_wait", "動画で\nハート回復", Kit::Fill(),
                                          Kit::ButtonStyle::Secondary);
    // The waiting frame has the same handler, so a tap during the countdown also reaches
    // OnWatchMovie.
    Kit::OnClick(*static_cast<platform::Button*>(adv->frame_wait), *home, &Home::OnWatchMovie);
    // The balloon hangs on adv itself and not on frame_wait, so its visibility is separate from
    // that of the frame.
    adv->fukidashi = Kit::Panel(*adv, "fukidashi", Kit::Anchored({0.5f, 1}, {0, 50}, {200, 64}));
    adv->text_time = Kit::Label(*adv->fukidashi, "text_time", "00:00", Kit::Fill(), Theme::Small());
    for (platform::SceneObject* frame : {adv->frame_active, adv->frame_wait}) {
        if (auto* label = dynamic_cast<platform::Text*>(frame->Find("Label")))
            label->fontSize = Theme::kFontSmall;
    }
    // Called once the frames, the effect and the balloon are assigned. The button then stays
    // hidden until UpdateAds decides whether to show it.
    adv->SetMode(morvane::btn_adv::DISABLE);
    adv->SetActive(false);

    auto* mahjong =
        Kit::LabelledButton(*body, "StartMahjong", "麻雀", Kit::Anchored({0.5f, 0}, {-260, 60}, {480, 200}));
    // OnGameStart takes a number, 1 for this game and 2 for the other, so a lambda is needed
    // instead of Kit::OnClick with a bare member pointer.
    mahjong->onClick.AddListener(
        platform::Guard(home->RefAs<Home>(), [](Home& self) { self.OnGameStart(1); }));
    // The two start buttons are 480 wide with centres 520 apart, which leaves 40 between them.
    auto* babanuki = Kit::LabelledButton(*body, "StartBabanuki", "ババ抜き",
                                         Kit::Anchored({0.5f, 0}, {260, 60}, {480, 200}));
    babanuki->onClick.AddListener(
        platform::Guard(home->RefAs<Home>(), [](Home& self) { self.OnGameStart(2); }));
    for (platform::Button* start : {mahjong, babanuki}) {
        if (auto* label = dynamic_cast<platform::Text*>(start->Find("Label")))
            label->fontSize = Theme::kFontLarge;
    }

    // These fields take the results of the Layout calls. For the normal bet popups that is a
    // platform::Template, so no popup is instantiated here.
    home->tutorial = Tutorial::Layout();
    home->modeSelectMahjong = ModeSelectMahjong::Layout();
    home->modeSelectBabanuki = ModeSelectBabanuki::Layout();
    home->itemSelectMahjong = ItemSelectMahjong::Layout();
    home->itemSelectBabanuki = ItemSelectBabanuki::Layout();
    home->itemSelectGBTMahjong = ItemSelectGBTMahjong::Layout();
    home->itemSelectGBTBabanuki = ItemSelectGBTBabanuki::Layout();
    home->useHeartItemConfirm = UseHeartItemConfirm::Layout();
    return home;
}

}  // namespace morvane
