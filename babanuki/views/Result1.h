#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/runtime/Template.h"
#include "ui/popup/AbstractPopup.h"

namespace platform {
class Button;
class Image;
class Text;
}  // namespace platform

namespace morvane::babanuki {

class GameResult;
class Player;

// One placing panel of the first result screen: place, name coloured by player kind, and the panel's
// colour for the local seat and for a seat without a place.
class Result1_member : public platform::SceneObject {
public:
    using SceneObject::SceneObject;

    platform::Image* panel = nullptr;
    platform::Text* text_rank = nullptr;
    platform::Text* text_name = nullptr;

    void Init(std::shared_ptr<Player> player);
    const std::shared_ptr<Player>& player() const { return player_; }

private:
    std::shared_ptr<Player> player_;
};

// The first screen after an Old Maid match: the four placing panels slide in one after another, then the
// local player's experience and coins, and the experience bar fills with any rank-ups; the next button
// hands over once.
class Result1 : public AbstractPopup {
public:
    using AbstractPopup::AbstractPopup;

    static platform::Template Standard();

    std::array<Result1_member*, 4> members{};
    platform::Text* number_get_exp = nullptr;
    platform::Text* number_get_coin = nullptr;
    platform::Text* number_rank = nullptr;
    platform::Text* text_exp_bar = nullptr;
    platform::Image* image_exp_bar = nullptr;
    platform::Button* btn_next = nullptr;

    // Writes each seat's place (1-4, 0 for none) into the match state and starts the presentation.
    void Show(std::shared_ptr<GameResult> result, std::function<void()> onFinish);
    void OnNext();
    bool finished() const { return finished_; }

protected:
    void OnFrame() override;

private:
    platform::Routine Present();
    void UpdateObjects();

    std::shared_ptr<GameResult> result_;
    std::function<void()> onFinish_;
    bool finished_ = false;
    int member_disp_index_ = 0;
    size_t rank_disp_index_ = 0;
    int32_t rank_ = 0;
    float exp_cur_ = 0, exp_next_ = 0, exp_add_ = 1, exp_max_ = 1;
};

}  // namespace morvane::babanuki
