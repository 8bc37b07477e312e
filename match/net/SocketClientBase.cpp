/*
 * Takes a player from connecting through authentication and matching, or through rejoining, to the
 * game scene or an error dialog. Each frame runs the step for the current phase, then the socket's
 * Update, then the keep-alive timers. Reports arrive inside that Update and mostly just set phase,
 * so the sending they ask for happens in the next frame. Attempt sits between the socket and this
 * object and drops reports whose generation is out of date. Phases from ERROR upward mean that a
 * failure has already been recorded.
 */
#include "match/net/SocketClientBase.h"

#include <cstdio>

#include "core/Client.h"
#include "core/GameData.h"
#include "core/Main.h"
#include "match/ingame/IngameSceneBase.h"
#include "match/ingame/MatchingView.h"
#include "outgame/entry/TitleScene.h"
#include "platform/runtime/Runtime.h"
#include "ui/audio/AudioManager.h"
#include "ui/popup/MenuPopup.h"
#include "ui/widgets/Indicator.h"
#include "ui/widgets/SceneChanger.h"

namespace morvane {
namespace {

struct ClientSettings {
    std::string keyText;
    std::chrono::milliseconds connectTimeout = SocketBase::DefaultConnectTimeout;
};

// One set of settings serves every client and is read in Connect, so a Configure call takes effect
// at the next connection.
ClientSettings& Settings() {
    static ClientSettings settings;
    return settings;
}

// Deck problems found before a match send the player to the collection screen.
bool IsDeckError(int32_t code) {
    return code == 1230 || code == 1231;
}

}  // namespace

// The handler of one connection attempt: passes its reports on while the attempt is the current one.
class SocketClientBase::Attempt : public SocketClientHandler {
public:
    Attempt(SocketClientBase& owner, uint64_t generation) : owner_(owner), generation_(generation) {}
    // Not owned; set after construction because the socket needs its handler first.
    SocketClient* socket = nullptr;

