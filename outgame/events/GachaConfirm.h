#pragma once

#include <array>
#include <functional>
#include <memory>

#include "platform/render/Sprite.h"
#include "platform/runtime/Template.h"
#include "ui/popup/AbstractPopup.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace morvane {

// The confirmation of a draw: its cost in coins or gacha tickets with the count before and after, or
// the shortage of coins. Each button answers once.
class GachaConfirm : public AbstractPopup {
public:
    // Cost units; index = unit - 1.
    enum Unit : int { kCoin = 1, kTicket = 2 };
    static constexpr const char* costFormat[] = {"{0}コインで", "カードガチャ券{0}枚で"};
    static constexpr const char* errorFormat[] = {"コインが足りません。", ""};
    static constexpr const char* errorCommentFormat[] = {"ゲームをプレイしてコインを手に入れましょう。", ""};
    static constexpr const char* kAskFormat = "{0}{1}ガチャを回しますか？";

    using AbstractPopup::AbstractPopup;
    static platform::Template Layout();

    // Scene data.
    platform::SceneObject* obj_confirm = nullptr;
    platform::Text* text_desc_a = nullptr;
    platform::Text* text_desc_b = nullptr;
    platform::Text* text_num_before = nullptr;
    platform::Text* text_num_after = nullptr;
    platform::Image* imgIcon = nullptr;
    platform::SceneObject* obj_error = nullptr;
    platform::Text* text_error = nullptr;
    platform::Text* text_errorComment = nullptr;
    platform::Image* imgIcon_error = nullptr;
    std::array<std::shared_ptr<platform::Sprite>, 2> spUnit;

    std::function<void(bool ok)> onFinish;
    bool isFinish = false;

    // "回" for a single draw, "連" otherwise.
    static const char* LotMsg(int lotCnt) { return lotCnt == 1 ? "回" : "連"; }
    void ShowConfirm(int count, int cost, int lotCnt, int unitType, std::function<void(bool ok)> onFinish);
    void ShowError(int unitType);
    void OnOK();
    void OnCancel();
    void OnClose();

private:
    std::shared_ptr<platform::Sprite> UnitPicture(int unitType) const;
};

}  // namespace morvane
