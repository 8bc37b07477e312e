#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "match/net/ByteBuffer.h"
#include "match/net/SocketClient.h"
#include "match/net/SocketClientHandler.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/SceneObject.h"

namespace morvane {

class MatchingView;

// The online match client shared by both games: a persistent scene object driven by a phase that its
// frame step examines once per frame. It opens the match connection, authenticates, asks for matching
// while the matchmaking wait view is shown, starts the match when matching is complete, keeps the
// connection alive, rejoins an interrupted match, and turns every failure into one error dialog. Each
// game derives one client that supplies its matching message, reads its messages and loads its scene.
//
// Threads: every report of the connection (connected, failed, disconnected, each received frame)
// reaches this object on the main thread inside the connection's Update, which the frame step calls;
// nothing here is touched from another thread. Each connection attempt has a generation: reports of an
// attempt that is no longer the current one are ignored, and such an attempt that still connects is
// closed at once, before it can send "authenticate".
class SocketClientBase : public platform::SceneObject, public SocketClientHandler {
public:
    enum class PHASE : int {
        NONE = 0,
        START = 1,
        WAIT_START = 2,
        MULTI_CONNET = 3,
        MULTI_AUTHENTICATE = 4,
        MULTI_MATCHING = 5,
        MULTI_START = 6,
        OCHIMODORI_CONNECT = 7,
        OCHIMODORI_AUTHENTICATE = 8,
        OCHIMODORI_START = 9,
        OCHIMODORI_WAIT = 10,
        OCHIMODORI_SUCCESS = 11,
        ERROR = 12,
        ERROR_AND_OCHIMODORI = 13,
        WAIT_ERROR = 14,
        WAIT_ERROR_AND_OCHIMODORI = 15,
    };
    using OnCancelMatching = std::function<void()>;
    // Opens the return-to-match notice (timeout seconds, then its OK runs onFinish once) and returns
    // it; installed by the screens that own the notice. Unset: no notice is shown.
    using OchimodoriViewOpener =
        std::function<platform::SceneObject*(float timeout, std::function<void()> onFinish)>;

    static constexpr float TIMEOUT_SEND_SERVER_KEEPALIVE = 5.0f;
    static constexpr float TIMEOUT_RECV_SERVER_KEEPALIVE = 5.0f;
    static constexpr float kOchimodoriTimeout = 10.0f;
    static constexpr const char* kErrorConnect = "サーバーに接続できませんでした。";
    static constexpr const char* kErrorDisconnected = "通信が切断されました。";
    static constexpr const char* kErrorCommunication = "通信エラーが発生しました。";

    // The short text shared with the match server that makes the scrambling key (a setting), and the
    // connect time-out.
    static void Configure(std::string keyText,
                          std::chrono::milliseconds connectTimeout = SocketBase::DefaultConnectTimeout);
    static inline OchimodoriViewOpener openOchimodoriView;

    explicit SocketClientBase(std::string name);
    ~SocketClientBase() override;

    PHASE phase = PHASE::START;
    platform::Ref<MatchingView> matchingView;
    platform::Ref<platform::SceneObject> ochimodoriView;
    int32_t errorType = 0;
    int32_t errorCode = 0;
    std::string errorText;
    bool isOchimodori = false;
    float timeSendServerKeepAlive = 0;
    float timeRecvServerKeepAlive = 0;
    bool useServerKeepAlive = true;
    bool enableCancel = false;
    OnCancelMatching onCancelMatching;
    std::unique_ptr<SocketClient> client;

    // Game-specific parts.
    virtual void LoadGameScene() = 0;
    virtual void ClearMatchState() = 0;
    virtual bool CheckOchimodori() = 0;

    virtual void StartOchimodori();
    // Opens the wait view and connects to the match server named in GameData.
    virtual void StartMatching(int gameType, OnCancelMatching onCancel);

    void OnBeginConnect(const std::string& host, int port) override;
    void OnConected() override;
    void OnConectedFailed() override;
    void OnDisconected(SocketDisconnectType type) override;
    void OnReciveMessage(ByteBuffer& buffer) override;

    virtual void CancelMatching();
    virtual void OnMultiStart();
    virtual void OnBeginOchimodori();
    virtual void OnSuccessOchimodori();
    virtual void OnTimeoutOchimodori();
    virtual void OnError();
    virtual void OnErrorAndOchimodori();
    // The message handlers answer false when the message cannot be read or handled; the client then
    // shows the communication error.
    virtual bool OnRecvSuccessAuthenticate(ByteBuffer& buffer);
    virtual bool OnRecvSuccessMatching(ByteBuffer& buffer);
    virtual bool OnRecvNoticeMatching(ByteBuffer& buffer) = 0;
    virtual bool OnRecvNoticeMatchingComplete(ByteBuffer& buffer) = 0;
    virtual bool OnRecvSuccessOchimodori(ByteBuffer& buffer) = 0;
    virtual bool OnRecvNoticeError(ByteBuffer& buffer) = 0;
    virtual bool ParseCommnad(const std::string& name, ByteBuffer& buffer) = 0;

    virtual void SendAuthenticate();
    virtual void SendMatching() = 0;
    virtual void SendOchimodori();
    virtual void SendServerKeepAlive();
    virtual void SendClientKeepAlive();

    // A new connection to GameData's match server, replacing any earlier attempt.
    void Connect();
    // Closes the current connection; its attempt ends, so nothing it still reports is acted on.
    void Disconnect();
    // Copies the 5 stamp ids of the player's stamp deck into GameData::shutampDeck when it is found.
    void SetupShutamp();
    bool Connected() const { return client && client->connected(); }
    // The game found a message it cannot follow: the communication error, unless an error is shown.
    void FailCommunication();

protected:
    void OnFrame() override;

    // Shared steps of the game clients.
    // "noticeMatching": b count, b maximum; cancelling ends once the table is full.
    bool ReadNoticeMatching(ByteBuffer& buffer);
    // "noticeError": b resultType, i resultCode, b sceneType, s8 dialogMsg into the error fields; an
    // empty message becomes the communication error text.
    bool ReadNoticeError(ByteBuffer& buffer);
    // The game client's answer to a lost connection: the rejoin offer during a match, else the plain
    // error; the connection is closed.
    void EnterDisconnectError(bool inPlay);
    // A message of the game, built and sent only while connected; write adds the fields.
    void SendGameMessage(const std::string& name, const std::function<void(ByteBuffer&)>& write);
    // Closes and forgets the wait view.
    void CloseMatchingView();
    // The local date and time as "yyMMddHHmmss" followed by "S".
    std::string KeepAliveTime() const;

private:
    class Attempt;

    void StepPhase();
    void StepKeepAlive(float dt);
    // Stops every effect, plays the error sound, hides the busy overlay, uncovers the screen and closes
    // every popup: what both error dialogs do first.
    void ClearScreenForError();

    std::unique_ptr<Attempt> attempt_;
    uint64_t generation_ = 0;
};

}  // namespace morvane
