// The missions popup against a scripted game server: the order of the rows, the pages of 20, the tab
// shown after a refresh, and the keys of the receive requests.
#include "outgame/events/Mission.h"

#include <gtest/gtest.h>

#include "core/protocol/ClientTestWorld.h"
#include "data/MasterData.h"
#include "outgame/entry/MenuScene.h"
#include "ui/popup/MenuPopup.h"

namespace morvane {
namespace {

using Data = Mission::MissionData;

// Sets only what DataSort reads; the remaining fields keep their defaults.
Data Row(int id, int status, int progress, int target, int sort = 0) {
    Data d;
    d.missionId = id;
    d.status = status;
    d.progressValue = progress;
    d.targetValue = target;
    d.mst.sort = sort;
    return d;
}

TEST(MissionSort, OrdersByTheLeaderStatusProgressSortAndId) {
    struct Case {
        const char* what;
        Data first, second;
    };
    // Each case lets one rule decide. Except in the case that tests the id, the row expected first
    // has the larger id, so a comparison that fell through to the id would fail. The equal ratios
    // are written as 1/2 and 2/4, so comparing raw progress would fail too.
    const Case cases[] = {
        {"the leading mission even in progress", Row(2004001, 0, 0, 5), Row(1, 1, 5, 5)},
        {"received before finished", Row(9, 2, 1, 1), Row(1, 1, 1, 1)},
        {"finished before in progress", Row(9, 1, 1, 1), Row(1, 0, 4, 5)},
        {"the higher ratio", Row(9, 1, 3, 5), Row(1, 1, 1, 2)},
        {"equal ratios by sort", Row(9, 0, 1, 2, 1), Row(1, 0, 2, 4, 2)},
        {"equal sort by id", Row(1, 0, 1, 2, 3), Row(9, 0, 2, 4, 3)},
        {"a target of 0 is no progress", Row(9, 0, 1, 5), Row(1, 0, 3, 0)},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(Mission::DataSort(c.first, c.second)) << c.what;
        // Checked the other way round as well: std::sort needs a strict order, and a comparison
        // that is true in both directions would break it.
        EXPECT_FALSE(Mission::DataSort(c.second, c.first)) << c.what;
    }
}

// Drives the real popup through a scripted server. The tests fill weekly and regular before
// opening, and received collects the body of each receive request in order.
class MissionTest : public testing::ClientTestWorld {
protected:
    void SetUp() override {
        ClientTestWorld::SetUp();
        LogIn();
        // ShowMission needs the popup templates, so they are registered before any test opens it.
        MenuScene::RegisterTemplates(harness->GetRuntime().Templates());
        popups = harness->Scene().AddChild<MenuPopup>("MenuPopup");
        MstMissionList& master = *MasterData::Instance().mstMissionList;
        master.clear();
        // The table knows ids 1000 to 1099 and sort equals the id, so rows of equal status and
        // ratio come out by id. An id such as 5000 is unknown to it.
        for (int id = 1000; id < 1100; ++id) {
            MstMission m;
            m.missionId = id;
            m.missionName = "ミッション" + std::to_string(id);
            m.rewardType = 2;
            m.rewardCnt = 100;
            m.sort = id;
            master.push_back(m);
        }
        // Lists() runs for each request, so a test can change weekly or regular after opening and
        // the next reply carries the change.
        server->On("getMissionInfo", [this](const nlohmann::json&) { return Lists(); });
        server->On("receiveMissionReward", [this](const nlohmann::json& request) {
            received.push_back(request);
            return Lists();
        });
    }
    void TearDown() override {
        // The master table is a singleton and outlives the test; the entries would otherwise still
        // be there for the next one.
        MasterData::Instance().mstMissionList->clear();
        ClientTestWorld::TearDown();
    }
    nlohmann::json Lists() const {
        return {{"userInfo", {{"userMissionWeeklyList", weekly}, {"userMissionNormalList", regular}}}};
    }
    // Progress is 1 of 2 whatever the status, so the ratio never decides the order in the popup
    // tests.
    static nlohmann::json Weekly(int64_t seq, int id, int status) {
        return {{"missionSeq", seq},
                {"missionId", id},
                {"progressValue", 1},
                {"targetValue", 2},
                {"status", status}};
    }
    static nlohmann::json Regular(int id, int status) {
        return {{"missionId", id}, {"progressValue", 1}, {"targetValue", 2}, {"status", status}};
    }
    // Opens the popup and waits for its first reply. pageType leaves page_none inside SetPageData,
    // which fills the list in the same call, so the rows are ready on return. The result may be
    // null and the tests assert on it.
    Mission* Open() {
        popups->ShowMission();
        auto* mission = dynamic_cast<Mission*>(popups->baseLayerItems.back().Get());
        EXPECT_NE(mission, nullptr);
        if (mission) {
            EXPECT_TRUE(harness->StepUntil([&] { return mission->pageType != Mission::page_none; }, 10));
        }
        return mission;
    }
    // The mission ids of the rows shown.
    std::vector<int> Shown(Mission& mission) {
        std::vector<int> ids;
        platform::SceneObject* content = mission.missionPages[mission.pageType].scroll->content.Get();
        for (size_t i = 0; i < content->ChildCount(); ++i) {
            auto* item = dynamic_cast<MissionItem*>(content->Child(i));
            // Without the second check, going from a page of 20 rows to one of a single row would
            // still count the 19 that are on their way out in that frame.
            if (item && !item->IsDestroying()) ids.push_back(item->data.missionId);
        }
        return ids;
    }
    // The server records a request before it answers, so a few more steps follow to give the reply
    // time to arrive.
    bool Received(size_t count) {
        const bool arrived = harness->StepUntil([&] { return received.size() >= count; }, 10);
        harness->Step(3);
        return arrived;
    }

