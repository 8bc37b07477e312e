/*
 * Keeps the header bar in step with the user data and the current screen. Show() sets up the
 * buttons and title for the screen, SetData() writes the counters, and UpdateSubscription()
 * derives the hearts from the remaining recovery time and stores them back in the user data, where
 * the heart button's handler reads them. OnFrame() follows changes of the favourite member and, on
 * the home screen, of the idol message. User data and the screen switcher may be absent, so they
 * are looked up afresh and checked on use.
 */
#include "ui/widgets/Common_header.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/Client.h"
#include "core/GameData.h"
#include "data/MasterData.h"
#include "ui/audio/AudioManager.h"
#include "ui/popup/MenuPopup.h"
#include "ui/widgets/Indicator.h"
#include "ui/widgets/OutgameScreens.h"

namespace morvane {
namespace {

// Must match the length of imgHeart, which ShowHearts() indexes up to this count.
constexpr int kHeartIcons = 5;
// One heart comes back every 1800 s; the last at 0.
constexpr int kSecondsPerHeart = 1800;

userData* User() {
    return GameData::Instance()._userData.get();
}

// Without a screen switcher this answers TITLE, so callers need no null check.
int Screen() {
    const OutgameScreens* screens = OutgameScreens::Current();
    return screens ? screens->CurrentScreen() : OutgameScreens::TITLE;
}

void SetText(platform::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

}  // namespace

// The screen is read from OutgameScreens, not from the second argument, so the switcher must
// already report the new screen when this is called.
void Common_header::Show(bool active, bool) {
    if (active) {
        if (btnTweet) btnTweet->SetActive(false);
        // Forgetting the last message id makes ShowMessageInfo() present the current message again
        // after the header is shown anew.
        messageId = 0;
        if (messageInfo) messageInfo->SetActive(false);
        const userData* user = User();
        if (Screen() == OutgameScreens::SHOP) {
            // The coin button leads to the shop, which is already open here. The heart button
            // stays usable only with a heart item in hand, since without one its popup could
            // merely offer the shop.
            if (btnCoin) btnCoin->SetInteractable(false);
            if (btnHeart) btnHeart->SetInteractable(user && user->heartItemCnt > 0);
        } else {
            if (Screen() == OutgameScreens::HOME && btnTweet)
                btnTweet->SetActive(user && user->IsIdolAccount());
            if (btnCoin) btnCoin->SetInteractable(true);
            if (btnHeart) btnHeart->SetInteractable(true);
        }
        SetTitle();
    }
    SetActive(active);
}

void Common_header::SetTitle() {
    if (!imgTitle) return;
    const int screen = Screen();
    int entry = -1;
    switch (screen) {
        case OutgameScreens::HOME:
            entry = 0;
            break;
        case OutgameScreens::COLLECTION:
            entry = 1;
            break;
        case OutgameScreens::GACHA:
            entry = 2;
            break;
        case OutgameScreens::SHOP:
            entry = 3;
            break;
        case OutgameScreens::EXCHANGE:
            entry = 4;
            break;
        default:
            return;  // any other screen keeps its picture
    }
    imgTitle->SetSprite(spTitles[static_cast<size_t>(entry)]);
    // Without a title picture nothing is drawn (an image without a sprite would be a plain box).
    imgTitle->enabled = imgTitle->GetSprite() != nullptr;
}

// Counts above five light all five icons, and zero or less lights none.
void Common_header::ShowHearts(int hearts) {
    for (int i = 0; i < kHeartIcons; ++i) {
        if (imgHeart[static_cast<size_t>(i)]) imgHeart[static_cast<size_t>(i)]->SetActive(i < hearts);
    }
}

void Common_header::SetData(const userData& user) {
    SetText(txtRank, std::to_string(user.playerRank));
    ShowHearts(user.heart);
    // With 7 hearts the five icons are lit and the text reads "+ 2"; with 3 it reads "+ 0".
    SetText(txtHeart, "+ " + std::to_string(user.heart > kHeartIcons ? user.heart - kHeartIcons : 0));
    SetHeartItem(std::to_string(user.heartItemCnt));
    SetCoin(std::to_string(user.coin));
}

void Common_header::SetHeartItem(const std::string& text) {
    SetText(txtHeartItem, text);
}

void Common_header::SetCoin(const std::string& text) {
    SetText(txtCoin, text);
}

void Common_header::UpdateSubscription(double now, double lastUpdate) {
    userData* user = User();
    if (!user) return;
    // Whole seconds only: 9.9 s since the reply count as 9.
    const auto elapsed = static_cast<int64_t>(std::trunc(now - lastUpdate));
    const int64_t s = static_cast<int64_t>(user->remainSecRSS2) - elapsed;
    int hearts = user->heart;
    if (s <= 0) {
        // The server's countdown has run out since its reply: full, once, without asking it.
        if (user->isAutoHeratRecover) {
            // Clearing the flag makes the refill happen once; otherwise later calls would restore
            // hearts spent in the meantime. With the flag already clear, the stored count is kept,
            // even above five.
            user->isAutoHeratRecover = false;
            hearts = kHeartIcons;
        }
    } else {
        char time[32], sec[8];
        // The text ends in a colon because the seconds have their own widget: 3700 s gives "1:01:"
        // and "40".
        std::snprintf(time, sizeof time, "%lld:%02lld:", static_cast<long long>(s / 3600),
                      static_cast<long long>((s % 3600) / 60));
        std::snprintf(sec, sizeof sec, "%02lld", static_cast<long long>(s % 60));
        SetText(subscription.txtTime, time);
        SetText(subscription.txtTimeSec, sec);
        // Rounds up, as a heart still recovering is not yet usable: 3700 s gives 5499 / 1800 = 3
        // missing, so 2 hearts. Even 1 s left means one missing.
        const auto missing = static_cast<int>((s + kSecondsPerHeart - 1) / kSecondsPerHeart);
        // A countdown longer than five hearts' worth would give negative hearts.
        hearts = std::clamp(kHeartIcons - missing, 0, kHeartIcons);
    }
    user->heart = hearts;
    ShowHearts(hearts);
    if (subscription.goSubscription) subscription.goSubscription->SetActive(s > 0);
}

void Common_header::ShowMessageInfo() {
    const userData* user = User();
    if (!user) return;
    if (user->idolMessage && user->idolMessage->messageId > 0) {
        // Runs every frame on the home screen, so a message already presented is left alone and
        // handed to the switcher only when its id changes.
        if (user->idolMessage->messageId == messageId) return;
        messageId = user->idolMessage->messageId;
        if (btnTweet) btnTweet->SetActive(false);
        if (messageInfo) {
            messageInfo->SetActive(true);
            if (OutgameScreens* screens = OutgameScreens::Current()) screens->ShowMessageInfo(*messageInfo);
        }
        return;
    }
    if (messageInfo) messageInfo->SetActive(false);
    if (btnTweet) btnTweet->SetActive(user->IsIdolAccount());
}

void Common_header::OnFrame() {
    const userData* user = User();
    if (user && user->memberId != memberId) {
        const auto& members = MasterData::Instance().mstIdolMemberList;
        if (const MstIdolMember* member = members ? members->FindById(user->memberId) : nullptr) {
            SetText(txtOshiMemberName, member->memberName);
            // Remembered only once the name was found, so the lookup is repeated each frame until
            // the master data has this member.
            memberId = user->memberId;
        }
    }
    if (Screen() == OutgameScreens::HOME) ShowMessageInfo();
}

// Three cases: five or more hearts gives a notice, no heart item offers the shop, and otherwise a
// confirmation may spend an item.
void Common_header::OnClickHeartShop() {
    AudioManager::PlayButtonSE();
    OutgameScreens* screens = OutgameScreens::Current();
    const userData* user = User();
    if (!screens || !user) return;
    if (user->heart > 4) {
        screens->ShowHeartRecovery(OutgameScreens::HEART_FULL, nullptr);
    } else if (user->heartItemCnt <= 0) {
        screens->ShowHeartRecovery(OutgameScreens::NO_HEART, [](bool yes) {
            if (OutgameScreens* s = OutgameScreens::Current(); yes && s) s->ShowShop();
        });
    } else {
        // The popup and the request may outlast this header, so the callbacks hold a Ref and ask
        // it for the header when the reply arrives.
        const platform::Ref<Common_header> self = RefAs<Common_header>();
        screens->ShowHeartRecovery(OutgameScreens::HEART_CONFIRM, [self](bool yes) {
            Client* client = Client::Instance();
            if (!yes || !client) return;
            const bool queued = client->UseHeartItem(
                [self](ClientBase::RESULTTYPE result, const std::shared_ptr<Protocol>& protocol) {
                    if (Indicator* overlay = Indicator::Instance()) overlay->Hide();
                    MenuPopup* popups = MenuPopup::Instance();
                    if (!popups) return;
                    if (result != ClientBase::SUCCESS) {
                        if (protocol) popups->ShowAPIErrorDialog(result, *protocol, nullptr);
                    } else if (const Common_header* header = self.Get()) {
                        popups->ShowDialogOK("", header->heart_recover_msg, nullptr, false);
                    }
                });
            // The overlay is shown only for a queued request, because the reply callback is what
            // hides it.
            if (queued) {
                if (Indicator* overlay = Indicator::Instance()) overlay->Show(1.0f);
            }
        });
    }
}

void Common_header::OnClickCoinShop() {
    AudioManager::PlayButtonSE();
    if (OutgameScreens* screens = OutgameScreens::Current()) screens->ShowShop();
}

void Common_header::OnTweetMessage() {
    const userData* user = User();
    if (!user || !user->IsIdolAccount()) return;
    AudioManager::PlayButtonSE();
    if (OutgameScreens* screens = OutgameScreens::Current()) screens->ShowMessage();
}

}  // namespace morvane
