// Refreshing the player's records from a large reply: userData and userInfo of a player with 2,000
// cards and full owned lists, and a 2,000-card list read against a 1,000-card master table.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "core/JSONObject.h"
#include "core/Utility.h"
#include "data/MasterData.h"
#include "data/userData.h"
#include "data/userIdolCardList.h"
#include "data/userInfo.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/ScratchFolder.h"

namespace {

// Appends n elements made by `element(i)` as a JSON array under the key.
template <class F>
void AddArray(std::string& out, const char* key, int n, F element) {
    // The key is written without escaping, so it must be plain text. With n = 0 the result is the
    // key, an empty array and the comma.
    out += '"';
    out += key;
    out += "\":[";
    for (int i = 0; i < n; ++i) {
        if (i) out += ',';
        out += element(i);
    }
    // The trailing comma is part of the contract: the caller either appends another member or
    // overwrites the comma with a closing brace through back() = '}'.
    out += "],";
}

// Takes 64 bits because card serials start at 8000000000 and mission sequence numbers at
// 9000000000, both beyond a 32-bit integer.
std::string N(int64_t value) {
    return std::to_string(value);
}

// The serial is unique for each i, while the card id wraps after 1,000 so that it stays within the
// ids 10000 to 10999 of the master table built in SetUpStore. Card 1999, for example, has serial
// 8000001999, card id 10999, member 24 and level 20.
std::string Card(int i) {
    return R"({"cardSerialNo":)" + N(8000000000 + i) + R"(,"cardId":)" + N(10000 + i % 1000) +
           R"(,"memberId":)" + N(1 + i % 52) + R"(,"level":)" + N(1 + i % 60) +
           R"(,"exp":120,"isNew":false,"suicidePctg":)" + N(100 + i % 3000) +
           R"(,"gpSuicidePctg":50,"boostStatus":)" + N(i % 3) + "}";
}

// The user id is quoted, so it reaches the reader as a JSON string and not as a number like the
// card serials.
std::string Friend(int i) {
    return R"({"userId":")" + N(100000000 + i) +
           R"(","playerName":"\u30D7\u30EC\u30A4\u30E4\u30FC","playerRank":40,"userType":1,"memberId":7,)"
           R"("cardId":10001,"iconId":3,"syogoId":4,"syogoCnt":5,"lastPlayMsg":"1\u65E5\u524D",)"
           R"("canSendHeart":true,"isNew":false})";
}

std::string GameRecord(int type) {
    std::string out = R"({"recordType":)" + N(type) + R"(,"playCnt":1200,)";
    // These twenty values are strings with a percent sign, not numbers, so the reader receives
    // them as text.
    for (const char* key :
         {"avePoint",       "avePointHeart1", "avePointHeart2",  "ave1st",         "ave2nd",
          "ave3rd",         "ave4th",         "aveRank",         "aveWinCnt",      "aveReachWinCnt",
          "aveTsumoWinCnt", "aveRonWinCnt",   "aveAgariDoraCnt", "aveAgariHanCnt", "aveAgariJunmeCnt",
          "aveHoujuCnt",    "aveRearchCnt",   "aveTobiCnt",      "aveFuroCnt",     "aveRyukokuCnt"}) {
        out += '"';
        out += key;
        out += R"(":"12.34%",)";
    }
    AddArray(out, "yakuList", 40,
             [](int i) { return R"({"id":)" + N(i + 1) + R"(,"cnt":)" + N(i * 3) + "}"; });
    // Ranks cycle through 1 to 4: n = 1 gives 2, n = 4 gives 1 and n = 10 gives 3.
    for (int n = 1; n <= 10; ++n) out += R"("pastPlayRank)" + N(n) + R"(":)" + N(1 + n % 4) + ",";
    // The last members come without a trailing comma, so the object can be closed directly here,
    // with no comma to overwrite.
    out += R"("maxDoraCnt":9,"yakumanCnt":2,"maxStraightRank1Cnt":4})";
    return out;
}

