#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

// Hands a text to the messaging app (LINE) or the social network's app for the player to post. The
// program uses the installed service (the desktop form unless another was installed); tests install
// a recorder. The result reaches the callback once.
class SocialShare {
public:
    enum Result : int { Success = 0, NotAvailable = 1, Failed = 2 };
    using OnResult = std::function<void(Result result)>;

    virtual ~SocialShare() = default;
    virtual void PostLine(const std::string& message, const std::string& imagePath, OnResult onResult) = 0;
    virtual void PostSocial(const std::string& message, const std::string& link, const std::string& imagePath,
                            OnResult onResult) = 0;

    static SocialShare& Current();
    // Null restores the desktop form. The service must outlive its installation.
    static void Install(SocialShare* share);
};

// The desktop has neither app: both posts answer NotAvailable, so the callers fall back.
class DesktopSocialShare : public SocialShare {
public:
    void PostLine(const std::string&, const std::string&, OnResult onResult) override {
        if (onResult) onResult(NotAvailable);
    }
    void PostSocial(const std::string&, const std::string&, const std::string&, OnResult onResult) override {
        if (onResult) onResult(NotAvailable);
    }
};

// Keeps every post asked for and answers each with the result set for its kind.
class RecordingSocialShare : public SocialShare {
public:
    struct Post {
        bool line;
        std::string message;
    };
    void PostLine(const std::string& message, const std::string&, OnResult onResult) override {
        posts.push_back({true, message});
        if (onResult) onResult(lineResult);
    }
    void PostSocial(const std::string& message, const std::string&, const std::string&,
                    OnResult onResult) override {
        posts.push_back({false, message});
        if (onResult) onResult(socialResult);
    }
    Result lineResult = Success;
    Result socialResult = Success;
    std::vector<Post> posts;
};

// Installs a service for the lifetime of a scope.
class ScopedSocialShare {
public:
    explicit ScopedSocialShare(SocialShare& share) { SocialShare::Install(&share); }
    ~ScopedSocialShare() { SocialShare::Install(nullptr); }
    ScopedSocialShare(const ScopedSocialShare&) = delete;
    ScopedSocialShare& operator=(const ScopedSocialShare&) = delete;
};

}  // namespace platform
