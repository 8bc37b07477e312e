/*
 * Drives the master store through whole cycles in a scratch data folder: a reply is parsed into a
 * MasterData, a save hands the marked tables to a worker, and a newly constructed store reads the
 * files back. Versions are compared as the JSON that a request would carry, tables through their
 * own finders, and files by name in the folder. A save is finished only after the workers have run
 * and the main thread has stepped, so the tests call FinishSaves before they look at the disk.
 */
#include "data/MasterData.h"

#include <gtest/gtest.h>

#include "core/TestSettings.h"
#include "platform/runtime/MainThread.h"
#include "platform/testing/Harness.h"

namespace morvane {
namespace {

// The version list and the tables differ on purpose: mstRetired has a version but no rows, and
// mstNobodyHasThis has rows but no table in the store. The escaped quotes and the non-ASCII card
// name test the text on its way through the files.
const char* kReply = R"({"resultCode":0,
  "masterVerList":[{"tableName":"mstUrlList","version":3},{"tableName":"mstIdolCardList","version":5},
                   {"tableName":"mstRetired","version":9}],
  "masterDataInfo":{"mstUrlList":[{"urlType":100,"url":"http://cdn/\"q\""}],
                    "mstIdolCardList":[{"cardId":1,"memberId":7,"cardName":"麻雀"},{"cardId":2,"memberId":7}],
                    "mstNobodyHasThis":[{"x":1}]}})";

// Starting from an empty object makes the string hold the version list alone, so one comparison
// covers names, numbers and order.
std::string VersionsOf(const MasterDataBase& store) {
    JSONObject jo(JSONObject::Type::OBJECT);
    store.SetVersionList(jo);
    return jo.ToString();
}

class MasterDataTest : public ::testing::Test {
protected:
    // A failed ASSERT_TRUE leaves only this helper, not the test that called it.
    void Apply(MasterData& store, const char* text) {
        auto reply = JSONObject::Create(text);
        ASSERT_TRUE(reply);
        EXPECT_TRUE(store.ParseJSON(reply.get()));
    }
    // Runs a started save to its end: the worker's writes, then the tail on the main thread.
    void FinishSaves() {
        platform::WaitForWorkers();
        harness.Step();
        // The second round catches work that the first step itself hands to a worker.
        platform::WaitForWorkers();
        harness.Step();
    }
    bool Exists(const std::string& name) const { return data.Folder().ExistsFile(name); }

    platform::testing::Harness harness;
    testing::ScratchDataFolder data;
};

TEST_F(MasterDataTest, FirstStartHasEmptyTablesAndSendsAnEmptyList) {
    MasterData store;
    EXPECT_EQ(store.mstList.size(), 20u);
    EXPECT_EQ(store.mstList[4]->Name(), "mstPushNotificationList");  // registration order
    EXPECT_EQ(store.Get("mstIdolCardList"), store.mstIdolCardList.get());
    // Names are matched with their case, so the lower-case spelling gives null.
    EXPECT_FALSE(store.Get("mstidolcardlist"));
    EXPECT_TRUE(store.mstIdolCardList->empty());
    EXPECT_EQ(VersionsOf(store), R"({"masterVerList":[]})");
}

TEST_F(MasterDataTest, AppliesARepliesVersionsAndTables) {
    MasterData store;
    // Twenty stale entries go in first; none may survive, since a reply's list replaces the old
    // one instead of being merged into it.
    store.masterVerList.assign(20, {"mstOld", 1});
    Apply(store, kReply);
    EXPECT_EQ(VersionsOf(store),
              R"({"masterVerList":[{"tableName":"mstUrlList","version":3},{"tableName":"mstIdolCardList",)"
              R"("version":5},{"tableName":"mstRetired","version":9}]})");
    EXPECT_EQ(store.mstUrlList->GetAssetBundleUrl(), "http://cdn/\"q\"");
    EXPECT_EQ(store.mstIdolCardList->FindByMemberId(7).size(), 2u);
    // Only names that have both rows in the reply and a table in the store are marked, which
    // leaves two of the four names.
    EXPECT_EQ(store.saveMstName, (std::vector<std::string>{"mstUrlList", "mstIdolCardList"}));
    // An empty array is a valid table: it removes the rows held so far.
    Apply(store, R"({"masterDataInfo":{"mstUrlList":[]}})");
    EXPECT_EQ(store.saveMstName.size(), 2u);  // marked once
    EXPECT_TRUE(store.mstUrlList->empty());
    EXPECT_EQ(store.masterVerList.size(), 3u);  // no list in the reply: kept
}