    void OnBeginConnect(const std::string& host, int port) override {
        if (Current()) owner_.OnBeginConnect(host, port);
    }
    void OnConected() override {
        // A stale attempt is closed here, and the Disconnected report this queues is dropped too,
        // as its generation still differs.
        if (Current()) {
            owner_.OnConected();
        } else if (socket) {
            socket->Disconnect();  // cancelled while connecting
        }
    }
    void OnConectedFailed() override {
        if (Current()) owner_.OnConectedFailed();
    }
    void OnDisconected(SocketDisconnectType type) override {
        if (Current()) owner_.OnDisconected(type);
    }
    void OnReciveMessage(ByteBuffer& buffer) override {
        if (Current()) owner_.OnReciveMessage(buffer);
    }

private:
    // The first Connect gives its attempt generation 1; a Disconnect raises the owner's to 2, and
    // from then on attempt 1 is stale.
    bool Current() const { return owner_.generation_ == generation_; }
    SocketClientBase& owner_;
    uint64_t generation_;
};

void SocketClientBase::Configure(std::string keyText, std::chrono::milliseconds connectTimeout) {
    Settings() = {std::move(keyText), connectTimeout};
}

SocketClientBase::SocketClientBase(std::string name) : SceneObject(std::move(name)) {}

SocketClientBase::~SocketClientBase() {
    // Members are destroyed in reverse order, which would free attempt_ before client. Resetting
    // client here keeps the handler alive until the socket has shut down.
    client.reset();
}

void SocketClientBase::OnFrame() {
    StepPhase();
    if (client) client->Update();
    // Checked again because Update may have ended the connection. Without a runtime the timers
    // stand still.
    if (Connected()) StepKeepAlive(GetRuntime() ? GetRuntime()->DeltaTime() : 0);
}

void SocketClientBase::StepPhase() {
    switch (phase) {
        case PHASE::START:
            phase = PHASE::WAIT_START;
            timeSendServerKeepAlive = timeRecvServerKeepAlive = 0;
            break;
        case PHASE::MULTI_CONNET:
            Connect();
            break;
        case PHASE::MULTI_AUTHENTICATE:
        case PHASE::OCHIMODORI_AUTHENTICATE:
            // Cleared before sending, so the message goes out once and a phase set while sending
            // is not overwritten.
            phase = PHASE::NONE;
            SendAuthenticate();
            break;
        case PHASE::MULTI_MATCHING:
            phase = PHASE::NONE;
            SendMatching();
            break;
        case PHASE::MULTI_START:
            phase = PHASE::NONE;
            OnMultiStart();
            break;
        case PHASE::OCHIMODORI_CONNECT:
            phase = PHASE::NONE;
            OnBeginOchimodori();
            break;
        case PHASE::OCHIMODORI_START:
            // This phase has no step, so the request goes out once and the client then waits for
            // the server's answer.
            phase = PHASE::OCHIMODORI_WAIT;
            SendOchimodori();
            break;
        case PHASE::OCHIMODORI_SUCCESS:
            OnSuccessOchimodori();
            break;
        case PHASE::ERROR:
            OnError();
            break;
        case PHASE::ERROR_AND_OCHIMODORI:
            OnErrorAndOchimodori();
            break;
        default:
            break;
    }
}

void SocketClientBase::StepKeepAlive(float dt) {
    if (!useServerKeepAlive) return;
    // Silence is measured in two stages: 5 s after the last frame a "serverKeepAlive" is sent,
    // then 5 s more without any frame counts as a lost connection, about 10 s in all.
    if (timeSendServerKeepAlive > 0) {
        timeSendServerKeepAlive -= dt;
        if (timeSendServerKeepAlive <= 0) {
            timeSendServerKeepAlive = 0;
            timeRecvServerKeepAlive = TIMEOUT_RECV_SERVER_KEEPALIVE;
            SendServerKeepAlive();
        }
    }
    if (timeRecvServerKeepAlive > 0) {
        timeRecvServerKeepAlive -= dt;
        if (timeRecvServerKeepAlive <= 0) {
            timeRecvServerKeepAlive = 0;
            OnDisconected(SocketDisconnectType::KeepAliveTimeout);
        }
    }
}

void SocketClientBase::Connect() {
    phase = PHASE::NONE;
    errorText.clear();
    errorType = errorCode = 0;
    timeSendServerKeepAlive = timeRecvServerKeepAlive = 0;
    // The old socket still points to the old attempt_ as its handler, so it has to go before
    // attempt_ is replaced.
    client.reset();
    attempt_ = std::make_unique<Attempt>(*this, ++generation_);
    client = std::make_unique<SocketClient>(attempt_.get(), Settings().keyText, Settings().connectTimeout);
    attempt_->socket = client.get();
    const GameData& data = GameData::Instance();
    // The result can be ignored: a failure to start is also queued and arrives as
    // OnConectedFailed.
    client->Connect(data.multiServerIp, data.multiServerPort);
}

void SocketClientBase::Disconnect() {
    // Raised before closing, so the Normal report is dropped. The client object is kept, since a
    // caller may be inside its Update, where it must not be destroyed.
    ++generation_;
    timeSendServerKeepAlive = timeRecvServerKeepAlive = 0;
    if (client) client->Disconnect();
}

void SocketClientBase::SetupShutamp() {
    GameData& data = GameData::Instance();
    if (!data._userData || !data._userInfo || !data._userInfo->userStampDeckList) return;
    const userStampDeck* deck = data._userInfo->userStampDeckList->FindById(data._userData->stampDeckId);
    if (!deck) return;
    std::array<int32_t, 5> ids{};
    // A deck of three ids 7, 8, 9 gives 7, 8, 9, 0, 0; ids past the fifth are left out.
    for (size_t i = 0; i < ids.size() && i < deck->stampIds.size(); ++i) ids[i] = deck->stampIds[i];
    data.shutampDeck = ids;
}

void SocketClientBase::StartOchimodori() {
    SetupShutamp();
    isOchimodori = true;
    phase = PHASE::OCHIMODORI_CONNECT;
}

void SocketClientBase::StartMatching(int gameType, OnCancelMatching onCancel) {
    onCancelMatching = std::move(onCancel);
    isOchimodori = false;
    enableCancel = true;
    CloseMatchingView();
    MenuPopup* popups = MenuPopup::Instance();
    if (MatchingView* view = popups ? popups->ShowMatching() : nullptr) {
        // The view may call back after this object is gone, so the callback holds a Ref and tests
        // it.
        platform::Ref<SocketClientBase> self = RefAs<SocketClientBase>();
        view->Show(gameType, [self] {
            if (SocketClientBase* me = self.Get()) me->CancelMatching();
        });
        matchingView = view->RefAs<MatchingView>();
    }
    SetupShutamp();
    Connect();
}

void SocketClientBase::OnBeginConnect(const std::string&, int) {}

void SocketClientBase::OnConected() {
    // Used for rejoining as well; the two paths part in OnRecvSuccessAuthenticate, on
    // isOchimodori.
    phase = PHASE::MULTI_AUTHENTICATE;
}

void SocketClientBase::OnConectedFailed() {
    errorText = kErrorConnect;
    phase = PHASE::ERROR;
    Main::canLogin = true;
}

void SocketClientBase::OnDisconected(SocketDisconnectType) {
    timeSendServerKeepAlive = timeRecvServerKeepAlive = 0;
    Main::canLogin = true;
}

void SocketClientBase::OnReciveMessage(ByteBuffer& buffer) {
    // Any frame, even an unreadable one, restarts the countdown and ends the wait for an answer,
    // so "serverKeepAlive" needs no handling below.
    timeSendServerKeepAlive = TIMEOUT_SEND_SERVER_KEEPALIVE;
    timeRecvServerKeepAlive = 0;
    const std::string name = client ? client->GetCommand(buffer) : std::string();
    bool ok = !buffer.Failed() && !name.empty();
    if (ok) {
        if (name == "successAuthenticate") {
            ok = OnRecvSuccessAuthenticate(buffer);
        } else if (name == "successMatching") {
            ok = OnRecvSuccessMatching(buffer);
        } else if (name == "noticeMatching") {
            ok = OnRecvNoticeMatching(buffer);
        } else if (name == "noticeMatchingComplete") {
            ok = OnRecvNoticeMatchingComplete(buffer);
        } else if (name == "successOchimodori") {
            ok = OnRecvSuccessOchimodori(buffer);
        } else if (name == "noticeError") {
            // Once an error is recorded, a later notice is accepted unread, so the first text
            // stays.
            ok = phase >= PHASE::ERROR || OnRecvNoticeError(buffer);
        } else if (name == "serverKeepAlive") {
        } else if (name == "clientKeepAlive") {
            SendClientKeepAlive();
        } else {
            ok = ParseCommnad(name, buffer);
        }
    }
    // Relies on the order of PHASE: WAIT_ERROR, 14, is not below ERROR, 12, so a bad frame during
    // the dialog does not raise a second one.
    if (!ok && phase < PHASE::ERROR) {
        errorText = kErrorCommunication;
        phase = PHASE::ERROR;
    }
}

void SocketClientBase::FailCommunication() {
    if (phase >= PHASE::ERROR) return;
    errorText = kErrorCommunication;
    phase = PHASE::ERROR;
}

void SocketClientBase::CancelMatching() {
    // Off once the table is full, and cleared below so that a second press does nothing.
    if (!enableCancel) return;
    enableCancel = false;
    // Drops a step already due, such as sending the matching request.
    phase = PHASE::NONE;
    GameData::Instance().ClearMultiGameInfo();
    // Also ends an attempt still connecting: it closes as soon as it connects.
    Disconnect();
    if (AudioManager* audio = AudioManager::Instance()) audio->StopSE();
    CloseMatchingView();
    // Moved out before the call, so that a callback which starts a new matching can store its own
    // without losing it.
    OnCancelMatching callback = std::move(onCancelMatching);
    onCancelMatching = nullptr;
    if (callback) callback();
}

void SocketClientBase::OnMultiStart() {
    GameData::Instance().multiToken = GameData::Instance().token;
    LoadGameScene();
}

void SocketClientBase::OnBeginOchimodori() {
    if (SceneChanger* changer = SceneChanger::Instance()) changer->Open(true);
    if (MenuPopup* popups = MenuPopup::Instance()) popups->CloseAll();
    ochimodoriView = {};
    if (openOchimodoriView) {
        platform::Ref<SocketClientBase> self = RefAs<SocketClientBase>();
        platform::SceneObject* view = openOchimodoriView(kOchimodoriTimeout, [self] {
            if (SocketClientBase* me = self.Get()) me->OnTimeoutOchimodori();
        });
        if (view) ochimodoriView = view->RefAs<platform::SceneObject>();
    }
    Connect();
}

void SocketClientBase::OnSuccessOchimodori() {
    ochimodoriView = {};
    phase = PHASE::NONE;
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->StopBGM();
        audio->StopSE();
        audio->PlaySE("se_010_08");
    }
    GameData::Instance().SaveMultiGameInfo();
    LoadGameScene();
}

