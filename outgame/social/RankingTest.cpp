// The rankings popup against a scripted game server: which page the list and a player ranking open
// on, the tallying entries, the way into a member's players and back, the rank pictures and panels,
// and a failed reply that closes the popup.
#include "outgame/social/Ranking.h"

#include <gtest/gtest.h>

#include "outgame/social/RankingList.h"
#include "outgame/social/RankingMember.h"
#include "outgame/social/RankingOshimen.h"
#include "outgame/social/RankingRows.h"
#include "outgame/social/SocialTestWorld.h"

namespace morvane {
namespace {

using nlohmann::json;

// A ranking as the list reply describes it. The type also goes into the event name, so Entry(201)
// is titled ランキング201 and a test can tell which ranking a view shows.
json Entry(int type, bool tallying = false) {
    return {{"rankingType", type},
            {"eventName", "ランキング" + std::to_string(type)},
            {"openDt", "1/1〜1/7"},
            {"isTallying", tallying}};
}

// Entry i has rank i + 1 and 1000 - i points. The one at index own gets user id 77, which the
// views take for the player's own: Players(21, 10) puts it at rank 11 with 990 points. An own
// outside the range would give no such row.
json Players(int count, int own) {
    json list = json::array();
    for (int i = 0; i < count; ++i) {
        list.push_back({{"ranking", i + 1},
                        {"userId", i == own ? 77 : 1000 + i},
                        {"playerName", "雀士" + std::to_string(i)},
                        {"userType", 1},
                        {"memberId", 1},
                        {"point", 1000 - i}});
    }
    return list;
}

class RankingTest : public testing::SocialTestWorld {
protected:
    void SetUp() override {
        SocialTestWorld::SetUp();
        // The handler reads list and replies when a request arrives, so a test may change them
        // after opening the popup. Type 0 asks for the list of rankings; other types get their
        // scripted reply.
        server->On("getGameRanking", [this](const json& request) {
            const int type = request.value("rankingType", -1);
            return type == 0 ? json{{"canRequestRankingTypeList", list}} : replies[type];
        });
    }
    Ranking& Open() {
        popups->ShowRanking();
        ranking = Newest<Ranking>();
        EXPECT_NE(ranking, nullptr);
        // Opening the popup takes one request, so the next WaitForReply of a test expects a count
        // of 2.
        EXPECT_TRUE(WaitForReply("getGameRanking"));
        return *ranking;
    }
    // Takes the last request with back(), so at least one must have been sent.
    int LastType() { return Sent("getGameRanking").back().value("rankingType", -1); }

