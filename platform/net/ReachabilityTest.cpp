/*
 * Takes the forced answer through false, true and released; the last step also matters because
 * that value is static and would outlive the test.
 */
#include "platform/net/Reachability.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Reachability, ForcedAnswerWinsUntilReleased) {
    Reachability::Force(false);
    EXPECT_FALSE(Reachability::IsReachable());
    Reachability::Force(true);
    EXPECT_TRUE(Reachability::IsReachable());
    Reachability::Force(std::nullopt);
    EXPECT_EQ(Reachability::IsReachable(), Reachability::AskSystem());
}

}  // namespace
}  // namespace platform