    MenuPopup* popups = nullptr;
    nlohmann::json weekly = nlohmann::json::array();
    nlohmann::json regular = nlohmann::json::array();
    std::vector<nlohmann::json> received;
};

// 41 rows are the smallest count that needs a third page: (41 + 19) / 20 = 3, with one row left
// over.
TEST_F(MissionTest, FortyOneWeeklyMissionsMakeThreePages) {
    for (int i = 0; i < 41; ++i) weekly.push_back(Weekly(100 + i, 1000 + i, 1));
    Mission* mission = Open();
    ASSERT_NE(mission, nullptr);
    // The regular list is empty, so the finished weekly missions decide the page kind.
    EXPECT_EQ(mission->pageType, Mission::page_weekly);
    EXPECT_TRUE(mission->toggles[Mission::page_weekly]->IsOn());
    EXPECT_TRUE(mission->goExclamations[Mission::page_weekly]->ActiveSelf());
    EXPECT_EQ(mission->txtPageMax->GetText(), "3");
    EXPECT_EQ(Shown(*mission).size(), 20u);
    EXPECT_FALSE(mission->btnForward->Interactable());
    EXPECT_TRUE(mission->btnNext->Interactable());
    mission->OnNext();
    mission->OnNext();
    EXPECT_EQ(mission->txtPageNow->GetText(), "3");
    // All rows tie on status and ratio and are ordered by sort, so the last page holds the 41st
    // id, 1000 + 40.
    EXPECT_EQ(Shown(*mission), std::vector<int>{1040});
    EXPECT_FALSE(mission->btnNext->Interactable());
    EXPECT_TRUE(mission->btnForward->Interactable());

    // The regular page is empty: its notice and page 1 of 1.
    mission->toggles[Mission::page_regular]->SetIsOn(true);
    EXPECT_EQ(mission->pageType, Mission::page_regular);
    EXPECT_TRUE(mission->goNothing->ActiveSelf());
    EXPECT_EQ(mission->txtPageNow->GetText(), "1");
    EXPECT_EQ(mission->txtPageMax->GetText(), "1");
    EXPECT_FALSE(mission->btnReceive->Interactable());
}

// Page 1 takes 20 of the 22 received rows. Page 2 holds 1023 and 1024, then the finished 1001 and
// 1005, then 1020 in progress.
TEST_F(MissionTest, ReceivingAllSendsOnlyTheFinishedMissionsOfThePageShown) {
    // 25 regular missions: 22 received, 1001 and 1005 finished and 1020 in progress.
    for (int i = 0; i < 25; ++i) regular.push_back(Regular(1000 + i, 2));
    regular[1]["status"] = 1;
    regular[5]["status"] = 1;
    regular[20]["status"] = 0;
    Mission* mission = Open();
    ASSERT_NE(mission, nullptr);
    // The page kind follows any finished row in the whole list, even one that is not on page 1.
    ASSERT_EQ(mission->pageType, Mission::page_regular);
    // Received rows come first and fill page 1, so both finished rows are on page 2.
    EXPECT_FALSE(mission->btnReceive->Interactable());
    // Called directly, past the disabled button: with no finished row on the page nothing may be
    // sent.
    mission->OnAllReceive();
    harness->Step(3);
    EXPECT_TRUE(received.empty());
    mission->OnNext();
    EXPECT_TRUE(mission->btnReceive->Interactable());
    mission->OnAllReceive();
    ASSERT_TRUE(Received(1));
    EXPECT_EQ(received[0].value("missionIds", ""), "1001|1005");
    // The "?" default tells a key sent as an empty string from a key left out of the request.
    EXPECT_EQ(received[0].value("missionSeqs", "?"), "");
    EXPECT_EQ(received[0].value("eventMissionIds", "?"), "");
}

TEST_F(MissionTest, AWeeklyReceiveSendsTheSequenceAndTheWeeklyPageStays) {
    // This is 2^53 + 1, which a double cannot hold: passing through one would turn it into
    // 9007199254740992.
    weekly.push_back(Weekly(9007199254740993, 1001, 1));
    weekly.push_back(Weekly(5, 1002, 1));
    regular.push_back(Regular(1010, 1));
    Mission* mission = Open();
    ASSERT_NE(mission, nullptr);
    // Finished missions on both pages: the regular page is shown first.
    EXPECT_EQ(mission->pageType, Mission::page_regular);
    // Switching the toggle goes through OnChangePage, the same path as a tap on the tab.
    mission->toggles[Mission::page_weekly]->SetIsOn(true);
    ASSERT_EQ(mission->pageType, Mission::page_weekly);
    auto* row = dynamic_cast<MissionItem*>(mission->missionPages[0].scroll->content.Get()->Child(0));
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->data.missionId, 1001);
    // Changed before the request goes out, so the reply already reports 1001 as received.
    weekly[0]["status"] = 2;
    row->OnReceive();
    ASSERT_TRUE(Received(1));
    EXPECT_EQ(received[0].value("missionSeqs", ""), "9007199254740993");
    EXPECT_EQ(received[0].value("missionIds", "?"), "");
    // 1002 is still finished: the weekly page stays though the regular page has finished missions.
    ASSERT_TRUE(harness->StepUntil([&] { return mission->pageType != Mission::page_none; }, 10));
    EXPECT_EQ(mission->pageType, Mission::page_weekly);
    EXPECT_TRUE(mission->toggles[Mission::page_weekly]->IsOn());

