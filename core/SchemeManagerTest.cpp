/*
 * Drives SchemeManager through recorded launch links and direct OnOpenUrl calls, checking that an
 * invitation is handed out once, that links are decoded and merged field by field, and that the
 * first manager stays the instance.
 */
#include <gtest/gtest.h>

#include "core/SchemeManager.h"
#include "platform/services/LaunchLink.h"
#include "platform/testing/Harness.h"

namespace morvane {
namespace {

struct Invite {
    std::string userId, transactionId;
};

Invite Take(SchemeManager& m) {
    Invite i;
    m.GetSchemeData(i.userId, i.transactionId);
    return i;
}

TEST(SchemeManager, HandsOutAnInvitationOnce) {
    platform::testing::Harness h;
    auto* m = h.Scene().AddChild<SchemeManager>();
    platform::LaunchLink::Record("zep52://open?inviteUserId=A12&inviteTransactionId=77");
    Invite first = Take(*m);  // nothing pending: the recorded launch link is read
    EXPECT_EQ(first.userId, "A12");
    EXPECT_EQ(first.transactionId, "77");
    // Accepting the invitation also cleared the launch link, so the second Take finds nothing to
    // read again.
    EXPECT_EQ(platform::LaunchLink::getUrl(), "");
    Invite second = Take(*m);
    EXPECT_EQ(second.userId, "");
    EXPECT_EQ(second.transactionId, "");
}

TEST(SchemeManager, DecodesValuesAndKeepsWhatALinkDoesNotName) {
    platform::testing::Harness h;
    auto* m = h.Scene().AddChild<SchemeManager>();
    // "+" becomes a space and "%2C" a comma; the value is split there into "Mr X" and "Y" and
    // joined again with a comma.
    m->OnOpenUrl("zep52://open?inviteUserId=Mr+X%2CY&inviteTransactionId=1,2");
    EXPECT_EQ(m->schemeData.userId, "Mr X,Y");
    EXPECT_EQ(m->schemeData.transactionId, "1,2");
    m->OnOpenUrl("zep52://open?inviteTransactionId=9");
    EXPECT_EQ(m->schemeData.userId, "Mr X,Y");
    EXPECT_EQ(m->schemeData.transactionId, "9");

    platform::LaunchLink::Record("zep52://open?other=1");
    m->OnOpenUrl("zep52://open?other=1&nokey");
    EXPECT_EQ(platform::LaunchLink::getUrl(), "zep52://open?other=1");  // nothing accepted: not cleared
    // There is no colon, so ParseQuery gives none and the pending value stays.
    m->OnOpenUrl("not a uri?inviteUserId=Z");
    EXPECT_EQ(m->schemeData.userId, "Mr X,Y");
    // Nothing above accepted the recorded link, so it is still held and the test removes it.
    platform::LaunchLink::clearUrl();
}

TEST(SchemeManager, ASecondManagerDestroysItself) {
    platform::testing::Harness h;
    auto* first = h.Scene().AddChild<SchemeManager>();
    h.Scene().AddChild<SchemeManager>();
    h.Step();
    EXPECT_EQ(SchemeManager::Instance(), first);
    EXPECT_TRUE(first->IsPersistent());
}

}  // namespace
}  // namespace morvane
