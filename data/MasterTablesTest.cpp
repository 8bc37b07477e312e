/*
 * Parses small JSON arrays straight into single table classes and checks what their finders
 * return, without a store, files or workers. The cases cover the rules that differ from a plain
 * field copy: built-in addresses for missing URL rows, defaults other than zero, a scaled
 * percentage, duplicate ids and nested level lists.
 */
#include <gtest/gtest.h>

#include "core/ConstDefine.h"
#include "data/MstIconRarityTypeList.h"
#include "data/MstIdolCardLevelUpList.h"
#include "data/MstIdolCardList.h"
#include "data/MstIdolMemberList.h"
#include "data/MstUrlList.h"

namespace morvane {
namespace {

// Uses EXPECT because a function that returns a value cannot use ASSERT; after a failed parse the
// test goes on with whatever the list holds.
template <class List>
List Parsed(const char* text) {
    List list;
    auto jo = JSONObject::Create(text);
    EXPECT_TRUE(jo && list.ParseJSON(jo.get())) << text;
    return list;
}

TEST(MasterTables, UrlsFallBackOnlyForTheBuiltInKinds) {
    ConstDefine::Configure({.domain = "game.test",
                            .downloadTextUrl = "https://text.test/",
                            .mailSupport = "support@test",
                            .urlTwitter = "https://social.test/op"});
    auto empty = Parsed<MstUrlList>("[]");
    struct Case {
        MstUrl::URLTYPE type;
        const char* url;
    };
    const Case defaults[] = {
        {MstUrl::SUPPORT_MAILADDRESS, "support@test"},
        {MstUrl::TERMS_RIYOUKIYAKU, "https://text.test/mahjong_kiyaku_new.txt"},
        {MstUrl::TERMS_PRIVACYPOLICY, "https://text.test/privacypolicy.txt"},
        {MstUrl::TERMS_TOKUTEISHOTORI, "https://text.test/mahjong_tokutei_new_android.txt"},
        {MstUrl::TERMS_SHIKIN, "https://text.test/mahjong_shikin_new_android.txt"},
        {MstUrl::TWITTER, "https://social.test/op"},
        {static_cast<MstUrl::URLTYPE>(3005), ""},
        {MstUrl::HELP, ""},
        {MstUrl::ASSETBUNDLE, ""},
    };
    // The last three kinds have no built-in address, so a table without their row yields an empty
    // string.
    for (const auto& c : defaults) EXPECT_EQ(empty.GetUrl(c.type), c.url) << c.type;

    auto table = Parsed<MstUrlList>(R"([{"urlType":3001,"url":""},{"urlType":100,"url":"http://cdn/"},
                                        {"urlType":100,"url":"http://later/"}])");
    EXPECT_EQ(table.GetUrl(MstUrl::TERMS_RIYOUKIYAKU), "");  // a row wins even when empty
    // Two rows share type 100, and the first in table order wins.
    EXPECT_EQ(table.GetAssetBundleUrl(), "http://cdn/");
}

TEST(MasterTables, RecordsReadTheirDefaultsAndSpecialKeys) {
    auto members = Parsed<MstIdolMemberList>(
        R"([{"memberId":1,"birthday":"1/2","isGraduate":true},{"memberId":2,"voicePattern":0}])");
    // A missing voicePattern becomes 1, while the explicit 0 of member 2 is kept.
    EXPECT_EQ(members.FindById(1)->voicePattern, 1);
    // The key is "birthday" but the field is birthDay.
    EXPECT_EQ(members.FindById(1)->birthDay, "1/2");
    EXPECT_TRUE(members.FindById(1)->isGraduate);
    EXPECT_EQ(members.FindById(2)->voicePattern, 0);
    EXPECT_FALSE(members.FindById(3));

    auto rarity = Parsed<MstIconRarityTypeList>(R"([{"rarityType":4,"upSuicidePctg":250}])");
    // 250 / 10000 = 0.025; the raw 250 stays in upSuicidePctgNum.
    EXPECT_FLOAT_EQ(rarity.FindById(4)->upSuicidePctg, 0.025f);
    EXPECT_EQ(rarity.FindById(4)->upSuicidePctgNum, 250);
}

TEST(MasterTables, CardFindsAndLevelCurves) {
    auto cards = Parsed<MstIdolCardList>(R"([{"cardId":10,"memberId":3,"cardName":"first"},
        {"cardId":11,"memberId":4},{"cardId":10,"memberId":3,"cardName":"second"},
        {"cardId":12,"memberId":3,"sucidePeriod":"p","isSuperBoostCard":true}])");
    // Card 10 appears twice: the find by id stops at the first, but the find by member returns
    // both and then card 12, in table order.
    EXPECT_EQ(cards.FindByCardId(10)->cardName, "first");
    auto ofMember = cards.FindByMemberId(3);
    ASSERT_EQ(ofMember.size(), 3u);
    EXPECT_EQ(ofMember[2]->cardId, 12);
    EXPECT_EQ(ofMember[2]->sucidePeriod, "p");
    EXPECT_TRUE(cards.FindByMemberId(99).empty());

    auto curves = Parsed<MstIdolCardLevelUpList>(
        R"([{"levelUpType":1,"levelList":[{"level":1,"maxExp":10},{"level":2,"maxExp":25}]},{"levelUpType":2}])");
    // The arguments are curve type, then level: type 1 at level 2 gives 25, and an unknown level
    // or type gives 0.
    EXPECT_EQ(curves.FindByMaxExp(1, 2), 25);
    EXPECT_EQ(curves.FindByMaxExp(1, 3), 0);
    EXPECT_EQ(curves.FindByMaxExp(3, 1), 0);
    EXPECT_TRUE(curves.FindByType(2)->levelList.empty());  // created even without its key
}

}  // namespace
}  // namespace morvane
