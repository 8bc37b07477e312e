#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "mahjong/match/state/GameResult.h"
#include "match/result/Result1MemberBase.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/Template.h"
#include "ui/audio/SoundClip.h"
#include "ui/popup/AbstractPopup.h"

namespace platform {
class Button;
class Image;
struct Sprite;
class Text;
}  // namespace platform

namespace morvane {
class Common_Card;
class MemberVoiceSet;
class Result1Item;
class SyougouBase;
}  // namespace morvane

namespace morvane::mahjong {

class Player;

// One placing panel of the final result: the placing, the name coloured by account kind (plain mode),
// the icon beside the favourite card over the title badge, the final points, and the friend request
// button of another player.
class Result1_member : public Result1MemberBase {
public:
    using Result1MemberBase::Result1MemberBase;

    platform::Image* panel = nullptr;
    platform::Image* icon_rank = nullptr;
    // Placing pictures, 1st first; a placing without one is written in text_rank.
    std::vector<std::shared_ptr<platform::Sprite>> sprites_rank;
    platform::Text* text_rank = nullptr;
    platform::Text* text_name = nullptr;
    platform::SceneObject* node_icon_face = nullptr;
    platform::Image* icon_face = nullptr;
    platform::SceneObject* node_card = nullptr;
    Common_Card* instance_card = nullptr;
    platform::SceneObject* node_syogo = nullptr;
    SyougouBase* instance_syogo = nullptr;
    platform::Text* text_point = nullptr;
    const Player* player = nullptr;

    // The height the icon and the card take without a title.
    static constexpr float kNoTitleY = 3;

    void Init(const Player* p, int frienState);
    void OnButtonFriend();

private:
    void ShowCardAndTitle(const Player* p);
    // Where the template placed the icon and the card, before the first Init moved them.
    bool placed_ = false;
    platform::Vec2 iconAt_, cardAt_;
};

// The first screen after a mahjong match: the four placings slide in one after another, then the
// player's gains step by step (experience and coins with their bonus marks, reward items), the
// experience bar fills with any rank-ups, and the next button hands over once.
class Result1 : public AbstractPopup {
public:
    using AbstractPopup::AbstractPopup;

    static platform::Template Standard();

    // The heart factors 2-6 index their marks at factor - 2.
    static constexpr int kHeartMin = 2, kHeartMax = 6;

    platform::Text* number_rank = nullptr;
    platform::Text* text_exp_bar = nullptr;
    platform::Image* image_exp_bar = nullptr;
    platform::SceneObject* obj_rankup = nullptr;
    platform::Text* number_get_exp = nullptr;
    platform::SceneObject* node_icon_result_exp = nullptr;
    platform::SceneObject* icon_result_exp_goldpass = nullptr;
    platform::SceneObject* icon_result_exp_bonustime = nullptr;
    std::array<platform::SceneObject*, 5> icon_result_exp_heart{};
    platform::Text* number_get_coin = nullptr;
    platform::SceneObject* node_icon_result_coin = nullptr;
    platform::SceneObject* icon_result_coin_honnin = nullptr;
    platform::SceneObject* icon_result_coin_friend = nullptr;
    std::array<platform::SceneObject*, 5> icon_result_coin_heart{};
    platform::SceneObject* icon_result_coin_x2 = nullptr;
    platform::SceneObject* icon_result_coin_x3 = nullptr;
    platform::SceneObject* icon_result_coin_x10 = nullptr;
    platform::SceneObject* obj_get_item = nullptr;
    platform::SceneObject* node_icon_result_item = nullptr;
    std::array<platform::SceneObject*, 5> icon_result_item_heart{};
    platform::SceneObject* items = nullptr;
    platform::Template templateItem;
    std::vector<Result1Item*> instanceItems;
    std::array<Result1_member*, 4> members{};
    platform::Button* btn_next = nullptr;
    SoundClip se_kansei;
    SoundClip se_panel;
    // The local seat's favourite member's in-match lines (the placing voice); none: silent.
    std::shared_ptr<MemberVoiceSet> voiceSet;

    std::function<void()> onFinish;
    bool finished = false;
    std::shared_ptr<const GameResult> result;
    int member_disp_index = 0;
    size_t rank_disp_index = 0;
    int rank = 0;
    float exp_cur = 0, exp_next = 0, exp_add = 1, exp_max = 1;

    // With no result the callback runs at once.
    void Show(std::shared_ptr<const GameResult> gameResult, std::function<void()> finish);
    void OnNext();
    void UpdateObjects();

    // The bar's step: a thirtieth of the gain, at least 1.
    static float ExpStep(float from, float to) { return std::max((to - from) / 30, 1.0f); }

protected:
    void OnFrame() override;

private:
    void SetupItems();
    // Shows the mark (when given) with the bonus sound; the caller then waits 0.3 s.
    static void Bonus(platform::SceneObject* mark);
    static platform::SceneObject* HeartMark(const std::array<platform::SceneObject*, 5>& marks, int factor);
    platform::Routine TaskShow();
};

}  // namespace morvane::mahjong
