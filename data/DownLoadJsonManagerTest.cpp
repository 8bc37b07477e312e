#include "data/DownLoadJsonManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/JSONObject.h"
#include "core/RijndaelCrypt.h"
#include "core/TestSettings.h"
#include "data/MasterData.h"
#include "platform/net/Reachability.h"
#include "platform/testing/Harness.h"
#include "standin/ContentServer.h"
#include "standin/TestFolder.h"

namespace morvane {
namespace {

constexpr char kFilePass[] = "FilePass0123456789abcdefghijKLMNOP";

class DownLoadJsonManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        static morvane::testing::ScratchDataFolder data;
        MasterData::Instance().Clear();
        harness = std::make_unique<platform::testing::Harness>();
        manager = harness->Scene().AddChild<DownLoadJsonManager>();
        ASSERT_EQ(DownLoadJsonManager::Instance(), manager);
        manager->SetPassKey(kFilePass);
    }

    void TearDown() override {
        platform::Reachability::Force(std::nullopt);
        harness.reset();
        content.reset();
    }

    // A table file enciphered as the game's servers publish it.
    void Publish(const std::string& table, const std::string& json) {
        folder.Write("master/" + table + ".mvk", *RijndaelCrypt(kFilePass).Encrypt(json));
    }

    // Only the tests that download start the content server: one stopped before it has begun to
    // listen would never stop.
    void Serve() {
        content = std::make_unique<standin::ContentServer>(folder.Path());
        ASSERT_TRUE(content->Start());
    }

    // Starts a run over the files, recording every callback.
    void Start(const std::vector<std::string>& tables) {
        std::string list = R"({"masterUrlList":[)";
        for (size_t i = 0; i < tables.size(); ++i) {
            if (i) list += ',';
            list += R"({"url":")" + content->Base() + "master/" + tables[i] + R"(.mvk"})";
        }
        list += "]}";
        ASSERT_TRUE(manager->SetMasterList(*JSONObject::Create(list)));
        manager->DownLoadMaster([this](bool isSave, bool isError) { calls.emplace_back(isSave, isError); });
    }

    bool WaitForCall() {
        return harness->StepUntil([&] { return !calls.empty(); });
    }

    // Waits until the server has seen a request for each file, so a stall is in place.
    bool WaitForRequests(const std::vector<std::string>& tables) {
        return harness->StepUntil([&] {
            return std::all_of(tables.begin(), tables.end(), [&](const std::string& table) {
                return content->RequestCount("master/" + table + ".mvk") > 0;
            });
        });
    }

    static bool Marked(const std::string& table) {
        const auto& marked = MasterData::Instance().saveMstName;
        return std::find(marked.begin(), marked.end(), table) != marked.end();
    }

    standin::TestFolder folder;
    std::unique_ptr<standin::ContentServer> content;
    std::unique_ptr<platform::testing::Harness> harness;
    DownLoadJsonManager* manager = nullptr;
    std::vector<std::pair<bool, bool>> calls;
};

TEST_F(DownLoadJsonManagerTest, WithoutAListTheRunEndsAtOnce) {
    manager->DownLoadMaster([this](bool isSave, bool isError) { calls.emplace_back(isSave, isError); });
    ASSERT_EQ(calls, (std::vector<std::pair<bool, bool>>{{false, false}}));

    calls.clear();
    ASSERT_TRUE(manager->SetMasterList(*JSONObject::Create(R"({"masterUrlList":[{"url":""},{}]})")));
    manager->DownLoadMaster([this](bool isSave, bool isError) { calls.emplace_back(isSave, isError); });
    EXPECT_TRUE(calls.empty());
    harness->Step();
    EXPECT_EQ(calls, (std::vector<std::pair<bool, bool>>{{false, false}}));
}

