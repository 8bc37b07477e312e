/*
 * Drives the part of a result screen that starts with the old scores, counts them to the new ones
 * and then waits for the player. Begin arms the finish callback, CountStep moves the scores
 * between BeginCount and EndCount, and ShowNextButton opens the wait. The button, the countdown
 * and Fail all end in OnNext, where one flag lets the callback run a single time per Begin.
 */
#include "mahjong/match/views/HandResultView.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "mahjong/match/state/Game.h"
#include "mahjong/match/views/CenterPlate.h"
#include "mahjong/match/views/PlayerLooks.h"
#include "mahjong/rules/Player.h"
#include "match/ingame/IngameSoundBase.h"
#include "platform/runtime/Runtime.h"
#include "ui/audio/AudioManager.h"
#include "ui/kit/Kit.h"

namespace morvane::mahjong {
namespace {

// Indexed directly by PLATE, so the rows must keep the order of that enum.
constexpr platform::Color kPlates[] = {
    {0.86f, 0.88f, 0.96f, 1},  // loss
    {1.00f, 0.90f, 0.86f, 1},  // gain
    {0.97f, 0.95f, 0.93f, 1},  // unchanged
};

}  // namespace

std::string HandResultView_member::AmmountText(int plus) {
    // A negative number already brings its own minus sign, so only a gain needs a prefix.
    return (plus > 0 ? "+" : "") + std::to_string(plus);
}

// Fills the panel with the score before the change; the count moves it afterwards. Widgets are
// tested for null because a panel may lack some of them.
void HandResultView_member::Set(const Player* p, int last, int plus, PLATE plateKind, int ranking,
                                bool dealer) {
    player = p;
    PlayerLooks::ShowName(text_name, p);
    SetScore(last);
    SetRank(ranking);
    if (icon_face) {
        auto face = PlayerLooks::Face(p);
        icon_face->SetSprite(face);
        icon_face->SetActive(face != nullptr);
    }
    if (text_ammount) {
        text_ammount->SetText(AmmountText(plus));
        text_ammount->SetColor(plus > 0   ? Theme::kWarning
                               : plus < 0 ? platform::Color{0.2f, 0.35f, 0.8f, 1}
                                          : Theme::kInkMuted);
    }
    if (plate) plate->SetColor(kPlates[plateKind]);
    // The mark means strictly below zero, so a score of exactly 0 does not show it.
    ShowHako(last < 0);
    if (icon_oya) icon_oya->SetActive(dealer);
}

void HandResultView_member::SetScore(int score) {
    if (number_score) number_score->SetText(std::to_string(score));
}

void HandResultView_member::ShowAmmount(bool b) {
    if (text_ammount) text_ammount->SetActive(b);
}

void HandResultView_member::ShowHako(bool b) {
    if (icon_hako) icon_hako->SetActive(b);
}

void HandResultView_member::SetRank(int ranking) {
    if (!rank) return;
    const bool known = ranking >= 0 && ranking <= 3;
    rank->SetActive(known);
    // Placings are stored from 0 but shown from 1, so 0 gives "1位".
    if (known) rank->SetText(std::to_string(ranking + 1) + "位");
}

void HandResultView::BuildMember(HandResultView_member& m) {
    m.plate = Kit::Panel(m, "plate", Kit::Fill());
    m.rank = Kit::Label(m, "rank", "", Kit::Centered(-385, 0, 120, 90), {Theme::kFontTitle, Theme::kAccent});
    m.icon_face = Kit::Picture(m, "icon_face", nullptr, Kit::Centered(-275, 0, 84, 84));
    auto mark = [&m](const std::string& name, const std::string& text, float y, platform::Color color) {
        return Kit::Label(m, name, text, Kit::Centered(-200, y, 56, 46), {Theme::kFontCaption, color});
    };
    m.icon_oya = mark("icon_oya", "親", 24, Theme::kWarning);
    m.icon_hako = mark("icon_hako", "箱", -24, {0.2f, 0.35f, 0.8f, 1});
    m.text_name = Kit::Label(m, "text_name", "", Kit::Centered(-40, 0, 250, 90), Theme::Small());
    m.number_score =
        Kit::Label(m, "number_score", "", Kit::Centered(180, 0, 200, 90), {Theme::kFontTitle, Theme::kInk});
    m.text_ammount = Kit::Label(m, "text_ammount", "", Kit::Centered(360, 0, 170, 90), Theme::Small());
}

void HandResultView::BuildNext(HandResultView& view, platform::SceneObject& parent, float y) {
    view.button_next =
        Kit::LabelledButton(parent, "button_next", "次へ", Kit::Centered(0, y, Theme::kButtonSize));
    Kit::OnClick(*view.button_next, view, &HandResultView::OnNext);
    view.next_time = Kit::Node(parent, "next_time", Kit::Centered(300, y, 140, 120));
    view.text_next_time =
        Kit::Label(*view.next_time, "text_next_time", "", Kit::Fill(), {Theme::kFontTitle, Theme::kInkMuted});
}

void HandResultView::SetKyoku(int ba, int kyoku, int honba) {
    if (text_kyoku) text_kyoku->SetText(CenterPlate::RoundText(ba, kyoku, honba));
}

std::string HandResultView::CountdownText(float seconds) {
    // Rounding up keeps "1" on screen until the time is really over: 0.5 gives "1", while 0 and
    // anything negative give "0".
    return std::to_string(static_cast<int>(std::ceil(std::max(seconds, 0.0f))));
}

// Resets what OnNext and an earlier countdown left behind, including the button it disabled, so
// the same view can present another result.
void HandResultView::Begin(std::function<void()> finish) {
    onFinish = std::move(finish);
    isFinisehd = false;
    countingDown_ = false;
    if (button_next) {
        button_next->SetActive(false);
        button_next->SetInteractable(true);
    }
    if (next_time) next_time->SetActive(false);
}

void HandResultView::Fail() {
    // Routines are stopped first so that no count goes on behind the hidden screen. Begin must
    // have run before, or OnNext has no callback to call.
    StopAllRoutines();
    SetActive(false);
    OnNext();
}

void HandResultView::OnNext() {
    if (isFinisehd) return;
    // Set before anything else, so a second press or a countdown reaching 0 returns at the check
    // above.
    isFinisehd = true;
    // Running sounds are stopped before the button sound starts; the other order could cut the
    // click off.
    if (AudioManager* audio = AudioManager::Instance()) audio->StopSE();
    AudioManager::PlayButtonSE();
    if (button_next) button_next->SetInteractable(false);
    if (next_time) next_time->SetActive(false);
    // The callback is moved to a local and the member cleared before the call, so a callback that
    // starts this view again can store a new one without it being overwritten here.
    auto finish = std::move(onFinish);
    onFinish = nullptr;
    if (finish) finish();
}

bool HandResultView::CountStep() {
    bool moved = false;
    for (size_t i = 0; i < 4; ++i) {
        int& shown = point_shown[i];
        const int target = point_next[i];
        if (shown == target) continue;
        // The min and max stop the last step at the target: from 24500 to 25000 it moves 500, not
        // 1000. Going from 1000 to -7000 takes eight calls, and the ninth returns false.
        shown = shown < target ? std::min(shown + kCountStep, target) : std::max(shown - kCountStep, target);
        moved = true;
        if (HandResultView_member* m = members[i]) {
            m->SetScore(shown);
            m->ShowHako(shown < 0);
        }
    }
    return moved;
}

void HandResultView::BeginCount() {
    if (IngameSoundBase* sound = IngameSoundBase::Instance()) sound->PlayCountUp(0);
}

void HandResultView::EndCount() {
    if (IngameSoundBase* sound = IngameSoundBase::Instance()) sound->StopCountUp();
    if (AudioManager* audio = AudioManager::Instance()) audio->StopSE();
    // The new placings appear only now, so a panel keeps its old one while its number is still
    // moving.
    for (size_t i = 0; i < 4; ++i) {
        if (members[i]) members[i]->SetRank(ranking_next[i]);
    }
}

void HandResultView::ShowNextButton() {
    if (button_next) button_next->SetActive(true);
    // Offline the method stops here: the countdown never starts and the button waits for a press.
    if (!Game::Instance().isOnlineMulti || !next_time) return;
    countingDown_ = true;
    next_time_left = kAutoNext;
    next_time->SetActive(true);
    if (text_next_time) text_next_time->SetText(CountdownText(next_time_left));
}

void HandResultView::OnFrame() {
    // The finished check stops the time once the button was pressed, as countingDown_ itself stays
    // true until the next Begin.
    if (!countingDown_ || isFinisehd) return;
    next_time_left -= GetRuntime()->DeltaTime();
    if (text_next_time) text_next_time->SetText(CountdownText(next_time_left));
    if (next_time_left <= 0) OnNext();
}

}  // namespace morvane::mahjong
