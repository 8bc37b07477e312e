/*
 * Selects the login provider in use: the installed one, or else a desktop form that reports
 * failure before the call returns.
 */
#include "platform/services/SocialLogin.h"

namespace platform {
namespace {

// Not owned. A plain pointer, so Install must not run while another thread calls Current.
SocialLogin* installed = nullptr;

}  // namespace

SocialLogin& SocialLogin::Current() {
    static UnavailableSocialLogin desktop;
    return installed ? *installed : desktop;
}

void SocialLogin::Install(SocialLogin* provider) {
    installed = provider;
}

void UnavailableSocialLogin::Login(const std::vector<std::string>& /*scopes*/, OnResult onResult) {
    if (onResult) onResult({false, {}, "no account service on this device"});
}

void UnavailableSocialLogin::Logout(OnResult onResult) {
    if (onResult) onResult({false, {}, "no account service on this device"});
}

}  // namespace platform