    json list = json::array();
    std::map<int, json> replies;
    Ranking* ranking = nullptr;
};

TEST_F(RankingTest, TheListOpensOnTheCurrentRankingsWhenThereAreAny) {
    struct Case {
        json list;
        int page;
        bool currentUsable, pastUsable, comment;
    };
    // Types 101 and 201 are past rankings and 200 is a current one: one current entry is enough to
    // open page 0, past ones alone open page 1, and an empty list opens neither and shows the
    // comment.
    const Case cases[] = {
        {json::array({Entry(101), Entry(201)}), 1, false, true, false},
        {json::array({Entry(101), Entry(200)}), 0, true, true, false},
        {json::array(), -1, false, false, true},
    };
    size_t sent = 0;
    for (const Case& c : cases) {
        list = c.list;
        popups->ShowRanking();
        // The expected count grows with each case, because the requests of earlier cases stay
        // counted.
        ASSERT_TRUE(WaitForReply("getGameRanking", ++sent));
        RankingEvent& view = *Newest<Ranking>()->rankingEvent;
        EXPECT_EQ(view.page, c.page);
        EXPECT_EQ(view.toggles[0]->IsInteractable(), c.currentUsable);
        EXPECT_EQ(view.toggles[1]->IsInteractable(), c.pastUsable);
        EXPECT_EQ(view.goComment->ActiveSelf(), c.comment);
        // Page -1 is no index into toggles.
        if (c.page >= 0) {
            EXPECT_TRUE(view.toggles[static_cast<size_t>(c.page)]->IsOn());
        }
        popups->CloseAll();
        harness->Step(1);
    }
}

TEST_F(RankingTest, ATalliedRankingCannotBeChosen) {
    // The tallying entry is followed by an ordinary one as a control: both get a row, but just the
    // second can be pressed.
    list = json::array({Entry(100, true), Entry(200)});
    Ranking& popup = Open();
    ASSERT_EQ(popup.rankingEvent->eventItems.size(), 2u);
    RankingEventItem& tallied = *popup.rankingEvent->eventItems[0].Get();
    EXPECT_TRUE(tallied.goTallying->ActiveSelf());
    EXPECT_FALSE(tallied.btnSelect->IsInteractable());
    EXPECT_TRUE(popup.rankingEvent->eventItems[1].Get()->btnSelect->IsInteractable());
}

TEST_F(RankingTest, APlayerRankingOpensOnTheTopHundredOrScrolledToThePlayer) {
    list = json::array({Entry(100), Entry(101)});
    replies[100] = {{"currentNormalRanking",
                     {{"pointType", 1}, {"top100List", Players(3, 1)}, {"containsOwnList", Players(3, 1)}}}};
    // Without a top100List the view has to open on page 1; ranking 100 above has both lists and
    // opens on page 0.
    replies[101] = {{"pastNormalRanking", {{"pointType", 2}, {"containsOwnList", Players(21, 10)}}}};
    Ranking& popup = Open();
    popup.OnSelectEvent(100);
    ASSERT_TRUE(WaitForReply("getGameRanking", 2));
    RankingList& view = *popup.rankingNormal;
    EXPECT_TRUE(view.ActiveSelf());
    EXPECT_FALSE(popup.rankingEvent->ActiveSelf());
    EXPECT_EQ(view.page, 0);
    EXPECT_EQ(view.txtEventName->GetText(), "ランキング100");
    EXPECT_EQ(view.RowCount(0), 3u);

    popup.OnOtherRanking();  // back to the list without asking
    EXPECT_TRUE(popup.rankingEvent->ActiveSelf());
    EXPECT_EQ(Sent("getGameRanking").size(), 2u);
    popup.OnSelectEvent(101);
    ASSERT_TRUE(WaitForReply("getGameRanking", 3));
    harness->Step(2);
    EXPECT_EQ(view.page, 1);
    EXPECT_EQ(view.myNo, 10);
    // The three rows that ranking 100 put on this page must be gone from the count, or it would be
    // 24.
    EXPECT_EQ(view.RowCount(1), 21u);
    // The tolerance tells neighbouring rows apart: index 10 gives about 0.524, index 11 would give
    // about 0.476.
    EXPECT_NEAR(view.scroll[1]->VerticalNormalizedPosition(), 1.0f - 10.0f / 21.0f, 0.01f);
    // Point type 2 counts first places.
    auto* row = view.scroll[1]->content->FindInChildren<RankingItem>();
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->txtPtTitle->ActiveSelf());
    EXPECT_EQ(row->txtPtTitle->GetText(), "累計1位回数：");
    EXPECT_FALSE(row->imgPt->ActiveSelf());
}

TEST_F(RankingTest, AMemberLeadsToItsPlayersAndBack) {
    list = json::array({Entry(201)});
    replies[201] = {
        {"pastIdolRankingList", json::array({{{"ranking", 1}, {"memberId", 2}, {"point", 500}},
                                             {{"ranking", 2}, {"memberId", 9}, {"point", 400}}})}};
    replies[211] = {{"pastSpecialRanking", {{"top100List", Players(2, 0)}}}};
    Ranking& popup = Open();
    popup.OnSelectEvent(201);
    ASSERT_TRUE(WaitForReply("getGameRanking", 2));
    // Member 9 is not in the master data: left out.
    ASSERT_EQ(popup.rankingOshimen->items.size(), 1u);
    popup.rankingOshimen->items[0].Get()->OnSelect();
    ASSERT_TRUE(WaitForReply("getGameRanking", 3));
    EXPECT_EQ(LastType(), 211);
    EXPECT_EQ(Sent("getGameRanking").back().value("memberId", 0), 2);
    EXPECT_TRUE(popup.rankingSpecial->ActiveSelf());
    // The member's ranking keeps the title of the event it was opened from.
    EXPECT_EQ(popup.rankingSpecial->txtEventName->GetText(), "ランキング201");
    popup.rankingSpecial->OnClickReturn();
    ASSERT_TRUE(WaitForReply("getGameRanking", 4));
    EXPECT_EQ(LastType(), 201);
    // The default of -1 makes a missing memberId fail; a default of 0 would look like the expected
    // value.
    EXPECT_EQ(Sent("getGameRanking").back().value("memberId", -1), 0);
    EXPECT_TRUE(popup.rankingOshimen->ActiveSelf());
}

TEST_F(RankingTest, RankPicturesAndPanelsFollowTheirRules) {
    // The three elements share one sprite, so the checks tell null from non-null but not which
    // picture a rank gets.
    const std::vector<std::shared_ptr<platform::Sprite>> pictures(3, std::make_shared<platform::Sprite>());
    for (int rank : {1, 3}) EXPECT_NE(RankingRows::RankPicture(pictures, rank), nullptr) << rank;
    for (int rank : {0, 4, -1}) EXPECT_EQ(RankingRows::RankPicture(pictures, rank), nullptr) << rank;

    struct Case {
        bool sns;
        int senbatsuType;
        int panel;
    };
    for (const Case c : {Case{true, 0, 3}, Case{true, 2, 2}, Case{false, 4, 4}, Case{false, 0, 0}}) {
        IdolRnking entry;
        entry.isSnsMember = c.sns;
        entry.senbatsuType = c.senbatsuType;
        EXPECT_EQ(RankingOshimenItem::PanelOf(entry), c.panel) << c.sns << " " << c.senbatsuType;
    }
    for (auto [within, panel] : {std::pair{0, 3}, {1, 3}, {2, 1}, {3, 0}})
        EXPECT_EQ(RankingMemberItem::PanelOf(within), panel) << within;
}

TEST_F(RankingTest, AFailedReplyClosesThePopupAfterItsDialog) {
    list = json::array({Entry(100)});
    Ranking& popup = Open();
    // The popup reference dangles once the popup is destroyed, so the last check asks this Ref
    // instead.
    const auto self = popup.RefAs<Ranking>();
    replies[100] = {{"resultType", 1}, {"resultCode", 1}, {"dialogMsg", "集計中です"}, {"nextSceneType", 1}};
    popup.OnSelectEvent(100);
    ASSERT_TRUE(WaitForReply("getGameRanking", 2));
    EXPECT_FALSE(popup.rankingEvent->ActiveSelf());
    ASSERT_FALSE(popups->topLayerItems.empty());
    auto* dialog = popups->topLayerItems.back().Get()->FindInChildren<platform::Button>();
    ASSERT_NE(dialog, nullptr);
    dialog->onClick.Invoke();
    harness->Step(2);
    EXPECT_FALSE(self);
}

}  // namespace
}  // namespace morvane
