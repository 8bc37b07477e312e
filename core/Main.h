#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/ClientBase.h"
#include "platform/runtime/SingleInstance.h"

namespace morvane {

class Protocol;
namespace protocol {
class getMultiServerInfo;
}

// The process-wide start-up and routing service: the login switch, the rejoin of an online match that
// was interrupted when the program stopped, the scene loads, and the start of single and online
// matches of both games. A persistent object with one instance; all operations are static and run on
// the main thread. The match layers and the out-game screens sit above core, so Main reaches them only
// through the two interfaces below, which they register.
class Main : public platform::SingleInstance<Main> {
public:
    using SingleInstance::SingleInstance;

    // (succeeded, the command; null on failure).
    using OnGetMultiSeverInfo =
        std::function<void(bool succeeded, const std::shared_ptr<protocol::getMultiServerInfo>& info)>;
    using OnCancelMatching = std::function<void()>;

    // One game's match state and match client, as Main drives them.
    class MatchLayer {
    public:
        virtual ~MatchLayer() = default;
        // Prepares the offline match from the reply of the single-play begin command.
        virtual void InitSinglePlay(Protocol& reply) = 0;
        // The match client (created on first use) starts the rejoin of the recorded online match.
        virtual void StartOchimodori() = 0;
        // The match client (created on first use) starts matchmaking on the recorded match server.
        virtual void StartMatching(int32_t gameType, OnCancelMatching onCancel) = 0;
        // The match state and, when it exists, the match client disconnect.
        virtual void Disconnect() = 0;
    };

    // The out-game screens that a failed match start returns to: the "menu" scene's screen switcher.
    class Screens {
    public:
        virtual ~Screens() = default;
        virtual void ShowTitle(bool autoLogin) = 0;
        virtual void ShowCollection() = 0;
    };

    // Null unregisters. The layer must outlive its registration.
    static void RegisterMatchLayer(int32_t gameType, MatchLayer* layer);
    static void RegisterScreens(Screens* screens);

    // Scene loads behind the closing transition of the current scene (nothing without one), each
    // emptying the sprite cache first. The menu also takes the stored music volume.
    static void LoadMenu();
    static void LoadGacha();
    static void LoadMahjong();
    static void LoadBabanuki();

    // Offline matches: the begin command (resent after a time-out, at most five times), then the match
    // scene; a refusal shows its dialog and returns to the title, a deck refusal to the collection.
    static void StartSingleMahjong();
    static void StartSingleBabanuki();
    // Asks the game server for a match server; the callback never runs when the request was not queued
    // or when the reply says a match of the player's is still running (its rejoin starts instead).
    static void GetMultiSeverInfo(int32_t gameType, int32_t matchingType, OnGetMultiSeverInfo callback);
    // Online matchmaking; asks for a match server first when none is recorded.
    static void StartMultiMahjong(int32_t gameType, OnCancelMatching onCancel);
    static void StartMultiBabanuki(int32_t gameType, OnCancelMatching onCancel);
    // Records the match server and starts the rejoin; false when the game type has no match client.
    static bool OchiModori(int32_t gameType, const std::string& serverIp, int32_t port, int64_t authKey);
    // Ends an online match: login is allowed again, the match is disconnected and the online match
    // record is cleared and saved.
    static void EndMultiMahjong();
    static void EndMultiBabanuki();

    // Whether a tap on the title screen may start the login road: false from creation until the first
    // frame and while an interrupted online match is rejoined.
    static inline bool canLogin = false;

    // How often a timed-out single-play begin command is sent again.
    static constexpr int kBeginRetries = 5;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    static void StartSingle(int32_t gameType, int retry);
    static void StartMulti(int32_t gameType, OnCancelMatching onCancel, bool asked);
    static void EndMulti(int32_t gameType);
    static MatchLayer* Layer(int32_t gameType);
    static void Load(const char* scene);
};

}  // namespace morvane
