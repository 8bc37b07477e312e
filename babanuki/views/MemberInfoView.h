#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "platform/render/Color.h"
#include "platform/runtime/SceneObject.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace morvane::babanuki {

class Player;

// One seat's plate: the name coloured by player kind, the cards in hand, the place once finished, the
// shuffle-item mark for the other seats, and a flash for a finish, a loss or a shuffle.
class MemberInfoViewItem : public platform::SceneObject {
public:
    using SceneObject::SceneObject;

    platform::Image* panel = nullptr;
    platform::Text* text_name = nullptr;
    platform::Text* text_cards = nullptr;
    platform::Text* text_junni = nullptr;
    platform::SceneObject* icon_shuffleItem = nullptr;
    platform::Text* text_fx = nullptr;
    platform::Color color_name_normal{1, 1, 1, 1};
    platform::Color color_name_honnin{1, 0.55f, 0.75f, 1};
    platform::Color color_name_geinin{1, 0.85f, 0.3f, 1};
    bool isPlayer = false;

    void Init(std::shared_ptr<Player> player);
    void ClearFx();
    void ShowFx(const std::string& text);
    void ShowJunni(int32_t ranking);
    const std::shared_ptr<Player>& player() const { return player_; }

protected:
    void OnFrame() override;

private:
    std::shared_ptr<Player> player_;
    float fxTimer_ = 0;
};

// The four seat plates around the table (position 0 the local seat, then the following seats in turn
// order) and the turn marker that glides from plate to plate.
class MemberInfoView : public platform::SceneObject {
public:
    using SceneObject::SceneObject;

    std::array<MemberInfoViewItem*, 4> members{};
    platform::SceneObject* movableFxTurn = nullptr;
    platform::Vec3 offset_normal{0, 0, 0};

    void Init();
    void Refresh();
    void RefreshTeban(int32_t who, bool immidiate);
    void ClearFx();
    void ShowFxAgari(int32_t who);
    void ShowFxLose(int32_t who);
    void ShowFxShuffle(int32_t who);
    void ShowJunni(int32_t who, int32_t ranking);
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
