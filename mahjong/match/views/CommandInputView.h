#pragma once

#include <vector>

#include "mahjong/match/views/TilePictures.h"
#include "mahjong/rules/NakiPattern.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/SceneObject.h"
#include "platform/ui/Button.h"

namespace morvane {
class MahjongScene;
}

namespace morvane::mahjong {

class NakiSelectView;
struct TurnOffer;

// The action buttons above the local hand (pon, chi, kan, riichi, the win, the nine-terminals draw and
// the cancel), each shown while the scene's offering allows it, the choice among several chis or kans,
// and the four option switches of the hand (automatic win, calls, automatic discard, other players'
// stamps), hidden while the guide is on. Every answer goes to the scene.
class CommandInputView : public platform::SceneObject {
public:
    using SceneObject::SceneObject;

    static CommandInputView* Instance() { return instance_.Get(); }

    // Builds the buttons, the switches and the choice view under this node.
    void Init(MahjongScene* scene, TilePictures pictures = {});
    // Shows the buttons of the offering; none for null. A new offering closes an open choice.
    void Show(const TurnOffer* offer);

    // Opens the choice among the chis of the offering (the view for several patterns).
    void ShowChiChoice(const std::vector<NakiPattern>& patterns, const int* tehai);

    void OnPon();
    void OnChi();
    void OnKan();
    void OnReach();
    void OnAgari();
    void On99();
    void OnCancel();
    void OnButtonAutoOn();
    void OnButtonAutoOff();
    void OnButtonNakiAri();
    void OnButtonNakiNashi();
    void OnButtonTsumogiriOn();
    void OnButtonTsumogiriOff();
    void OnButtonShutampOn();
    void OnButtonShutampOff();

    platform::Button* btnPon = nullptr;
    platform::Button* btnChi = nullptr;
    platform::Button* btnkan = nullptr;
    platform::Button* btnReach = nullptr;
    platform::Button* btnAgari = nullptr;
    platform::Button* btn99 = nullptr;
    platform::Button* btnCancel = nullptr;
    platform::Button* ButtonAutoOn = nullptr;
    platform::Button* ButtonAutoOff = nullptr;
    platform::Button* ButtonNakiAri = nullptr;
    platform::Button* ButtonNakiNashi = nullptr;
    platform::Button* ButtonTsumogiriOn = nullptr;
    platform::Button* ButtonTsumogiriOff = nullptr;
    platform::Button* ButtonShutampOn = nullptr;
    platform::Button* ButtonShutampOff = nullptr;
    NakiSelectView* nakiSelectView = nullptr;
    // The win button means ron (else tsumo).
    bool isRon = false;
    // An action button is offered.
    bool active = false;

protected:
    void OnCreate() override { instance_ = RefAs<CommandInputView>(); }
    void OnFrame() override;

private:
    void OnChoice(int id, int type);
    static void PlayPopup();

    static inline platform::Ref<CommandInputView> instance_;
    MahjongScene* scene_ = nullptr;
    // The offering the choice view was opened for.
    int choiceSerial_ = -1;
    // The offering whose buttons are shown, -1 for none.
    int shownSerial_ = -1;
};

}  // namespace morvane::mahjong
