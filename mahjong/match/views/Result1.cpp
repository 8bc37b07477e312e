/*
 * Plays the end-of-match result screen: four player panels slide in by placing, then come the
 * experience and coin gains with their bonus marks, the item rows, and the experience bar through
 * each rank-up. Standard builds the node tree, Show fills it from a GameResult and starts
 * TaskShow, and OnNext ends it by calling the stored callback. TaskShow and OnFrame work together
 * through member_disp_index: the routine raises it, and the frame update slides in the panels
 * below it. Show must come first, because the routine and the item rows read the result it stores.
 */
#include "mahjong/match/views/Result1.h"

#include <algorithm>
#include <utility>

#include "mahjong/match/scene/IngameSound.h"
#include "mahjong/match/state/Game.h"
#include "mahjong/match/views/PlayerLooks.h"
#include "mahjong/rules/FieldData.h"
#include "mahjong/rules/Player.h"
#include "match/ingame/IngameSoundBase.h"
#include "match/result/Result1Item.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/audio/AudioManager.h"
#include "ui/audio/MemberVoiceSet.h"
#include "ui/kit/Kit.h"
#include "ui/widgets/Common_Card.h"
#include "ui/widgets/IconManager.h"
#include "ui/widgets/SyougouUI.h"

namespace morvane::mahjong {
namespace {

constexpr platform::Color kPanelNormal{1, 1, 1, 1};
constexpr platform::Color kPanelMyself{1, 0.86f, 0.92f, 1};
// Panels wait beyond the right edge of the 1080-wide screen until they slide in.
constexpr float kOffScreen = 1280;
constexpr float kMarkWidth = 190;

}  // namespace

void Result1_member::Init(const Player* p, int frienState) {
    player = p;
    isDuringApplyFriend = false;
    // ranking() counts from 0, so Show has to store it before this runs. First place, 0, becomes 1
    // and takes sprites_rank[0]; a place with no picture is written as text instead.
    const int ranking = p ? p->ranking() + 1 : 0;
    const bool picture = ranking >= 1 && ranking <= static_cast<int>(sprites_rank.size());
    if (icon_rank) {
        icon_rank->SetActive(picture);
        if (picture) {
            icon_rank->SetSprite(sprites_rank[static_cast<size_t>(ranking - 1)]);
            icon_rank->SetNativeSize();
        }
    }
    if (text_rank) {
        text_rank->SetActive(!picture);
        text_rank->SetText(std::to_string(ranking) + "位");
    }
    PlayerLooks::ShowName(text_name, p);
    if (icon_face) {
        auto face = PlayerLooks::Face(p);
        icon_face->SetSprite(face);
        icon_face->SetActive(face != nullptr);
    }
    ShowCardAndTitle(p);
    if (panel) {
        const bool myself =
            p && Game::Instance().takuFieldData && p->index == Game::Instance().Table().myPlayerIndex;
        panel->SetColor(myself ? kPanelMyself : kPanelNormal);
    }
    ShowFriendState(frienState);
    if (text_point) text_point->SetText(p ? std::to_string(p->Points()) : "");
}

void Result1_member::ShowCardAndTitle(const Player* p) {
    // The first call saves the laid-out positions, because the code below overwrites them. Without
    // the saved pair, a panel filled once without a title could not return to its place when
    // filled again with one.
    if (!placed_) {
        iconAt_ = node_icon_face ? node_icon_face->Rect().anchoredPosition : platform::Vec2{};
        cardAt_ = node_card ? node_card->Rect().anchoredPosition : platform::Vec2{};
        placed_ = true;
    }
    const bool hasCard = p && p->oshiCardId != 0;
    if (instance_card) {
        instance_card->SetActive(hasCard);
        if (hasCard) instance_card->SetCardData(p->oshiCardId, nullptr, nullptr, nullptr, false);
    }
    const bool hasTitle = p && p->syogoId != 0;
    if (instance_syogo) {
        instance_syogo->SetActive(hasTitle);
        if (hasTitle) instance_syogo->SetData(p->syogoId, p->syogoCnt);
    }
    // Without a card the icon stands over the title's place; without a title both come down to the
    // panel's middle.
    const float titleX = node_syogo ? node_syogo->Rect().anchoredPosition.x : iconAt_.x;
    if (node_icon_face) {
        // With the layout from Standard, a player without a card has the icon moved from x -262 to
        // -217, the title's centre; a missing title changes only y.
        node_icon_face->Rect().anchoredPosition = {hasCard ? iconAt_.x : titleX,
                                                   hasTitle ? iconAt_.y : kNoTitleY};
        node_icon_face->MarkRectChanged();
    }
    if (node_card) {
        node_card->Rect().anchoredPosition = {cardAt_.x, hasTitle ? cardAt_.y : kNoTitleY};
        node_card->MarkRectChanged();
    }
}

void Result1_member::OnButtonFriend() {
    if (player) ApplyFriend(player->userId);
}

void Result1::Show(std::shared_ptr<const GameResult> gameResult, std::function<void()> finish) {
    onFinish = std::move(finish);
    result = std::move(gameResult);
    Game& game = Game::Instance();
    // With nothing to show, the screen closes and reports its end at once, so a caller waiting for
    // finish isn't left hanging. finished is set before the call, which makes a later OnNext do
    // nothing.
    if (!result || !game.takuFieldData) {
        SetActive(false);
        finished = true;
        // Moved to a local first, so the callback may start another Show without replacing the
        // function that is running.
        auto done = std::move(onFinish);
        if (done) done();
        return;
    }
    FieldData& table = game.Table();
    // seatIndexes is ordered by placing: with {2, 0, 3, 1}, seat 2 gets ranking 0 and the top
    // panel. The ranking is stored even if the panel is missing, since TaskShow picks the voice by
    // it.
    for (size_t i = 0; i < 4; ++i) {
        Player* p = table.player(result->seatIndexes[i]);
        if (p) p->set_ranking(static_cast<int>(i));
        if (!members[i]) continue;
        const int seat = result->seatIndexes[i];
        // friendState is indexed by seat, not by placing, and a seat outside 0 to 3 counts as
        // state 0.
        members[i]->Init(p, seat >= 0 && seat < 4 ? result->friendState[seat] : 0);
        members[i]->Rect().anchoredPosition.x = kOffScreen;
        members[i]->MarkRectChanged();
    }
    member_disp_index = 0;
    if (number_get_exp) {
        number_get_exp->SetText("+" + std::to_string(result->getPlayerRankExp));
        number_get_exp->SetActive(false);
    }
    if (number_get_coin) {
        number_get_coin->SetText("+" + std::to_string(result->getCoin));
        number_get_coin->SetActive(false);
    }
    // Entry 0 is the state the bar starts from and entry 1 gives the experience its first run
    // reaches; each later entry is one rank-up. With a single entry exp_next equals exp_cur and
    // the bar stays still.
    const auto& ranks = result->playerRankList;
    if (!ranks.empty()) {
        rank = ranks[0].playerRank;
        exp_cur = static_cast<float>(ranks[0].exp);
        exp_max = static_cast<float>(ranks[0].maxExp);
        rank_disp_index = 1;
        exp_next = ranks.size() > 1 ? static_cast<float>(ranks[1].exp) : exp_cur;
        exp_add = ExpStep(exp_cur, exp_next);
    }
    UpdateObjects();
    if (obj_rankup) obj_rankup->SetActive(false);
    if (btn_next) btn_next->SetActive(false);
    // Hides the marks through their parent nodes, so a mark added under one of these is reset
    // without a list to keep up to date.
    for (platform::SceneObject* node : {node_icon_result_exp, node_icon_result_coin, node_icon_result_item}) {
        for (size_t i = 0; node && i < node->ChildCount(); ++i) node->Child(i)->SetActive(false);
    }
    // Has to come before TaskShow, which skips the item step when instanceItems is empty.
    SetupItems();
    finished = false;
    SetActive(true);
    StartRoutine(TaskShow());
}

void Result1::SetupItems() {
    // Show can run more than once, so the rows of the last result go first; otherwise they would
    // pile up and push the new ones to the right.
    for (Result1Item* item : instanceItems) platform::Destroy(item);
    instanceItems.clear();
    if (!items || !templateItem.Valid()) return;
    auto add = [this](int count, std::shared_ptr<platform::Sprite> picture) {
        auto* row = platform::Instantiate<Result1Item>(templateItem, items);
        if (!row) return;
        // The size is read before this row is added, giving x 0, 180, 360 and so on.
        row->Rect().anchoredPosition.x = 180.0f * static_cast<float>(instanceItems.size());
        row->MarkRectChanged();
        row->Set(0, 0, count, std::move(picture));
        row->Hide();
        instanceItems.push_back(row);
    };
    if (result->isGetRareNpcReward) add(1, IconManager::GetMysteryItemIcon());
    for (const GameResultBase::BasicEvent& event : result->BasicEventList) {
        bool hasRow = false;
        auto picture = Result1Item::EventPointIcon(event.basicEventType, &hasRow);
        if (hasRow && event.basicGetEventPoint > 0) add(event.basicGetEventPoint, std::move(picture));
    }
    if (obj_get_item) obj_get_item->SetActive(!instanceItems.empty());
}

// Draws the current rank and experience without changing them, so it can be called at any step of
// the count. The numbers are cut to whole ones: 57.8 of 120 reads 57 / 120 while the bar fills to
// about 0.48. A maximum of 0 empties the bar instead of dividing by it.
void Result1::UpdateObjects() {
    if (number_rank) number_rank->SetText("ランク " + std::to_string(rank));
    if (text_exp_bar) {
        text_exp_bar->SetText(std::to_string(static_cast<int>(exp_cur)) + " / " +
                              std::to_string(static_cast<int>(exp_max)));
    }
    if (image_exp_bar)
        image_exp_bar->SetFillAmount(exp_max > 0 ? std::clamp(exp_cur / exp_max, 0.0f, 1.0f) : 0);
}

// The sound plays even when mark is null, so a factor with no mark keeps the rhythm.
void Result1::Bonus(platform::SceneObject* mark) {
    if (mark) mark->SetActive(true);
    if (IngameSoundBase* sound = IngameSoundBase::Instance()) sound->PlayBonus();
}

// The index is the factor less kHeartMin, the same rule Standard uses to fill the arrays, so the
// two must change together. A factor outside the range gives null, which Bonus accepts.
platform::SceneObject* Result1::HeartMark(const std::array<platform::SceneObject*, 5>& marks, int factor) {
    return factor >= kHeartMin && factor <= kHeartMax ? marks[static_cast<size_t>(factor - kHeartMin)]
                                                      : nullptr;
}

// Runs the reveal in a fixed order, with waits between the steps so sounds and marks don't fall
// together. Bonus marks stay on once shown, until the next Show hides them.
platform::Routine Result1::TaskShow() {
    co_await platform::Wait(0.5f);
    se_kansei.Play();
    const Player* me = Game::Instance().Table().MyPlayer();
    if (voiceSet && me) {
        // Voice numbers run from 81 for first place to 84 for fourth. The sound set's voice for
        // the seat is used only when there is no voiceSet.
        voiceSet->Play(80 + me->ranking() + 1);
    } else if (IngameSound* sound = IngameSound::Instance(); sound && me) {
        sound->PlayVoice(me->index, 80 + me->ranking() + 1);
    }
    for (int i = 0; i < 4; ++i) {
        se_panel.Play();
        co_await platform::Wait(0.3f);
        // Raised after the wait, so a panel starts to slide 0.3 s after its sound is started;
        // OnFrame does the moving.
        member_disp_index = i + 1;
    }
    // Experience and its bonus marks.
    if (result->isDispGoldPassIcon) {
        Bonus(icon_result_exp_goldpass);
        co_await platform::Wait(0.3f);
    }
    if (result->timeBonusFactor > 0) {
        Bonus(icon_result_exp_bonustime);
        co_await platform::Wait(0.3f);
    }
    if (result->heartFactor > 1) {
        Bonus(HeartMark(icon_result_exp_heart, result->heartFactor));
        co_await platform::Wait(0.3f);
    }
    if (number_get_exp) number_get_exp->SetActive(true);
    co_await platform::Wait(0.5f);
    // Coins and theirs.
    if (result->honninBonusFactor >= 2) {
        Bonus(icon_result_coin_honnin);
        co_await platform::Wait(0.3f);
    }
    if (result->friendBonusFactor > 1) {
        Bonus(icon_result_coin_friend);
        co_await platform::Wait(0.3f);
    }
    if (result->heartFactor > 1) {
        Bonus(HeartMark(icon_result_coin_heart, result->heartFactor));
        co_await platform::Wait(0.3f);
    }
    if (const int ticket = result->coinTicketFactor; ticket > 1) {
        // A factor without a mark of its own still sounds and waits.
        Bonus(ticket == 2    ? icon_result_coin_x2
              : ticket == 3  ? icon_result_coin_x3
              : ticket == 10 ? icon_result_coin_x10
                             : nullptr);
        co_await platform::Wait(0.3f);
    }
    if (number_get_coin) number_get_coin->SetActive(true);
    co_await platform::Wait(0.5f);
    if (!instanceItems.empty()) {
        if (result->isDispHeartIconByGetItem && result->getItemHeartFactor >= 2) {
            Bonus(HeartMark(icon_result_item_heart, result->getItemHeartFactor));
            co_await platform::Wait(0.3f);
        }
        if (AudioManager* audio = AudioManager::Instance()) audio->PlayMemberVoice(161);
        for (Result1Item* item : instanceItems) item->Show();
        co_await platform::Wait(1.5f);
    }
    // The experience bar, across every rank-up.
    const auto& ranks = result->playerRankList;
    // Each pass either counts one frame or finishes a run. With entries of 80/100, 100/100 and
    // 30/150 the bar goes from 80 to 100, the rank-up is announced, and it then goes from 0 to 30
    // of 150 and stops. Of entry 1 only the experience is read.
    while (true) {
        if (exp_cur < exp_next) {
            if (IngameSoundBase* sound = IngameSoundBase::Instance()) sound->PlayCountUp(0);
            if (obj_rankup) obj_rankup->SetActive(false);
            UpdateObjects();
            // exp_add has to be above zero here, or the loop would not end. An overshoot is cut
            // back to exp_next once the run is over.
            exp_cur += exp_add;
            co_await platform::NextFrame();
            continue;
        }
        exp_cur = exp_next;
        if (IngameSoundBase* sound = IngameSoundBase::Instance()) sound->StopCountUp();
        ++rank_disp_index;
        if (rank_disp_index >= ranks.size()) break;
        const GameResult::PlayerRankInfo& next = ranks[rank_disp_index];
        rank = next.playerRank;
        // Drawn before exp_cur goes back to 0, so during the pause the new rank number stands
        // beside the bar's old end value.
        UpdateObjects();
        exp_cur = 0;
        exp_next = static_cast<float>(next.exp);
        exp_max = static_cast<float>(next.maxExp);
        exp_add = ExpStep(exp_cur, exp_next);
        if (obj_rankup) obj_rankup->SetActive(true);
        if (IngameSoundBase* sound = IngameSoundBase::Instance()) sound->PlayLevelup();
        if (AudioManager* audio = AudioManager::Instance()) audio->PlayMemberVoice(159);
        co_await platform::Wait(0.5f);
    }
    // The loop draws before it adds, so the last value is still undrawn at this point.
    UpdateObjects();
    // The button appears only now, so it can't close the screen during the reveal.
    if (btn_next) btn_next->SetActive(true);
}

void Result1::OnFrame() {
    // At 60 frames a second t is about 1/6, so a panel goes from 1280 to about 1067 in its first
    // frame and slows as it nears 0. The clamp keeps a long frame from overshooting.
    const float t = std::clamp(GetRuntime()->DeltaTime() * 10, 0.0f, 1.0f);
    for (int i = 0; i < member_disp_index && i < 4; ++i) {
        if (!members[static_cast<size_t>(i)]) continue;
        float& x = members[static_cast<size_t>(i)]->Rect().anchoredPosition.x;
        x += (0 - x) * t;
        members[static_cast<size_t>(i)]->MarkRectChanged();
    }
}

void Result1::OnNext() {
    if (finished) return;
    finished = true;
    // The effects are stopped first, so the stop can't catch the button's own sound.
    if (AudioManager* audio = AudioManager::Instance()) audio->StopSE();
    AudioManager::PlayButtonSE();
    auto done = std::move(onFinish);
    // A moved-from std::function is left in an unspecified state, so it is emptied by hand.
    onFinish = nullptr;
    if (done) done();
}

platform::Template Result1::Standard() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        auto* screen = Kit::Root<Result1>(parent, "Result1");
        Kit::Blocker(*screen, 0.7f);
        const Kit::TitledPanelParts panel =
            Kit::TitledPanel(*screen, "Panel", Kit::Centered(0, 40, 1000, 1700), "対局結果");
        platform::SceneObject& body = *panel.body;
        for (size_t i = 0; i < 4; ++i) {
            // Panels are 164 high and 180 apart, at y 620, 440, 260 and 80, with first place on
            // top.
            auto* m =
                Kit::Node<Result1_member>(body, "member" + std::to_string(i),
                                          Kit::Centered(0, 620 - 180.0f * static_cast<float>(i), 900, 164));
            m->panel = Kit::Panel(*m, "panel", Kit::Fill());
            // The rank's picture and its text share one place, because Init shows just one of
            // them.
            m->icon_rank = Kit::Picture(*m, "icon_rank", nullptr, Kit::Centered(-390, 0, 110, 110));
            m->text_rank = Kit::Label(*m, "text_rank", "", Kit::Centered(-390, 0, 110, 110),
                                      {Theme::kFontTitle, Theme::kAccent});
            // The icon and the favourite card side by side over the title badge.
            m->node_icon_face = Kit::Node(*m, "node_icon_face", Kit::Centered(-262, 24, 92, 92));
            m->icon_face = Kit::Picture(*m->node_icon_face, "icon_face", nullptr, Kit::Fill());
            m->node_card = Kit::Node(*m, "node_card", Kit::Centered(-172, 24, 69, 92));
            m->instance_card = platform::Instantiate<Common_Card>(
                Common_Card::Standard(Common_Card_Base::card_small), m->node_card);
            m->node_syogo = Kit::Node(*m, "node_syogo", Kit::Centered(-217, -50, 280, 56));
            m->instance_syogo =
                platform::Instantiate<SyougouUI>(SyougouUI::Standard({280, 56}), m->node_syogo);
            m->text_name = Kit::Label(*m, "text_name", "", Kit::Centered(15, 0, 250, 100), Theme::Body());
            m->text_point = Kit::Label(*m, "text_point", "", Kit::Centered(200, 0, 140, 80),
                                       {Theme::kFontButton, Theme::kInk});
            // The three friend buttons share one place and start hidden, so no more than one
            // should be active at a time.
            auto friendButton = [m](const std::string& name, const std::string& label,
                                    Kit::ButtonStyle style) {
                auto* b = Kit::LabelledButton(*m, name, label, Kit::Centered(352, 0, 180, 90), style);
                if (auto* text = b->FindInChildren<platform::Text>()) text->fontSize = Theme::kFontCaption;
                b->SetActive(false);
                return b;
            };
            m->btn_friend_on = friendButton("btn_friend_on", "フレンド申請", Kit::ButtonStyle::Primary);
            Kit::OnClick(*m->btn_friend_on, *m, &Result1_member::OnButtonFriend);
            // The sent and received requests show as buttons that do not press.
            auto mark = [&friendButton](const std::string& name, const std::string& label) {
                platform::Button* b = friendButton(name, label, Kit::ButtonStyle::Secondary);
                b->SetInteractable(false);
                return b;
            };
            m->btn_friend_off = mark("btn_friend_off", "申請済み");
            m->btn_friend_req = mark("btn_friend_req", "申請中");
            screen->members[i] = m;
        }
        // Rank and experience bar.
        screen->number_rank =
            Kit::Label(body, "number_rank", "", Kit::Centered(-280, -60, 320, 70), Theme::Body());
        screen->obj_rankup = Kit::Label(body, "obj_rankup", "RANK UP!", Kit::Centered(0, -60, 240, 70),
                                        {Theme::kFontBody, Theme::kWarning});
        screen->text_exp_bar =
            Kit::Label(body, "text_exp_bar", "", Kit::Centered(270, -60, 360, 70), Theme::Small());
        auto* bar = Kit::Panel(body, "bar", Kit::Centered(0, -135, 860, 56));
        screen->image_exp_bar = Kit::Node<platform::Image>(*bar, "image_exp_bar", Kit::Inset(8, 8, 8, 8));
        screen->image_exp_bar->SetColor(Theme::kAccent);
        // The Filled type goes with the fill amount that UpdateObjects sets.
        screen->image_exp_bar->type = platform::Image::Type::Filled;
        screen->image_exp_bar->fillMethod = platform::Image::FillMethod::Horizontal;
        screen->image_exp_bar->raycastTarget = false;
        // A gain's row: its label, its number and its bonus marks.
        auto gain = [&body](const std::string& label, float y, platform::Color color,
                            platform::Text*& number) {
            Kit::Label(body, "label_" + label, label, Kit::Centered(-340, y, 200, 70), Theme::Body());
            // The number label goes back through the reference and the marks node as the return
            // value, so one call sets both of the screen's fields.
            number = Kit::Label(body, "number_" + label, "", Kit::Centered(-110, y, 260, 70),
                                {Theme::kFontTitle, color});
            return Kit::Node(body, "marks_" + label, Kit::Centered(230, y, 4 * kMarkWidth, 60));
        };
        auto mark = [](platform::SceneObject& node, const std::string& name, const std::string& text,
                       int slot) {
            // Slot 0 is centred 95 from the node's left edge and slot 3 at 665, with 10 left free
            // between neighbours.
            auto* m = Kit::Label(node, name, text,
                                 Kit::Anchored({0, 0.5f}, {kMarkWidth * (static_cast<float>(slot) + 0.5f), 0},
                                               {kMarkWidth - 10, 56}),
                                 {Theme::kFontCaption, Theme::kWarning});
            return m;
        };
        auto hearts = [&mark](platform::SceneObject& node, const std::string& prefix, int slot,
                              std::array<platform::SceneObject*, 5>& out) {
            // The factors' marks sit in one slot, on top of each other; HeartMark picks the one to
            // show.
            for (int f = kHeartMin; f <= kHeartMax; ++f)
                out[static_cast<size_t>(f - kHeartMin)] =
                    mark(node, prefix + std::to_string(f), "♥x" + std::to_string(f), slot);
        };
        screen->node_icon_result_exp = gain("経験値", -225, Theme::kAccent, screen->number_get_exp);
        screen->icon_result_exp_goldpass =
            mark(*screen->node_icon_result_exp, "icon_result_exp_goldpass", "ゴールドパス", 0);
        screen->icon_result_exp_bonustime =
            mark(*screen->node_icon_result_exp, "icon_result_exp_bonustime", "ボーナスタイム", 1);
        hearts(*screen->node_icon_result_exp, "icon_result_exp_heart_x", 2, screen->icon_result_exp_heart);
        screen->node_icon_result_coin = gain("コイン", -310, Theme::kGold, screen->number_get_coin);
        screen->icon_result_coin_honnin =
            mark(*screen->node_icon_result_coin, "icon_result_coin_honnin", "本人ボーナス", 0);
        screen->icon_result_coin_friend =
            mark(*screen->node_icon_result_coin, "icon_result_coin_friend", "フレンド", 1);
        hearts(*screen->node_icon_result_coin, "icon_result_coin_heart_x", 2, screen->icon_result_coin_heart);
        // The three ticket marks share slot 3, as TaskShow shows at most one of them.
        screen->icon_result_coin_x2 =
            mark(*screen->node_icon_result_coin, "icon_result_coin_x2", "チケットx2", 3);
        screen->icon_result_coin_x3 =
            mark(*screen->node_icon_result_coin, "icon_result_coin_x3", "チケットx3", 3);
        screen->icon_result_coin_x10 =
            mark(*screen->node_icon_result_coin, "icon_result_coin_x10", "チケットx10", 3);
        screen->obj_get_item = Kit::Label(body, "obj_get_item", "獲得アイテム",
                                          Kit::Centered(-300, -400, 300, 70), Theme::Body());
        screen->node_icon_result_item =
            Kit::Node(body, "node_icon_result_item", Kit::Centered(-300, -460, kMarkWidth, 50));
        hearts(*screen->node_icon_result_item, "icon_result_item_heart_x", 0, screen->icon_result_item_heart);
        // Zero in size: SetupItems spaces the rows to the right from this point.
        screen->items = Kit::Node(body, "items", Kit::Anchored({0.5f, 0.5f}, {-60, -430}, {0, 0}));
        screen->templateItem = platform::Template([](platform::SceneObject& p) -> platform::SceneObject* {
            auto* item = Kit::Node<Result1Item>(p, "Result1Item", Kit::Centered(0, 0, 160, 140));
            item->icon = Kit::Picture(*item, "icon", nullptr, Kit::Centered(0, 10, 110, 110));
            item->text_count =
                Kit::Label(*item, "text_count", "", Kit::Centered(40, -50, 120, 44), Theme::Small());
            return item;
        });
        screen->btn_next =
            Kit::LabelledButton(*screen, "btn_next", "次へ", Kit::Centered(0, -700, Theme::kButtonSize));
        Kit::OnClick(*screen->btn_next, *screen, &Result1::OnNext);
        screen->SetActive(false);
        return screen;
    });
}

}  // namespace morvane::mahjong
