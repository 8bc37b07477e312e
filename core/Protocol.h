#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/JSONObject.h"

namespace morvane {

// The base of every game-server command. A subclass is named exactly like its server command; the
// name is also the file part of the request address. The base builds the envelope every request
// starts with and reads the fields every reply carries; subclasses add their keys after it.
class Protocol {
public:
    Protocol();
    explicit Protocol(std::string name);
    virtual ~Protocol();
    Protocol(const Protocol&) = delete;
    Protocol& operator=(const Protocol&) = delete;

    // Builds joRequest as the envelope alone.
    virtual bool Create();
    // True when the reply is accepted. A refused reply still updates the display flags and the
    // server date; result code 4 moves the client to the reply's address, 302 resets all local data.
    virtual bool Parse(std::unique_ptr<JSONObject> reply);

    const std::string& name() const { return _name; }
    // Whether the last Parse took a redirect to a well-formed address.
    bool IsRedirect() const { return redirect_; }

    // A redirect address is a host, an optional port and a path: no scheme, no user part, nothing
    // that could make the request address mean something else.
    static bool IsServerAddress(const std::string& address);

    std::unique_ptr<JSONObject> joRequest;
    std::unique_ptr<JSONObject> joResult;
    int32_t resultType = -1;
    int32_t resultCode = -1;
    int32_t nextSceneType = 0;
    std::string dialogMsg;
    std::string serverIp;
    std::string storeUrl;
    int32_t newContractVerId = 0;
    int32_t newPrivacyPolicyVerId = 0;
    std::string netErrorMsg;

protected:
    std::string _name;

private:
    bool redirect_ = false;
};

}  // namespace morvane
