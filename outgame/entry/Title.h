#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/ClientBase.h"
#include "platform/runtime/SceneObject.h"
#include "platform/runtime/Template.h"

namespace platform {
class Text;
}

namespace morvane {

class DownLoadBundleManager;
class Protocol;

// The title screen of the "menu" scene and the owner of the login road: the chain of requests,
// consents and first-run popups from a tap on the title to the home screen. Every step waits for the
// reply or answer of the one before; a failure ends with a dialog whose closing returns the screen to
// waiting for a tap. It also offers the account transfer, the cache clear and the account deletion.
class Title : public platform::SceneObject {
public:
    using SceneObject::SceneObject;
    // The title screen as the "menu" scene holds it.
    static Title* Build(platform::SceneObject& parent);

    // Client-side failures of the road, shown with clientErrorMsgFormat.
    enum ClientError : int {
        ERR_DEVICE_KEY = -1001,
        ERR_NAME_POPUP = -1004,
        ERR_CREATE_USER = -1005,
        ERR_OSHIMEN_POPUP = -1007,
        ERR_SELECT_OSHIMEN = -1008,
        ERR_PROLOGUE_POPUP = -1009,
        ERR_GACHA = -1010,
        ERR_NO_USER = -1011,
        ERR_MASTER_DATA = -1012,
        ERR_LOGIN_ENVELOPE = -1013,
        ERR_LOGIN = -1014,
        ERR_EVENT_REWARD = -1015,
        ERR_CLEAR_ACCOUNT = -1016,
    };

    static constexpr const char* appFormat = "Ver : {0}";
    static constexpr const char* clientErrorMsgFormat =
        "エラーが発生しました。\n下記エラーコードをそえて\nお問い合わせください。\n\nエラーコード：{0}";
    // Seconds between consecutive master-data requests, and from player creation to its login.
    static constexpr float kMasterDataInterval = 0.2f;
    static constexpr float kLoginAfterCreate = 1.0f;

    // Scene data.
    std::string bgm;
    // Members with a title call voice; the random pick never takes the first entry.
    std::vector<int> defaultTitleCall;
    platform::SceneObject* title_btn_group = nullptr;
    platform::SceneObject* panel_loadtime = nullptr;
    platform::Text* text_app_ver = nullptr;
    platform::Text* text_userid = nullptr;
    platform::SceneObject* goUserId = nullptr;
    platform::SceneObject* btnAccountClear = nullptr;
    platform::Template playerNameInput;
    platform::Template oshimenSelect;
    platform::Template prologue;
    // The content check of the road, inside the download panel.
    DownLoadBundleManager* downLoadBundle = nullptr;

    bool isDuringLoggoin = false;
    bool hasUserId = false;
    // The member whose title call played last (0 none).
    int titleCallMemberId = 0;

    // Called by the screen switcher only.
    void Show(bool active, bool autoLogin);
    // The tap on the title: starts the road when login is allowed and no attempt runs.
    void OnTouchTitle();
    void OnAccountTrans();
    void OnClearCache();
    void OnAccountClear();
    void RefreshLogin();
    void Login();

    // The wipe of the downloaded content and the master tables, also run after an account transfer.
    static void ClearContent();

protected:
    void OnFrame() override;

private:
    void SendCreateDeviceKey();
    void OpenTerms(bool createUser);
    void OpenPrivacyPolicy(bool createUser);
    void CreatePlayer();
    void SendCreateUser(const std::string& name);
    void OnLogin(ClientBase::RESULTTYPE result, const std::shared_ptr<Protocol>& protocol);
    platform::Routine LoadMasterData(std::vector<int32_t> groups);
    void AfterMasterData();
    void DistEventReward();
    void CheckContent();
    void AfterContent();
    void SelectOshimen();
    void ShowPrologue();
    void FirstGacha();
    void SendClearAccount();
    // The end of every failed step; a null protocol is a client-side failure with its code.
    void ReportError(ClientBase::RESULTTYPE result, const std::shared_ptr<Protocol>& protocol,
                     int clientError);
    void ShowButtons(bool show);
    void PlayTitleCall();
    // A reply handler bound weakly to this screen.
    ClientBase::OnResultDelegate Reply(void (Title::*handler)(ClientBase::RESULTTYPE,
                                                              const std::shared_ptr<Protocol>&));
    void OnCreateDeviceKey(ClientBase::RESULTTYPE result, const std::shared_ptr<Protocol>& protocol);
    void OnCreateUser(ClientBase::RESULTTYPE result, const std::shared_ptr<Protocol>& protocol);
    void OnMasterData(ClientBase::RESULTTYPE result, const std::shared_ptr<Protocol>& protocol);
    void OnEventReward(ClientBase::RESULTTYPE result, const std::shared_ptr<Protocol>& protocol);
    void OnSelectOshimen(ClientBase::RESULTTYPE result, const std::shared_ptr<Protocol>& protocol);
    void OnGacha(ClientBase::RESULTTYPE result, const std::shared_ptr<Protocol>& protocol);
    void OnClearAccountReply(ClientBase::RESULTTYPE result, const std::shared_ptr<Protocol>& protocol);

    std::vector<int32_t> pendingGroups_;
    bool masterReplied_ = false;
    ClientBase::RESULTTYPE masterResult_ = ClientBase::SUCCESS;
    std::shared_ptr<Protocol> masterReply_;
};

}  // namespace morvane
