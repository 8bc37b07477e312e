/*
 * Introduces the four seats and then counts up their power. Init binds players to plates and
 * starts loading the entrance data, isReady tells when that data has arrived, and Show runs
 * TaskShow, which ends by giving the data back and calling the finish callback. Plates and
 * entrance data are indexed by table position, while the online sequence walks seat numbers, so
 * each step converts between the two.
 */
#include "babanuki/views/IntroductionView.h"

#include <algorithm>
#include <string>

#include "babanuki/model/Game.h"
#include "babanuki/model/GuideData.h"
#include "babanuki/model/Player.h"
#include "babanuki/scene/IngameAssets.h"
#include "babanuki/views/NavigationView.h"
#include "babanuki/views/SeatLooks.h"
#include "match/ingame/FxIntroHonnin.h"
#include "match/ingame/HonninData.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/kit/Kit.h"
#include "ui/widgets/Common_Card.h"
#include "ui/widgets/SyougouUI.h"

namespace morvane::babanuki {

// Leaves the plate hidden and the count at zero. The player may be null, in which case the target
// is 0 and the icon node stays hidden.
void IntroductionViewItem::Init(int32_t /*index*/, std::shared_ptr<Player> player) {
    player_ = std::move(player);
    SeatLooks::ShowName(text_name, player_.get(), color_name_normal, color_name_honnin, color_name_geinin);
    SeatLooks::ShowSyougou(instanceSyougou, player_.get());
    if (node_icon) node_icon->SetActive(player_ && player_->iconId != 0);
    SeatLooks::ShowCard(instanceCard, player_.get());
    cur_ = 0;
    target_ = player_ ? player_->issuiRyoku : 0;
    busy_ = false;
    if (number_ichioshi) number_ichioshi->SetActive(false);
    if (icon_crown) icon_crown->SetActive(false);
    SetActive(false);
}

// The face is fetched here and not in Init, which gives its picture time to load.
void IntroductionViewItem::Show() {
    const IngameAssets* assets = IngameAssets::Instance();
    if (icon_face && assets && player_ && player_->iconId != 0)
        icon_face->SetSprite(assets->GetIconFace(player_->iconId));
    SetActive(true);
}

void IntroductionViewItem::StartCount() {
    cur_ = 0;
    busy_ = true;
    Draw(0);
}

// The step that reaches the target clamps to it, so the plate ends on the exact figure however
// long the frame was. A target of 0 finishes on the first step. Later calls return false and leave
// the text alone.
bool IntroductionViewItem::AddSp(float add) {
    if (!busy_) return false;
    cur_ += add;
    if (cur_ >= target_) {
        cur_ = target_;
        busy_ = false;
        // The crown waits for the final value, while Draw turns the number gold as soon as the
        // running count passes 1525.
        if (icon_crown) icon_crown->SetActive(cur_ >= kCrownPower);
    }
    Draw(cur_);
    return busy_;
}

// Also what first makes the number visible; the fraction is cut off, so 33.9 shows as 33.
void IntroductionViewItem::Draw(float value) {
    if (!number_ichioshi) return;
    number_ichioshi->SetActive(true);
    number_ichioshi->SetText(std::to_string(static_cast<int>(value)));
    number_ichioshi->SetColor(value >= kCrownPower ? Theme::kGold : Theme::kInk);
}

void IntroductionView::Init() {
    const Game& game = Game::Instance();
    maxSp_ = 0;
    // Data from an earlier Init is given back before new data takes its slots.
    if (!game.isOchimodori) UnloadResource();
    for (int32_t p = 0; p < 4; ++p) {
        // Here p is a position and IndexFromMe gives its seat. With the local player in seat 1,
        // position 0 is seat 1 and position 3 is seat 0.
        std::shared_ptr<Player> seat = game.players[game.IndexFromMe(p)];
        // A member account's user type is the member's id.
        if (seat && !game.isOchimodori && seat->UserType() == Player::HONNIN) {
            honninData[p] = std::make_shared<HonninData>(seat->userType);
            honninData[p]->LoadResource();
        }
        if (seat) maxSp_ = std::max(maxSp_, seat->issuiRyoku);
        if (members[p]) members[p]->Init(p, seat);
    }
    SetActive(false);
}

// An empty slot counts as ready, so a table without member seats never holds up the start.
bool IntroductionView::isReady() const {
    return std::all_of(honninData.begin(), honninData.end(),
                       [](const std::shared_ptr<HonninData>& data) { return !data || data->isReady(); });
}

// Runs from Init, at the end of TaskShow and on destruction; resetting each slot keeps a second
// call from unloading the same data twice.
void IntroductionView::UnloadResource() {
    for (std::shared_ptr<HonninData>& data : honninData) {
        if (data) data->UnloadResource();
        data.reset();
    }
}

void IntroductionView::OnDestroyed() {
    // The entrance lives beside the view, so it goes with it by hand.
    EndEntrance();
    UnloadResource();
}

FxIntroHonnin* IntroductionView::entrance() const {
    return entrance_.Get();
}

// Serves both the normal end of an entrance and the destruction of the view in the middle of one.
// The reference yields null once the object is gone, so a repeated call does nothing.
void IntroductionView::EndEntrance() {
    if (FxIntroHonnin* shown = entrance_.Get()) platform::Destroy(shown);
    entrance_ = {};
}

void IntroductionView::Show(std::function<void()> onFinish) {
    // A rejoin calls back before Show returns and never activates the view, so the caller must be
    // ready for the callback at that moment.
    if (Game::Instance().isOchimodori) {
        isBusy_ = false;
        if (onFinish) onFinish();
        return;
    }
    onFinish_ = std::move(onFinish);
    isBusy_ = true;
    SetActive(true);
    StartRoutine(TaskShow());
}

platform::Routine IntroductionView::TaskShow() {
    const Game& game = Game::Instance();
    if (!game.isOnlineMulti) {
        for (IntroductionViewItem* item : members) {
            if (item) item->Show();
        }
        co_await platform::Wait(1.0f);
    } else {
        for (int32_t seat = 0; seat < 4; ++seat) {
            // The order follows seat numbers and not the local player: with the local player in
            // seat 1, the plate at position 3 appears first.
            const int32_t at = game.SeatIndex(seat);
            if (IntroductionViewItem* item = members[at]) item->Show();
            co_await platform::Wait(0.5f);
            // A seat without entrance data moves on after its 0.5 s; a seat with it holds the
            // sequence until the entrance has ended.
            if (!honninData[at] || !templateFxIntroHonnin.Valid() || !Parent()) continue;
            auto* fx = platform::Instantiate<FxIntroHonnin>(templateFxIntroHonnin, Parent());
            if (!fx) continue;
            // Kept before the wait, so that OnDestroyed can find and remove the entrance if the
            // view goes away meanwhile.
            entrance_ = fx->RefAs<FxIntroHonnin>();
            fx->Show(*honninData[at]);
            co_await platform::Wait(kEntranceTime);
            EndEntrance();
        }
        co_await platform::Wait(0.3f);
    }
    if (NavigationView* nav = NavigationView::Instance()) nav->SetGuide(GuideData::INTRODUCTION, 0, true);
    // When no seat has any power the count is skipped, and the numbers stay hidden.
    if (maxSp_ > 0) {
        for (IntroductionViewItem* item : members) {
            if (item) item->StartCount();
        }
        for (bool counting = true; counting;) {
            co_await platform::NextFrame();
            counting = false;
            // Every seat climbs at the same speed, set by the highest. With a maximum of 2000 and
            // 60 frames a second each frame adds about 33.3, so a seat with 500 stops after 0.25 s
            // and the highest after 1 s.
            const float add = maxSp_ * GetRuntime()->DeltaTime();
            for (IntroductionViewItem* item : members) {
                // AddSp must run for each plate in every frame, so its result only sets the flag
                // and does not end the loop.
                if (item && item->AddSp(add)) counting = true;
            }
        }
    }
    co_await platform::Wait(1.0f);
    co_await platform::Wait(0.6f);
    isBusy_ = false;
    UnloadResource();
    // The callback is moved out and the member emptied before the call, so a callback that starts
    // Show again does not have its new one wiped. The view is still active at this point; the
    // routine does not hide it.
    auto done = std::move(onFinish_);
    onFinish_ = nullptr;
    if (done) done();
}

platform::Template IntroductionView::Standard() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        auto* view = Kit::Root<IntroductionView>(parent, "IntroductionView");
        view->templateFxIntroHonnin = FxIntroHonnin::Standard();
        Kit::Blocker(*view, 0.5f);
        // Position 0 at the bottom, then the following seats right, across and left.
        const platform::Vec2 at[4] = {{0, -420}, {270, 0}, {0, 420}, {-270, 0}};
        for (int p = 0; p < 4; ++p) {
            auto* item = Kit::Node<IntroductionViewItem>(*view, "member" + std::to_string(p),
                                                         Kit::Centered(at[p].x, at[p].y, 460, 240));
            Kit::Panel(*item, "panel", Kit::Fill());
            item->node_icon = Kit::Node(*item, "node_icon", Kit::Centered(-165, 45, 90, 90));
            item->icon_face = Kit::Picture(*item->node_icon, "icon_face", nullptr, Kit::Fill());
            auto* card = Kit::Node(*item, "node_card", Kit::Centered(180, -40, 70, 100));
            item->instanceCard =
                platform::Instantiate<Common_Card>(Common_Card::Standard(Common_Card_Base::card_small), card);
            item->text_name = Kit::Label(*item, "text_name", "", Kit::Centered(20, 62, 260, 70));
            auto* node = Kit::Node(*item, "node_syogo", Kit::Centered(20, 12, 240, 40));
            item->instanceSyougou = platform::Instantiate<SyougouUI>(SyougouUI::Standard({240, 40}), node);
            item->instanceSyougou->SetActive(false);
            Kit::Label(*item, "label", "推し力", Kit::Centered(-120, -50, 180, 70), Theme::Small());
            item->number_ichioshi = Kit::Label(*item, "number_ichioshi", "", Kit::Centered(40, -50, 160, 80),
                                               {Theme::kFontTitle, Theme::kInk});
            auto* crown = Kit::Label(*item, "icon_crown", "★", Kit::Centered(190, 60, 70, 70),
                                     {Theme::kFontTitle, Theme::kGold});
            item->icon_crown = crown;
            view->members[p] = item;
        }
        return view;
    });
}

}  // namespace morvane::babanuki
