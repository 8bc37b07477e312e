#pragma once

#include <gtest/gtest.h>

// An index the engine refuses, checked in every build type. Debug builds stop at the fault, so the test
// expects the abort; release builds refuse it and go on (a call answers false, a read yields zero, a write
// lands in a scratch cell), so the statement runs and its own expectations hold. Either way the test then
// checks that nothing was written.
//
//     const auto before = MJLogicSys::TEHAI;
//     EXPECT_REFUSED(EXPECT_FALSE(table.P(1).Sutehai(14)));
//     EXPECT_EQ(MJLogicSys::TEHAI, before);
#ifdef NDEBUG
#define EXPECT_REFUSED(statement) \
    do {                          \
        statement;                \
    } while (false)
#else
#define EXPECT_REFUSED(statement) EXPECT_DEATH(statement, "outside")
#endif
