// The home screen: the favourite card, the shortcut buttons with their badges, the event buttons, the
// advert heart button and the two game starts.
#include "outgame/entry/EntryLayout.h"
#include "outgame/entry/Home.h"
#include "outgame/entry/ItemSelect.h"
#include "outgame/entry/ItemSelectGBT.h"
#include "outgame/entry/ModeSelect.h"
#include "outgame/entry/Tutorial.h"
#include "outgame/entry/UseHeartItemConfirm.h"

namespace morvane {
namespace {

struct Shortcut {
    const char* name;
    const char* label;
    void (Home::*handler)();
    platform::SceneObject* Home::*badge;
};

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

struct EventButton {
    const char* name;
    const char* label;
    void (Home::*handler)();
    Home::HomeEvent Home::*event;
};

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

    // The favourite card: a framed picture until the card pictures come from content.
    auto* card = Kit::Panel(*body, "common_card", Kit::Anchored({0.5f, 1}, {0, -270}, {640, 820}));
    Kit::Label(*card, "Name", "推しメン", Kit::Fill(), {Theme::kFontLarge, Theme::kInkMuted});

    for (size_t i = 0; i < std::size(kShortcuts); ++i) {
        const Shortcut& s = kShortcuts[i];
        const float x = (static_cast<float>(i % 4) - 1.5f) * 255;
        const float y = -30 - static_cast<float>(i / 4) * 115;
        platform::Button* button =
            Kit::LabelledButton(*body, s.name, s.label, Kit::Anchored({0.5f, 1}, {x, y}, {240, 100}),
                                Kit::ButtonStyle::Secondary);
        if (auto* label = dynamic_cast<platform::Text*>(button->Find("Label")))
            label->fontSize = Theme::kFontSmall;
        Kit::OnClick(*button, *home, s.handler);
        if (s.badge) {
            auto badge =
                Kit::Badge(*button, "New", "!", Kit::Anchored({1, 1}, {-12, -12}, Theme::kBadgeSize));
            home->*s.badge = badge.badge;
            badge.badge->SetActive(false);
        }
    }
    for (size_t i = 0; i < std::size(kEvents); ++i) {
        const EventButton& e = kEvents[i];
        const platform::RectData rect =
            Kit::Anchored({1, 1}, {-20, -300 - static_cast<float>(i) * 120}, {180, 100});
        platform::Button* button = Kit::LabelledButton(*body, e.name, e.label, rect);
        if (auto* label = dynamic_cast<platform::Text*>(button->Find("Label")))
            label->fontSize = Theme::kFontCaption;
        Kit::OnClick(*button, *home, e.handler);
        (home->*e.event).btn = button;
        button->SetActive(false);
    }

    home->btn_adv =
        Kit::LabelledButton(*body, "btn_adv", "動画でハート回復",
                            Kit::Anchored({0.5f, 0}, {0, 290}, {460, 100}), Kit::ButtonStyle::Secondary);
    home->btn_adv->SetActive(false);

    auto* mahjong =
        Kit::LabelledButton(*body, "StartMahjong", "麻雀", Kit::Anchored({0.5f, 0}, {-260, 60}, {480, 200}));
    mahjong->onClick.AddListener(
        platform::Guard(home->RefAs<Home>(), [](Home& self) { self.OnGameStart(1); }));
    auto* babanuki = Kit::LabelledButton(*body, "StartBabanuki", "ババ抜き",
                                         Kit::Anchored({0.5f, 0}, {260, 60}, {480, 200}));
    babanuki->onClick.AddListener(
        platform::Guard(home->RefAs<Home>(), [](Home& self) { self.OnGameStart(2); }));
    for (platform::Button* start : {mahjong, babanuki}) {
        if (auto* label = dynamic_cast<platform::Text*>(start->Find("Label")))
            label->fontSize = Theme::kFontLarge;
    }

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