// A login reply of a long-time player.
const std::string& LargeReplyText() {
    // Built on the first call only and then shared, so the benchmarks all read the same text.
    static const std::string text = [] {
        // Opens two objects, the root and userData. The braces are balanced by hand further down:
        // userData is closed where userInfo opens, and the last two statements before the return
        // close userInfo and the root.
        std::string out =
            R"({"resultCode":0,"userData":{"playerName":"\u3086\u304D","playerRank":120,)"
            R"("coin":123456,"heart":5,"memberId":7,"needLogin":true,"remainSecRSS2":30,)"
            R"("oshiIdolCard":)" +
            Card(1) + R"(,"oshiIdolCardHome":)" + Card(2) +
            R"(,"oshiIdolMessage":{"messageId":1,"message":"\u3042","postDt":"d","goodCnt":2},)";
        AddArray(out, "mstBannerList", 10, [](int i) {
            return R"({"bannerId":)" + N(i) +
                   R"(,"bannerType":1,"bannerUrl":"https://cdn/b.png","title":"t"})";
        });
        out += R"("favoriteBoost":120},"userInfo":{)";
        // These entries carry nothing but an id, from 10000 to 11999, so the second thousand lies
        // beyond the ids in the master table.
        AddArray(out, "holdCardList", 2000, [](int i) { return R"({"cardId":)" + N(10000 + i) + "}"; });
        AddArray(out, "userIconList", 400,
                 [](int i) { return R"({"iconId":)" + N(i) + R"(,"iconCnt":1,"isNew":false})"; });
        AddArray(out, "userSyogoList", 300,
                 [](int i) { return R"({"syogoId":)" + N(i) + R"(,"isNew":false,"achieveCnt":3})"; });
        AddArray(out, "userStampList", 200,
                 [](int i) { return R"({"stampId":)" + N(i) + R"(,"isNew":true})"; });
        AddArray(out, "userCyalumeList", 100,
                 [](int i) { return R"({"cyalumeId":)" + N(i) + R"(,"cyalumeCnt":9})"; });
        AddArray(out, "userCoinUpTicketList", 10,
                 [](int i) { return R"({"coinUpTicketId":)" + N(i) + R"(,"ticketCnt":2})"; });
        AddArray(out, "userCardExpUpTicketList", 10,
                 [](int i) { return R"({"cardExpUpTicketId":)" + N(i) + R"(,"ticketCnt":2})"; });
        AddArray(out, "userIdolCardDeckList", 20, [](int d) {
            std::string deck =
                R"({"cardDeckId":)" + N(d) + R"(,"deckType":1,"oshiCardSerialNo":8000000001,"memberId":7,)";
            // Deck d holds the five cards from d * 5 on, so deck 0 has cards 0 to 4 and deck 19
            // has cards 95 to 99. The serial named in each deck, 8000000001, is that of card 1.
            AddArray(deck, "userIdolCardList", 5, [d](int i) { return Card(d * 5 + i); });
            // Turns the comma left by the inner AddArray into the end of the deck object; the
            // outer AddArray puts in the commas between decks.
            deck.back() = '}';
            return deck;
        });
        AddArray(out, "userStampDeckList", 10, [](int i) {
            return R"({"deckId":)" + N(i) +
                   R"(,"stampId1":1,"stampId2":2,"stampId3":3,"stampId4":4,"stampId5":5})";
        });
        AddArray(out, "userCyalumeDeckList", 10, [](int i) {
            return R"({"cyalumeDeckId":)" + N(i) +
                   R"(,"cyalumeId1":1,"cyalumeId2":2,"cyalumeId3":3,"cyalumeId4":4,"cyalumeId5":5})";
        });
        // One generator serves the three mission lists, and each list counts from 0, so the same
        // sequence numbers and mission ids come back in all three.
        const auto mission = [](int i) {
            return R"({"missionSeq":)" + N(9000000000 + i) + R"(,"missionId":)" + N(i) +
                   R"(,"targetDate":20270101,"progressValue":3,"targetValue":10,"status":0,"receiveLimitMsg":"m"})";
        };
        AddArray(out, "userMissionWeeklyList", 50, mission);
        AddArray(out, "userMissionNormalList", 200, mission);
        AddArray(out, "userMissionEventList", 50, mission);
        const auto day = [](int i) {
            return R"({"loginCnt":)" + N(i) +
                   R"(,"loginType":1,"rewardType":2,"rewardId":3,"rewardCnt":4,"description":"d"})";
        };
        AddArray(out, "userLoginBonusList", 30, day);
        AddArray(out, "userSsLoginBonusList", 30, day);
        // The index is ignored, so the five bonuses are identical, each with its own ten-day list.
        // Capturing `day` by reference is enough because AddArray calls the lambda before it
        // returns.
        AddArray(out, "userSpecialLoginBonusList", 5, [&day](int) {
            std::string bonus = "{";
            AddArray(bonus, "bonusList", 10, day);
            bonus.back() = '}';
            return bonus;
        });
        AddArray(out, "userBirthdayLoginBonusList", 3,
                 [](int i) { return R"({"cardId":)" + N(i) + R"(,"imageUrl":"u"})"; });
        // The four lists below all count from 0, so they overlap: users 100000000 to 100000019
        // appear in every one of them.
        AddArray(out, "userFriendList", 100, Friend);
        AddArray(out, "friendPendingList", 50, Friend);
        AddArray(out, "friendApplicationList", 50, Friend);
        AddArray(out, "recommendedFriendList", 20, Friend);
        AddArray(out, "userGameRecordList", 3, [](int i) { return GameRecord(i + 1); });
        AddArray(out, "userOldMaidRecordList", 3, [](int i) {
            return R"({"recordType":)" + N(i + 1) +
                   R"(,"playCnt":30,"ave1st":"25%","pastPlayRank1":2,"jokerCnt":4})";
        });
        AddArray(out, "userIconBudgeList", 7,
                 [](int i) { return R"({"budgeType":)" + N(i + 1) + R"(,"dispCnt":1})"; });
        // Replaces the comma after the last list with the brace that closes userInfo. Another list
        // must go above this line.
        out.back() = '}';
        out += '}';
        return out;
    }();
    return text;
}

