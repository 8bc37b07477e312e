#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/SingleInstance.h"

namespace morvane {

// Receives the links that launch or resume the program and keeps the friend invitation such a link
// carries until the home screen takes it (once).
class SchemeManager : public platform::SingleInstance<SchemeManager> {
public:
    struct SchemeData {
        std::string userId;
        std::string transactionId;
    };

    static SchemeManager* Instance() { return SingleInstance::Instance(); }

    // The query keys that are accepted (scene configuration).
    std::vector<std::string> keys{"inviteUserId", "inviteTransactionId"};
    SchemeData schemeData;

    void OnOpenUrl(const std::string& url);
    // Hands out the pending invitation and forgets it; asks the launch-link activity first when none
    // is pending.
    void GetSchemeData(std::string& userId, std::string& transactionId);

    // The query of a link as key -> pieces; none when the link is not a URI.
    static std::optional<std::map<std::string, std::vector<std::string>>> ParseQuery(const std::string& url);

protected:
    void OnCreate() override { MakePersistent(); }
};

}  // namespace morvane
