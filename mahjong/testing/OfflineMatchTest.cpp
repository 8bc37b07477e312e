#include "mahjong/testing/OfflineMatch.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace morvane {
namespace {

// Every match checks as it plays: each computer and guide turn performs exactly one accepted action by the
// acting seat, scores plus riichi sticks stay at 100000 after every hand, and the match ends by the rules.
TEST(OfflineMatch, ManySeededMatchesKeepTheInvariants) {
    OfflineMatch::Totals sum;
    for (uint64_t seed = 1; seed <= 60; ++seed) {
        OfflineMatch match(seed);
        ASSERT_TRUE(match.Play()) << "seed " << seed << ": " << match.failure();
        const OfflineMatch::Totals& t = match.totals();
        sum.hands += t.hands;
        sum.tsumoWins += t.tsumoWins;
        sum.ronWins += t.ronWins;
        sum.draws += t.draws;
    }
    // The seats really play: wins of both kinds and exhaustive draws all occur.
    EXPECT_GT(sum.tsumoWins, 0);
    EXPECT_GT(sum.ronWins, 0);
    EXPECT_GT(sum.draws, 0);
    EXPECT_GE(sum.hands, 60 * 4);
}

TEST(OfflineMatch, TheSameSeedReplaysTheSameMatch) {
    std::vector<std::string> first, second;
    std::vector<int> firstScores;
    {
        OfflineMatch match(77);
        ASSERT_TRUE(match.Play()) << match.failure();
        first = match.log();
        firstScores = match.Scores();
    }
    {
        OfflineMatch match(77);
        ASSERT_TRUE(match.Play()) << match.failure();
        second = match.log();
        EXPECT_EQ(match.Scores(), firstScores);
    }
    EXPECT_EQ(first, second);
    OfflineMatch other(78);
    ASSERT_TRUE(other.Play()) << other.failure();
    EXPECT_NE(other.log(), first);
}

// Replays a trace by its own account: each seat's tiles from its deal, draws, discards, calls and kans. A
// move that takes a tile the seat does not hold is a fault of the trace (or of the table).
class TraceReplay {
public:
    // Empty when the line replays; else what went wrong.
    std::string Apply(const std::string& line) {
        std::istringstream in(line);
        std::string word;
        in >> word;
        std::vector<std::string> fields;
        for (std::string f; in >> f;) fields.push_back(f);
        if (word == "deal") {
            auto& hand = hands_[Seat(fields[0])];
            hand.clear();
            hand.insert(fields.begin() + 1, fields.end());
        } else if (word == "draw" || word == "replacement") {
            hands_[Seat(fields[0])].insert(fields[1]);
        } else if (word == "discard" || word == "riichi") {
            lastDiscard_ = fields[1];
            return Take(Seat(fields[0]), fields[1]);
        } else if (word == "chi" || word == "pon" || word == "open-kan") {
            // SEAT from SEAT TILE...: the called tile is the last discard; the others leave the hand.
            bool calledSeen = false;
            for (size_t i = 3; i < fields.size(); ++i) {
                if (!calledSeen && fields[i] == lastDiscard_) {
                    calledSeen = true;
                    continue;
                }
                if (std::string fault = Take(Seat(fields[0]), fields[i]); !fault.empty()) return fault;
            }
            if (!calledSeen) return "the meld lacks the called tile " + lastDiscard_;
        } else if (word == "closed-kan") {
            for (size_t i = 1; i < fields.size(); ++i) {
                if (std::string fault = Take(Seat(fields[0]), fields[i]); !fault.empty()) return fault;
            }
        } else if (word == "added-kan") {
            // Only the added tile comes from the hand; the pon's tiles left it when the pon was made.
            auto& hand = hands_[Seat(fields[0])];
            for (size_t i = 1; i < fields.size(); ++i) {
                if (hand.count(fields[i]) > 0) return Take(Seat(fields[0]), fields[i]);
            }
            return "an added kan without its tile in the hand";
        } else if (word == "north") {
            return Take(Seat(fields[0]), "4z");
        }
        return "";
    }

private:
    static int Seat(const std::string& text) { return std::stoi(text) & 3; }
    std::string Take(int seat, const std::string& tile) {
        auto it = hands_[seat].find(tile);
        if (it == hands_[seat].end()) return "seat " + std::to_string(seat) + " does not hold " + tile;
        hands_[seat].erase(it);
        return "";
    }

    std::array<std::multiset<std::string>, 4> hands_;
    std::string lastDiscard_;
};

TEST(OfflineMatch, TheTraceReplaysMoveByMoveAndEndsEachHandWithTheLoggedScores) {
    for (uint64_t seed : {3u, 42u, 77u}) {
        OfflineMatch match(seed);
        match.EnableTrace();
        ASSERT_TRUE(match.Play()) << match.failure();
        TraceReplay replay;
        std::vector<std::string> scores;
        int hands = 0, draws = 0, discards = 0;
        for (const std::string& line : match.trace()) {
            ASSERT_EQ(replay.Apply(line), "") << "seed " << seed << ": " << line;
            hands += line.rfind("hand ", 0) == 0;
            draws += line.rfind("draw ", 0) == 0;
            discards += line.rfind("discard ", 0) == 0;
            if (line.rfind("scores ", 0) == 0) scores.push_back(line.substr(7));
        }
        EXPECT_EQ(hands, match.totals().hands);
        EXPECT_GT(draws, 0);
        EXPECT_GT(discards, 0);
        // One scores line per logged hand end, the same scores as the log's.
        ASSERT_EQ(scores.size(), match.log().size()) << "seed " << seed;
        for (size_t i = 0; i < scores.size(); ++i) {
            const std::string& logged = match.log()[i];
            const size_t at = logged.find(" | scores ");
            if (at != std::string::npos) {
                EXPECT_EQ(logged.substr(at + 10), scores[i]) << "seed " << seed;
            }
        }
    }
}

}  // namespace
}  // namespace morvane
