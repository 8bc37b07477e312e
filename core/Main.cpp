/*
 * Switches between the program's scenes and starts or resumes matches. StartSingle sends a begin
 * request, and its reply goes to the match layer before the game scene loads. StartMulti needs a
 * server address in GameData; when there is none, GetMultiSeverInfo fetches and stores it and then
 * StartMulti runs once more. Failed requests lead through a dialog back to an out-game screen.
 * GameData carries the state shared by these steps, and its saved match information lets
 * OnFirstFrame resume an interrupted match.
 */
#include "core/Main.h"

#include "core/Client.h"
#include "core/ConstDefine.h"
#include "core/GameData.h"
#include "core/protocol/beginSingleGame.h"
#include "core/protocol/beginSingleOldMaid.h"
#include "core/protocol/getMultiServerInfo.h"
#include "ui/audio/AudioManager.h"
#include "ui/audio/Option.h"
#include "ui/content/ImageLoder.h"
#include "ui/popup/MenuPopup.h"
#include "ui/widgets/Indicator.h"
#include "ui/widgets/SceneChanger.h"

namespace morvane {
namespace {

constexpr float kBusyDelay = 1.0f;
// The deck refusals of a single-play begin: the deck in use cannot play now.
constexpr int32_t kDeckRefusals[] = {1230, 1231};

// Not owned here, and null while no switcher is registered. Whoever registers one must keep it
// alive or register null before it goes.
Main::Screens* screens = nullptr;

void ShowBusy() {
    if (Indicator* indicator = Indicator::Instance()) indicator->Show(kBusyDelay);
}

void HideBusy() {
    if (Indicator* indicator = Indicator::Instance()) indicator->Hide();
}

// The out-game screen a failed start returns to; without the switcher (another scene is running) the
// "menu" scene opens it when it loads.
void ReturnTo(ScreenId::SCENE scene) {
    // Open popups are closed first so that none stays on top of the screen being returned to.
    if (MenuPopup* popup = MenuPopup::Instance()) popup->CloseAll();
    if (screens) {
        if (scene == ScreenId::COLLECTION) {
            screens->ShowCollection();
        } else {
            screens->ShowTitle(false);
        }
        return;
    }
    // The target must be stored before the load starts, because the menu scene picks its screen
    // from it.
    GameData::Instance().selectScene = scene;
    Main::LoadMenu();
}

// The standard error dialog, whose closing returns to the title screen.
void ShowErrorAndReturn(ClientBase::RESULTTYPE result, Protocol& protocol) {
    MenuPopup* popup = MenuPopup::Instance();
    if (!popup) return;
    popup->ShowAPIErrorDialog(result, protocol, [](int) { ReturnTo(ScreenId::TITLE); });
}

}  // namespace

void Main::RegisterScreens(Screens* registered) {
    screens = registered;
}

void Main::OnCreate() {
    MakePersistent();
    // Login stays blocked until OnFirstFrame has looked for a match to rejoin.
    canLogin = false;
}

void Main::OnFirstFrame() {
    canLogin = true;
    GameData& game = GameData::Instance();
    game.LoadMultiGameInfo();
    // Address, port and token are all required; if one is missing there is nothing to rejoin and
    // login stays allowed.
    if (game.multiServerPort == 0 || game.multiServerIp.empty() || game.multiToken.empty()) return;
    // An online match was interrupted when the program stopped: it is rejoined instead of logging in.
    canLogin = false;
    if (MatchLayer* layer = Layer(game.multiGameType)) layer->StartOchimodori();
}

// Every scene change passes through here, so the image cache is emptied before each one.
void Main::Load(const char* scene) {
    if (ImageLoder* images = ImageLoder::Instance()) images->UnloadChache();
    if (SceneChanger* changer = SceneChanger::Instance()) changer->CloseAndLoad(scene);
}

void Main::LoadMenu() {
    if (AudioManager* audio = AudioManager::Instance()) audio->SetBGMVolume(Option::Instance().bgmVolume);
    Load("menu");
}
void Main::LoadGacha() {
    Load("gacha");
}
void Main::LoadMahjong() {
    Load("mahjong");
}
void Main::LoadBabanuki() {
    Load("babanuki");
}

void Main::StartSingleMahjong() {
    StartSingle(ConstDefine::GAMETYPE_MAHJONG, 0);
}
void Main::StartSingleBabanuki() {
    StartSingle(ConstDefine::GAMETYPE_BABANUKI, 0);
}

// The retry argument counts the attempts already made, starting at 0. The callback captures its
// values by copy because it can run after this call has returned.
void Main::StartSingle(int32_t gameType, int retry) {
    Client* client = Client::Instance();
    if (!client) return;
    GameData& game = GameData::Instance();
    auto onResult = [gameType, retry](ClientBase::RESULTTYPE result,
                                      const std::shared_ptr<Protocol>& protocol) {
        // Only a timeout is retried, up to kBeginRetries extra attempts. This comes before
        // HideBusy, so the indicator stays up between attempts.
        if (result == ClientBase::WWW_TIMEOUT && retry < kBeginRetries) {
            StartSingle(gameType, retry + 1);
            return;
        }
        HideBusy();
        if (result == ClientBase::SUCCESS) {
            GameData& game = GameData::Instance();
            if (gameType == ConstDefine::GAMETYPE_MAHJONG) {
                // The cast relies on gameType being the same value that chose the request below; a
                // mismatch would read the wrong reply type.
                game.gameTransactionId = static_cast<protocol::beginSingleGame&>(*protocol).gameTransactionId;
            } else {
                game.gameTransactionId =
                    static_cast<protocol::beginSingleOldMaid&>(*protocol).gameTransactionId;
            }
            // The layer receives the reply before the scene load begins.
            if (MatchLayer* layer = Layer(gameType)) layer->InitSinglePlay(*protocol);
            gameType == ConstDefine::GAMETYPE_MAHJONG ? LoadMahjong() : LoadBabanuki();
            return;
        }
        // These codes lead to the collection screen, where the deck can be changed, and not to the
        // title screen like other errors.
        for (int32_t code : kDeckRefusals) {
            if (protocol->resultCode != code) continue;
            if (MenuPopup* popup = MenuPopup::Instance())
                popup->ShowExtraDeckErrorMsg(protocol->dialogMsg, [] { ReturnTo(ScreenId::COLLECTION); });
            return;
        }
        ShowErrorAndReturn(result, *protocol);
    };
    ShowBusy();
    const bool isRetry = retry > 0;
    const bool queued =
        gameType == ConstDefine::GAMETYPE_MAHJONG
            ? client->BeginSingleGame(game.useHeartCnt, game.coinUpTicketId, game.cardExpUpTicketId, isRetry,
                                      onResult)
            : client->BeginSingleOldMaid(game.useHeartCnt, game.coinUpTicketId, game.cardExpUpTicketId,
                                         game._userData ? game._userData->cardDeckId : 0, isRetry, onResult);
    // Normally onResult hides the indicator; a request that was not queued has to hide it here.
    if (!queued) HideBusy();
}

void Main::GetMultiSeverInfo(int32_t gameType, int32_t matchingType, OnGetMultiSeverInfo callback) {
    Client* client = Client::Instance();
    if (!client) return;
    GameData& game = GameData::Instance();
    // The requested types are kept at once, since StartMulti reuses the matching type; the game
    // type is replaced by the server's answer on success.
    game.multiGameType = gameType;
    game.multiMatchingType = matchingType;
    auto onResult = [callback](ClientBase::RESULTTYPE result, const std::shared_ptr<Protocol>& protocol) {
        HideBusy();
        if (result != ClientBase::SUCCESS) {
            // The caller hears of the failure, with no server information, before the error dialog
            // opens.
            if (callback) callback(false, nullptr);
            ShowErrorAndReturn(result, *protocol);
            return;
        }
        auto info = std::static_pointer_cast<protocol::getMultiServerInfo>(protocol);
        GameData& game = GameData::Instance();
        game.multiToken = game.token;
        game.multiGameType = info->gameType;
        game.multiAuthKey = info->authKey;
        game.multiServerIp = info->multiServerIp;
        game.multiServerPort = info->multiServerPort;
        // The player is still in a match, so it is rejoined and the callback is not called.
        if (info->isPlaying) {
            OchiModori(info->gameType, info->multiServerIp, info->multiServerPort, info->authKey);
            return;
        }
        if (callback) callback(true, info);
    };
    // Shown only for a queued request, so a refused one leaves nothing to hide.
    if (client->GetMultiServerInfo(gameType, matchingType, onResult)) ShowBusy();
}

void Main::StartMultiMahjong(int32_t gameType, OnCancelMatching onCancel) {
    StartMulti(gameType, std::move(onCancel), false);
}

void Main::StartMultiBabanuki(int32_t gameType, OnCancelMatching onCancel) {
    StartMulti(gameType, std::move(onCancel), false);
}

// Runs at most twice for one start. With no address stored and asked false, it requests one; the
// reply fills GameData and calls it again with asked true, and this time matching begins.
void Main::StartMulti(int32_t gameType, OnCancelMatching onCancel, bool asked) {
    GameData& game = GameData::Instance();
    if (!game.multiServerIp.empty() && game.multiServerPort != 0) {
        const userInfo* info = game._userInfo.get();
        const userData* data = game._userData.get();
        if (info && data && info->userStampDeckList) {
            if (const userStampDeck* deck = info->userStampDeckList->FindById(data->stampDeckId)) {
                // Copies as many stamps as both lists can hold; slots beyond a shorter deck keep
                // their earlier values.
                for (size_t i = 0; i < game.shutampDeck.size() && i < deck->stampIds.size(); ++i)
                    game.shutampDeck[i] = deck->stampIds[i];
            }
        }
        if (MatchLayer* layer = Layer(gameType)) layer->StartMatching(gameType, std::move(onCancel));
        return;
    }
    // A server that answered without an address is not asked again: the start ends there.
    if (asked) return;
    GetMultiSeverInfo(
        gameType, game.multiMatchingType,
        [gameType, onCancel](bool succeeded, const std::shared_ptr<protocol::getMultiServerInfo>&) {
            if (succeeded) StartMulti(gameType, onCancel, true);
        });
}

bool Main::OchiModori(int32_t gameType, const std::string& serverIp, int32_t port, int64_t authKey) {
    GameData& game = GameData::Instance();
    MatchLayer* layer = Layer(gameType);
    // Without a layer for this game type nothing can be resumed, so the stored match is cleared
    // and the caller gets false.
    if (!layer) {
        game.ClearMultiGameInfo();
        return false;
    }
    game.multiToken = game.token;
    game.multiGameType = gameType;
    game.multiServerIp = serverIp;
    game.multiServerPort = port;
    game.multiAuthKey = authKey;
    // Saved before rejoining, so that if the program stops during the match, OnFirstFrame can load
    // the details and try again.
    game.SaveMultiGameInfo();
    layer->StartOchimodori();
    return true;
}

}  // namespace morvane
