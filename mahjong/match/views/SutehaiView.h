#pragma once

#include <array>

#include "mahjong/match/views/Pai3d.h"
#include "mahjong/match/views/PaiEffect.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/SceneObject.h"

namespace morvane::mahjong {

class Player;

// One seat's discard pond on the 3D table, in rows of six from the view's origin towards its owner
// (-y); the fourth row keeps the rest, up to seven. The riichi declaration tile lies sideways, a discard
// taken by a call is marked, one thrown straight from the draw is darkened, and while the seat's last
// discard is open to a call it blinks and is marked; a ron on it lights it.
class SutehaiView : public platform::SceneObject {
public:
    using SceneObject::SceneObject;

    static constexpr int kCount = 25;
    static constexpr float offset_x = 0.04f;
    static constexpr float offset_y = 0.0517f;

    struct Place {
        platform::Vec2 position;
        bool sideways = false;
        bool shown = false;
    };
    // Where each discard lies: pure geometry of the discard row and the riichi tile's index.
    static std::array<Place, kCount> Lay(const std::array<int, kCount>& sutehai, int reachHaiIndex);

    void Init(const PaiMaterials& materials);
    void Clear();
    // Copies the seat's discards and its riichi tile from the rules engine; isSutehai plays the discard's
    // move on the newest tile.
    void RefreshSutehai(const Player& player, bool isSutehai);
    void UpdateView(bool isSutehai);
    // The last discard blinks while b; with showFx it is also marked, in the last discarder's pond only.
    void BlinkRonTargetHai(bool b, bool showFx);
    // Lights the last discard for a ron on it: the stronger light for mangan or more.
    void ShowRonEffect(bool mangan);
    void ClearEffect();

    std::array<Pai3d*, kCount> pais{};
    Pai3d* last_pai = nullptr;
    std::array<int, kCount> sutehai{};
    int reachHaiIndex = -1;
    int playerIndex = -1;
    bool _blinkHai = false;
    PaiEffect* instance_effect_Ron1 = nullptr;
    PaiEffect* instance_effect_Ron2 = nullptr;
    PaiEffect* instance_effect_naki = nullptr;

private:
    // Shows an effect on the last discard, turned with it.
    void ShowOnLast(PaiEffect* effect);
};

}  // namespace morvane::mahjong
