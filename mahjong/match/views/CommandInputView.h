#pragma once

#include "platform/runtime/SceneObject.h"
#include "platform/ui/Button.h"

namespace morvane {
class MahjongScene;
}

namespace morvane::mahjong {

struct TurnOffer;

// The row of action buttons above the local hand: pon, chi, kan, riichi, tsumo, ron and pass, each shown
// only while the scene's offering allows it.
class CommandInputView : public platform::SceneObject {
public:
    using SceneObject::SceneObject;

    // Builds the buttons under this node.
    void Init(MahjongScene* scene);
    // Shows the buttons of the offering; none for null.
    void Show(const TurnOffer* offer);

    platform::Button* buttonPon = nullptr;
    platform::Button* buttonChi = nullptr;
    platform::Button* buttonKan = nullptr;
    platform::Button* buttonReach = nullptr;
    platform::Button* buttonTsumo = nullptr;
    platform::Button* buttonRon = nullptr;
    platform::Button* buttonPass = nullptr;

private:
    void OnPon();
    void OnChi();
    void OnKan();
    void OnReach();
    void OnTsumo();
    void OnRon();
    void OnPass();

    MahjongScene* scene_ = nullptr;
};

}  // namespace morvane::mahjong
