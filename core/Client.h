#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/ClientBase.h"

namespace platform {
class Settings;
}

namespace morvane {

// The single game-server client of the process and the only way the system sends a server command:
// one method per command. A method returns false when nothing was queued (then its callback never
// runs); true means the callback runs exactly once, later, on the main thread, with the same command
// object. Every method but those of the login road and account recovery refuses while the player is
// not logged in.
//
// The commands of the account, single-play, match entry, card, gacha and social catalogues join this
// class with the issues that build them, by the same pattern (Send).
class Client : public ClientBase {
public:
    static Client* Instance() { return _instance; }
    // The server pass phrase and the extra CA file from the settings file, the device model from the
    // operating system.
    static void ConfigureFrom(const platform::Settings& settings);

    ~Client() override;

    // Not guarded. When the request cannot be built, `error` gets the command's errorCode (-1 the
    // envelope, -2 the login keys); otherwise it is left as it was.
    bool Login(int32_t& error, OnResultDelegate OnResult);
    // Not guarded; sends GameData::deviceId as the client device key.
    bool CreateDeviceKey(OnResultDelegate OnResult);
    // Not guarded; langType is accepted and not sent.
    bool CreateUser(const std::string& playerName, int32_t langType, OnResultDelegate OnResult);
    bool SelectOshiMember(int32_t memberId, OnResultDelegate OnResult);
    // A null or empty list asks for every table of the group.
    bool GetMasterData(int32_t groupId, const std::vector<std::string>* tableNames,
                       OnResultDelegate OnResult);
    bool DistEventReward(OnResultDelegate OnResult);

protected:
    std::string PassKey() const override;
    void OnCreate() override;
    void OnDestroyed() override;

private:
    // The method pattern: the login guard, a new command object, its request, the queue.
    template <class Command, class... Args>
    bool Send(bool guarded, OnResultDelegate onResult, Args&&... args) {
        if (guarded && !IsLogin()) return false;
        auto command = std::make_shared<Command>();
        if (!command->Create(std::forward<Args>(args)...)) return false;
        return RequestAPI(std::move(command), std::move(onResult));
    }

    inline static Client* _instance = nullptr;
};

}  // namespace morvane
