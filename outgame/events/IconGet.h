#pragma once

#include <functional>
#include <vector>

#include "data/winPrize.h"
#include "platform/runtime/Template.h"
#include "ui/popup/AbstractPopup.h"

namespace platform {
class Text;
}

namespace morvane {

// The result of an icon draw in the "gacha" scene: every icon drawn with its new mark, the topaz the
// draw brought, and a way to the topaz exchange for when the scene returns to the menu. It does not
// close itself: the scene goes on when it is finished and the popup ends with the scene.
class IconGet : public AbstractPopup {
public:
    // The exchange that takes topaz.
    static constexpr int kTopazExchange = 3;
    static constexpr const char* kToPresentBox =
        "トパーズの所持上限の為、\nトパーズをプレゼントBOXに送りました。";
    static constexpr const char* kGainFormat =
        "<color=#FF3683>トパーズを{0}取得しました。\n合計{1}トパーズ所持！</color>交換所で使おう！";

    using AbstractPopup::AbstractPopup;
    // For one icon, and for several.
    static platform::Template LayoutOne();
    static platform::Template LayoutMany();

    platform::SceneObject* goParent = nullptr;
    platform::Template iconGetItem;
    // Optional in a template.
    platform::Text* txtInfo = nullptr;
    std::function<void()> onFinish;

    void Show(const std::vector<winPrize>& prizeList, int getKiramekiPt, std::function<void()> onFinish);
    void OnClose();
    void OnExchange();
};

}  // namespace morvane
