#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "match/result/Result1MemberBase.h"
#include "platform/render/Color.h"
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
class SyougouBase;
class Result1Item;
}  // namespace morvane

namespace morvane::babanuki {

class GameResult;
class Player;

// One placing panel of the first result screen: the place (its picture, or the number where there is
// none), the name coloured by player kind, the player icon, the favourite card and the title, the panel's
// colour for the local seat and for a seat without a place, and the friend request for another player.
class Result1_member : public Result1MemberBase {
public:
    using Result1MemberBase::Result1MemberBase;

    platform::Image* panel = nullptr;
    platform::Color color_panel_normal{1, 1, 1, 1};
    platform::Color color_panel_myself{1, 0.86f, 0.92f, 1};
    platform::Color color_panel_inplay{0.82f, 0.82f, 0.86f, 1};
    platform::Image* icon_ranking = nullptr;
    // The places' pictures, first place first, and the picture of a player without a place.
    std::vector<std::shared_ptr<platform::Sprite>> sprite_ranking;
    std::shared_ptr<platform::Sprite> sprite_matching;
    platform::Text* text_rank = nullptr;
    platform::Text* text_name = nullptr;
    platform::Color color_name_normal{0.2f, 0.16f, 0.2f, 1};
    platform::Color color_name_honnin{0.85f, 0.3f, 0.55f, 1};
    platform::Color color_name_geinin{0.75f, 0.5f, 0.1f, 1};
    platform::SceneObject* node_icon_face = nullptr;
    platform::Image* icon_face = nullptr;
    Common_Card* instance_card = nullptr;
    // The title's icon; hidden for title 0 and until its picture arrives.
    SyougouBase* instance_syogo = nullptr;

    void Init(std::shared_ptr<Player> player, int32_t frienState);
    void Show() { SetActive(true); }
    // Sends a friend request to the panel's player; a failed one leaves the button usable again.
    void OnButtonFriend();
    const std::shared_ptr<Player>& player() const { return player_; }

private:
    std::shared_ptr<Player> player_;
};

// The first screen after an Old Maid match: the four placing panels slide in one after another, then the
// local player's experience and coins, each after its bonus marks, the reward rows, and the experience
// bar fills with any rank-ups; the next button hands over once.
class Result1 : public AbstractPopup {
public:
    // The heart marks stand for factors 2 to 6.
    static constexpr int kHeartMarks = 5;
    using HeartMarks = std::array<platform::SceneObject*, kHeartMarks>;

    using AbstractPopup::AbstractPopup;

    static platform::Template Standard();

    std::array<Result1_member*, 4> members{};
    platform::Text* number_get_exp = nullptr;
    platform::Text* number_get_coin = nullptr;
    platform::Text* number_rank = nullptr;
    platform::Text* text_exp_bar = nullptr;
    platform::Image* image_exp_bar = nullptr;
    platform::SceneObject* fx_rankup = nullptr;
    platform::SceneObject* node_icon_result_exp = nullptr;
    platform::SceneObject* icon_result_exp_goldpass = nullptr;
    platform::SceneObject* icon_result_exp_bonustime = nullptr;
    HeartMarks icon_result_exp_heart{};
    platform::SceneObject* node_icon_result_coin = nullptr;
    HeartMarks icon_result_coin_heart{};
    platform::SceneObject* icon_result_coin_x2 = nullptr;
    platform::SceneObject* icon_result_coin_x3 = nullptr;
    platform::SceneObject* icon_result_coin_x10 = nullptr;
    platform::SceneObject* icon_result_coin_honnin = nullptr;
    platform::SceneObject* icon_result_coin_friend = nullptr;
    platform::SceneObject* obj_get_item = nullptr;
    platform::SceneObject* node_icon_result_item = nullptr;
    HeartMarks icon_result_item_heart{};
    platform::SceneObject* items = nullptr;
    platform::Template templateItem;
    std::vector<Result1Item*> instanceItems;
    platform::Button* btn_next = nullptr;
    SoundClip se_kansei, se_panel;

    // Writes each seat's place (1-4, 0 for none) into the match state and starts the presentation.
    void Show(std::shared_ptr<GameResult> result, std::function<void()> onFinish);
    void OnNext();
    bool finished() const { return finished_; }

protected:
    void OnFrame() override;

private:
    platform::Routine Present();
    // The bonus sound and its beat; with a mark, the mark shows first.
    platform::Routine Bonus(platform::SceneObject* mark);
    void UpdateObjects();
    void FillItems();

    std::shared_ptr<GameResult> result_;
    std::function<void()> onFinish_;
    bool finished_ = false;
    int member_disp_index_ = 0;
    size_t rank_disp_index_ = 0;
    int32_t rank_ = 0;
    float exp_cur_ = 0, exp_next_ = 0, exp_add_ = 1, exp_max_ = 1;
};

}  // namespace morvane::babanuki
