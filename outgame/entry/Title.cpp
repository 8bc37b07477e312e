/*
 * Drives the title screen and the chain of requests from a touch to the home screen. Login is the
 * hub: it checks what is still missing, such as device key, user or consents, starts that step and
 * is called again when the step is done. After a successful login come master data, a pending
 * event reward, the content download, and for a new player the choice of member, the prologue and
 * the first gacha. Requests answer through handlers wrapped by Reply, and failures go to
 * ReportError, which brings the buttons back. GameData holds the state shared between these steps.
 */
#include "outgame/entry/Title.h"

#include <algorithm>
#include <cstdio>

#include "core/Client.h"
#include "core/GameData.h"
#include "core/Main.h"
#include "core/Utility.h"
#include "core/protocol/login.h"
#include "data/MasterData.h"
#include "outgame/entry/OshimenSelect.h"
#include "outgame/entry/PlayerNameInput.h"
#include "outgame/entry/Prologue.h"
#include "outgame/entry/TitleScene.h"
#include "platform/runtime/Runtime.h"
#include "platform/text/Format.h"
#include "platform/ui/Text.h"
#include "ui/audio/AudioManager.h"
#include "ui/content/DownLoadBundleManager.h"
#include "ui/content/LocalContent.h"
#include "ui/popup/DialogMaintenance.h"
#include "ui/popup/MenuPopup.h"
#include "ui/widgets/Indicator.h"
#include "ui/widgets/SceneChanger.h"

