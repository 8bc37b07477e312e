#include "core/Client.h"

#include <sys/utsname.h>

#include "core/GameData.h"
#include "core/protocol/createDeviceKey.h"
#include "core/protocol/createUser.h"
#include "core/protocol/distEventReward.h"
#include "core/protocol/getMasterData.h"
#include "core/protocol/login.h"
#include "core/protocol/selectOshiMember.h"
#include "platform/settings/Settings.h"

namespace morvane {

namespace {

std::string DeviceModel() {
    utsname name{};
    if (uname(&name) != 0) return "Linux";
    return std::string(name.sysname) + " " + name.machine;
}

}  // namespace

void Client::ConfigureFrom(const platform::Settings& settings) {
    Configure({settings.GetString(platform::Settings::ServerPassPhrase),
               settings.GetString(platform::Settings::CaFile), DeviceModel()});
}

Client::~Client() {
    if (_instance == this) _instance = nullptr;
}

void Client::OnCreate() {
    ClientBase::OnCreate();
    if (_instance && _instance != this) {
        platform::Destroy(this);
        return;
    }
    _instance = this;
    MakePersistent();
}

void Client::OnDestroyed() {
    if (_instance == this) _instance = nullptr;
}

std::string Client::PassKey() const {
    return Configured().passKey;
}

bool Client::Login(int32_t& error, OnResultDelegate OnResult) {
    auto command = std::make_shared<protocol::login>();
    if (!command->Create()) {
        error = command->errorCode;
        return false;
    }
    return RequestAPI(std::move(command), std::move(OnResult));
}

bool Client::CreateDeviceKey(OnResultDelegate OnResult) {
    return Send<protocol::createDeviceKey>(false, std::move(OnResult), GameData::Instance().deviceId);
}

bool Client::CreateUser(const std::string& playerName, int32_t /*langType*/, OnResultDelegate OnResult) {
    return Send<protocol::createUser>(false, std::move(OnResult), Configured().deviceModel, playerName);
}

bool Client::SelectOshiMember(int32_t memberId, OnResultDelegate OnResult) {
    return Send<protocol::selectOshiMember>(true, std::move(OnResult), memberId);
}

bool Client::GetMasterData(int32_t groupId, const std::vector<std::string>* tableNames,
                           OnResultDelegate OnResult) {
    return Send<protocol::getMasterData>(true, std::move(OnResult), groupId, tableNames);
}

bool Client::DistEventReward(OnResultDelegate OnResult) {
    return Send<protocol::distEventReward>(true, std::move(OnResult));
}

}  // namespace morvane