void SocketClientBase::OnTimeoutOchimodori() {
    ochimodoriView = {};
    GameData::Instance().selectScene = TitleScene::TITLE;
    Main::canLogin = true;
    Main::LoadMenu();
}

void SocketClientBase::ClearScreenForError() {
    if (AudioManager* audio = AudioManager::Instance()) audio->StopSE();
    AudioManager::PlayErrorSE();
    if (Indicator* indicator = Indicator::Instance()) indicator->Hide();
    if (SceneChanger* changer = SceneChanger::Instance()) changer->Open(true);
    if (MenuPopup* popups = MenuPopup::Instance()) popups->CloseAll();
}

void SocketClientBase::OnError() {
    Main::canLogin = true;
    // Without a text the phase stays ERROR and this runs again in the next frame.
    if (errorText.empty()) return;
    phase = PHASE::WAIT_ERROR;
    CloseMatchingView();
    ochimodoriView = {};
    if (IngameSceneBase* scene = IngameSceneBase::Instance()) scene->OnError();
    GameData::Instance().ClearMultiGameInfo();
    // Must come before the dialog below, because it closes every popup.
    ClearScreenForError();
    MenuPopup* popups = MenuPopup::Instance();
    if (!popups) return;
    if (IsDeckError(errorCode)) {
        // The collection screen is where the favourite deck is put right.
        popups->ShowExtraDeckErrorMsg(errorText, [] {
            GameData::Instance().selectScene = TitleScene::COLLECTION;
            Main::LoadMenu();
        });
        return;
    }
    popups->ShowDialogOK(
        "", errorText,
        [] {
            GameData::Instance().selectScene = TitleScene::TITLE;
            Main::LoadMenu();
        },
        true);
}

