#pragma once

#include <memory>

#include "mahjong/rules/FieldData.h"
#include "mahjong/rules/MatchContext.h"

namespace morvane::mahjong::test {

// A match context for tests and benchmarks that run the rules without the match layer: a table of its
// own, an online flag and a count of the local seat's open hands. Creating one makes it current;
// destroying it puts back the one it replaced.
//
//     test::TestMatch match;              // FieldData::Current() is match.table from here on
//     match.online = true;                // the controller now leaves draws to the match server
class TestMatch : public MatchContext {
public:
    TestMatch() : previous_(MatchContext::SetCurrent(this)) {}
    ~TestMatch() override { MatchContext::SetCurrent(previous_); }
    TestMatch(const TestMatch&) = delete;
    TestMatch& operator=(const TestMatch&) = delete;

    FieldData& Table() override { return *table; }
    bool IsOnlineMulti() const override { return online; }
    void CountLocalFuro() override { ++localFuroHands; }

    std::unique_ptr<FieldData> table = std::make_unique<FieldData>();
    bool online = false;
    int localFuroHands = 0;

private:
    MatchContext* previous_;
};

}  // namespace morvane::mahjong::test