// A scratch data folder with a 1,000-card master table, so that card records look up their master card.
void SetUpStore() {
    static platform::ScratchFolder scratch;
    static bool done = false;
    // Every benchmark here calls this function, and the library may run each of them more than
    // once, so the folder and the table are set up the first time only.
    if (done) return;
    done = true;
    morvane::Utility::SetDataFolder(
        std::make_shared<const platform::DataFolder>(*platform::DataFolder::Open(scratch.Path() / "data")));
    std::string table = "[";
    for (int i = 0; i < 1000; ++i) {
        if (i) table += ',';
        table += R"({"cardId":)" + N(10000 + i) + R"(,"cardName":"card )" + N(i) + R"(","memberId":)" +
                 N(1 + i % 52) + R"(,"rarityType":3,"maxLevel":60,"superBoostPeriod":"2027/01/01 00:00"})";
    }
    table += "]";
    // The parsed tree is a temporary that lives until the end of this statement, so ParseJSON gets
    // a pointer that is valid only during the call.
    morvane::MasterData::Instance().mstIdolCardList->ParseJSON(morvane::JSONObject::Create(table).get());
}

void BM_RefreshUserDataAndUserInfo(benchmark::State& state) {
    SetUpStore();
    const auto reply = morvane::JSONObject::Create(LargeReplyText());
    // Both records live outside the loop, so from the second iteration on ParseJSON works on
    // records that have already been filled: a refresh, not a first load.
    morvane::userData data;
    morvane::userInfo info;
    for (auto _ : state) {
        benchmark::DoNotOptimize(data.ParseJSON(reply.get()));
        benchmark::DoNotOptimize(info.ParseJSON(reply.get()));
    }
    // The rate is based on the length of the reply text, although the text is parsed before the
    // loop and that cost is not in the time.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * LargeReplyText().size()));
}
BENCHMARK(BM_RefreshUserDataAndUserInfo)->Unit(benchmark::kMicrosecond);

// The same with the reply text parsed first, as a reply reaches the records.
void BM_ParseAndRefreshUserDataAndUserInfo(benchmark::State& state) {
    SetUpStore();
    morvane::userData data;
    morvane::userInfo info;
    for (auto _ : state) {
        // The tree is built and destroyed inside the iteration, so both costs are measured on top
        // of the refresh.
        const auto reply = morvane::JSONObject::Create(LargeReplyText());
        data.ParseJSON(reply.get());
        benchmark::DoNotOptimize(info.ParseJSON(reply.get()));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * LargeReplyText().size()));
}
BENCHMARK(BM_ParseAndRefreshUserDataAndUserInfo)->Unit(benchmark::kMicrosecond);

// A 2,000-card owned list, each card looking up its master card.
void BM_OwnedCardList2000(benchmark::State& state) {
    SetUpStore();
    std::string text = "{";
    // Cards 0 to 1999 use each of the 1,000 master ids exactly twice.
    AddArray(text, "userIdolCardList", 2000, Card);
    text.back() = '}';
    const auto reply = morvane::JSONObject::Create(text);
    for (auto _ : state) {
        // A new list for each iteration, so every pass fills an empty one, and its construction
        // and destruction count towards the time.
        morvane::userIdolCardList cards;
        benchmark::DoNotOptimize(cards.ParseJSON(reply.get()));
    }
}
BENCHMARK(BM_OwnedCardList2000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