TEST_F(MasterDataTest, SaveWritesOnAWorkerAndAFreshStoreLoadsIt) {
    {
        // The inner scope destroys this store before the reload, so what the second one knows can
        // only come from the files.
        MasterData store;
        store.Save();
        FinishSaves();
        EXPECT_FALSE(Exists("masterVerList"));  // nothing marked: nothing written
        Apply(store, kReply);
        store.Save();
        // Save takes the names off the list at once, before the files are written.
        EXPECT_TRUE(store.saveMstName.empty());
        FinishSaves();
    }
    EXPECT_TRUE(Exists("mstUrlList"));
    EXPECT_TRUE(Exists("mstIdolCardList"));
    EXPECT_TRUE(Exists("masterVerList"));
    EXPECT_FALSE(Exists("mstSyogoList"));  // never received: no file

    // Only the received tables have files; the others fail to load and so every version resets.
    MasterData reloaded;
    EXPECT_EQ(reloaded.mstIdolCardList->FindByCardId(1)->cardName, "麻雀");
    EXPECT_EQ(reloaded.mstUrlList->GetAssetBundleUrl(), "http://cdn/\"q\"");
    // The names from the version file are kept and only the numbers fall to 0, so mstRetired goes
    // from 9 to 0 as well.
    EXPECT_EQ(VersionsOf(reloaded),
              R"({"masterVerList":[{"tableName":"mstUrlList","version":0},{"tableName":"mstIdolCardList",)"
              R"("version":0},{"tableName":"mstRetired","version":0}]})");
}

TEST_F(MasterDataTest, AllTablesOnDiskKeepTheirVersionsUnlessOneIsMissingOrBroken) {
    std::string every = R"({"masterVerList":[{"tableName":"mstUrlList","version":4}],"masterDataInfo":{)";
    {
        MasterData store;
        // Gives each registered table an empty array, so that the save writes a file for every one
        // and the next load has nothing missing.
        for (size_t i = 0; i < store.mstList.size(); ++i) {
            every += (i ? ",\"" : "\"") + store.mstList[i]->Name() + "\":[]";
        }
        every += "}}";
        Apply(store, every.c_str());
        store.Save();
        FinishSaves();
    }
    // The temporary store loads in its constructor; version 4 survives because an empty table
    // still counts as loaded.
    EXPECT_EQ(VersionsOf(MasterData()), R"({"masterVerList":[{"tableName":"mstUrlList","version":4}]})");

    struct Fault {
        const char* name;
        std::function<void(const testing::ScratchDataFolder&)> apply;
    };
    const Fault faults[] = {
        {"not an array",
         [](const auto& d) { Utility::SaveCFile(d.Path("mstStampList"), "{\"a\":1}", true); }},
        {"not enciphered", [](const auto& d) { ASSERT_TRUE(d.Folder().WriteText("mstStampList", "[]\n")); }},
        {"missing", [](const auto& d) { Utility::DeleteFile(d.Path("mstStampList")); }},
    };
    // All faults hit the same file in one folder, each replacing what the one before left, so
    // nothing is restored between rounds.
    for (const auto& fault : faults) {
        SCOPED_TRACE(fault.name);
        fault.apply(data);
        EXPECT_EQ(VersionsOf(MasterData()), R"({"masterVerList":[{"tableName":"mstUrlList","version":0}]})");
    }
}

TEST_F(MasterDataTest, ASaveDuringASaveFollowsItAndLosesNothing) {
    MasterData store;
    Apply(store, kReply);
    store.Save();
    // The first save still counts as running here even if its worker is done, because its tail
    // needs a step of the main thread.
    Apply(store, R"({"masterDataInfo":{"mstSyogoList":[{"syogoId":8}]}})");
    store.Save();  // waits for the running save
    EXPECT_EQ(store.saveMstName, std::vector<std::string>{"mstSyogoList"});
    FinishSaves();
    // The tail of the first save has started the waiting one, which took the name; the second
    // FinishSaves lets its files be written.
    EXPECT_TRUE(store.saveMstName.empty());
    FinishSaves();
    EXPECT_TRUE(Exists("mstSyogoList"));
    EXPECT_TRUE(Exists("mstIdolCardList"));
}

TEST_F(MasterDataTest, DeleteRemovesMasterFilesOnly) {
    MasterData store;
    Apply(store, kReply);
    store.Save();
    FinishSaves();
    ASSERT_TRUE(data.Folder().WriteText("AssetVersion.json", "x"));
    // No table has this name; it is deleted for its "mst" prefix alone, while AssetVersion.json
    // stays.
    ASSERT_TRUE(data.Folder().WriteText("mstSomethingElse", "x"));
    store.Delete();
    EXPECT_FALSE(Exists("mstIdolCardList"));
    EXPECT_FALSE(Exists("mstSomethingElse"));
    EXPECT_FALSE(Exists("masterVerList"));
    EXPECT_TRUE(Exists("AssetVersion.json"));
    EXPECT_TRUE(store.mstIdolCardList->empty());
    EXPECT_EQ(VersionsOf(store), R"({"masterVerList":[]})");
}

// Both orders must end without files: those written before the Delete are removed by it, and later
// writes are stopped by the generation check.
TEST_F(MasterDataTest, DeleteDuringASaveWins) {
    MasterData store;
    Apply(store, kReply);
    store.Save();
    store.Delete();  // the worker may or may not have started writing
    FinishSaves();
    EXPECT_FALSE(Exists("mstUrlList"));
    EXPECT_FALSE(Exists("mstIdolCardList"));
    EXPECT_FALSE(Exists("masterVerList"));
    // The store saves normally afterwards.
    Apply(store, kReply);
    // Were the beaten save still counted as running, this one would only be queued and no version
    // file would appear.
    store.Save();
    FinishSaves();
    EXPECT_TRUE(Exists("masterVerList"));
}

}  // namespace
}  // namespace morvane
