/*
 * Runs the home screen from three sides: a per-frame pass, button taps and server replies. Show
 * refreshes the reminders and sends the invitation request, while OnFrame reads GameData again on
 * each pass, so a reply that merely stores its data there is picked up by a later frame. Notices
 * from the table share the latch isShowDispDialog on MenuPopup; popups opened by the buttons do
 * not touch it here. The way into a match is a chain of callbacks from OnGameStart through
 * SelectGameMode and StartGame to SelectItem, with the player's choices gathered in GameData until
 * Main starts the game.
 */
#include "outgame/entry/Home.h"

#include <algorithm>
#include <array>

#include "core/Client.h"
#include "core/ConstDefine.h"
#include "core/GameData.h"
#include "core/Main.h"
#include "core/SchemeManager.h"
#include "core/protocol/getMultiBasicEventInfo.h"
#include "core/protocol/getPresentBoxInfo.h"
#include "core/protocol/getSnsFriendInviteInfo.h"
#include "data/MasterData.h"
#include "outgame/entry/ItemSelect.h"
#include "outgame/entry/ModeSelect.h"
#include "outgame/entry/TitleScene.h"
#include "outgame/entry/Tutorial.h"
#include "outgame/entry/UseHeartItemConfirm.h"
#include "platform/anim/Tween.h"
#include "platform/net/Reachability.h"
#include "platform/runtime/Runtime.h"
#include "ui/audio/AudioManager.h"
#include "ui/content/ImageLoder.h"
#include "ui/popup/DialogHeartNothing.h"
#include "ui/popup/DialogOK.h"
#include "ui/popup/MenuPopup.h"
#include "ui/services/AdsManager.h"
#include "ui/services/LocalNotification.h"
#include "ui/widgets/AdArea.h"
#include "ui/widgets/Common_Card.h"
#include "ui/widgets/Indicator.h"
#include "ui/widgets/btn_adv.h"

