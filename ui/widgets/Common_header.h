#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/render/Sprite.h"
#include "platform/runtime/SceneObject.h"
#include "platform/runtime/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace morvane {

class userData;

// The header bar of the out-game screens: rank, hearts (one icon each up to five, the count above
// five), the countdown until the hearts are full, heart items, coins, the current screen's title
// picture, the favourite member's name and, on the home screen, the member's latest idol message. The
// heart button opens the heart-recovery popup, the coin button the shop. Driven by the screen switcher
// (OutgameScreens).
class Common_header : public platform::SceneObject {
public:
    struct SubscriptionData {
        platform::SceneObject* goSubscription = nullptr;
        platform::Text* txtTime = nullptr;
        platform::Text* txtTimeSec = nullptr;
    };

    using SceneObject::SceneObject;

    std::string heart_recover_msg = "ハートを全回復しました。";
    platform::Text* txtRank = nullptr;
    platform::Text* txtOshiMemberName = nullptr;
    std::array<platform::Image*, 5> imgHeart{};
    platform::Text* txtHeart = nullptr;
    platform::Text* txtHeartItem = nullptr;
    platform::Text* txtCoin = nullptr;
    platform::Button* btnHeart = nullptr;
    platform::Button* btnCoin = nullptr;
    platform::Image* imgTitle = nullptr;
    std::array<std::shared_ptr<platform::Sprite>, 5> spTitles{};
    platform::SceneObject* messageInfo = nullptr;
    platform::Button* btnTweet = nullptr;
    SubscriptionData subscription;
    int memberId = 0;
    int messageId = 0;

    // Prepares the header for the current screen when active, then shows or hides it.
    void Show(bool active, bool isHome);
    void SetData(const userData& user);
    // Counts the hearts back from the seconds the last reply gave (now and the reply's time in seconds
    // of the same clock).
    void UpdateSubscription(double now, double lastUpdate);
    void SetHeartItem(const std::string& text);
    void SetCoin(const std::string& text);
    void SetTitle();
    void ShowMessageInfo();

    void OnClickHeartShop();
    void OnClickCoinShop();
    void OnTweetMessage();

    // The bar built from the screen kit.
    static platform::Template Standard();

protected:
    void OnFrame() override;

private:
    void ShowHearts(int hearts);
};

}  // namespace morvane
