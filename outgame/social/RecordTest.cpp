// The play records: the rows each page shows from the player's records, the yaku rows, the game and
// page choice, and the geometry of the placing graph.
#include "outgame/social/Record.h"

#include <gtest/gtest.h>

#include <cmath>

#include "outgame/social/RecordGraph.h"
#include "outgame/social/RecordPage.h"
#include "outgame/social/SocialTestWorld.h"

namespace morvane {
namespace {

// The titles of the page's visible rows in order, with their values.
std::vector<std::string> Rows(const platform::ScrollRect* scroll) {
    // Rows being destroyed are skipped, so a refilled list is judged by its new rows alone. A
    // missing list gives an empty result instead of a crash.
    std::vector<std::string> rows;
    const platform::SceneObject* content = scroll ? scroll->content.Get() : nullptr;
    for (size_t i = 0; content && i < content->ChildCount(); ++i) {
        const auto* row = dynamic_cast<const RecordItem*>(content->Child(i));
        if (row && !row->IsDestroying())
            rows.push_back(row->txtTitle->GetText() + "=" + row->txtNumber->GetText());
    }
    return rows;
}

bool Has(const std::vector<std::string>& rows, const std::string& row) {
    return std::find(rows.begin(), rows.end(), row) != rows.end();
}

class RecordTest : public testing::SocialTestWorld {
protected:
    // Stores records of types 1 and 2, which the tests see on the overall and the single page;
    // nothing is stored for the online page. The records are in place before the popup is shown,
    // because the pages are filled from them. Yaku id 999 stands for one the table does not know,
    // and the zeros ending the placings for games not played.
    Record& Open() {
        userInfo& info = *GameData::Instance()._userInfo;
        info.userGameRecordList = std::make_shared<userGameRecordList>();
        info.userOldMaidRecordList = std::make_shared<userOldMaidRecordList>();
        for (int type : {1, 2}) {
            userGameRecord record;
            record.recordType = type;
            record.playCnt = 12;
            record.ave1st = "25.0";
            record.avePoint = "28000";
            record.avePointHeart1 = "1600";
            record.yakuList = std::vector<userGameRecord::yaku>{{1, 4}, {999, 2}};
            record.pastRankList = {2, 1, 3, 4, 1, 0, 0, 0, 0, 0};
            info.userGameRecordList->push_back(record);
            userOldMaidRecord maid;
            maid.recordType = type;
            maid.playCnt = 5;
            maid.jokerCnt = 3;
            info.userOldMaidRecordList->push_back(maid);
        }
        popups->ShowRecord();
        harness->Step(1);
        auto* record = Newest<Record>();
        EXPECT_NE(record, nullptr);
        return *record;
    }
    // Relies on the list's order matching the drop-down's: mahjong at 0, Old Maid at 1.
    static RecordMahjong& Mahjong(Record& record) {
        return *dynamic_cast<RecordMahjong*>(record.recordGameList[0]);
    }
};

TEST_F(RecordTest, EachPageShowsItsOwnRows) {
    Record& record = Open();
    // Fatal on failure, since the lines below index both entries.
    ASSERT_EQ(record.recordGameList.size(), 2u);
    RecordMahjong& mahjong = Mahjong(record);
    EXPECT_TRUE(mahjong.ActiveSelf());
    EXPECT_FALSE(record.recordGameList[1]->ActiveSelf());
    const auto overall = Rows(mahjong.recordPages[0]->scrollRecord);
    const auto single = Rows(mahjong.recordPages[1]->scrollRecord);
    // The mahjong table has 21 rows meant for all pages. Single play adds its average score and so
    // has 22; the two averages by starting points belong to online play and must be missing here.
    EXPECT_EQ(overall.size(), 21u);
    EXPECT_EQ(single.size(), 22u);
    EXPECT_EQ(overall.front(), "対戦数=12回");
    EXPECT_TRUE(Has(overall, "１位率=25.0％"));
    EXPECT_FALSE(Has(overall, "平均得点=28000点"));
    EXPECT_TRUE(Has(single, "平均得点=28000点"));
    EXPECT_FALSE(Has(single, "平均得点（1500点持ち）=1600点"));
    // No online record: its page stays empty.
    EXPECT_TRUE(Rows(mahjong.recordPages[2]->scrollRecord).empty());
    // The yaku the table knows, with their counts; an unknown id is left out.
    const auto yaku = Rows(mahjong.recordPages[1]->scrollYaku);
    // Of the two stored yaku only id 1 remains. Its name comes from the yaku table, so just the
    // count and unit are compared.
    ASSERT_EQ(yaku.size(), 1u);
    EXPECT_NE(yaku[0].find("=4回"), std::string::npos);
}

TEST_F(RecordTest, TheGameAndPageChoicesShowOnePageOfOneGame) {
    Record& record = Open();
    RecordMahjong& mahjong = Mahjong(record);
    EXPECT_TRUE(mahjong.recordPages[0]->ActiveSelf());
    EXPECT_FALSE(mahjong.recordPages[1]->ActiveSelf());
    // SetIsOn notifies, unlike SetIsOnWithoutNotify, so this runs the same path as a tap on the
    // tab.
    record.pageToggles[1]->SetIsOn(true);
    EXPECT_EQ(record.page, 1);
    EXPECT_TRUE(mahjong.recordPages[1]->ActiveSelf());
    EXPECT_FALSE(mahjong.recordPages[0]->ActiveSelf());
    // The statistics and yaku tabs of the single page.
    RecordPageMajongBase& single = *mahjong.recordPages[1];
    EXPECT_TRUE(single.scrollRecord->ActiveSelf());
    EXPECT_FALSE(single.scrollYaku->ActiveSelf());
    single.toggleYaku->SetIsOn(true);
    EXPECT_FALSE(single.scrollRecord->ActiveSelf());
    EXPECT_TRUE(single.scrollYaku->ActiveSelf());

    // The page choice outlives a change of game: single play was chosen under mahjong, and the Old
    // Maid panel must open on its own page 1.
    record.dropdownGame->SetValue(1);
    EXPECT_EQ(record.gameType, 1);
    EXPECT_FALSE(mahjong.ActiveSelf());
    auto& babanuki = *dynamic_cast<RecordBabanuki*>(record.recordGameList[1]);
    EXPECT_TRUE(babanuki.ActiveSelf());
    EXPECT_TRUE(babanuki.recordPages[1]->ActiveSelf());
    const auto rows = Rows(babanuki.recordPages[1]->scrollRecord);
    EXPECT_EQ(rows.size(), 10u);
    EXPECT_TRUE(Has(rows, "ジョーカー引き数=3回"));
}

TEST_F(RecordTest, TheGraphDrawsThePlacingsUntilTheFirstGameNotPlayed) {
    Record& record = Open();
    RecordGraph& graph = *Mahjong(record).recordPages[1]->recordGraph;
    struct Case {
        std::vector<int> placings;
        size_t points;
    };
    // {2, 0, 1} stops at the game not played and keeps one point, though a valid placing follows.
    // {3, 5, 1} stops in the same way at a placing above 4. Ten valid placings use all the points,
    // and an empty list none.
    const Case cases[] = {{{2, 0, 1}, 1}, {{1, 2, 3, 4, 1, 2, 3, 4, 1, 2}, 10}, {{}, 0}, {{3, 5, 1}, 1}};
    for (const Case& c : cases) {
        // The same graph serves all the cases in turn, so a point or line left over from the case
        // before would spoil the counts. The empty list comes right after the full one for the
        // hardest such check.
        graph.SetRank(&c.placings);
        EXPECT_EQ(graph.vecList.size(), c.points);
        size_t shownLines = 0;
        for (auto* line : graph.lineList) shownLines += line->ActiveSelf();
        // Without the test for zero, 0 - 1 would wrap around to a huge value, as the count is
        // unsigned.
        EXPECT_EQ(shownLines, c.points > 0 ? c.points - 1 : 0);
    }
    // A line joins two points: as long as their distance, at their middle, turned to the next one.
    const std::vector<int> two = {1, 4};
    // With the layout's values the points are (-330, 75) and (-250, -90). The line is then about
    // 183.4 long, centred at (-290, -7.5) and turned about -64.1 degrees, downwards to the right.
    // The expected values are computed from the points, so the test holds if the layout's spacing
    // changes.
    graph.SetRank(&two);
    const platform::Vec3 p = graph.vecList[0], q = graph.vecList[1];
    const auto& line = *graph.lineList[0];
    EXPECT_FLOAT_EQ(line.Rect().sizeDelta.x, std::hypot(q.x - p.x, q.y - p.y));
    EXPECT_FLOAT_EQ(line.LocalTransform().position.x, (p.x + q.x) / 2);
    EXPECT_FLOAT_EQ(line.LocalTransform().rotation.z, std::atan2(q.y - p.y, q.x - p.x) * 57.29578f);
    EXPECT_GT(p.y, q.y);  // first place is drawn above fourth
}

}  // namespace
}  // namespace morvane
