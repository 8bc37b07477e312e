#pragma once

#include <array>
#include <vector>

#include "mahjong/match/views/Pai3d.h"
#include "mahjong/match/views/PaiEffect.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/SceneObject.h"

namespace morvane::mahjong {

class Player;

// One seat's hand on the 3D table: the concealed row (slots 0-12 and the drawn tile in slot 13) under
// node_tehai and the melds under node_furo, laid out from copies of the rules engine's rows of the seat.
// Positions are in table units (a tile 0.04 wide and 0.0517 long) in the nodes' own space; the row stands
// at height -0.02585, the melds run leftwards from furohai_right.
class TehaiView : public platform::SceneObject {
public:
    using SceneObject::SceneObject;

    enum class PHASE { NONE = 0, HAIPAI = 1, CLOSE = 2, OPEN = 3 };
    static constexpr int MAX_PAI_COUNT = 19;
    static constexpr float kRowY = -0.02585f;
    // How far a sideways tile moves so that its edges line up with the standing ones.
    static constexpr float kSideShift = 0.00585f;
    static constexpr float kDrawnGap = 0.01f;

    // Where one tile of the view goes.
    struct Place {
        int code = 0;
        platform::Vec2 position;
        bool sideways = false;
        bool faceDown = false;
        bool shown = false;
    };
    // What the view lays out and where: the hand row by object, the meld tiles, and the meld node's place.
    struct Layout {
        int tehaiStartIdx = 0;
        int tehaiCount = 0;
        // The hand slot each row object shows.
        std::array<int, 14> slots{};
        std::array<Place, 14> hand{};
        std::vector<Place> melds;
        float meldScale = 1;
        platform::Vec3 meldNode;
        // The meld row's leftmost extent from its right end (negative).
        float cursor = 0;
    };
    struct Rows {
        std::array<int, 14> tehai{};
        std::array<int, 20> furoHai{};
        std::array<int, 4> furoType{};
        int furoCount = 0;
    };
    // The hand and meld rows laid out: pure geometry of the copies and the view's settings.
    Layout Lay(const Rows& rows) const;

    // Creates the tile objects; the materials are shared by every tile.
    void Init(Player* player, const PaiMaterials& materials);
    void Clear();
    // Copies the seat's rows from the rules engine and sets the pose: open for the local seat, closed for
    // the others, at once.
    void UpdateAll();
    // Lays out the copies; afterFuro darkens the kinds the seat may not discard right after its call.
    virtual void UpdatePai(bool afterFuro, bool isTsumo);
    void OpenHai(float time);
    void CloseHai(float time);
    // Adds the dealt tiles to the hand from its first empty slot and lays it out; four or more arrive as a
    // deal, fewer as draws.
    void Haipai(const std::vector<int>& tiles);
    void SetVisible(bool b);
    void SetAfterFuro(bool b) { isAfterFuro = b; }
    virtual void StartSutehaiSelect(bool afterFuro, const std::vector<int>& guideHaiList);
    virtual void StartReachSelect(const std::vector<int>& guideHaiList);
    virtual void DisableSelect();
    bool IsBusy() const { return phase != PHASE::NONE; }
    // The self-drawn win's light on the winning tile (slot 13), the stronger for mangan or more.
    void ShowTumoEffect(bool isMangan);
    // The light of a win that robs this seat's added kan, over its tiles of the call target's kind.
    void ShowChankanRonEffect(bool isMangan);
    // The mark over the tiles of the call target's kind while b.
    void BlinkRonTargetHai(bool b);
    void ClearEffect();

    platform::SceneObject* node_tehai = nullptr;
    platform::SceneObject* node_furo = nullptr;
    int tehaiStartIdx = 0;
    int tehaiCount = 0;
    float tehaiScale = 1;
    float furoScale = 1;
    float furoOffset = 0;
    bool shadow = false;
    int selected = -1;
    bool enableSelect = false;
    bool isSelectReach = false;
    bool isAfterFuro = false;
    float furohai_right = 0.72f;
    Player* player = nullptr;
    std::array<platform::Vec3, MAX_PAI_COUNT> positions{};
    // The hand slot of each hand-row object, as last laid out.
    std::array<int, 14> rowSlots{};
    std::array<Pai3d*, MAX_PAI_COUNT> pais{};
    bool open = false;
    bool checkTehaiDora = false;
    Rows rows;
    std::array<int, 16> reachHai{};
    // Poses of the hand node face up and face down: rotation (Euler degrees) and position.
    platform::Vec3 rotOpen{0, 0, 0}, rotClose{-90, 0, 0};
    platform::Vec3 posOpen{0, 0, -0.01f}, posClose{0, -0.03f, -0.05f};
    std::vector<int> guideHaiList;
    PHASE phase = PHASE::NONE;
    float openSpeed = 0, openTimer = 0;
    PaiEffect* instance_effect_tumo1 = nullptr;
    PaiEffect* instance_effect_tumo2 = nullptr;
    PaiEffect* instance_effect_Ron1 = nullptr;
    PaiEffect* instance_effect_Ron2 = nullptr;
    PaiEffect* instance_effect_naki = nullptr;

protected:
    void OnFrame() override;
    // Whether the kind of a hand slot is one of the riichi tiles.
    bool IsReachHai(int code) const;

private:
    void SetPose(float closed);
    // Shows an effect over the mean place of the shown tiles of the call target's kind; false for none.
    bool ShowOnTarget(PaiEffect* effect);
};

}  // namespace morvane::mahjong