void SocketClientBase::OnErrorAndOchimodori() {
    if (errorText.empty()) return;
    // Unlike OnError, this leaves the multi game info uncleared, because the OK button may still
    // lead to a rejoin.
    phase = PHASE::WAIT_ERROR_AND_OCHIMODORI;
    if (IngameSceneBase* scene = IngameSceneBase::Instance()) scene->OnError();
    CloseMatchingView();
    ochimodoriView = {};
    ClearScreenForError();
    MenuPopup* popups = MenuPopup::Instance();
    if (!popups) return;
    platform::Ref<SocketClientBase> self = RefAs<SocketClientBase>();
    popups->ShowDialogOK(
        "", errorText,
        [self] {
            SocketClientBase* me = self.Get();
            // When CheckOchimodori answers true the title screen is not loaded; on false, or if
            // this object is gone, OK leads there.
            if (me && me->CheckOchimodori()) return;
            GameData::Instance().selectScene = TitleScene::TITLE;
            Main::LoadMenu();
        },
        true);
}

bool SocketClientBase::OnRecvSuccessAuthenticate(ByteBuffer& buffer) {
    // The new level applies from the next frame on; the name of this one has been read already.
    if (!client || !client->InitCrypt(buffer)) return false;
    phase = isOchimodori ? PHASE::OCHIMODORI_START : PHASE::MULTI_MATCHING;
    return true;
}