namespace morvane {
namespace {

// Started by Show, and again after an advert has been skipped or its reward has been granted.
constexpr const char* kHomeMusic = "BGM_01";

// Counterpart of the Show(kBusyDelay) that follows a successful send in Request and StartGame. The
// result handlers call it before anything else, so the overlay is down by the time a popup or
// error dialog opens.
void HideBusy() {
    if (Indicator* indicator = Indicator::Instance()) indicator->Hide();
}

// A type without an entry counts as 0, so callers can compare or add the results without a check.
// With several entries of one type, the first one found is used.
int BadgeCount(const userIconBudgeList& badges, int type) {
    auto it = std::find_if(badges.begin(), badges.end(),
                           [type](const userIconBudge& b) { return b.budgeType == type; });
    return it == badges.end() ? 0 : it->dispCnt;
}

// An OK dialog that empties its text when confirmed and releases the latch; false when none was made.
bool RaiseMessage(MenuPopup& popup, std::string& message) {
    auto* dialog = popup.AddChild<DialogOK>(popup.dialogOK, false);
    if (!dialog) return false;
    // The message is captured by reference because confirming must empty the caller's own string,
    // which therefore has to outlive the dialog. Until then the text stays pending, and the latch
    // is what keeps DispDialog from raising it a second time.
    dialog->Show("", message, [&message] {
        message.clear();
        if (MenuPopup* manager = MenuPopup::Instance()) manager->isShowDispDialog = false;
    });
    return true;
}

// One start-up notice. A notice whose flag is cleared when raised answers whether a popup opened; a
// notice that answers false has been consumed all the same, so it cannot hold up the ones behind it.
struct Notice {
    // NOT_PENDING lets the scan go on to the next notice, RAISE opens this one, and WAIT ends the
    // scan for this frame so that nothing further down can overtake it.
    enum Test : int { NOT_PENDING, RAISE, WAIT };
    // Plain function pointers, so the lambdas in the table cannot capture anything; all state has
    // to come in through the three arguments.
    Test (*test)(GameData&, userData&, MenuPopup&);
    bool (*raise)(GameData&, userData&, MenuPopup&);
};

// Turns a bool member of GameData into a test function at compile time, since a plain function
// pointer could not carry along which member to read. The test does not clear the flag; the
// matching raise does.
template <bool GameData::*flag>
Notice::Test Flag(GameData& game, userData&, MenuPopup&) {
    return game.*flag ? Notice::RAISE : Notice::NOT_PENDING;
}

// The same for flags kept in userData, which DispDialog has checked for null before any test runs.
template <bool userData::*flag>
Notice::Test UserFlag(GameData&, userData& data, MenuPopup&) {
    return data.*flag ? Notice::RAISE : Notice::NOT_PENDING;
}

// The fixed order of the start-up notices.
const std::array<Notice, 11> kNotices = {{
    {[](GameData& game, userData&, MenuPopup&) {
         return game.graduateMsg.empty() ? Notice::NOT_PENDING : Notice::RAISE;
     },
     [](GameData& game, userData&, MenuPopup& popup) {
         if (RaiseMessage(popup, game.graduateMsg)) return true;
         // Here the pending state is the text itself, so it has to be emptied when no dialog was
         // made, or the same notice would come up again on every frame and block the rest.
         game.graduateMsg.clear();
         return false;
     }},
    {Flag<&GameData::needDispBirthdayLoginBonus>,
     [](GameData& game, userData&, MenuPopup& popup) {
         // Cleared before the opener runs, so the bonus is consumed even when the opener answers
         // null. The flag notices below follow the same pattern.
         game.needDispBirthdayLoginBonus = false;
         return popup.ShowBirthDayLoginBonus(0) != nullptr;
     }},
    {Flag<&GameData::needDispSpecialLoginBonus>,
     [](GameData& game, userData&, MenuPopup& popup) {
         game.needDispSpecialLoginBonus = false;
         return popup.ShowSpeclalLoginBonus(0) != nullptr;
     }},
    {Flag<&GameData::needDispSsLoginBonus>,
     [](GameData& game, userData&, MenuPopup& popup) {
         game.needDispSsLoginBonus = false;
         return popup.ShowSubscriptionLoginBonus() != nullptr;
     }},
    {Flag<&GameData::needDispLoginBonus>,
     [](GameData& game, userData&, MenuPopup& popup) {
         game.needDispLoginBonus = false;
         return popup.ShowLoginBonus() != nullptr;
     }},
    {UserFlag<&userData::needDispNotice>,
     [](GameData&, userData& data, MenuPopup& popup) {
         data.needDispNotice = false;
         return popup.ShowNotice() != nullptr;
     }},
    {UserFlag<&userData::needDispEventNotice>,
     [](GameData&, userData& data, MenuPopup& popup) {
         data.needDispEventNotice = false;
         return popup.ShowEvent() != nullptr;
     }},
    {[](GameData&, userData& data, MenuPopup& popup) {
         if (!data.isDispSyogoDialog) return Notice::NOT_PENDING;
         // The new title waits until no base-layer popup is open, and so do the notices behind it.
         return popup.baseLayerItems.empty() ? Notice::RAISE : Notice::WAIT;
     },
     [](GameData&, userData& data, MenuPopup& popup) {
         data.isDispSyogoDialog = false;
         return popup.ShowGetSyougou() != nullptr;
     }},
    {Flag<&GameData::isDispReview>,
     [](GameData& game, userData&, MenuPopup& popup) {
         game.isDispReview = false;
         // The review prompt reports no popup: it opened when the base layer grew.
         const size_t before = popup.baseLayerItems.size();
         popup.ShowReviwe();
         return popup.baseLayerItems.size() > before;
     }},
    {[](GameData&, userData& data, MenuPopup&) {
         return data.inviteFriendMsg.empty() ? Notice::NOT_PENDING : Notice::RAISE;
     },
     [](GameData&, userData& data, MenuPopup& popup) {
         if (RaiseMessage(popup, data.inviteFriendMsg)) return true;
         data.inviteFriendMsg.clear();
         return false;
     }},
    {[](GameData&, userData& data, MenuPopup&) {
         return data.inviteFriend && !data.inviteFriend->userId.empty() ? Notice::RAISE : Notice::NOT_PENDING;
     },
     [](GameData&, userData& data, MenuPopup& popup) {
         const bool opened = popup.ShowDialogFriendInvitation(*data.inviteFriend) != nullptr;
         // The test looks at the invitation itself and there is no separate flag, so an invitation
         // that opened nothing is dropped to let the scan move on.
         if (!opened) data.inviteFriend.reset();
         return opened;
     }},
}};

}  // namespace

// Entering prepares the content before the object is activated; leaving just stops a member voice
// line that may still be playing. The advert area follows the same state in both cases.
void Home::Show(bool active) {
    AudioManager* audio = AudioManager::Instance();
    if (active) {
        if (ImageLoder* images = ImageLoder::Instance()) images->UnloadChache();
        if (audio) audio->PlayBGM(kHomeMusic);
        // Starts with a free tap latch: if isAction were still set from an animation that never
        // reported completion, OnTapMember would ignore every tap.
        tapAction = TapAction();
        UpdateNotification();
        LoadMemberImage();
        UpdateInviteFriend();
    } else if (audio) {
        audio->StopMemberVoice();
    }
    SetActive(active);
    if (adArea) adArea->Show(active);
}

void Home::ResetBanner() {
    if (adArea) adArea->isSet = false;
}

// Runs on every frame as well as from Show, so a changed card shows up without an explicit call.
// homeCardId remembers the last choice and keeps the repeated calls cheap.
void Home::LoadMemberImage() {
    if (!common_card) return;
    const GameData& game = GameData::Instance();
    if (!game.enableDownloadBundle) {
        // The placeholder is loaded once: the first pass moves homeCardId from -1 or a card id to
        // 0, and later passes find 0 and do nothing.
        if (homeCardId != 0) {
            homeCardId = 0;
            common_card->LoadDefaultImage();
        }
        return;
    }
    const userData* data = game._userData.get();
    if (!data) return;
    // A home card counts only with a positive id. With a home card id of 0 and a favourite card id
    // of 1203 the result is 1203; with neither card present it is 0.
    const int wanted = data->oshiIdolCardHome && data->oshiIdolCardHome->cardId > 0
                           ? data->oshiIdolCardHome->cardId
                           : (data->oshiCard ? data->oshiCard->cardId : 0);
    if (wanted == homeCardId) return;
    // Stored before the lookup, so an id without a master record is looked up once and not on
    // every frame.
    homeCardId = wanted;
    const auto& cards = MasterData::Instance().mstIdolCardList;
    const MstIdolCard* card = cards ? cards->FindByCardId(wanted) : nullptr;
    // An unknown card leaves the current picture alone, and a picture already bound to this card
    // is not bound again.
    if (!card || (common_card->mst() && common_card->mst()->cardId == card->cardId)) return;
    common_card->SetCardData(
        card, platform::Guard(RefAs<Home>(), [](Home& self, const MstIdolCard*) { self.OnTapMember(); }),
        nullptr, nullptr, false);
}

void Home::OnTapMember() {
    // One animation at a time: taps during a running tween are dropped, voice line included.
    if (tapAction.isAction || !common_card) return;
    platform::Random& random = GetRuntime()->GetRandom();
    // The upper bound of Range is exclusive, so the offsets 0 to 5 give the voice ids 178 to 183.
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlayMemberVoice(kTapVoice + random.Range(0, kTapVoices));
    tapAction.isAction = true;
    // Of the values 0 to 99, the ten multiples of 10 choose the shake, so about one tap in ten
    // shakes and the others punch. The type is stored because the completion handler needs to know
    // which pose to restore.
    tapAction.type = random.Range(0, 100) % 10 == 0 ? Tap_ShakePosition : Tap_PunchScale;
    platform::Tween* tween =
        tapAction.type == Tap_PunchScale
            ? platform::Tween::PunchScale(*common_card, {punchScale.x, punchScale.y, 0}, punchScale.time)
                  ->SetDelay(punchScale.delay)
            : platform::Tween::ShakePosition(*common_card, shakePosition.time,
                                             {shakePosition.x, shakePosition.y, 0});
    // Shared by both tweens; without this call the latch would stay set and the card would no
    // longer react to taps.
    tween->OnComplete(platform::Guard(RefAs<Home>(), [](Home& self) { self.OnCompletedTapAction(); }));
}

void Home::OnCompletedTapAction() {
    // The picture's resting pose on this screen.
    if (tapAction.type == Tap_PunchScale && common_card) common_card->SetLocalScale({1.28f, 1.28f, 1});
    // A shake moves the position and a punch changes the scale, so only the property the tween
    // touched is put back.
    if (tapAction.type == Tap_ShakePosition && common_card) common_card->SetLocalPosition({0, -50, 0});
    tapAction.isAction = false;
}

void Home::OnWatchMovie() {
    MenuPopup* popup = MenuPopup::Instance();
    // Checked before the button sound and the advert service, so an offline tap gets the message
    // and nothing else.
    if (!platform::Reachability::IsReachable()) {
        if (popup) popup->ShowDialogOK("", kNoNetworkMsg, nullptr, false);
        return;
    }
    AudioManager::PlayButtonSE();
    AdsManager* ads = AdsManager::Instance();
    if (!ads) return;
    ads->ShowRewardedAd(
        kAdTimeOut, platform::Guard(RefAs<Home>(), [](Home& self, AdsManager::AdsResult result) {
            switch (result) {
                case AdsManager::AdsResult::Finished:
                    self.OnWatchedVideo(kVideoWatched);
                    break;
                case AdsManager::AdsResult::Skipped:
                    // A skipped advert sends no request and so earns nothing; the home music just
                    // comes back half a second later.
                    self.Invoke(platform::Guard(self.RefAs<Home>(),
                                                [](Home&) {
                                                    if (AudioManager* audio = AudioManager::Instance())
                                                        audio->PlayBGM(kHomeMusic);
                                                }),
                                0.5f);
                    break;
                case AdsManager::AdsResult::Failed:
                    // A failed advert still leads to a reward, but through the quick recovery
                    // popup, whose callback reports type 10 where a finished advert reports 20.
                    if (AdsManager* service = AdsManager::Instance())
                        service->ShowRewarded_Quick(
                            quickMsg, platform::Guard(self.RefAs<Home>(),
                                                      [](Home& home) { home.OnWatchedVideo(kVideoQuick); }));
                    break;
                case AdsManager::AdsResult::None:
                    break;
            }
        }));
}

// Reports the reward to the server. The reminders are rescheduled only after success, because
// UpdateNotification works from the values in userData.
void Home::OnWatchedVideo(int type) {
    Client* client = Client::Instance();
    if (!client) return;
    Request([client, type](ClientBase::OnResultDelegate done) { return client->PlayVideo(type, done); },
            platform::Guard(RefAs<Home>(), [](Home& self, const std::shared_ptr<Protocol>&) {
                if (AudioManager* audio = AudioManager::Instance()) audio->PlayBGM(kHomeMusic);
                self.UpdateNotification();
            }));
}

void Home::UpdateNotification() {
    LocalNotification* notifications = LocalNotification::Instance();
    if (!notifications) return;
    // Clears first, so repeated calls replace the reminders and do not pile them up. This happens
    // before the data checks: without master records or user data, no reminder remains scheduled.
    notifications->AllClearNotification();
    const auto& records = MasterData::Instance().mstPushNotificationList;
    const GameData& game = GameData::Instance();
    const userData* data = game._userData.get();
    if (!records || !data) return;
    // The reminders by notification id, each with the remaining seconds the last reply carried.
    const std::pair<int, int> reminders[] = {{1, data->remainSecR},
                                             {2, game.needDispButton ? data->remainSecW : 0},
                                             {3, data->remainSecB1},
                                             {4, data->remainSecB2}};
    for (auto [id, seconds] : reminders) {
        const MstPushNotification* record = records->FindById(id);
        // A remaining time of 0 means there is nothing to wait for. Id 2 is also skipped this way
        // while the advert button is hidden, since its seconds are then set to 0 above.
        if (seconds > 0 && record)
            notifications->AddScheduledNotification(record->title, record->body, 1, seconds, id);
    }
}

// Polls GameData instead of waiting for change events, so each step has to be cheap when nothing
// has changed.
void Home::OnFrame() {
    UpdateBadges();
    UpdateEventButtons();
    DispDialog();
    LoadMemberImage();
}

void Home::UpdateBadges() {
    const userInfo* info = GameData::Instance()._userInfo.get();
    // Without a badge list the icons keep their last state; they are not switched off.
    if (!info || !info->userIconBudgeList) return;
    const userIconBudgeList& badges = *info->userIconBudgeList;
    if (imgNewPresentIcon) imgNewPresentIcon->SetActive(BadgeCount(badges, userIconBudge::badge_present) > 0);
    if (imgNewMissionIcon) imgNewMissionIcon->SetActive(BadgeCount(badges, userIconBudge::badge_mission) > 0);
    // One icon stands for three counts: with 0 friend, 2 pending and 1 friend present entries the
    // sum is 3 and the icon shows.
    const int friends = BadgeCount(badges, userIconBudge::badge_friend) +
                        BadgeCount(badges, userIconBudge::badge_pending) +
                        BadgeCount(badges, userIconBudge::badge_friend_present);
    if (imgNewFriendIcon) imgNewFriendIcon->SetActive(friends > 0);
}

void Home::UpdateEventButtons() {
    const userData* data = GameData::Instance()._userData.get();
    if (!data) return;
    // Holds pointers to the event members so that one loop can serve them all; an event whose
    // button is not set in the scene is skipped.
    const std::pair<HomeEvent*, bool> events[] = {{&eventGrandPrix, data->needDispGp},
                                                  {&eventHighAndLow, data->needDispHighLow},
                                                  {&eventBingo, data->needDispBingo},
                                                  {&eventRoulette, data->needDispRoulette},
                                                  {&eventJigsaw, data->needDispJigsawPuzzle}};
    for (const auto& [event, shown] : events) {
        if (event->btn) event->btn->SetActive(shown);
    }
}

void Home::DispDialog() {
    MenuPopup* popup = MenuPopup::Instance();
    GameData& game = GameData::Instance();
    userData* data = game._userData.get();
    // A set latch means a notice is still open, so nothing further is raised until it is released.
    if (!popup || !data || popup->isShowDispDialog) return;
    // Scans from the top on every call, so an earlier notice that becomes pending later still goes
    // first. With both the login bonus and the news notice pending, the bonus opens now and the
    // news follows in a later frame, once the latch is free. The array size must match its
    // entries, as a spare element would hold null function pointers.
    for (const Notice& notice : kNotices) {
        const Notice::Test test = notice.test(game, *data, *popup);
        if (test == Notice::NOT_PENDING) continue;
        if (test == Notice::WAIT) return;
        // Set before the opener runs, so whatever the opener does to the latch comes after this
        // line and is not overwritten by it.
        popup->isShowDispDialog = true;
        // An opener that answers null opens nothing: the latch is released at once.
        if (!notice.raise(game, *data, *popup)) popup->isShowDispDialog = false;
        return;
    }
}

// Picks one of four states: hidden, disabled at full hearts, counting down, or ready. Mode and
// time are compared before they are set, so the button is touched only on a real change.
void Home::UpdateAds(double now, double lastDate) {
    if (!btn_adv) return;
    const GameData& game = GameData::Instance();
    const userData* data = game._userData.get();
    if (!game.needDispButton || !data) {
        btn_adv->SetActive(false);
        return;
    }
    btn_adv->SetActive(true);
    // Fractions are cut off, so the countdown moves in whole seconds. lastDate has to be the
    // moment to which remainSecW refers.
    const int elapsed = static_cast<int>(now - lastDate);
    // Full hearts win over the countdown: with 5 hearts the button is disabled even if the waiting
    // time has run out.
    if (data->heart >= kFullHearts) {
        if (btn_adv->mode != morvane::btn_adv::DISABLE) btn_adv->SetMode(morvane::btn_adv::DISABLE);
        return;
    }
    // With remainSecW at 90 and 30.7 seconds gone, elapsed is 30 and wait is 60. After 95 seconds
    // the difference is -5, which is raised to 0 and enables the button.
    const int wait = std::max(data->remainSecW - elapsed, 0);
    if (wait >= 1) {
        if (btn_adv->mode != morvane::btn_adv::WAIT) btn_adv->SetMode(morvane::btn_adv::WAIT);
        if (btn_adv->waitSecond != wait) btn_adv->SetWaitTime(wait);
    } else if (btn_adv->mode != morvane::btn_adv::ENABLE) {
        btn_adv->SetMode(morvane::btn_adv::ENABLE);
    }
}

// Asks the server about an invitation when the scheme data holds both ids. The reply opens nothing
// itself: it fills the two fields that the last two notices in the table test.
void Home::UpdateInviteFriend() {
    SchemeManager* scheme = SchemeManager::Instance();
    if (!scheme) return;
    std::string userId, transactionId;
    scheme->GetSchemeData(userId, transactionId);
    if (userId.empty() || transactionId.empty()) return;
    Client* client = Client::Instance();
    if (!client) return;
    // The first lambda may capture the local strings by reference because Request calls it before
    // returning. The second runs when the reply arrives, so it captures nothing and looks the user
    // data up again.
    Request(
        [&](ClientBase::OnResultDelegate done) {
            return client->GetSnsFriendInviteInfo(userId, transactionId, done);
        },
        [](const std::shared_ptr<Protocol>& protocol) {
            const auto& reply = static_cast<const protocol::getSnsFriendInviteInfo&>(*protocol);
            if (userData* data = GameData::Instance()._userData.get()) {
                data->inviteFriend = reply.inviteFriend;
                data->inviteFriendMsg = reply.inviteFriendMsg;
            }
        });
}

// send receives the completion callback and answers whether the request went out. onSuccess runs
// only for SUCCESS and can then cast the protocol to the reply type of the call it made.
void Home::Request(const std::function<bool(ClientBase::OnResultDelegate)>& send,
                   std::function<void(const std::shared_ptr<Protocol>&)> onSuccess) {
    // The callback is moved into the closure because the reply can come after Request has returned
    // and its parameters are gone.
    auto done = [onSuccess = std::move(onSuccess)](ClientBase::RESULTTYPE result,
                                                   const std::shared_ptr<Protocol>& protocol) {
        HideBusy();
        if (result == ClientBase::SUCCESS) {
            onSuccess(protocol);
        } else if (MenuPopup* popup = MenuPopup::Instance()) {
            popup->ShowAPIErrorDialog(result, *protocol, nullptr);
        }
    };
    // When send answers false no overlay is shown, since no reply would come to hide it.
    if (!send(platform::Guard(RefAs<Home>(), [done](Home&, ClientBase::RESULTTYPE r,
                                                    const std::shared_ptr<Protocol>& p) { done(r, p); })))
        return;
    if (Indicator* indicator = Indicator::Instance()) indicator->Show(kBusyDelay);
}

void Home::OnMenu() {
    AudioManager::PlayButtonSE();
    if (MenuPopup* popup = MenuPopup::Instance()) popup->ShowMenu();
}

void Home::OnNotice() {
    AudioManager::PlayButtonSE();
    if (MenuPopup* popup = MenuPopup::Instance()) popup->ShowNotice();
}

void Home::OnEvent() {
    AudioManager::PlayButtonSE();
    if (MenuPopup* popup = MenuPopup::Instance()) popup->ShowEvent();
}

void Home::OnProfile() {
    AudioManager::PlayButtonSE();
    if (MenuPopup* popup = MenuPopup::Instance()) popup->ShowProfile();
}

void Home::OnRanking() {
    AudioManager::PlayButtonSE();
    if (MenuPopup* popup = MenuPopup::Instance()) popup->ShowRanking();
}

void Home::OnMission() {
    AudioManager::PlayButtonSE();
    if (MenuPopup* popup = MenuPopup::Instance()) popup->ShowMission();
}

void Home::OnFriend() {
    AudioManager::PlayButtonSE();
    if (MenuPopup* popup = MenuPopup::Instance()) popup->ShowFriendMenu();
}

void Home::OnPresentBox() {
    AudioManager::PlayButtonSE();
    Client* client = Client::Instance();
    if (!client) return;
    // Opens the popup from the reply and not from the tap, so the lists it is given are the ones
    // just fetched.
    Request([client](ClientBase::OnResultDelegate done) { return client->GetPresentBoxInfo(0, done); },
            [](const std::shared_ptr<Protocol>& protocol) {
                const auto& reply = static_cast<const protocol::getPresentBoxInfo&>(*protocol);
                if (MenuPopup* popup = MenuPopup::Instance())
                    popup->ShowPresentBox(reply.userPresentBoxList, reply.userFriendPresentBoxList, true);
            });
}

void Home::OnGrandPrix() {
    OpenBasicEvent(ConstDefine::BASIC_EVTTYPE_GRANDPRIX);
}
void Home::OnHighAndLow() {
    OpenBasicEvent(ConstDefine::BASIC_EVTTYPE_HIGHANDLOW);
}
void Home::OnBingo() {
    OpenBasicEvent(ConstDefine::BASIC_EVTTYPE_BINGO);
}
void Home::OnRoulette() {
    OpenBasicEvent(ConstDefine::BASIC_EVTTYPE_ROULETTE);
}
void Home::OnJigsaw() {
    OpenBasicEvent(ConstDefine::BASIC_EVTTYPE_PUZZLE);
}

// The five event buttons share this path and differ only in the type, which is both sent to the
// server and used to choose the popup for the reply.
void Home::OpenBasicEvent(int eventType) {
    AudioManager::PlayButtonSE();
    Client* client = Client::Instance();
    if (!client) return;
    Request(
        [client, eventType](ClientBase::OnResultDelegate done) {
            return client->GetMultiBasicEventInfo(eventType, done);
        },
        [eventType](const std::shared_ptr<Protocol>& protocol) {
            const auto& reply = static_cast<const protocol::getMultiBasicEventInfo&>(*protocol);
            MenuPopup* popup = MenuPopup::Instance();
            if (!popup) return;
            // Each type reads its own part of the reply; if that part is absent, no popup opens.
            switch (eventType) {
                case ConstDefine::BASIC_EVTTYPE_GRANDPRIX:
                    if (reply.gpInfo) popup->ShowGrandPrix(reply.gpInfo);
                    break;
                case ConstDefine::BASIC_EVTTYPE_HIGHANDLOW:
                    if (reply.highLowInfo) popup->ShowHighAndLow(reply.highLowInfo);
                    break;
                case ConstDefine::BASIC_EVTTYPE_BINGO:
                    if (reply.bingoInfo) popup->ShowBingo(reply.bingoInfo);
                    break;
                case ConstDefine::BASIC_EVTTYPE_ROULETTE:
                    if (reply.rouletteInfo) popup->ShowRoulette(reply.rouletteInfo);
                    break;
                // Reached by the puzzle type, the only other one the buttons pass in.
                default:
                    if (reply.jigsawPuzzleInfo) popup->ShowJigsaw(reply.jigsawPuzzleInfo);
                    break;
            }
        });
}

void Home::OnGameStart(int gameType) {
    AudioManager::PlayButtonSE();
    GameData& game = GameData::Instance();
    // Clears the choices of the previous entry before any popup opens, since the bet popup fills
    // them in only when the player confirms and the chain can be left at any step before that.
    game.coinUpTicketId = 0;
    game.cardExpUpTicketId = 0;
    game.useHeartCnt = 0;
    game.enableGBT = false;
    game.isMultiPlay = false;
    // No bonus of an earlier entry travels with this one.
    game.totalPctg = 0;
    // A reference, so that clearing it below changes the flag of the chosen game in GameData. Any
    // type other than mahjong uses the Babanuki flag.
    bool& firstPlay =
        gameType == ConstDefine::GAMETYPE_MAHJONG ? game.IsTutorialMahjong : game.IsTutorialBabanuki;
    MenuPopup* popup = MenuPopup::Instance();
    // If the tutorial cannot be created, the flag stays set and the player goes straight on to
    // mode select, so the tutorial gets another chance next time.
    if (firstPlay && popup && tutorial.Valid()) {
        if (auto* rules = popup->AddChild<Tutorial>(tutorial, false)) {
            // Saved before the tutorial shows, so it never shows twice, also after a restart.
            firstPlay = false;
            game.Save();
            // The tutorial carries the chain on through its callback, hence the return below:
            // falling through would open mode select behind it.
            rules->Show(gameType, true, platform::Guard(RefAs<Home>(), [gameType](Home& self) {
                            self.SelectGameMode(gameType);
                        }));
            return;
        }
    }
    SelectGameMode(gameType);
}

void Home::SelectGameMode(int gameType) {
    MenuPopup* popup = MenuPopup::Instance();
    if (!popup) return;
    auto* mode = popup->AddChild<ModeSelect>(
        gameType == ConstDefine::GAMETYPE_MAHJONG ? modeSelectMahjong : modeSelectBabanuki, false);
    if (!mode) return;
    mode->Show(platform::Guard(
        RefAs<Home>(), [gameType](Home& self, ModeSelect::RET ret, int cap, int matchingType) {
            GameData& game = GameData::Instance();
            // Single play costs 1 heart and needs no server information, so it goes straight to
            // the heart check. Any answer other than single or multi ends the chain here.
            if (ret == ModeSelect::PLAY_SINGLE) {
                game.isMultiPlay = false;
                self.StartGame(1, cap, gameType);
            } else if (ret == ModeSelect::PLAY_MULTI) {
                // Set before the server is asked, because SelectItem reads it later to choose the
                // bet popup and the way the match is started.
                game.isMultiPlay = true;
                // On a failure Main has shown the error; on a running match its rejoin starts instead.
                Main::GetMultiSeverInfo(
                    gameType, matchingType,
                    platform::Guard(self.RefAs<Home>(),
                                    [gameType, cap, matchingType](Home& home, bool succeeded, const auto&) {
                                        // Matching type 2 bets 3 hearts; any other type is read as type 1.
                                        if (succeeded)
                                            home.StartGame(matchingType == 2 ? 3 : 1, cap, gameType);
                                    }));
            }
        }));
}

// Decides whether the player can pay. With 2 hearts and a cost of 1 the bet popup opens at once;
// with 0 hearts and no heart item the no-hearts dialog ends the chain; with 0 hearts, one item and
// a cost of 1 the player is first asked to use the item.
void Home::StartGame(int useHeart, int heartBetCnt, int gameType) {
    const userData* data = GameData::Instance()._userData.get();
    MenuPopup* popup = MenuPopup::Instance();
    if (!data || !popup) return;
    if (data->heart >= useHeart) {
        SelectItem(useHeart, heartBetCnt, gameType);
        return;
    }
    if (data->heartItemCnt < 1) {
        popup->AddChild<DialogHeartNothing>(popup->dialogHeartNothing, false);
        return;
    }
    // With 2 hearts, one item and a cost of 3 the confirmation is skipped.
    if (useHeart != 1) {
        // The bet popup breaks heart items open itself.
        SelectItem(useHeart, heartBetCnt, gameType);
        return;
    }
    auto* confirm = popup->AddChild<UseHeartItemConfirm>(useHeartItemConfirm, false);
    if (!confirm) return;
    confirm->ShowConfirm(
        UseHeartItemConfirm::HEART_CONFIRM,
        platform::Guard(RefAs<Home>(), [useHeart, heartBetCnt, gameType](Home& self, bool use) {
            Client* client = Client::Instance();
            // Declining ends the chain; no item is used and no popup follows.
            if (!use || !client) return;
            // Handled here and not through Request, because a failure has to lead back to the
            // title screen once the error dialog is answered, whereas Request passes no callback
            // to that dialog.
            auto done = platform::Guard(self.RefAs<Home>(), [useHeart, heartBetCnt, gameType](
                                                                Home& home, ClientBase::RESULTTYPE result,
                                                                const std::shared_ptr<Protocol>& protocol) {
                HideBusy();
                if (result == ClientBase::SUCCESS) {
                    // Goes on directly without repeating the heart check, as the item has just
                    // been used successfully.
                    home.SelectItem(useHeart, heartBetCnt, gameType);
                } else if (MenuPopup* manager = MenuPopup::Instance()) {
                    manager->ShowAPIErrorDialog(result, *protocol, [](int) {
                        if (TitleScene* scene = TitleScene::Instance()) scene->ShowTitle(false);
                    });
                }
            });
            if (client->UseHeartItem(done)) {
                if (Indicator* indicator = Indicator::Instance()) indicator->Show(kBusyDelay);
            }
        }));
}

void Home::SelectItem(int useHeart, int heartBetCnt, int gameType) {
    MenuPopup* popup = MenuPopup::Instance();
    if (!popup) return;
    GameData& game = GameData::Instance();
    const bool mahjong = gameType == ConstDefine::GAMETYPE_MAHJONG;
    ItemSelectBase* bet = nullptr;
    // The GBT popup is offered only in multiplayer and while GbtSeconds is above 0. If it cannot
    // be created, bet stays null and the regular popup takes its place.
    if (game.isMultiPlay && game._userData && ModeSelect::GbtSeconds(*game._userData) > 0)
        bet = popup->AddChild<ItemSelectBase>(mahjong ? itemSelectGBTMahjong : itemSelectGBTBabanuki, false);
    if (!bet) bet = popup->AddChild<ItemSelectBase>(mahjong ? itemSelectMahjong : itemSelectBabanuki, false);
    if (!bet) return;
    // A Ref and not the raw pointer, because the cancel callback below can run after the popup has
    // gone.
    const platform::Ref<ItemSelectBase> betRef = bet->RefAs<ItemSelectBase>();
    bet->Show(useHeart, heartBetCnt, [gameType, betRef](bool play, int coin, int exp, int hearts, bool gbt) {
        if (!play) return;
        GameData& entry = GameData::Instance();
        // The choices are stored before Main is called, so they are already in GameData when the
        // match starts. Closing the popup without playing leaves the cleared values from
        // OnGameStart.
        entry.coinUpTicketId = coin;
        entry.cardExpUpTicketId = exp;
        entry.useHeartCnt = hearts;
        entry.enableGBT = gbt;
        const bool isMahjong = gameType == ConstDefine::GAMETYPE_MAHJONG;
        // Single play starts at once and has no cancel step.
        if (!entry.isMultiPlay) {
            isMahjong ? Main::StartSingleMahjong() : Main::StartSingleBabanuki();
            return;
        }
        // Cancelling returns to the bet popup, if it still exists, and shows its particles again.
        auto onCancel = [betRef] {
            if (ItemSelectBase* popupAgain = betRef.Get()) popupAgain->ShowParticle();
        };
        isMahjong ? Main::StartMultiMahjong(gameType, onCancel)
                  : Main::StartMultiBabanuki(gameType, onCancel);
    });
}

}  // namespace morvane
