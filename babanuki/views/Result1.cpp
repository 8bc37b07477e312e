#include "babanuki/views/Result1.h"

#include <algorithm>
#include <string>

#include "babanuki/model/Game.h"
#include "babanuki/model/GameResult.h"
#include "babanuki/model/Player.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/audio/AudioManager.h"
#include "ui/kit/Kit.h"

namespace morvane::babanuki {

namespace {

constexpr platform::Color kMyself{1, 0.86f, 0.92f, 1};
constexpr platform::Color kInPlay{0.82f, 0.82f, 0.86f, 1};
constexpr platform::Color kNormal{1, 1, 1, 1};
// Panels wait off screen to the right until they slide in.
constexpr float kOffScreen = 640;

}  // namespace

void Result1_member::Init(std::shared_ptr<Player> player) {
    player_ = std::move(player);
    if (!player_) return;
    const Game& game = Game::Instance();
    if (text_rank) text_rank->SetText(player_->ranking > 0 ? std::to_string(player_->ranking) + "位" : "-");
    if (text_name) {
        text_name->SetText(player_->playerName);
        const auto type = player_->UserType();
        text_name->SetColor(type == Player::HONNIN   ? platform::Color{0.85f, 0.3f, 0.55f, 1}
                            : type == Player::GEININ ? platform::Color{0.75f, 0.5f, 0.1f, 1}
                                                     : Theme::kInk);
    }
    if (panel) {
        panel->SetColor(player_->index == game.myPlayerIndex ? kMyself
                        : player_->ranking <= 0              ? kInPlay
                                                             : kNormal);
    }
}

void Result1::Show(std::shared_ptr<GameResult> result, std::function<void()> onFinish) {
    if (!result) return;
    result_ = std::move(result);
    onFinish_ = std::move(onFinish);
    member_disp_index_ = 0;
    Game& game = Game::Instance();
    std::vector<int32_t> order = {0, 1, 2, 3};
    for (auto& p : game.players) {
        if (p) p->ranking = 0;
    }
    for (int32_t place = 0; place < 4; ++place) {
        const int32_t seat = result_->rankingIndex[place];
        if (seat < 0 || seat > 3 || !game.Player(seat)) continue;
        order.erase(std::find(order.begin(), order.end(), seat));
        order.insert(order.begin() + std::min<size_t>(static_cast<size_t>(place), order.size()), seat);
        game.Player(seat)->ranking = place + 1;
    }
    for (size_t i = 0; i < 4; ++i) {
        if (!members[i]) continue;
        members[i]->Init(game.players[order[i]]);
        members[i]->Rect().anchoredPosition.x = kOffScreen;
    }
    if (number_get_exp) {
        number_get_exp->SetText("+" + std::to_string(result_->getPlayerRankExp));
        number_get_exp->SetActive(false);
    }
    if (number_get_coin) {
        number_get_coin->SetText("+" + std::to_string(result_->getCoin));
        number_get_coin->SetActive(false);
    }
    const auto& ranks = result_->playerRankList;
    if (!ranks.empty()) {
        rank_ = ranks[0].playerRank;
        exp_cur_ = static_cast<float>(ranks[0].exp);
        exp_max_ = static_cast<float>(std::max(1, ranks[0].maxExp));
        rank_disp_index_ = 1;
        exp_next_ = ranks.size() > 1 ? static_cast<float>(ranks[1].exp) : exp_cur_;
        exp_add_ = std::max((exp_next_ - exp_cur_) / 30, 1.0f);
    }
    UpdateObjects();
    if (btn_next) btn_next->SetActive(false);
    finished_ = false;
    SetActive(true);
    StartRoutine(Present());
}

void Result1::UpdateObjects() {
    if (number_rank) number_rank->SetText("ランク " + std::to_string(rank_));
    if (text_exp_bar) {
        text_exp_bar->SetText(std::to_string(static_cast<int>(exp_cur_)) + " / " +
                              std::to_string(static_cast<int>(exp_max_)));
    }
    if (image_exp_bar) image_exp_bar->SetFillAmount(std::clamp(exp_cur_ / exp_max_, 0.0f, 1.0f));
}

platform::Routine Result1::Present() {
    co_await platform::Wait(0.5f);
    for (int i = 0; i < 4; ++i) {
        member_disp_index_ = i;
        co_await platform::Wait(0.3f);
    }
    member_disp_index_ = 4;
    if (number_get_exp) number_get_exp->SetActive(true);
    co_await platform::Wait(0.5f);
    if (number_get_coin) number_get_coin->SetActive(true);
    co_await platform::Wait(0.5f);
    const auto& ranks = result_->playerRankList;
    while (true) {
        while (exp_cur_ < exp_next_) {
            UpdateObjects();
            exp_cur_ += exp_add_;
            co_await platform::NextFrame();
        }
        exp_cur_ = exp_next_;
        ++rank_disp_index_;
        if (rank_disp_index_ >= ranks.size()) break;
        // A rank-up: the bar starts again from 0 at the next rank.
        const auto& next = ranks[rank_disp_index_];
        rank_ = next.playerRank;
        UpdateObjects();
        exp_cur_ = 0;
        exp_next_ = static_cast<float>(next.exp);
        exp_max_ = static_cast<float>(std::max(1, next.maxExp));
        exp_add_ = std::max((exp_next_ - exp_cur_) / 30, 1.0f);
        co_await platform::Wait(0.5f);
    }
    UpdateObjects();
    if (btn_next) btn_next->SetActive(true);
}

void Result1::OnFrame() {
    const float t = std::clamp(GetRuntime()->DeltaTime() * 10, 0.0f, 1.0f);
    for (int i = 0; i < member_disp_index_ && i < 4; ++i) {
        if (!members[i]) continue;
        float& x = members[i]->Rect().anchoredPosition.x;
        x += (0 - x) * t;
        members[i]->MarkRectChanged();
    }
}

void Result1::OnNext() {
    if (finished_) return;
    finished_ = true;
    AudioManager::PlayButtonSE();
    auto done = std::move(onFinish_);
    onFinish_ = nullptr;
    if (done) done();
}

platform::Template Result1::Standard() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        auto* screen = Kit::Root<Result1>(parent, "Result1");
        Kit::Blocker(*screen, 0.7f);
        const Kit::TitledPanelParts panel =
            Kit::TitledPanel(*screen, "Panel", Kit::Centered(0, 60, 960, 1500), "結果");
        for (int i = 0; i < 4; ++i) {
            auto* member = Kit::Node<Result1_member>(*panel.body, "member" + std::to_string(i),
                                                     Kit::Centered(0, 470 - 150.0f * i, 860, 130));
            member->panel = Kit::Panel(*member, "panel", Kit::Fill());
            member->text_rank = Kit::Label(*member, "text_rank", "", Kit::Centered(-340, 0, 150, 110),
                                           {Theme::kFontTitle, Theme::kInk});
            member->text_name = Kit::Label(*member, "text_name", "", Kit::Centered(80, 0, 600, 110));
            screen->members[i] = member;
        }
        screen->number_rank = Kit::Label(*panel.body, "number_rank", "", Kit::Centered(-250, -180, 360, 80));
        auto* bar = Kit::Panel(*panel.body, "bar", Kit::Centered(0, -280, 820, 60));
        screen->image_exp_bar = Kit::Node<platform::Image>(*bar, "image_exp_bar", Kit::Inset(8, 8, 8, 8));
        screen->image_exp_bar->SetColor(Theme::kAccent);
        screen->image_exp_bar->type = platform::Image::Type::Filled;
        screen->image_exp_bar->fillMethod = platform::Image::FillMethod::Horizontal;
        screen->image_exp_bar->raycastTarget = false;
        screen->text_exp_bar = Kit::Label(*panel.body, "text_exp_bar", "", Kit::Centered(250, -180, 360, 80));
        Kit::Label(*panel.body, "label_exp", "経験値", Kit::Centered(-250, -380, 300, 80));
        screen->number_get_exp =
            Kit::Label(*panel.body, "number_get_exp", "", Kit::Centered(200, -380, 360, 80),
                       {Theme::kFontTitle, Theme::kAccent});
        Kit::Label(*panel.body, "label_coin", "コイン", Kit::Centered(-250, -480, 300, 80));
        screen->number_get_coin =
            Kit::Label(*panel.body, "number_get_coin", "", Kit::Centered(200, -480, 360, 80),
                       {Theme::kFontTitle, Theme::kGold});
        screen->btn_next =
            Kit::LabelledButton(*screen, "btn_next", "次へ", Kit::Centered(0, -820, Theme::kButtonSize));
        Kit::OnClick(*screen->btn_next, *screen, &Result1::OnNext);
        return screen;
    });
}

}  // namespace morvane::babanuki
