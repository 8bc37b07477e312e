/*
 * Exercises the parse, save and load cycle of JSonBasedList through the concrete MstUrlList. The
 * first test works in memory; the others create a scratch folder before touching files and keep it
 * until the test ends. Together they pin the difference between the records and the JSON value a
 * list keeps beside them.
 */
#include "data/JSonBasedList.h"

#include <gtest/gtest.h>

#include "core/TestSettings.h"
#include "data/MstUrlList.h"

namespace morvane {
namespace {

// A malformed literal is reported with its text, but the test goes on and the caller receives
// null.
std::unique_ptr<JSONObject> Json(const char* text) {
    auto jo = JSONObject::Create(text);
    EXPECT_TRUE(jo) << text;
    return jo;
}

TEST(JSonBasedList, ParsesTheArrayBareOrUnderItsName) {
    MstUrlList list;
    EXPECT_EQ(list.Name(), "mstUrlList");
    EXPECT_FALSE(list.ParseJSON(nullptr));
    ASSERT_TRUE(
        list.ParseJSON(Json(R"({"other":1,"mstUrlList":[{"urlType":1,"url":"a"},{},{"urlType":2}]})").get()));
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].url, "a");
    EXPECT_EQ(list[1].urlType, 0);  // a record without keys keeps every default
    EXPECT_EQ(list[1].url, "");
    EXPECT_EQ(list[2].urlType, 2);
    ASSERT_TRUE(list.ParseJSON(Json(R"([{"urlType":7,"url":"b"}])").get()));
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.FindByType(7)->url, "b");
    EXPECT_FALSE(list.FindByType(1));
    EXPECT_TRUE(list.ParseJSON(Json("[]").get()));
    EXPECT_TRUE(list.empty());
}

TEST(JSonBasedList, RefusedValuesKeepTheRecordsButAreKept) {
    testing::ScratchDataFolder data;
    MstUrlList list;
    list.ParseJSON(Json(R"([{"urlType":1,"url":"a"}])").get());
    // Without the list's name the whole object is taken as the value. It is not an array, so the
    // earlier record stays.
    EXPECT_FALSE(list.ParseJSON(Json(R"({"notMine":[]})").get()));
    EXPECT_EQ(list.size(), 1u);
    EXPECT_FALSE(list.ParseJSON(Json(R"({"mstUrlList":null})").get()));
    EXPECT_EQ(list.size(), 1u);
    list.Save(Utility::LocalPath());
    // The file receives the last value given, here null, and not the record still in the list.
    EXPECT_EQ(Utility::LoadCFile(data.Path("mstUrlList"), true), "null");
}

TEST(JSonBasedList, SaveAndLoadGiveTheSameRecords) {
    testing::ScratchDataFolder data;
    MstUrlList never;
    never.Save(Utility::LocalPath());
    EXPECT_FALSE(Utility::ExistsFile(data.Path("mstUrlList")));  // never parsed: no file

    // Quotes, backslashes, newlines and non-ASCII text must all survive the escaping on the way
    // out and back.
    const char* table = R"([{"urlType":1,"url":"q\"b\\s\nl 日本"},{"urlType":2,"url":"x"}])";
    MstUrlList saved;
    saved.ParseJSON(Json(table).get());
    saved.Save(Utility::LocalPath());
    MstUrlList loaded;
    ASSERT_TRUE(loaded.Load());
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_EQ(loaded[0].url, "q\"b\\s\nl 日本");
    EXPECT_EQ(loaded[1].urlType, 2);
    EXPECT_EQ(loaded.JoList()->ToString(), saved.JoList()->ToString());
}

TEST(JSonBasedList, LoadFailures) {
    testing::ScratchDataFolder data;
    MstUrlList list;
    list.ParseJSON(Json(R"([{"urlType":5}])").get());
    EXPECT_FALSE(list.Load());  // no file
    ASSERT_TRUE(data.Folder().WriteText("mstUrlList", "not enciphered\n"));
    EXPECT_FALSE(list.Load());
    // ParseJSON would accept this enclosing object, but Load insists on a bare array and checks
    // that first.
    Utility::SaveCFile(data.Path("mstUrlList"), R"({"mstUrlList":[]})", true);
    EXPECT_FALSE(list.Load());  // JSON that is not an array
    EXPECT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].urlType, 5);
}

}  // namespace
}  // namespace morvane
