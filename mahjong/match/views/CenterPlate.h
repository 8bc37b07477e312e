#pragma once

#include <string>

#include "platform/runtime/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace morvane::mahjong {

// The plate in the middle of the table: the hand ("東1局"), the counter sticks and riichi sticks on the
// table, the tiles left in the wall, each seat's score on its side with the seat in turn marked, and the
// banner of a hand's end.
class CenterPlate : public platform::SceneObject {
public:
    using SceneObject::SceneObject;

    // Builds the plate under this node.
    void Init();
    // Shows the rules engine's current values; turn is the relative seat in turn (-1 for none).
    void Refresh(int turn, const std::string& banner);

    // The hand's name: the prevailing wind and the hand number, with the counter sticks.
    static std::string RoundText(int ba, int kyoku, int honba);

    platform::Text* textRound = nullptr;
    platform::Text* textRest = nullptr;
    platform::Text* textReach = nullptr;
    platform::Text* textScores[4] = {nullptr, nullptr, nullptr, nullptr};
    platform::Text* textBanner = nullptr;
    platform::Image* bannerBand = nullptr;
    platform::Image* plate = nullptr;
};

}  // namespace morvane::mahjong
