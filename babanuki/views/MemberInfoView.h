#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/render/Color.h"
#include "platform/runtime/SceneObject.h"
#include "platform/runtime/Template.h"

namespace platform {
class Image;
struct Sprite;
class Text;
}  // namespace platform

namespace morvane {
class Common_Card;
class SyougouBase;
}  // namespace morvane

namespace morvane::babanuki {

class FxCyalume;
class Player;

// A seat's stamp bubble, shown anew for each stamp.
class FxShutamp : public platform::SceneObject {
public:
    using SceneObject::SceneObject;

    platform::Image* shutampIcon = nullptr;

    void Show(std::shared_ptr<platform::Sprite> sprite);
    void Hide() { SetActive(false); }
};

// One seat's plate: the name coloured by player kind, the player icon, the favourite card (a tap on it
// switches between the small and the large holder), the title, the cards in hand, the stamp bubble, up to
// five glow sticks, the place mark once finished, and for the other seats the shuffle-item mark and a
// one-shot effect for a finish, a loss or a shuffle.
class MemberInfoViewItem : public platform::SceneObject {
public:
    static constexpr float kShutampSeconds = 3;
    static constexpr int kCyalumes = 5;
    // Degrees about the screen axis of each glow stick's holder, by how many are held up (rows 1-5).
    static constexpr float kCyalumeAngles[kCyalumes][kCyalumes] = {
        {-36, 0, 0, 0, 0},      {-27, -45, 0, 0, 0},     {-18, -36, -54, 0, 0},
        {-9, -27, -45, -63, 0}, {0, -18, -36, -54, -72},
    };

    using SceneObject::SceneObject;

    platform::Image* panel = nullptr;
    platform::Text* text_name = nullptr;
    platform::SceneObject* node_icon = nullptr;
    platform::Image* icon_face = nullptr;
    platform::SceneObject* node_card = nullptr;
    platform::SceneObject* node_card_l = nullptr;
    Common_Card* instance_card = nullptr;
    bool isLargeCardMode = false;
    SyougouBase* instance_syogo = nullptr;
    FxShutamp* instance_shutamp = nullptr;
    platform::SceneObject* node_cyalume = nullptr;
    // Each glow stick hangs under a holder node of its own, which the shake turns.
    std::array<FxCyalume*, kCyalumes> fx_cyalumes{};
    platform::Text* text_cards = nullptr;
    platform::SceneObject* node_fx_junni = nullptr;
    platform::SceneObject* icon_shuffleItem = nullptr;
    // The one-shot effects restart when shown again; the local seat's plate has none (it has cut-ins).
    platform::SceneObject* instance_fx_agari = nullptr;
    platform::SceneObject* instance_fx_lose = nullptr;
    platform::SceneObject* instance_fx_shuffle = nullptr;
    platform::Color color_name_normal{1, 1, 1, 1};
    platform::Color color_name_honnin{1, 0.55f, 0.75f, 1};
    platform::Color color_name_geinin{1, 0.85f, 0.3f, 1};
    bool isPlayer = false;

    void Init(std::shared_ptr<Player> player);
    // Destroys the place mark and hides the effects.
    void ClearFx();
    void ShowFxAgari() { Restart(instance_fx_agari); }
    void ShowFxLose() { Restart(instance_fx_lose); }
    void ShowFxShuffle() { Restart(instance_fx_shuffle); }
    // Replaces the place mark with one made from the template.
    void ShowJunni(const platform::Template& mark);
    void UpdateCardSize();
    void OnClickCardSize();
    void ShowShutamp(std::shared_ptr<platform::Sprite> sprite);
    // Holds up the listed glow sticks (at most five are shown) and swings them; the others are hidden.
    void ShakeCyalume(const std::vector<int32_t>& cyalumeIdList);
    const std::shared_ptr<Player>& player() const { return player_; }
    float shutampTimer = 0;

protected:
    void OnFrame() override;

private:
    void SetIconFace();
    static void Restart(platform::SceneObject* fx);

    std::shared_ptr<Player> player_;
    platform::Ref<platform::SceneObject> instance_fx_junni_;
};

// The four seat plates around the table (position 0 the local seat, then the following seats in turn
// order) and the turn marker that glides from plate to plate.
class MemberInfoView : public platform::SceneObject {
public:
    using SceneObject::SceneObject;

    std::array<MemberInfoViewItem*, 4> members{};
    platform::SceneObject* movableFxTurn = nullptr;
    platform::Vec3 offset_normal{0, 0, 0};
    // The place marks of 1st to 4th.
    std::array<platform::Template, 4> templateFxJunni;

    void Init();
    void Refresh();
    void RefreshTeban(int32_t who, bool immidiate);
    void ClearFx();
    void ShowFxAgari(int32_t who);
    void ShowFxLose(int32_t who);
    void ShowFxShuffle(int32_t who);
    void ShowJunni(int32_t who, int32_t ranking);
    // Nothing for a stamp without a picture.
    void ShowShutamp(int32_t who, int32_t shutampId);
    void ShakeCyalume(int32_t who, const std::vector<int32_t>& cyalumeIdList);
    MemberInfoViewItem* Item(int32_t seat) const;

    int32_t lastTebanIndex = -1;

protected:
    void OnFrame() override;

private:
    int32_t moveTo_ = -1;
    bool moving_ = false;
    float lerp_ = 1;
    platform::Vec3 curPosition_;
};

}  // namespace morvane::babanuki
