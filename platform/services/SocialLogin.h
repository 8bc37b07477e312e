#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

// A login with an outside account service (LINE) that hands the client an access token for the game
// server, and the logout from it. Answers arrive on the main thread, at most once per call. The token is
// a secret: it is passed on to the game server only and never logged or stored. The desktop has no such
// service; tests and the local play install a provider of their own.
class SocialLogin {
public:
    struct Result {
        bool succeeded = false;
        std::string accessToken;  // login only
        std::string message;      // why it failed
    };
    using OnResult = std::function<void(const Result& result)>;

    virtual ~SocialLogin() = default;
    virtual void Login(const std::vector<std::string>& scopes, OnResult onResult) = 0;
    virtual void Logout(OnResult onResult) = 0;

    static SocialLogin& Current();
    // Null restores the desktop form. The provider must outlive its installation.
    static void Install(SocialLogin* provider);
};

// The desktop form: no account service is reachable, so every call fails at once.
class UnavailableSocialLogin : public SocialLogin {
public:
    void Login(const std::vector<std::string>& scopes, OnResult onResult) override;
    void Logout(OnResult onResult) override;
};

// A stand-in provider driven by its owner: it records the calls and answers each with the result set for
// its kind (a token, or a failure with a message).
class StandInSocialLogin : public SocialLogin {
public:
    void Login(const std::vector<std::string>& scopes, OnResult onResult) override {
        loginScopes.push_back(scopes);
        if (onResult) onResult(loginResult);
    }
    void Logout(OnResult onResult) override {
        ++logouts;
        if (onResult) onResult(logoutResult);
    }
    Result loginResult;
    Result logoutResult{true, {}, {}};
    std::vector<std::vector<std::string>> loginScopes;
    int logouts = 0;
};

}  // namespace platform
