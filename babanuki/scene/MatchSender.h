#pragma once

#include <cstdint>
#include <vector>

namespace morvane::babanuki {

// What the Old Maid scene sends to the match server in an online match. The online client implements it
// and registers itself while it exists; without one nothing is sent.
class MatchSender {
public:
    virtual ~MatchSender() = default;
    static MatchSender* Instance() { return instance_; }
    static void Register(MatchSender* sender) { instance_ = sender; }

    virtual void SendReadyToBeginGame() = 0;
    virtual void SendReadyToPlay() = 0;
    // Times are seconds; the wire carries milliseconds.
    virtual void SendTakeCard(int32_t cardIndex, float remainTime) = 0;
    virtual void SendTurnEnd(const std::vector<int32_t>& deck, const std::vector<int32_t>& appealIndexList,
                             float remainTime) = 0;
    virtual void SendShuffleCard(float remainTime) = 0;
    virtual void SendUseJokerGlasses(float remainTime) = 0;
    virtual void SendExitRoom() = 0;
    virtual void SendTalk(int32_t shutampId) = 0;
    virtual void SendSwitchCyalume(int32_t index, bool on) = 0;
    virtual void SendShakeCyalume() = 0;

private:
    static inline MatchSender* instance_ = nullptr;
};

}  // namespace morvane::babanuki
