/*
 * Presents the four players before play starts: panels appear, some players get an entrance
 * effect, the numbers count up, and a start band closes the scene. Init must come first: it fills
 * the panels from the table, starts loading the entrance data and sets the flags and the maximum
 * that the routine uses later. Show then runs TaskShow, which drives the panels step by step and
 * calls the finish callback last. Standard supplies the node tree that the other methods work on.
 */
#include "mahjong/match/views/IntroductionView.h"

#include <algorithm>
#include <string>
#include <utility>

#include "mahjong/match/state/Game.h"
#include "mahjong/match/views/FxIntroGeinin.h"
#include "mahjong/match/views/GeininData.h"
#include "mahjong/match/views/PlayerLooks.h"
#include "mahjong/rules/FieldData.h"
#include "mahjong/rules/Player.h"
#include "match/ingame/FxIntroHonnin.h"
#include "match/ingame/HonninData.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/audio/AudioManager.h"
#include "ui/kit/Kit.h"
#include "ui/widgets/Common_Card.h"
#include "ui/widgets/SyougouUI.h"

namespace morvane::mahjong {
namespace {

constexpr platform::Color kSilver{0.55f, 0.58f, 0.64f, 1};
// Darker than the theme's gold, so it reads on the light panel.
constexpr platform::Color kGoldNumber{0.78f, 0.55f, 0.05f, 1};

}  // namespace

// Fills the panel and leaves it hidden until Show. The player is kept as a pointer and read again
// during the presentation, so it must outlive that. A null player gives no card, no title and a
// target of 0.
void IntroductionViewItem::Init(const Player* p) {
    player = p;
    // The laid-out positions are taken only on the first call. The code below moves both nodes, so
    // reading them again later would add the drop to an already lowered position.
    if (!placed_) {
        iconAt_ = node_icon ? node_icon->Rect().anchoredPosition : platform::Vec2{};
        cardAt_ = node_card ? node_card->Rect().anchoredPosition : platform::Vec2{};
        placed_ = true;
    }
    PlayerLooks::ShowName(text_name, p);
    // An id of 0 stands for no card, and likewise for no title below.
    const bool hasCard = p && p->oshiCardId != 0;
    if (node_card) node_card->SetActive(hasCard);
    if (instanceCard && hasCard) instanceCard->SetCardData(p->oshiCardId, nullptr, nullptr, nullptr, false);
    const bool hasTitle = p && p->syogoId != 0;
    if (node_syogo) node_syogo->SetActive(hasTitle);
    if (hasTitle && instanceSyougou) instanceSyougou->SetData(p->syogoId, p->syogoCnt);
    // Without a card the icon takes the middle; without a title both sit lower.
    const float drop = hasTitle ? 0 : -kNoTitleDrop;
    if (node_icon) {
        // In the standard layout the icon sits at x -70 beside a card and moves to 0 without one.
        // Computing from the stored position lets a later player with a card put it back.
        node_icon->Rect().anchoredPosition = {hasCard ? iconAt_.x : 0, iconAt_.y + drop};
        node_icon->MarkRectChanged();
    }
    if (node_card) {
        node_card->Rect().anchoredPosition = {cardAt_.x, cardAt_.y + drop};
        node_card->MarkRectChanged();
    }
    // Clears what an earlier presentation left behind. While isBusy is false, AddSp does nothing,
    // so the count waits for ShowIssuiRyoku.
    curIssuiRyoku = 0;
    tgtIssuiRyoku = p ? p->issuiRyoku : 0;
    isBusy = false;
    for (platform::Text* number : {number_ichioshi_silver, number_ichioshi_gold}) {
        if (!number) continue;
        number->SetText("0");
        number->SetActive(false);
    }
    if (number_ichioshi_flash) number_ichioshi_flash->SetActive(false);
    if (icon_crown) icon_crown->SetActive(false);
    SetActive(false);
}

// Without a face picture the whole icon node is hidden, not just the image, while the rest of the
// panel still appears.
void IntroductionViewItem::Show() {
    if (icon_face) {
        auto face = PlayerLooks::Face(player);
        icon_face->SetSprite(face);
        if (node_icon) node_icon->SetActive(face != nullptr);
    }
    SetActive(true);
}

// The fraction is cut off, so 12.9 reads 12. The two texts share one place and exactly one is
// active; the colour is chosen anew on each call, so a count turns from silver to gold on the step
// that reaches kGold.
void IntroductionViewItem::ShowNumber(float value) {
    const std::string text = std::to_string(static_cast<int>(value));
    const bool gold = value >= kGold;
    if (number_ichioshi_silver) {
        number_ichioshi_silver->SetActive(!gold);
        number_ichioshi_silver->SetText(text);
    }
    if (number_ichioshi_gold) {
        number_ichioshi_gold->SetActive(gold);
        number_ichioshi_gold->SetText(text);
    }
}

// Marks the panel busy even when its target is 0; the first AddSp then ends that count at once,
// with the same sound and flash.
void IntroductionViewItem::ShowIssuiRyoku(float initVal) {
    curIssuiRyoku = initVal;
    isBusy = true;
    ShowNumber(curIssuiRyoku);
}

// Advances the count by one step and stops exactly on the target: at 95 of 100, a step of 10 shows
// 100, not 105. Clearing isBusy on that step makes the sounds and flash happen once per count,
// since later calls return at the top.
void IntroductionViewItem::AddSp(float add) {
    if (!isBusy) return;
    curIssuiRyoku += add;
    if (curIssuiRyoku >= tgtIssuiRyoku) {
        curIssuiRyoku = tgtIssuiRyoku;
        isBusy = false;
        AudioManager* audio = AudioManager::Instance();
        if (audio) audio->PlaySE("SFX_30");
        if (number_ichioshi_flash) number_ichioshi_flash->SetActive(true);
        if (curIssuiRyoku >= kCrown) {
            if (icon_crown) icon_crown->SetActive(true);
            if (audio) audio->PlaySE("SFX_31");
        }
    }
    ShowNumber(curIssuiRyoku);
}

void IntroductionViewItem::Out() {
    // The panels have no leaving animation of their own: they are put away.
    SetActive(false);
}

// Prepares a presentation from the current table. isInited turns true only after all four seats
// have a player and a panel; any early return leaves it false, and Show then skips straight to its
// callback.
void IntroductionView::Init() {
    isInited = false;
    maxSp = 0;
    Game& game = Game::Instance();
    isMultiplay = game.isOnlineMulti;
    isHonninPresent = isGeininPresent = false;
    // Entrance data of an earlier table is released first, so a seat with an ordinary player now
    // does not keep a former player's entrance.
    UnloadEntrances();
    SetActive(false);
    if (!game.takuFieldData) return;
    const FieldData& table = game.Table();
    for (size_t i = 0; i < 4; ++i) {
        // Panel 0 belongs to the own player and the others follow in seat order: with
        // myPlayerIndex 2, panels 0 to 3 hold seats 2, 3, 0 and 1.
        const Player* p = table.player((static_cast<int>(i) + table.myPlayerIndex) % 4);
        if (!p || !members[i]) return;
        isHonninPresent = isHonninPresent || p->UserType() == Player::HONNIN;
        isGeininPresent = isGeininPresent || p->UserType() == Player::GEININ;
        // The largest value sets the counting speed in TaskShow, and 0 there means no count at
        // all.
        maxSp = std::max(maxSp, p->issuiRyoku);
        members[i]->Init(p);
        // A member account's user type is the member's id, a guest account's the guest's.
        const auto seat = static_cast<size_t>(p->index);
        // Entrance data is stored by the player's own index, not by panel number; TaskShow looks
        // it up with the same index.
        if (p->UserType() == Player::HONNIN) {
            honninData[seat] = std::make_shared<HonninData>(p->userType);
            honninData[seat]->LoadResource();
        } else if (p->UserType() == Player::GEININ) {
            geininData[seat] = std::make_shared<GeininData>(p->userType);
            geininData[seat]->LoadResource();
        }
    }
    isInited = true;
}

// The callback runs at once when Init did not complete, otherwise as the last step of TaskShow, so
// a caller can continue from it in both cases.
void IntroductionView::Show(std::function<void()> onFinish) {
    if (!isInited) {
        if (onFinish) onFinish();
        return;
    }
    onFinish_ = std::move(onFinish);
    SetActive(true);
    StartRoutine(TaskShow());
}

// Seats without entrance data count as ready, so a table with no such players is ready
// immediately. Show does not consult this itself.
bool IntroductionView::isReady() const {
    for (size_t seat = 0; seat < 4; ++seat) {
        if (honninData[seat] && !honninData[seat]->isReady()) return false;
        if (geininData[seat] && !geininData[seat]->isReady()) return false;
    }
    return true;
}

// Leaves both arrays empty, so it can be repeated: Init calls it before loading and TaskShow once
// the scene is over. Member data is told to unload before its reference is dropped; for guest data
// only the reference held here is dropped.
void IntroductionView::UnloadEntrances() {
    for (auto& data : honninData) {
        if (data) data->UnloadResource();
        data.reset();
    }
    for (auto& data : geininData) data.reset();
}

// Holds at most one effect, since a new one replaces the last. The result is false for a template
// that is not valid, so TaskShow spends no waiting time on an effect that does not exist.
bool IntroductionView::StartEffect(const platform::Template& effect) {
    EndEffect();
    effect_ = effect.Valid() ? platform::Instantiate(effect, this) : nullptr;
    return effect_ != nullptr;
}

// Resetting the pointer makes a second call harmless, which StartEffect relies on.
void IntroductionView::EndEffect() {
    if (effect_) platform::Destroy(effect_);
    effect_ = nullptr;
}

// Runs the whole scene as a coroutine. Outside online play the four panels appear together. Online
// they come one by one, half a second each plus any entrance: with one member and one guest, the
// count starts after about 1 + 4 * 0.5 + 4 + 3 + 0.3 = 10.3 seconds.
platform::Routine IntroductionView::TaskShow() {
    co_await platform::Wait(1.0f);
    if (!isMultiplay) {
        for (IntroductionViewItem* item : members) item->Show();
        co_await platform::Wait(1.0f);
    } else {
        const int me = Game::Instance().Table().myPlayerIndex;
        for (int seat = 0; seat < 4; ++seat) {
            // Walks the table seats from 0 and reverses the rotation made in Init: with me at 2,
            // seat 0 is on panel 2 and seat 3 on panel 1. Adding 4 keeps the remainder from going
            // negative.
            IntroductionViewItem* item = members[static_cast<size_t>((seat - me + 4) % 4)];
            item->Show();
            co_await platform::Wait(0.5f);
            const Player::USERTYPE type = item->player->UserType();
            const auto at = static_cast<size_t>(item->player->index);
            if (type == Player::HONNIN && StartEffect(FxIntroHonnin)) {
                // The cast and the data are both tested, so an effect of another type or a seat
                // without data still gets its display time but no player details.
                if (auto* fx = dynamic_cast<morvane::FxIntroHonnin*>(effect_); fx && honninData[at])
                    fx->Show(*honninData[at]);
                co_await platform::Wait(4.0f);
                EndEffect();
            } else if (type == Player::GEININ && StartEffect(FxIntroGeinin)) {
                if (auto* fx = dynamic_cast<mahjong::FxIntroGeinin*>(effect_); fx && geininData[at])
                    fx->Show(*geininData[at]);
                co_await platform::Wait(3.0f);
                EndEffect();
            }
        }
        co_await platform::Wait(0.3f);
    }
    // When nobody has a value the numbers stay hidden, as Init left them, and a plain pause takes
    // the place of the count.
    if (maxSp > 0) {
        // This marks the panels busy, so it must come before the loop, which runs until none is.
        for (IntroductionViewItem* item : members) item->ShowIssuiRyoku(0);
        // One speed for every count: the largest ends after about a second.
        while (std::any_of(members.begin(), members.end(),
                           [](const IntroductionViewItem* m) { return m->isBusy; })) {
            co_await platform::NextFrame();
            // Scaling by the frame time keeps the speed independent of the frame rate. With a
            // maximum of 600 and frames of 1/60 second each step is 10, so a player with 300
            // finishes after about half a second.
            const float add = maxSp * GetRuntime()->DeltaTime();
            for (IntroductionViewItem* item : members) item->AddSp(add);
        }
        co_await platform::Wait(0.5f);
    } else {
        co_await platform::Wait(1.0f);
    }
    // The greeting depends on which kinds of account Init found at the table.
    if (setGuide) setGuide(GreetingId(isHonninPresent, isGeininPresent));
    StartEffect(FxStart);
    co_await platform::Wait(1.5f);
    // The panels go while the start band stays up for one more second.
    for (IntroductionViewItem* item : members) item->Out();
    co_await platform::Wait(1.0f);
    EndEffect();
    SetActive(false);
    UnloadEntrances();
    // The callback is moved out and the member cleared before the call, so a callback that calls
    // Show again can store a new one without losing it. By then the view is hidden and its
    // entrance data released.
    auto done = std::move(onFinish_);
    onFinish_ = nullptr;
    if (done) done();
}

// Returns a recipe, not a view: the lambda builds a fresh tree for each instance. The positions
// given here are the ones the panels' Init later stores as their home places.
platform::Template IntroductionView::Standard() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        auto* view = Kit::Root<IntroductionView>(parent, "IntroductionView");
        view->FxIntroHonnin = morvane::FxIntroHonnin::Standard();
        view->FxIntroGeinin = mahjong::FxIntroGeinin::Standard();
        Kit::Blocker(*view, 0.5f);
        // Relative seat 0 at the bottom, then the following seats right, across and left.
        const platform::Vec2 at[4] = {{0, -480}, {265, 0}, {0, 480}, {-265, 0}};
        // The index p is the relative seat by which Init assigns players, so the order of the
        // positions above decides who sits where.
        for (size_t p = 0; p < 4; ++p) {
            auto* item = Kit::Node<IntroductionViewItem>(*view, "member" + std::to_string(p),
                                                         Kit::Centered(at[p].x, at[p].y, 500, 340));
            Kit::Panel(*item, "panel", Kit::Fill());
            item->node_syogo = Kit::Node(*item, "node_syogo", Kit::Centered(0, 135, 300, 50));
            item->instanceSyougou =
                platform::Instantiate<SyougouUI>(SyougouUI::Standard({300, 50}), item->node_syogo);
            // Face and card hang under nodes of their own, so Init can move or hide each as a unit
            // without touching its contents.
            item->node_icon = Kit::Node(*item, "node_icon", Kit::Centered(-70, 5, 100, 100));
            item->icon_face = Kit::Picture(*item->node_icon, "icon_face", nullptr, Kit::Fill());
            item->node_card = Kit::Node(*item, "node_card", Kit::Centered(70, 5, 72, 100));
            item->instanceCard = platform::Instantiate<Common_Card>(
                Common_Card::Standard(Common_Card_Base::card_small), item->node_card);
            item->text_name =
                Kit::Label(*item, "text_name", "", Kit::Centered(0, 88, 440, 56), Theme::Body());
            Kit::Label(*item, "label", "推し力", Kit::Centered(-130, -125, 180, 70), Theme::Small());
            // The end of a count glows behind its number.
            auto* flash =
                Kit::Node<platform::Image>(*item, "number_ichioshi_flash", Kit::Centered(50, -125, 220, 76));
            flash->SetColor({1.0f, 0.82f, 0.25f, 0.3f});
            flash->raycastTarget = false;
            item->number_ichioshi_flash = flash;
            // Both number texts take the same rectangle, because ShowNumber shows only one of them
            // at a time.
            item->number_ichioshi_silver =
                Kit::Label(*item, "number_ichioshi_silver", "", Kit::Centered(50, -125, 180, 80),
                           {Theme::kFontTitle, kSilver});
            item->number_ichioshi_gold =
                Kit::Label(*item, "number_ichioshi_gold", "", Kit::Centered(50, -125, 180, 80),
                           {Theme::kFontTitle, kGoldNumber});
            item->icon_crown = Kit::Label(*item, "icon_crown", "★", Kit::Centered(195, -125, 70, 70),
                                          {Theme::kFontTitle, Theme::kGold});
            view->members[p] = item;
        }
        view->FxStart = platform::Template([](platform::SceneObject& p) -> platform::SceneObject* {
            auto* band = Kit::Node<platform::Image>(p, "FxStart", Kit::Centered(0, 0, 1080, 260));
            band->SetColor({0.93f, 0.42f, 0.60f, 0.9f});
            Kit::Label(*band, "label", "対局開始", Kit::Fill(), {120, Theme::kInkOnDark});
            return band;
        });
        // The view starts hidden and becomes visible through Show.
        view->SetActive(false);
        return view;
    });
}

}  // namespace morvane::mahjong
