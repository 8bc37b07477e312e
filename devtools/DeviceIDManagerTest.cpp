/*
 * Checks which source the id comes from, how the digest is written and that the probe shows the
 * id, with made-up sources in place of the machine's own. The sources are static, so the tests
 * that replace them put the desktop's back at the end.
 */
#include "devtools/DeviceIDManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devtools/TestDeviceID.h"
#include "platform/testing/Harness.h"

namespace morvane {
namespace {

// One set of answers from the sources and the ids a subscriber should be told, in order; an empty
// list means it hears nothing.
struct IdCase {
    const char* what;
    std::optional<std::string> mac;
    bool advertisingStarts;
    std::string advertising;
    std::vector<std::string> told;
};

// A real card address is hashed; the platform's stand-in address or none falls back to the advertising
// identifier, or to the unique identifier when that is empty or cannot be asked; a failed platform
// tells nothing.
TEST(DeviceIDManager, TriesTheSourcesInOrder) {
    const IdCase cases[] = {
        {"a card", "a4:5e:60:c1:02:03", true, "ad", {DeviceIDManager::calcMd5("a4:5e:60:c1:02:03")}},
        {"the stand-in address", DeviceIDManager::UnsupportMacAddress, true, "ad-1", {"ad-1"}},
        {"no card", "", true, "", {"unique"}},
        {"no advertising", "", false, "", {"unique"}},
        {"a failed platform", std::nullopt, true, "ad", {}},
    };
    for (const IdCase& c : cases) {
        std::vector<std::string> told;
        std::function<void(std::string)> pending;
        // These sources refer to locals of this round, so they must not be called after it; the
        // next round or the line after the loop replaces them.
        DeviceIDManager::SetSources({[&c] { return c.mac; },
                                     [&c, &pending](std::function<void(std::string)> answer) {
                                         // Kept instead of called, so GetDeviceID returns before
                                         // the identifier is known. For a real card or a failed
                                         // platform the request is not made at all and pending
                                         // stays empty.
                                         if (c.advertisingStarts) pending = std::move(answer);
                                         return c.advertisingStarts;
                                     },
                                     [] { return std::string("unique"); }});
        const int subscription =
            DeviceIDManager::AddDeviceIDHandler([&told](const std::string& id) { told.push_back(id); });
        DeviceIDManager::GetDeviceID();
        // The advertising identifier comes later.
        if (pending) pending(c.advertising);
        // Comparing the whole list also catches an id delivered twice.
        EXPECT_EQ(told, c.told) << c.what;
        // The handler refers to this round's list and would outlive it if it stayed subscribed.
        DeviceIDManager::RemoveDeviceIDHandler(subscription);
    }
    DeviceIDManager::SetSources(DeviceIDManager::DesktopSources());
}

TEST(DeviceIDManager, WritesTheDigestInLowerCaseHex) {
    // Well-known MD5 values; the empty text has a digest too.
    EXPECT_EQ(DeviceIDManager::calcMd5(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(DeviceIDManager::calcMd5("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(DeviceIDManager, TheProbeShowsTheId) {
    // An empty address and no advertising source leave only the unique id, which GetDeviceID
    // delivers before it returns, so a single step is enough.
    DeviceIDManager::SetSources(
        {[] { return std::optional<std::string>(""); }, nullptr, [] { return std::string("id-9"); }});
    platform::testing::Harness h;
    auto* probe = h.Scene().AddChild<TestDeviceID>("TestDeviceID");
    h.Step();
    EXPECT_EQ(probe->deviceID, "id-9");
    DeviceIDManager::SetSources(DeviceIDManager::DesktopSources());
}

}  // namespace
}  // namespace morvane
