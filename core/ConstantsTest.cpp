/*
 * Checks reward kind lookup and the names ConstDefine builds from ids and settings.
 */
#include <gtest/gtest.h>

#include "core/ConstDefine.h"
#include "core/RewardManager.h"

namespace morvane {
namespace {

TEST(Constants, RewardKindsAndNames) {
    // An unknown value such as 11 or 999 gives type -1, while 7 and 2000 are known types with an
    // empty name.
    const struct {
        int value;
        int type;
        const char* name;
    } cases[] = {{11, -1, ""},           {2000, 2000, ""}, {7, 7, ""},
                 {999, -1, ""},          {2, 2, "コイン"}, {80, 80, "ダイヤのかけら"},
                 {1, 1, "ハート全回復"}, {-1, -1, ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(RewardManager::GetRewardType(c.value), c.type) << c.value;
        EXPECT_EQ(RewardManager::GetRewardName(c.value), c.name) << c.value;
    }
}

TEST(Constants, PictureFolderNames) {
    EXPECT_EQ(ConstDefine::IconFaceFolder(10203), "iconFace0001");
    EXPECT_EQ(ConstDefine::IconGoodsFolder(1234), "iconGoods0123");
    EXPECT_EQ(ConstDefine::IconFaceFileName(7), "icon_7");
    // This replaces the settings of the whole process, leaving the fields not named here empty.
    ConstDefine::Configure({.domain = "game.test"});
    EXPECT_EQ(ConstDefine::API_SERVERURL(), "game.test/mjg");
}

}  // namespace
}  // namespace morvane
