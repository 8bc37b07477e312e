/*
 * Checks the choice of system name with a table of os-release and kernel texts, then once on the
 * running machine.
 */
#include "platform/services/DeviceFacts.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(DeviceFacts, TheOsIsNamedByItsReleaseFileElseByItsKernel) {
    struct Case {
        const char* osRelease;
        const char* kernel;
        const char* expected;
    };
    // The control character literal is split in two because "\x01c" would read the c as another
    // hex digit. The XPRETTY_NAME case shows that the key must start its line.
    const Case cases[] = {
        {"NAME=\"Debian GNU/Linux\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nID=debian\n",
         "Linux 6.1.0", "Debian GNU/Linux 12 (bookworm)"},
        {"PRETTY_NAME=Plain\n", "Linux 6.1.0", "Plain"},
        {"PRETTY_NAME='Single \\\"quoted\\\"'", "Linux 6.1.0", "Single \"quoted\""},
        {"PRETTY_NAME=\"Tab\tand\x01"
         "control\"\n",
         "", "Tabandcontrol"},
        {"NAME=Other\nXPRETTY_NAME=no\n", "Linux 6.1.0", "Linux 6.1.0"},
        {"PRETTY_NAME=\"\"\n", "Linux 5.10", "Linux 5.10"},
        {"", "", "Linux"},
    };
    for (const Case& c : cases) EXPECT_EQ(DeviceFacts::OsDescriptionFrom(c.osRelease, c.kernel), c.expected);
    // The real name differs between machines, so just its presence is checked.
    EXPECT_FALSE(DeviceFacts::OsDescription().empty());
}

}  // namespace
}  // namespace platform