TEST_F(DownLoadJsonManagerTest, FilesDownloadInParallelAndEachGoesToItsTable) {
    Serve();
    Publish("mstIconList", R"([{"iconId":41,"iconName":"a"}])");
    Publish("mstStampList", R"({"mstStampList":[{"stampId":7}]})");
    // A table this client does not know is still marked; a file that does not decipher is not.
    Publish("mstFutureList", R"([{"id":1}])");
    folder.Write("master/mstSyogoList.mvk", "not enciphered");
    Start({"mstIconList", "mstStampList", "mstFutureList", "mstSyogoList"});
    ASSERT_TRUE(WaitForCall());
    EXPECT_EQ(calls, (std::vector<std::pair<bool, bool>>{{true, false}}));
    const MasterData& master = MasterData::Instance();
    EXPECT_NE(master.mstIconList->FindById(41), nullptr);
    EXPECT_NE(master.mstStampList->FindById(7), nullptr);
    EXPECT_TRUE(Marked("mstIconList") && Marked("mstStampList") && Marked("mstFutureList"));
    EXPECT_FALSE(Marked("mstSyogoList"));
    for (const char* name : {"mstIconList", "mstStampList", "mstFutureList", "mstSyogoList"}) {
        EXPECT_EQ(content->RequestCount(std::string("master/") + name + ".mvk"), 1) << name;
    }
    harness->Step(5);
    EXPECT_EQ(calls.size(), 1u);
}

// The first failure stops the other downloads and ends the run once, whatever else goes wrong after.
TEST_F(DownLoadJsonManagerTest, TheFirstFailureEndsTheRunOnce) {
    Serve();
    Publish("mstIconList", R"([{"iconId":41}])");
    content->SetFault("master/mstIconList.mvk", standin::ContentServer::Fault::Stall());
    // mstStampList and mstSyogoList are missing: two 404s.
    Start({"mstIconList", "mstStampList", "mstSyogoList"});
    ASSERT_TRUE(WaitForCall());
    EXPECT_EQ(calls, (std::vector<std::pair<bool, bool>>{{false, true}}));
    harness->Advance(61);
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_EQ(MasterData::Instance().mstIconList->FindById(41), nullptr);
}

TEST_F(DownLoadJsonManagerTest, ADownloadTimesOutAfterSixtySecondsOfFrameTime) {
    Serve();
    Publish("mstIconList", R"([{"iconId":41}])");
    Publish("mstStampList", R"([{"stampId":7}])");
    content->SetFault("master/mstIconList.mvk", standin::ContentServer::Fault::Stall());
    content->SetFault("master/mstStampList.mvk", standin::ContentServer::Fault::Stall());
    const double started = harness->GetRuntime().TimeD();
    Start({"mstIconList", "mstStampList"});
    ASSERT_TRUE(WaitForRequests({"mstIconList", "mstStampList"}));
    // Waiting for the server took frames too; the time-out counts from the start of the run.
    harness->Advance(59.5 - (harness->GetRuntime().TimeD() - started));
    EXPECT_TRUE(calls.empty());
    // Both time out in the same frame: one callback.
    harness->Advance(1);
    EXPECT_EQ(calls, (std::vector<std::pair<bool, bool>>{{false, true}}));
    harness->Step(5);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(DownLoadJsonManagerTest, LosingTheNetworkStopsTheRun) {
    Serve();
    Publish("mstIconList", R"([{"iconId":41}])");
    content->SetFault("master/mstIconList.mvk", standin::ContentServer::Fault::Stall());
    Start({"mstIconList"});
    ASSERT_TRUE(WaitForRequests({"mstIconList"}));
    harness->Step();
    EXPECT_TRUE(calls.empty());
    platform::Reachability::Force(false);
    harness->Step();
    EXPECT_EQ(calls, (std::vector<std::pair<bool, bool>>{{false, true}}));
    platform::Reachability::Force(std::nullopt);
    harness->Step(5);
    EXPECT_EQ(calls.size(), 1u);
}

}  // namespace
}  // namespace morvane
