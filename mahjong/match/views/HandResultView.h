#pragma once

#include <array>
#include <functional>
#include <string>

#include "platform/runtime/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace morvane::mahjong {

class Player;

// One seat's panel on a hand's result: name (coloured by account kind, shown in plain mode), icon, score
// counting to its new value, the change, the placing, the dealer and below-zero marks; the panel's
// colour is its plate (loss, gain, unchanged).
class HandResultView_member : public platform::SceneObject {
public:
    enum PLATE { PLATE_LOSS = 0, PLATE_GAIN = 1, PLATE_SAME = 2 };
    using SceneObject::SceneObject;

    platform::Image* plate = nullptr;
    platform::Text* text_name = nullptr;
    platform::Text* text_ammount = nullptr;
    platform::Text* number_score = nullptr;
    platform::Text* rank = nullptr;
    platform::SceneObject* icon_oya = nullptr;
    platform::Image* icon_face = nullptr;
    platform::SceneObject* icon_hako = nullptr;
    const Player* player = nullptr;

    // The shared part of both screens' panel set-up.
    void Set(const Player* p, int last, int plus, PLATE plateKind, int ranking, bool dealer);
    void SetScore(int score);
    void ShowAmmount(bool b);
    void ShowHako(bool b);
    // A placing 0-3 shows "1位" .. "4位"; any other value shows none.
    void SetRank(int ranking);

    // "+8000" for a gain, "-8000" for a loss, "0" for none.
    static std::string AmmountText(int plus);
    static PLATE PlateOf(int plus) { return plus > 0 ? PLATE_GAIN : plus < 0 ? PLATE_LOSS : PLATE_SAME; }
};

// The shared part of the win and draw result screens: the four seat panels with their scores counting
// 1000 a frame to the new scores, the next button and, online, the 5 s countdown that presses it. The
// callback runs once, from the button or from the countdown.
class HandResultView : public platform::SceneObject {
public:
    using SceneObject::SceneObject;

    static constexpr int kCountStep = 1000;
    static constexpr float kAutoNext = 5.0f;

    std::array<HandResultView_member*, 4> members{};
    platform::Button* button_next = nullptr;
    platform::SceneObject* next_time = nullptr;
    platform::Text* text_next_time = nullptr;
    platform::Text* text_kyoku = nullptr;

    // By relative seat.
    std::array<int, 4> point_last{}, point_plus{}, point_next{}, ranking_last{}, ranking_next{};
    std::array<int, 4> point_shown{};
    float next_time_left = 0;

    bool isFinished() const { return isFinisehd; }
    void OnNext();

    // The countdown's text: the rounded-up whole seconds left.
    static std::string CountdownText(float seconds);

protected:
    // The template parts both screens share: a seat panel's widgets inside its node, and the next
    // button with its countdown at height y of the parent.
    static void BuildMember(HandResultView_member& member);
    static void BuildNext(HandResultView& view, platform::SceneObject& parent, float y);
    // The round's name into text_kyoku.
    void SetKyoku(int ba, int kyoku, int honba);

    // Starts a screen: callback remembered, not finished, next button and countdown hidden.
    void Begin(std::function<void()> onFinish);
    // A screen that cannot be filled: hidden, and the match goes on at once.
    void Fail();
    // One frame of the count: every shown score moves kCountStep toward its new score, clamped; false
    // when none moved. The score numbers and below-zero marks follow.
    bool CountStep();
    // The count from the last scores to the new ones runs with the count-up sound, one step a frame
    // (`while (CountStep()) co_await NextFrame();`) between these two; the end shows the new placings.
    void BeginCount();
    void EndCount();
    // Shows the next button; online, counts the 5 s down and presses it at 0.
    void ShowNextButton();

    void OnFrame() override;

    bool isFinisehd = false;
    std::function<void()> onFinish;

private:
    bool countingDown_ = false;
};

}  // namespace morvane::mahjong
