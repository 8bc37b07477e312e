/*
 * Finds an id for the device and hands it to the subscribers. GetDeviceID tries the sources in
 * turn, and Deliver tells the handlers either within that call or later, when the advertising
 * request answers. Sources, handlers and the subscription counter are static, so they are shared
 * by the whole program.
 */
#include "devtools/DeviceIDManager.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

#include "platform/crypto/Digest.h"

namespace morvane {
namespace {

std::string FirstLine(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return line;
}

}  // namespace

DeviceIDManager::Sources DeviceIDManager::DesktopSources() {
    Sources sources;
    sources.macAddress = []() -> std::optional<std::string> {
        std::error_code ec;
        std::vector<std::filesystem::path> cards;
        for (const auto& entry : std::filesystem::directory_iterator("/sys/class/net", ec)) {
            if (entry.path().filename() != "lo") cards.push_back(entry.path());
        }
        // A directory that cannot be opened sets ec and gives no entries. The result is then no
        // value, on which GetDeviceID tells nobody, whereas an empty string sends it on to the
        // next source.
        if (ec) return std::nullopt;
        // Directory order is unspecified; sorting makes the choice repeatable, for example eth0
        // before wlan0.
        std::sort(cards.begin(), cards.end());
        for (const auto& card : cards) {
            const std::string address = FirstLine(card / "address");
            // FirstLine gives an empty string for a file it cannot read, so such a card is passed
            // over.
            if (!address.empty() && address != "00:00:00:00:00:00") return address;
        }
        return std::string();
    };
    sources.advertisingId = [](std::function<void(std::string)>) { return false; };
    sources.uniqueId = [] { return FirstLine("/etc/machine-id"); };
    return sources;
}

void DeviceIDManager::SetSources(Sources sources) {
    sources_ = std::move(sources);
}

int DeviceIDManager::AddDeviceIDHandler(DeviceIDHandler handler) {
    handlers_[next_] = std::move(handler);
    // Numbers only go up, so one that was removed is not given out again.
    return next_++;
}

void DeviceIDManager::RemoveDeviceIDHandler(int subscription) {
    handlers_.erase(subscription);
}

void DeviceIDManager::GetDeviceID() {
    // An unset source counts as having no address, not as a failure.
    const std::optional<std::string> mac = sources_.macAddress ? sources_.macAddress() : std::string();
    if (!mac) return;
    if (!mac->empty() && *mac != UnsupportMacAddress) {
        Deliver(calcMd5(*mac));
        return;
    }
    const auto unique = [] { return sources_.uniqueId ? sources_.uniqueId() : std::string(); };
    const bool started = sources_.advertisingId && sources_.advertisingId([unique](std::string advertising) {
        Deliver(advertising.empty() ? unique() : advertising);
    });
    // Once a request has started, its answer does the delivering; doing it here as well would tell
    // an id twice.
    if (!started) Deliver(unique());
}

void DeviceIDManager::Deliver(const std::string& id) {
    // A subscriber may subscribe or leave while it is told.
    const std::map<int, DeviceIDHandler> told = handlers_;
    // Walking the copy means a handler removed during the round is still told, and one added waits
    // for the next lookup.
    for (const auto& [subscription, handler] : told) {
        if (handler) handler(id);
    }
}

std::string DeviceIDManager::calcMd5(const std::string& text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string digits;
    for (const uint8_t byte : platform::Digest::Md5(std::string_view(text))) {
        // The high half goes first: byte 0xd4 becomes "d4".
        digits += kHex[byte >> 4];
        digits += kHex[byte & 0xF];
    }
    return digits;
}

}  // namespace morvane