    // A row in progress or received does not answer its button.
    row = dynamic_cast<MissionItem*>(mission->missionPages[0].scroll->content.Get()->Child(0));
    // Received rows sort first, so 1001 is again the top row, ahead of the finished 1002.
    ASSERT_EQ(row->data.status, 2);
    EXPECT_TRUE(row->btnReceived->ActiveSelf());
    EXPECT_FALSE(row->btnReceive->button->ActiveSelf());
    // The handler is called although its button is hidden; the status check alone has to stop it.
    row->OnReceive();
    harness->Step(3);
    EXPECT_EQ(received.size(), 1u);
}

TEST_F(MissionTest, MissionsTheMasterTableLacksAreNotListedAndARowShowsItsMission) {
    regular.push_back(Regular(1003, 0));
    regular.push_back(Regular(5000, 1));
    // No listed mission is finished here, so the popup falls back to the regular page.
    Mission* mission = Open();
    ASSERT_NE(mission, nullptr);
    EXPECT_EQ(Shown(*mission), std::vector<int>{1003});
    // 5000 is finished but is dropped before the page looks for finished rows, so it does not
    // light the mark either.
    EXPECT_FALSE(mission->goExclamations[Mission::page_regular]->ActiveSelf());
    auto* row = dynamic_cast<MissionItem*>(mission->missionPages[1].scroll->content.Get()->Child(0));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->txtTitle->GetText(), "ミッション1003");
    EXPECT_EQ(row->txtCount->GetText(), "x100");
    EXPECT_EQ(row->txtExp->GetText(), "1 / 2");
    // 1 of 2 fills half the bar, and status 0 shows the bar in place of the achieved mark.
    EXPECT_FLOAT_EQ(row->imgExp->FillAmount(), 0.5f);
    EXPECT_TRUE(row->goExp->ActiveSelf());
    EXPECT_FALSE(row->goAchievement->ActiveSelf());
}

}  // namespace
}  // namespace morvane
