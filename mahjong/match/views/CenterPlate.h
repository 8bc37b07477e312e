#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace platform {
struct Sprite;
}

namespace morvane::mahjong {

class CenterPlate_member;

// The plate in the middle of the table: the hand ("東1局"), the counter sticks and riichi sticks on the
// table, the tiles left in the wall, each seat's score, wind, riichi stick and turn lamp on its side, the
// banner of a hand's end, and beside the plate the four seats' plates. Every per-seat array is indexed by
// the seat relative to the local one (0 local, 1 right, 2 across, 3 left).
class CenterPlate : public platform::SceneObject {
public:
    using SceneObject::SceneObject;

    // Builds the plate under this node, the seat plates empty; their large cards go under zoomLayer (see
    // CenterPlate_member::Build).
    void Build(platform::SceneObject* zoomLayer);
    // Binds the seat plates to the table's players (rank, first dealer) and clears the scores to "-".
    void Init();
    // Shows the rules engine's current values; turn is the relative seat in turn (-1 for none). The seat
    // plates are bound again whenever the table's players are no longer the ones shown.
    void Refresh(int turn, const std::string& banner);

    // The stamp of that id (its picture from the in-match pictures) at the plate of the table seat who;
    // nothing without a picture or for a seat outside 0-3.
    void ShowShutamp(int who, int stampId);
    // The table seat who holds up and waves these glow sticks.
    void ShakeCyalume(int who, const std::vector<int>& cyalumeIdList);

    // The tiles left in the wall in digit pictures: one digit below 10 (0 for less than 0), else the tens
    // and the ones.
    void RefreshRest(int rest);

    // The hand's name: the prevailing wind and the hand number, with the counter sticks.
    static std::string RoundText(int ba, int kyoku, int honba);

    platform::Text* textRound = nullptr;
    platform::Text* textRest = nullptr;
    // The wall count's digits: tens and ones, or the single digit; their pictures 0-9.
    platform::Image* num10 = nullptr;
    platform::Image* num01 = nullptr;
    platform::Image* num = nullptr;
    std::array<std::shared_ptr<platform::Sprite>, 10> number{};
    platform::Text* textReach = nullptr;
    platform::Text* textScores[4] = {nullptr, nullptr, nullptr, nullptr};
    platform::Text* kaze[4] = {nullptr, nullptr, nullptr, nullptr};
    platform::Image* reach[4] = {nullptr, nullptr, nullptr, nullptr};
    platform::Image* teban[4] = {nullptr, nullptr, nullptr, nullptr};
    CenterPlate_member* members[4] = {nullptr, nullptr, nullptr, nullptr};
    platform::Text* textBanner = nullptr;
    platform::Image* bannerBand = nullptr;
    platform::Image* plate = nullptr;

private:
    bool SeatsChanged() const;
    // The plate of a table seat while it shows a player, or null.
    CenterPlate_member* MemberOf(int who);
};

}  // namespace morvane::mahjong
