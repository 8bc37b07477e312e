#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/SceneObject.h"
#include "platform/runtime/Template.h"

namespace platform {
class Image;
struct Sprite;
}  // namespace platform

namespace morvane::mahjong {

// One cut-in of the table: a band across the screen with the favourite member's picture, shown anew
// (its animation restarted) each time.
class FxCutinItem : public platform::SceneObject {
public:
    using SceneObject::SceneObject;

    platform::Image* spriteMember = nullptr;

    // The member picture is shown only when there is one.
    void Show(std::shared_ptr<platform::Sprite> sprite);
    void Hide() { SetActive(false); }
};

// The overlay of the mahjong table that announces actions: the local player's cut-ins (calls, riichi,
// wins) with the favourite member's pictures from the member's content bundle, a text mark at another
// seat (or at the seat liable for a win), a banner for each kind of draw, and the per-seat tenpai,
// noten and nagashi-mangan marks. Seats are relative: 0 the local seat, 1 the next in turn, 2 across,
// 3 the previous. Everything shown stays until the next Clear.
class FxView : public platform::SceneObject {
public:
    // The member pictures, in order: calls, riichi, ron below mangan, ron from mangan, tsumo below
    // mangan, tsumo from mangan.
    enum PICTURE { NAKI = 0, REACH = 1, RON1 = 2, RON2 = 3, TSUMO1 = 4, TSUMO2 = 5, PICTURE_COUNT = 6 };
    using SceneObject::SceneObject;

    static platform::Template Standard();

    // "cutin_naki_{member}" and the others, by PICTURE.
    static std::vector<std::string> PictureNames(int memberId);
    static std::string BundleName(int memberId) { return "fxmember" + std::to_string(memberId); }

    void Init(int memberId);
    bool IsReady() const { return loadingCount <= 0; }
    void Clear();

    void ShowCutinPon() { ShowCutin(cutinPon, NAKI); }
    void ShowCutinChi() { ShowCutin(cutinChi, NAKI); }
    void ShowCutinKan() { ShowCutin(cutinKan, NAKI); }
    void ShowCutinReach() { ShowCutin(cutinReach, REACH); }
    void ShowCutinRon(bool mangan) { ShowCutin(mangan ? cutinRon2 : cutinRon1, mangan ? RON2 : RON1); }
    void ShowCutinHoora(bool mangan) {
        ShowCutin(mangan ? cutinHoora2 : cutinHoora1, mangan ? TSUMO2 : TSUMO1);
    }
    void ShowTextPon(int cha) { ShowText(textPon, cha); }
    void ShowTextChi(int cha) { ShowText(textChi, cha); }
    void ShowTextKan(int cha) { ShowText(textKan, cha); }
    void ShowTextReach(int cha) { ShowText(textReach, cha); }
    void ShowTextRon(int cha) { ShowText(textRon, cha); }
    void ShowTextHoora(int cha) { ShowText(textHoora, cha); }
    void ShowTextPao(int cha) { ShowText(textPao, cha); }
    // The banner of a draw kind; nagashi mangan and unknown kinds show none.
    void ShowRyukyoku(int ryukyokuId);
    void ShowTenpai(int idx) { ShowSeat(seatFxTenpai, idx); }
    void ShowNoten(int idx) { ShowSeat(seatFxNoten, idx); }
    void ShowNagashiMangan(int idx) { ShowSeat(seatFxNagashiMangan, idx); }

    // Hides the cut-ins only: a win's cut-in gives way to the opened hands, its seat texts stay.
    void HideCutins();
    bool AnyCutinShown() const;
    // The banner shown for a draw kind, or null.
    platform::SceneObject* RyukyokuBanner(int ryukyokuId) const;

    std::array<platform::SceneObject*, 4> nodeEffect{};
    FxCutinItem *cutinPon = nullptr, *cutinChi = nullptr, *cutinKan = nullptr, *cutinReach = nullptr,
                *cutinRon1 = nullptr, *cutinRon2 = nullptr, *cutinHoora1 = nullptr, *cutinHoora2 = nullptr;
    platform::SceneObject *textPon = nullptr, *textChi = nullptr, *textKan = nullptr, *textReach = nullptr,
                          *textHoora = nullptr, *textRon = nullptr, *textPao = nullptr;
    platform::SceneObject *ryukyokuNormal = nullptr, *ryukyokuKyushu = nullptr, *ryukyokuSufurenda = nullptr,
                          *ryukyokuSukaikan = nullptr, *ryukyokuSuchareach = nullptr,
                          *ryukyokuSanchaho = nullptr;
    std::array<platform::SceneObject*, 4> seatFxNoten{}, seatFxTenpai{}, seatFxNagashiMangan{};

    int memberId = 0;
    int loadingCount = 0;
    // Empty while no bundle arrived: the cut-ins then play without member pictures.
    std::vector<std::shared_ptr<platform::Sprite>> spriteCutinMember;
    std::string assetBundleName;

protected:
    void OnDestroyed() override;

private:
    void LoadImage();
    void ShowCutin(FxCutinItem* cutin, PICTURE picture);
    void ShowText(platform::SceneObject* text, int cha);
    static void ShowSeat(const std::array<platform::SceneObject*, 4>& marks, int idx);
    std::vector<platform::SceneObject*> All() const;
    std::array<FxCutinItem*, 8> Cutins() const;
    bool bundleHeld_ = false;
};

}  // namespace morvane::mahjong
