/*
 * Turns a finished match's GameResult into the four panels and plays the rest of the screen back
 * as a timed coroutine. Show first stores the places in the shared Game players, because each
 * panel's Init reads its place from there, then prepares the texts, reward rows and bar before it
 * starts Present. Present paces the steps with waits, while OnFrame moves the panels that
 * member_disp_index_ has released. The exp_ fields carry the bar's state from Show through
 * Present's fill loop to UpdateObjects, which draws it. OnNext ends the screen by passing control
 * to the stored callback.
 */
#include "babanuki/views/Result1.h"

#include <algorithm>
#include <string>

#include "babanuki/model/Game.h"
#include "babanuki/model/GameResult.h"
#include "babanuki/model/Player.h"
#include "babanuki/scene/IngameAssets.h"
#include "babanuki/scene/IngameSound.h"
#include "babanuki/views/SeatLooks.h"
#include "match/result/Result1Item.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/audio/AudioManager.h"
#include "ui/content/LocalContent.h"
#include "ui/widgets/Common_Card.h"
#include "ui/widgets/IconManager.h"

namespace morvane::babanuki {

namespace {

// Panels wait off screen to the right until they slide in.
constexpr float kOffScreen = 640;
// The guide's line for the local seat's place: 81 first to 84 fourth, 80 without a place.
constexpr int kPlaceVoice = 80;
constexpr int kRewardVoice = 161;
constexpr int kRankUpVoice = 159;

// The mark of a heart factor 2-6, or null.
platform::SceneObject* HeartMark(const Result1::HeartMarks& marks, int32_t factor) {
    // The index is the factor minus 2, so 2 gives marks[0] and 6 gives marks[4], while 1 or 7
    // gives null, which Bonus accepts. The range test has to come before the cast, as a negative
    // difference would become a huge index.
    return factor >= 2 && factor < 2 + Result1::kHeartMarks ? marks[static_cast<size_t>(factor - 2)]
                                                            : nullptr;
}

// Turns off the direct children but not the node itself, so that a mark activated later by Bonus
// can appear under it.
void Hide(platform::SceneObject* node) {
    if (!node) return;
    for (size_t i = 0; i < node->ChildCount(); ++i) node->Child(i)->SetActive(false);
}

}  // namespace

// A null player clears player_ and leaves the rest of the panel as it was. Otherwise
// player->ranking must already be set: 0 for no place, 1 and up for a place.
void Result1_member::Init(std::shared_ptr<Player> player, int32_t frienState) {
    player_ = std::move(player);
    if (!player_) return;
    const Game& game = Game::Instance();
    const int32_t ranking = player_->ranking;
    if (icon_ranking) {
        std::shared_ptr<platform::Sprite> picture;
        if (ranking == 0) {
            picture = sprite_matching;
        } else if (ranking >= 1 && ranking <= static_cast<int32_t>(sprite_ranking.size())) {
            picture = sprite_ranking[static_cast<size_t>(ranking - 1)];
        }
        // A place beyond the list and an empty list entry both fall back to the number, so the
        // picture and text_rank are never on together. With three pictures, place 4 is written as
        // 4位.
        if (picture) {
            icon_ranking->SetSprite(picture);
            icon_ranking->SetNativeSize();
        }
        icon_ranking->SetActive(picture != nullptr);
        if (text_rank) text_rank->SetActive(picture == nullptr);
    }
    if (text_rank) text_rank->SetText(ranking > 0 ? std::to_string(ranking) + "位" : "-");
    if (text_name) {
        // A player's name is outside text: shown as it stands, never as markup.
        text_name->richText = false;
        text_name->SetText(player_->playerName);
        text_name->SetColor(
            SeatLooks::NameColor(*player_, color_name_normal, color_name_honnin, color_name_geinin));
    }
    const bool hasIcon = player_->iconId != 0;
    if (node_icon_face) node_icon_face->SetActive(hasIcon);
    if (icon_face && hasIcon) {
        const IngameAssets* assets = IngameAssets::Instance();
        icon_face->SetSprite(assets ? assets->GetIconFace(player_->iconId) : nullptr);
        icon_face->SetActive(true);
    }
    if (panel) {
        // The local seat keeps its own colour even without a place; ranking only tells the other
        // seats apart.
        panel->SetColor(player_->index == game.myPlayerIndex ? color_panel_myself
                        : ranking <= 0                       ? color_panel_inplay
                                                             : color_panel_normal);
    }
    ShowFriendState(frienState);
    if (instance_card) {
        instance_card->SetActive(player_->oshiCardId != 0);
        if (player_->oshiCardId != 0) {
            instance_card->SetCardData(player_->oshiCardId, nullptr, nullptr, nullptr, false);
            instance_card->EnableTap(false);
        }
    }
    SeatLooks::ShowSyougou(instance_syogo, player_.get());
}

void Result1_member::OnButtonFriend() {
    if (player_) ApplyFriend(player_->userId);
}

// A null result changes nothing: the callback is neither kept nor called, and the screen is not
// activated.
void Result1::Show(std::shared_ptr<GameResult> result, std::function<void()> onFinish) {
    if (!result) return;
    result_ = std::move(result);
    onFinish_ = std::move(onFinish);
    member_disp_index_ = 0;
    Game& game = Game::Instance();
    std::vector<int32_t> order = {0, 1, 2, 3};
    // Old places are cleared first, so a seat that rankingIndex does not name ends with 0.
    for (auto& p : game.players) {
        if (p) p->ranking = 0;
    }
    for (int32_t place = 0; place < 4; ++place) {
        const int32_t seat = result_->rankingIndex[place];
        if (seat < 0 || seat > 3 || !game.Player(seat)) continue;
        // order stays a permutation of the four seats, so find always succeeds. With rankingIndex
        // {2, 0, -1, -1}, seat 2 moves to the front and gives {2, 0, 1, 3}, then seat 0 lands at
        // index 1 where it already was; seats 1 and 3 take the last two panels without a place.
        order.erase(std::find(order.begin(), order.end(), seat));
        order.insert(order.begin() + std::min<size_t>(static_cast<size_t>(place), order.size()), seat);
        game.Player(seat)->ranking = place + 1;
    }
    for (size_t i = 0; i < 4; ++i) {
        if (!members[i]) continue;
        members[i]->Init(game.players[order[i]], result_->friendState[order[i]]);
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
        // Kept at 1 or more because UpdateObjects divides by it.
        exp_max_ = static_cast<float>(std::max(1, ranks[0].maxExp));
        rank_disp_index_ = 1;
        // ranks[0] is the starting state and ranks[1] supplies the experience at which the first
        // fill ends; with a single entry there is nothing to fill.
        exp_next_ = ranks.size() > 1 ? static_cast<float>(ranks[1].exp) : exp_cur_;
        // A thirtieth of the gap per frame, but no less than 1: 40 to 100 climbs by 2 for 30
        // frames, 10 to 20 climbs by 1 for 10 frames.
        exp_add_ = std::max((exp_next_ - exp_cur_) / 30, 1.0f);
    }
    UpdateObjects();
    if (fx_rankup) fx_rankup->SetActive(false);
    if (btn_next) btn_next->SetActive(false);
    for (platform::SceneObject* marks : {node_icon_result_exp, node_icon_result_coin, node_icon_result_item})
        Hide(marks);
    FillItems();
    finished_ = false;
    SetActive(true);
    StartRoutine(Present());
}

void Result1::FillItems() {
    if (!items || !templateItem.Valid()) return;
    // Rows of an earlier Show go first. instanceItems holds plain pointers, so it is cleared along
    // with them.
    for (Result1Item* row : instanceItems) platform::Destroy(row);
    instanceItems.clear();
    auto add = [this](int32_t count, std::shared_ptr<platform::Sprite> picture) {
        if (auto* row = platform::Instantiate<Result1Item>(templateItem, items)) {
            // Without the content bundles of the rewards their rows show the packaged placeholder.
            row->Set(0, 0, count,
                     picture ? std::move(picture) : LocalContent::LoadSprite("defalut/placeholder"));
            row->Hide();
            instanceItems.push_back(row);
        }
    };
    if (result_->isGetRareNpcReward) add(1, IconManager::GetMysteryItemIcon());
    for (const auto& event : result_->BasicEventList) {
        bool rewarded = false;
        auto picture = Result1Item::EventPointIcon(event.basicEventType, &rewarded);
        // An event gets a row only if EventPointIcon set rewarded and its points are above 0.
        if (rewarded && event.basicGetEventPoint > 0) add(event.basicGetEventPoint, std::move(picture));
    }
    if (obj_get_item) obj_get_item->SetActive(!instanceItems.empty());
}

void Result1::UpdateObjects() {
    if (number_rank) number_rank->SetText("ランク " + std::to_string(rank_));
    if (text_exp_bar) {
        // The casts drop the fraction that a fill step can leave, so 41.33 shows as 41.
        text_exp_bar->SetText(std::to_string(static_cast<int>(exp_cur_)) + " / " +
                              std::to_string(static_cast<int>(exp_max_)));
    }
    if (image_exp_bar) image_exp_bar->SetFillAmount(std::clamp(exp_cur_ / exp_max_, 0.0f, 1.0f));
}

platform::Routine Result1::Bonus(platform::SceneObject* mark) {
    if (mark) mark->SetActive(true);
    if (IngameSoundBase* sound = IngameSoundBase::Instance()) sound->PlayBonus();
    co_await platform::Wait(0.3f);
}

platform::Routine Result1::Present() {
    co_await platform::Wait(0.5f);
    se_kansei.Play();
    const Player* me = Game::Instance().MyPlayer();
    if (IngameSound* sound = IngameSound::Instance()) sound->PlayVoice(kPlaceVoice + (me ? me->ranking : 0));
    for (int i = 0; i < 4; ++i) {
        // OnFrame moves the panels whose index is below this value, so panel i stays put while its
        // sound starts and slides 0.3 seconds later. The 4 set after the loop releases the last
        // one.
        member_disp_index_ = i;
        se_panel.Play();
        co_await platform::Wait(0.3f);
    }
    member_disp_index_ = 4;

    // This reference is used across the waits below, so result_ has to keep holding the same
    // object until they are over.
    const GameResult& r = *result_;
    if (r.isDispGoldPassIcon) co_await Bonus(icon_result_exp_goldpass);
    if (r.timeBonusFactor >= 1) co_await Bonus(icon_result_exp_bonustime);
    // A factor of 1 has no mark but still its beat.
    if (r.heartFactor >= 1) co_await Bonus(HeartMark(icon_result_exp_heart, r.heartFactor));
    if (IngameSoundBase* sound = IngameSoundBase::Instance()) sound->PlayBonus();
    if (number_get_exp) number_get_exp->SetActive(true);
    co_await platform::Wait(0.5f);

    if (r.honninBonusFactor >= 1) co_await Bonus(icon_result_coin_honnin);
    if (r.friendBonusFactor > 1.0f) co_await Bonus(icon_result_coin_friend);
    if (r.heartFactor >= 2) co_await Bonus(HeartMark(icon_result_coin_heart, r.heartFactor));
    platform::SceneObject* ticket = r.coinTicketFactor == 2    ? icon_result_coin_x2
                                    : r.coinTicketFactor == 3  ? icon_result_coin_x3
                                    : r.coinTicketFactor == 10 ? icon_result_coin_x10
                                                               : nullptr;
    // A factor without a picture, such as 5, still gets the sound and the pause, because Bonus
    // takes a null mark.
    if (r.coinTicketFactor >= 2) co_await Bonus(ticket);
    if (IngameSoundBase* sound = IngameSoundBase::Instance()) sound->PlayBonus();
    if (number_get_coin) number_get_coin->SetActive(true);
    co_await platform::Wait(0.5f);

    if (!instanceItems.empty()) {
        if (r.getItemHeartFactor >= 2 && r.isDispHeartIconByGetItem)
            co_await Bonus(HeartMark(icon_result_item_heart, r.getItemHeartFactor));
        if (AudioManager* audio = AudioManager::Instance()) audio->PlayMemberVoice(kRewardVoice);
        for (Result1Item* row : instanceItems) row->Show();
        co_await platform::Wait(1.5f);
    }

    const auto& ranks = result_->playerRankList;
    while (true) {
        // Each pass draws before it adds, so the end value is not drawn here. The last step may
        // overshoot, which is why exp_cur_ is set to exp_next_ after the loop.
        while (exp_cur_ < exp_next_) {
            if (IngameSoundBase* sound = IngameSoundBase::Instance()) sound->PlayCountUp(0);
            if (fx_rankup) fx_rankup->SetActive(false);
            UpdateObjects();
            exp_cur_ += exp_add_;
            co_await platform::NextFrame();
        }
        exp_cur_ = exp_next_;
        if (IngameSoundBase* sound = IngameSoundBase::Instance()) sound->StopCountUp();
        // With entries of rank 5 at 80, rank 5 at 100 and rank 6 at 30, the bar fills from 80 to
        // 100, the index becomes 2 and rank 6 fills from 0 to 30; at 3 the loop ends. An empty
        // list ends it on the first pass.
        ++rank_disp_index_;
        if (rank_disp_index_ >= ranks.size()) break;
        // A rank-up: the bar starts again from 0 at the next rank.
        const auto& next = ranks[rank_disp_index_];
        rank_ = next.playerRank;
        // Drawn before the reset below, so the new rank number stands beside the old bar during
        // the half-second pause.
        UpdateObjects();
        exp_cur_ = 0;
        exp_next_ = static_cast<float>(next.exp);
        exp_max_ = static_cast<float>(std::max(1, next.maxExp));
        exp_add_ = std::max((exp_next_ - exp_cur_) / 30, 1.0f);
        if (fx_rankup) fx_rankup->SetActive(true);
        if (IngameSoundBase* sound = IngameSoundBase::Instance()) sound->PlayLevelup();
        if (AudioManager* audio = AudioManager::Instance()) audio->PlayMemberVoice(kRankUpVoice);
        co_await platform::Wait(0.5f);
    }
    UpdateObjects();
    if (btn_next) btn_next->SetActive(true);
}

void Result1::OnFrame() {
    // Each frame covers the share t of the way left: at 0.02 seconds t is 0.2 and an x of 640
    // becomes 512. The clamp makes a frame of 0.1 seconds or longer land on 0 instead of passing
    // it.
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
    // The member is emptied before the call, so a callback that calls Show again does not have its
    // new onFinish_ wiped afterwards.
    auto done = std::move(onFinish_);
    onFinish_ = nullptr;
    if (done) done();
}

}  // namespace morvane::babanuki