namespace morvane {
namespace {

// Delay passed to the busy indicator for most requests; the login and the cache clearing pass 0.
constexpr float kBusyDelay = 1.0f;
// The free gacha of a new player.
constexpr int32_t kTutorialGachaId = 2;
// This and the codes below are compared with resultCode inside the reply, not with the RESULTTYPE
// of the call.
constexpr int32_t kMaintenance = 5;
constexpr int32_t kSuspended[] = {503, 504};

void ShowBusy(float delay) {
    if (Indicator* indicator = Indicator::Instance()) indicator->Show(delay);
}

void HideBusy() {
    if (Indicator* indicator = Indicator::Instance()) indicator->Hide();
}

bool IsRedirect(ClientBase::RESULTTYPE result) {
    return result == ClientBase::REDIRECT;
}

}  // namespace

// Turns a member function into a result callback. The title is held through RefAs and handed in as
// self, so handlers need no captured this.
ClientBase::OnResultDelegate Title::Reply(void (Title::*handler)(ClientBase::RESULTTYPE,
                                                                 const std::shared_ptr<Protocol>&)) {
    return platform::Guard(RefAs<Title>(), [handler](Title& self, ClientBase::RESULTTYPE result,
                                                     const std::shared_ptr<Protocol>& protocol) {
        (self.*handler)(result, protocol);
    });
}

// Removes downloaded content and master data only. The account data in GameData stays, so wiping
// an account needs GameData::Clear as well.
void Title::ClearContent() {
    DownLoadBundleManager::ClearCache();
    MasterData::Instance().Delete();
    Utility::DeleteDirectory(Utility::LocalPath() + "/AssetBundle");
}

void Title::Show(bool active, bool autoLogin) {
    if (!active) {
        SetActive(false);
        return;
    }
    GameData& game = GameData::Instance();
    if (game.accountTransfer) {
        // Reset first, so the content of the former account is dropped once and not at each later
        // show.
        game.accountTransfer = false;
        ClearContent();
    }
    // The login ends whenever the title is shown.
    game.token.clear();
    isDuringLoggoin = false;
    if (panel_loadtime) panel_loadtime->SetActive(false);
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayBGM(bgm);
    PlayTitleCall();
    if (autoLogin) {
        ShowButtons(false);
        // Login may already send a request or open a popup here, before the labels below are
        // filled in.
        Login();
    } else {
        ShowButtons(true);
    }
    // The id "-" stands for no user, which hides the id and the account clearing button.
    hasUserId = game.encryptUserId != "-";
    if (goUserId) goUserId->SetActive(hasUserId);
    if (btnAccountClear) btnAccountClear->SetActive(hasUserId);
    if (text_app_ver) {
        const Client* client = Client::Instance();
        text_app_ver->SetText(platform::Format(appFormat, client ? client->version : std::string()));
    }
    if (text_userid) text_userid->SetText("UserId : " + game.encryptUserId);
    SetActive(true);
}

void Title::PlayTitleCall() {
    const userData* data = GameData::Instance()._userData.get();
    int memberId = 0;
    // The member of the home card goes first, then the user's own member. Without user data the id
    // stays 0.
    if (data) {
        memberId = data->oshiIdolCardHome && data->oshiIdolCardHome->memberId > 0
                       ? data->oshiIdolCardHome->memberId
                       : data->memberId;
    }
    const bool known =
        std::find(defaultTitleCall.begin(), defaultTitleCall.end(), memberId) != defaultTitleCall.end();
    // A member that is missing from the list is replaced by a random one. The draw starts at index
    // 1, so entry 0 is never drawn. With a single entry there is no draw and the id stays as it
    // was.
    if ((memberId < 1 || !known) && defaultTitleCall.size() > 1) {
        const int index = GetRuntime()->GetRandom().Range(1, static_cast<int>(defaultTitleCall.size()));
        memberId = defaultTitleCall[static_cast<size_t>(index)];
    }
    // Recorded before the checks below, so it is set even when no voice can be played.
    titleCallMemberId = memberId;
    AudioManager* audio = AudioManager::Instance();
    if (!audio || memberId < 1) return;
    char path[48];
    // Member 7 gives "title_voice/zep_007_00003". Even a ten-digit id takes only 33 bytes with the
    // terminator, which fits the buffer.
    std::snprintf(path, sizeof path, "title_voice/zep_%03d_00003", memberId);
    if (auto clip = LocalContent::LoadClip(path)) audio->PlayVoice(clip, false, 1, 0);
}

void Title::OnFrame() {
    const bool has = GameData::Instance().encryptUserId != "-";
    // The node is touched only when the state has changed, not on every frame.
    if (has == hasUserId) return;
    hasUserId = has;
    if (goUserId) goUserId->SetActive(hasUserId);
}

void Title::ShowButtons(bool show) {
    if (title_btn_group) title_btn_group->SetActive(show);
}

void Title::OnTouchTitle() {
    // Keeps a second touch from starting another login while one is under way.
    if (!Main::canLogin || isDuringLoggoin) return;
    AudioManager::PlayButtonSE();
    Login();
}

// The common way back after a refusal or an error: without clearing the flag, OnTouchTitle would
// ignore further touches.
void Title::RefreshLogin() {
    isDuringLoggoin = false;
    ShowButtons(true);
}

void Title::OnAccountTrans() {
    if (isDuringLoggoin) return;
    MenuPopup* popup = MenuPopup::Instance();
    if (!popup) return;
    AudioManager::PlayButtonSE();
    ShowButtons(false);
    popup->ShowAccountTransferEntrance(platform::Guard(RefAs<Title>(), [](Title& self, bool transferred) {
        // A completed transfer shows the title anew itself.
        if (!transferred) self.ShowButtons(true);
    }));
}

// Runs again after each finished step, so the order of the checks is the order of the steps. With
// both consent flags set, it opens the terms, returns here on a yes, opens the privacy policy,
// returns again and only then sends the login.
void Title::Login() {
    ShowButtons(false);
    isDuringLoggoin = true;
    Client* client = Client::Instance();
    GameData& game = GameData::Instance();
    if (game.deviceKey.empty()) {
        SendCreateDeviceKey();
        return;
    }
    // No user yet: true leads from the terms through the privacy policy to the name input, instead
    // of straight back here.
    if (game.userId == 0) {
        OpenTerms(true);
        return;
    }
    if (game.needDispKiyaku) {
        OpenTerms(false);
        return;
    }
    if (game.needDispPrivacyPolicy) {
        OpenPrivacyPolicy(false);
        return;
    }
    // Filled in by the client when the request cannot be sent; it picks the error number shown
    // below.
    int32_t error = 0;
    if (client && client->Login(error, Reply(&Title::OnLogin))) {
        ShowBusy(0);
        return;
    }
    ReportError(ClientBase::API_FIALED, nullptr,
                error == -2   ? ERR_MASTER_DATA
                : error == -1 ? ERR_LOGIN_ENVELOPE
                              : ERR_LOGIN);
}

void Title::SendCreateDeviceKey() {
    Client* client = Client::Instance();
    if (!client || !client->CreateDeviceKey(Reply(&Title::OnCreateDeviceKey))) {
        ReportError(ClientBase::API_FIALED, nullptr, ERR_DEVICE_KEY);
        return;
    }
    ShowBusy(kBusyDelay);
}

void Title::OnCreateDeviceKey(ClientBase::RESULTTYPE result, const std::shared_ptr<Protocol>& protocol) {
    HideBusy();
    if (IsRedirect(result)) {
        // Sends the same request again after a redirect; the busy indicator was hidden above and
        // is shown anew.
        SendCreateDeviceKey();
    } else if (result != ClientBase::SUCCESS) {
        ReportError(result, protocol, 0);
    } else {
        OpenTerms(true);
    }
}

// The flag createUser selects what follows a yes: true goes on to the privacy policy for a new
// player, false returns to Login, which checks what is left. A no ends the attempt and shows the
// buttons.
void Title::OpenTerms(bool createUser) {
    MenuPopup* popup = MenuPopup::Instance();
    if (!popup) return;
    popup->ShowRiyoukiyaku(true, platform::Guard(RefAs<Title>(), [createUser](Title& self, bool agreed) {
                               if (!agreed) {
                                   self.RefreshLogin();
                               } else if (createUser) {
                                   self.OpenPrivacyPolicy(true);
                               } else {
                                   self.Login();
                               }
                           }));
}

// The second consent, with the same flag: true continues to the name input, false returns to
// Login.
void Title::OpenPrivacyPolicy(bool createUser) {
    MenuPopup* popup = MenuPopup::Instance();
    if (!popup) return;
    popup->ShowPrivacyPolicy(true, platform::Guard(RefAs<Title>(), [createUser](Title& self, bool agreed) {
                                 if (!agreed) {
                                     self.RefreshLogin();
                                 } else if (createUser) {
                                     self.CreatePlayer();
                                 } else {
                                     self.Login();
                                 }
                             }));
}

void Title::CreatePlayer() {
    MenuPopup* popup = MenuPopup::Instance();
    // The input is added as a child of the popup manager, so a missing manager and a failed
    // creation end in the same error.
    auto* input = popup ? popup->AddChild<PlayerNameInput>(playerNameInput, false) : nullptr;
    if (!input) {
        ReportError(ClientBase::API_FIALED, nullptr, ERR_NAME_POPUP);
        return;
    }
    input->Show("", platform::Guard(RefAs<Title>(),
                                    [](Title& self, const std::string& name) { self.SendCreateUser(name); }));
}

void Title::SendCreateUser(const std::string& name) {
    Client* client = Client::Instance();
    if (!client || !client->CreateUser(name, 0, Reply(&Title::OnCreateUser))) {
        ReportError(ClientBase::API_FIALED, nullptr, ERR_CREATE_USER);
        return;
    }
    ShowBusy(kBusyDelay);
}

void Title::OnCreateUser(ClientBase::RESULTTYPE result, const std::shared_ptr<Protocol>& protocol) {
    HideBusy();
    if (IsRedirect(result)) {
        // The new address asks for the consents again before the name is sent there.
        OpenTerms(true);
    } else if (result != ClientBase::SUCCESS) {
        ReportError(result, protocol, 0);
    } else {
        // Login reads userId again after this delay. If it were still 0, the consents would open
        // once more.
        Invoke(platform::Guard(RefAs<Title>(), [](Title& self) { self.Login(); }), kLoginAfterCreate);
    }
}

void Title::OnLogin(ClientBase::RESULTTYPE result, const std::shared_ptr<Protocol>& protocol) {
    // Cleared for every result; the redirect branch sets it again through Login.
    isDuringLoggoin = false;
    if (IsRedirect(result)) {
        Login();
        return;
    }
    if (result != ClientBase::SUCCESS) {
        ReportError(result, protocol, 0);
        return;
    }
    // The cast is unchecked and relies on a successful login request carrying a login reply, so it
    // must stay below the result checks.
    const auto& groups = static_cast<const protocol::login&>(*protocol).masterGroupIdList;
    // A missing list and an empty list both mean there is no master data to fetch.
    if (groups && !groups->empty()) {
        StartRoutine(LoadMasterData(*groups));
    } else {
        AfterMasterData();
    }
}

// Fetches the groups one after another, with a pause before each. The list is taken by value
// because the reply that owns the original may be gone while the routine waits.
platform::Routine Title::LoadMasterData(std::vector<int32_t> groups) {
    for (int32_t group : groups) {
        co_await platform::Wait(kMasterDataInterval);
        Client* client = Client::Instance();
        // Reset before the request is sent, so a reply arriving during the call is not lost and
        // the wait below can end.
        masterReplied_ = false;
        if (!client || !client->GetMasterData(group, nullptr, Reply(&Title::OnMasterData))) {
            ReportError(ClientBase::API_FIALED, nullptr, ERR_MASTER_DATA);
            co_return;
        }
        co_await platform::Until([this] { return masterReplied_; });
        // The first group that fails ends the routine, so neither Save nor the next login step is
        // reached.
        if (masterResult_ != ClientBase::SUCCESS) {
            ReportError(masterResult_, masterReply_, 0);
            co_return;
        }
    }
    // Lets go of the last reply, which the member would otherwise keep alive.
    masterReply_.reset();
    MasterData::Instance().Save();
    AfterMasterData();
}

// Only stores the outcome; LoadMasterData is waiting for the flag and judges the result itself.
void Title::OnMasterData(ClientBase::RESULTTYPE result, const std::shared_ptr<Protocol>& protocol) {
    masterReplied_ = true;
    masterResult_ = result;
    masterReply_ = protocol;
}

void Title::AfterMasterData() {
    if (GameData::Instance().needDistEventReward) {
        DistEventReward();
    } else {
        CheckContent();
    }
}

void Title::DistEventReward() {
    // Cleared before sending, so a failed request is not repeated by the next login unless the
    // flag is set again.
    GameData::Instance().needDistEventReward = false;
    Client* client = Client::Instance();
    if (!client || !client->DistEventReward(Reply(&Title::OnEventReward)))
        ReportError(ClientBase::API_FIALED, nullptr, ERR_EVENT_REWARD);
}

void Title::OnEventReward(ClientBase::RESULTTYPE result, const std::shared_ptr<Protocol>& protocol) {
    if (result != ClientBase::SUCCESS) {
        ReportError(result, protocol, 0);
        return;
    }
    CheckContent();
}

// Shows the load panel and starts the download. On success the login goes on in AfterContent; on
// failure the panel is hidden, the buttons return and the token is dropped, so the player has to
// log in again.
void Title::CheckContent() {
    if (panel_loadtime) panel_loadtime->SetActive(true);
    auto answer = platform::Guard(RefAs<Title>(), [](Title& self, bool done) {
        if (!done) {
            if (self.panel_loadtime) self.panel_loadtime->SetActive(false);
            self.ShowButtons(true);
            GameData::Instance().token.clear();
            return;
        }
        // Goes through Invoke with delay 0, so that the next step is not called directly from the
        // downloader's callback.
        self.Invoke(platform::Guard(self.RefAs<Title>(), [](Title& title) { title.AfterContent(); }), 0);
    });
    if (downLoadBundle) {
        downLoadBundle->DownLoadAssetBundle(std::move(answer));
    } else {
        // Without a downloader the login counts as failed and takes the same way back.
        answer(false);
    }
}

void Title::AfterContent() {
    const userData* data = GameData::Instance()._userData.get();
    if (!data) {
        ReportError(ClientBase::API_FIALED, nullptr, ERR_NO_USER);
        return;
    }
    HideBusy();
    // The member is checked first: a player without one has to choose even if the tutorial gacha
    // is done. With a member, the finished gacha leads home and an open one to the draw.
    if (data->memberId <= 0) {
        SelectOshimen();
    } else if (data->isEndTutorialGacha) {
        if (TitleScene* scene = TitleScene::Instance()) scene->ShowHome();
    } else {
        FirstGacha();
    }
}

void Title::SelectOshimen() {
    MenuPopup* popup = MenuPopup::Instance();
    auto* select = popup ? popup->AddChild<OshimenSelect>(oshimenSelect, false) : nullptr;
    if (!select) {
        ReportError(ClientBase::API_FIALED, nullptr, ERR_OSHIMEN_POPUP);
        return;
    }
    // The popup only returns the chosen id. The request is sent here, and OnSelectOshimen takes
    // over with the reply.
    select->Show(platform::Guard(RefAs<Title>(), [](Title& self, int memberId) {
        Client* client = Client::Instance();
        if (!client || !client->SelectOshiMember(memberId, self.Reply(&Title::OnSelectOshimen))) {
            self.ReportError(ClientBase::API_FIALED, nullptr, ERR_SELECT_OSHIMEN);
            return;
        }
        ShowBusy(kBusyDelay);
    }));
}

void Title::OnSelectOshimen(ClientBase::RESULTTYPE result, const std::shared_ptr<Protocol>& protocol) {
    HideBusy();
    if (result != ClientBase::SUCCESS) {
        ReportError(result, protocol, 0);
        return;
    }
    const userData* data = GameData::Instance()._userData.get();
    // Someone who has already made the tutorial draw skips both prologue and gacha.
    if (data && data->isEndTutorialGacha) {
        if (TitleScene* scene = TitleScene::Instance()) scene->ShowHome();
    } else {
        ShowPrologue();
    }
}

void Title::ShowPrologue() {
    MenuPopup* popup = MenuPopup::Instance();
    auto* pages = popup ? popup->AddChild<Prologue>(prologue, false) : nullptr;
    if (!pages) {
        ReportError(ClientBase::API_FIALED, nullptr, ERR_PROLOGUE_POPUP);
        return;
    }
    // The first draw is requested only when the prologue reports its end.
    pages->Show(true, platform::Guard(RefAs<Title>(), [](Title& self) { self.FirstGacha(); }));
}

void Title::FirstGacha() {
    Client* client = Client::Instance();
    if (!client || !client->Gacha(kTutorialGachaId, 0, Reply(&Title::OnGacha))) {
        ReportError(ClientBase::API_FIALED, nullptr, ERR_GACHA);
        return;
    }
    ShowBusy(kBusyDelay);
}

void Title::OnGacha(ClientBase::RESULTTYPE result, const std::shared_ptr<Protocol>& protocol) {
    HideBusy();
    if (result != ClientBase::SUCCESS) {
        ReportError(result, protocol, 0);
        return;
    }
    // The draw shows in the "gacha" scene; the menu opens home when it loads again.
    GameData::Instance().selectScene = TitleScene::NONE;
    Main::LoadGacha();
}

// Chooses the dialog for a failure. Without a reply the formatted clientError is shown; with one,
// its resultCode decides and clientError is not used, which is why handlers pass 0 for it.
void Title::ReportError(ClientBase::RESULTTYPE result, const std::shared_ptr<Protocol>& protocol,
                        int clientError) {
    HideBusy();
    MenuPopup* popup = MenuPopup::Instance();
    // Given to the dialogs so that the buttons return when the player has answered them, not while
    // they are open.
    auto refresh = platform::Guard(RefAs<Title>(), [](Title& self) { self.RefreshLogin(); });
    if (!popup) {
        RefreshLogin();
        return;
    }
    if (!protocol) {
        popup->ShowDialogOK("", platform::Format(clientErrorMsgFormat, clientError), refresh, false);
        return;
    }
    if (protocol->resultCode == kMaintenance) {
        if (DialogMaintenance* dialog = popup->AddMaintenanceDialog()) {
            dialog->Show(refresh);
        } else {
            RefreshLogin();
        }
        return;
    }
    for (int32_t code : kSuspended) {
        if (protocol->resultCode != code) continue;
        popup->ShowBanErrorDialog(protocol->dialogMsg);
        // The ban dialog is given no callback, so the buttons are brought back right away.
        RefreshLogin();
        return;
    }
    // The dialog reports an int, which is dropped: whatever the answer, the title becomes ready
    // again.
    popup->ShowAPIErrorDialog(result, *protocol, [refresh](int) { refresh(); });
}

void Title::OnClearCache() {
    MenuPopup* popup = MenuPopup::Instance();
    if (!popup) return;
    AudioManager::PlayButtonSE();
    popup->ShowDialogOKCancel(
        "キャッシュクリア", "端末に保存されているキャッシュを\n全て削除しますか？",
        platform::Guard(RefAs<Title>(),
                        [](Title& self, bool ok) {
                            if (!ok) return;
                            ShowBusy(0);
                            ClearContent();
                            // The indicator stays for one second after the deletion, then the app
                            // starts over from the splash scene. The callback captures nothing and
                            // so does not depend on this title.
                            self.Invoke(
                                [] {
                                    HideBusy();
                                    if (SceneChanger* changer = SceneChanger::Instance())
                                        changer->CloseAndLoad("splash");
                                },
                                1.0f);
                        }),
        false);
}

void Title::OnAccountClear() {
    MenuPopup* popup = MenuPopup::Instance();
    if (!popup) return;
    AudioManager::PlayButtonSE();
    // Two questions must both be answered with yes before anything is sent. The manager is looked
    // up again, since time passes between opening the dialog and its answer.
    popup->ShowDialogAccountClear(platform::Guard(RefAs<Title>(), [](Title&, bool ok) {
        MenuPopup* popup = MenuPopup::Instance();
        if (!ok || !popup) return;
        popup->ShowDialogAccountClearConfirm([](bool sure) {
            // Finds the title through the scene at the moment of the answer, as this callback
            // holds no reference to it.
            if (TitleScene* scene = TitleScene::Instance(); sure && scene && scene->title)
                scene->title->SendClearAccount();
        });
    }));
}

void Title::SendClearAccount() {
    // The local wipe that follows needs the data folder: without it the account is not deleted at all.
    if (!Utility::DataFolder()) {
        ReportError(ClientBase::API_FIALED, nullptr, ERR_CLEAR_ACCOUNT);
        return;
    }
    Client* client = Client::Instance();
    if (!client || !client->ClearAccount(Reply(&Title::OnClearAccountReply))) {
        ReportError(ClientBase::API_FIALED, nullptr, ERR_CLEAR_ACCOUNT);
        return;
    }
    ShowBusy(kBusyDelay);
}

void Title::OnClearAccountReply(ClientBase::RESULTTYPE result, const std::shared_ptr<Protocol>& protocol) {
    HideBusy();
    // On a failure nothing local is deleted, so the account can still be used on this device.
    if (result != ClientBase::SUCCESS) {
        ReportError(result, protocol, 0);
        return;
    }
    MenuPopup* popup = MenuPopup::Instance();
    if (!popup) return;
    // The local wipe waits for this dialog's callback. GameData is cleared before the title is
    // shown, so that Show finds the cleared state; false is passed to ShowTitle.
    popup->ShowDialogAccountClearComp([] {
        ShowBusy(0);
        ClearContent();
        GameData::Instance().Clear();
        HideBusy();
        if (TitleScene* scene = TitleScene::Instance()) scene->ShowTitle(false);
    });
}

}  // namespace morvane