bool SocketClientBase::OnRecvSuccessMatching(ByteBuffer&) {
    return true;
}

bool SocketClientBase::ReadNoticeMatching(ByteBuffer& buffer) {
    // Frames already queued can still arrive after the connection has ended; ignoring them is not
    // an error.
    if (!Connected()) return true;
    const int count = buffer.ReadByte();
    const int maximum = buffer.ReadByte();
    if (buffer.Failed()) return false;
    // With 3 of 4 entered, cancelling stays possible; 4 of 4 makes CancelMatching return at once.
    if (count >= maximum) enableCancel = false;
    if (MatchingView* view = matchingView.Get()) view->SetEntry(count, maximum);
    return true;
}

bool SocketClientBase::ReadNoticeError(ByteBuffer& buffer) {
    const int32_t type = buffer.ReadByte();
    const int32_t code = buffer.ReadInt();
    buffer.ReadByte();  // the scene to return to: the client always returns to the title screen
    std::string message = buffer.ReadString8();
    if (buffer.Failed()) return false;
    // Stored only after the whole message has been read, so a short message leaves the earlier
    // values intact.
    errorType = type;
    errorCode = code;
    errorText = message.empty() ? kErrorCommunication : std::move(message);
    return true;
}

void SocketClientBase::EnterDisconnectError(bool inPlay) {
    phase = inPlay ? PHASE::ERROR_AND_OCHIMODORI : PHASE::ERROR;
    // Closes with a new generation, so the disconnect is not reported back and cannot replace the
    // phase just set.
    Disconnect();
    errorText = kErrorDisconnected;
}

void SocketClientBase::CloseMatchingView() {
    if (MatchingView* view = matchingView.Get()) view->Close();
    matchingView = {};
}

void SocketClientBase::SendGameMessage(const std::string& name,
                                       const std::function<void(ByteBuffer&)>& write) {
    if (!Connected()) return;
    ByteBuffer buffer = client->CreateMessageBuffer(name, false);
    // The fields go in between creating and sending. Both calls get the same dontCrypt, since
    // SendCommand counts on the flag byte being there when it scrambles.
    if (write) write(buffer);
    client->SendCommand(buffer, false);
}

void SocketClientBase::SendAuthenticate() {
    if (!Connected()) return;
    const GameData& data = GameData::Instance();
    // Never scrambled, and never logged: it carries the device key and the match token.
    ByteBuffer buffer = client->CreateMessageBuffer("authenticate", true);
    // The frame carries no field names, so the server can tell the values apart only by this order
    // and these types.
    buffer.WriteInt(data.userId);
    buffer.WriteString(data.deviceKey);
    buffer.WriteString(data.multiToken);
    const Client* gameClient = Client::Instance();
    buffer.WriteString(gameClient ? gameClient->version : std::string(ClientBase::kDefaultVersion));
    buffer.WriteInt(data.multiAuthKey);
    client->SendCommand(buffer, true);
}

void SocketClientBase::SendOchimodori() {
    SendGameMessage("ochimodori", {});
}

void SocketClientBase::SendServerKeepAlive() {
    SendGameMessage("serverKeepAlive", {});
}

void SocketClientBase::SendClientKeepAlive() {
    const std::string time = KeepAliveTime();
    SendGameMessage("clientKeepAlive", [&time](ByteBuffer& b) { b.WriteString(time); });
}

std::string SocketClientBase::KeepAliveTime() const {
    platform::Runtime* runtime = GetRuntime();
    const platform::WallTime now = runtime ? runtime->GetClock().LocalNow() : platform::WallTime{};
    // Twelve digits, the S and the ending zero take 14 of the 16 bytes. At 9:07:30 the time part
    // is 090730.
    char text[16];
    std::snprintf(text, sizeof text, "%02d%02d%02d%02d%02d%02dS", now.year % 100, now.month, now.day,
                  now.hour, now.minute, now.second);
    return text;
}

}  // namespace morvane
