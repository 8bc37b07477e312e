#pragma once

#include <array>
#include <functional>

#include "platform/runtime/SceneObject.h"

namespace morvane::mahjong {

class TehaiView;

// The four hands of the table by relative seat (0 the local seat, 1 right, 2 across, 3 left) and the
// deal: three rounds of four tiles from the dealer on, then one tile each and the dealer's fourteenth,
// 0.2 s apart, the local tiles arriving unsorted; then the local hand turns face down over 0.1 s and,
// 0.3 s later, shows itself sorted face up. isBusy holds while the deal runs.
class TehaiWorld : public platform::SceneObject {
public:
    using SceneObject::SceneObject;

    enum class PHASE { NONE = 0, HAIPAI = 1, RIIHAI = 2, RIIHAI_CLOSE = 3, RIIHAI_OPEN = 4 };
    static constexpr float kStep = 0.2f;

    // Starts the deal of the hands the rules engine has just dealt.
    void Haipai();
    // The lights of a win on the hand of a seat (absolute seat): the self-drawn win's on the winner's
    // drawn tile, the robbed kan's on the tiles of the kan that was robbed; the stronger for mangan or
    // more.
    void StartHouraEffect(int who, bool mangan);
    void StartChankanRonEffect(int who, bool mangan);
    // b: the call mark over seat who's tiles of the call target's kind; otherwise every hand's mark goes.
    void BlinkRonTargetHai(bool b, int who);
    bool isBusy() const { return phase != PHASE::NONE; }

    std::array<TehaiView*, 4> tehaiViews{};
    PHASE phase = PHASE::NONE;
    float phaseWait = 0;
    int haipaiIndex = 0;
    // The dealt hands by absolute seat.
    std::array<std::array<int, 14>, 4> haipai{};
    // Plays the deal's sound.
    std::function<void()> playHaipai;

protected:
    void OnFrame() override;

private:
    TehaiView* ViewOf(int seat) const;
};

}  // namespace morvane::mahjong
