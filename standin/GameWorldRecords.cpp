// The play records of the local world's players: for each game the overall and the single-play record
// (every match the local world records is a single-play one), from the record counts and the placings
// of the ended matches. Figures the world does not keep are sent as "-".
#include <cstdio>

#include "standin/GameWorldImpl.h"

namespace standin {
namespace {

constexpr int kGames = 10;

// With no plays the share is "0.0", which also avoids a division by zero; 1 of 3 gives "33.3".
std::string Percent(int64_t part, int64_t whole) {
    if (whole <= 0) return "0.0";
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", 100.0 * static_cast<double>(part) / static_cast<double>(whole));
    return text;
}

std::string Average(int64_t sum, int64_t whole) {
    if (whole <= 0) return "0.00";
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(sum) / static_cast<double>(whole));
    return text;
}

}  // namespace

// Writes one list per game into `info`. A game without a record row still gets its key, with an
// empty array; otherwise the list holds two entries.
void GameWorld::Impl::RecordLists(int64_t userId, json& info) {
    const struct {
        int gameType;
        const char* list;
    } games[] = {{1, "userGameRecordList"}, {2, "userOldMaidRecordList"}};
    for (const auto& game : games) {
        json list = json::array();
        auto st = db->Prepare(
            "SELECT playCnt, rank1, rank2, rank3, rank4 FROM record WHERE userId = ?1 AND gameType = ?2");
        st.Bind(1, userId).Bind(2, game.gameType);
        if (st.Step()) {
            // The shares and the average place come from the counts in this row, while the streak
            // and the past places are worked out from the ended matches below.
            const int64_t plays = st.Int(0), ranks[] = {st.Int(1), st.Int(2), st.Int(3), st.Int(4)};
            // The placings of the ended matches, oldest first.
            auto ended = db->Prepare(
                "SELECT result FROM game WHERE userId = ?1 AND gameType = ?2 AND ended = 1 ORDER BY "
                "gameTransactionId");
            ended.Bind(1, userId).Bind(2, game.gameType);
            std::vector<int> placings;
            while (ended.Step()) {
                // With exceptions off, text that does not parse yields a non-object. Such a match
                // counts as placing 0 and keeps its place in the sequence.
                const json result = json::parse(ended.Text(0), nullptr, false);
                placings.push_back(result.is_object() ? result.value("rank", 0) : 0);
            }
            // The longest run of first places: 1, 1, 2, 1 gives 2. A placing of 0 ends a run too.
            int streak = 0, longest = 0;
            for (int placing : placings) {
                streak = placing == 1 ? streak + 1 : 0;
                longest = std::max(longest, streak);
            }
            // The average weighs each count by its place: counts 2, 1, 0, 1 over 4 plays give (2 +
            // 2 + 0 + 4) / 4, "2.00".
            json record = {{"playCnt", plays},
                           {"ave1st", Percent(ranks[0], plays)},
                           {"ave2nd", Percent(ranks[1], plays)},
                           {"ave3rd", Percent(ranks[2], plays)},
                           {"ave4th", Percent(ranks[3], plays)},
                           {"aveRank", Average(ranks[0] + 2 * ranks[1] + 3 * ranks[2] + 4 * ranks[3], plays)},
                           {"maxStraightRank1Cnt", longest}};
            if (game.gameType == 1) {
                for (const char* unknown :
                     {"avePoint", "aveWinCnt", "aveReachWinCnt", "aveTsumoWinCnt", "aveRonWinCnt",
                      "aveAgariDoraCnt", "aveAgariHanCnt", "aveAgariJunmeCnt", "aveHoujuCnt", "aveRearchCnt",
                      "aveTobiCnt", "aveFuroCnt", "aveRyukokuCnt"})
                    record[unknown] = "-";
                record["yakuList"] = json::array();
            }
            // The size is compared first because the unsigned subtraction would wrap below
            // `kGames`. With 12 placings `first` is 2, so pastPlayRank1 is the third oldest match
            // and pastPlayRank10 the newest; with fewer than ten the higher keys are absent.
            const size_t first = placings.size() > kGames ? placings.size() - kGames : 0;
            for (size_t i = first; i < placings.size(); ++i)
                record["pastPlayRank" + std::to_string(i - first + 1)] = placings[i];
            // `push_back` copies the record, so changing recordType for the second entry leaves
            // the first as it was.
            for (int type : {1, 2}) {
                record["recordType"] = type;
                list.push_back(record);
            }
        }
        info[game.list] = list;
    }
}

}  // namespace standin
