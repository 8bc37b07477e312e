#include "mahjong/match/views/CenterPlate_member.h"

#include <gtest/gtest.h>

#include "mahjong/match/scene/IngameAssets.h"
#include "mahjong/rules/Player.h"
#include "platform/testing/UiHarness.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/widgets/Common_Card.h"
#include "ui/widgets/SyougouBase.h"

namespace morvane::mahjong {
namespace {

class CenterPlateMemberTest : public ::testing::Test {
protected:
    CenterPlateMemberTest() {
        assets = h.Scene().AddChild<IngameAssets>("IngameAssets");
        assets->spriteIconFaces[7] = face;
        member = h.AddCanvas()->AddChild<CenterPlate_member>("Member");
        member->Build();
        player.playerName = "<b>めい</b>";
        player.iconId = 7;
    }
    platform::testing::UiHarness h;
    IngameAssets* assets = nullptr;
    std::shared_ptr<platform::Sprite> face = std::make_shared<platform::Sprite>();
    CenterPlate_member* member = nullptr;
    Player player;
};

TEST_F(CenterPlateMemberTest, ShowsTheSeatsNameFaceCardTitleRankAndFirstDealer) {
    player.oshiCardId = 1001;
    player.syogoId = 12;
    player.syogoCnt = 3;
    member->Init(&player, 1, true);
    EXPECT_TRUE(member->plate->ActiveSelf());
    EXPECT_FALSE(member->text_name->richText);
    EXPECT_EQ(member->text_name->ShownText(), player.playerName);
    EXPECT_EQ(member->icon_face->GetSprite(), face);
    EXPECT_TRUE(member->instance_card->ActiveSelf());
    EXPECT_TRUE(member->instance_syogo->ActiveSelf());
    EXPECT_EQ(member->instance_syogo->achieveCnt, 3);
    EXPECT_EQ(member->icon_ranking->ShownText(), "2位");
    EXPECT_TRUE(member->icon_chichamark->ActiveSelf());
    EXPECT_FLOAT_EQ(member->node_icon->Rect().anchoredPosition.x, -88);
    EXPECT_FLOAT_EQ(member->node_icon->Rect().anchoredPosition.y, 0);
}

// Without a card or a title their parts hide and the icon takes their room; a rank outside 0-3 shows
// no mark.
TEST_F(CenterPlateMemberTest, MissingPartsHideAndTheIconMoves) {
    member->Init(&player, 4, false);
    EXPECT_FALSE(member->instance_card->ActiveSelf());
    EXPECT_FALSE(member->instance_syogo->ActiveSelf());
    EXPECT_FALSE(member->icon_ranking->ActiveSelf());
    EXPECT_FALSE(member->icon_chichamark->ActiveSelf());
    EXPECT_FLOAT_EQ(member->node_icon->Rect().anchoredPosition.x, -60);
    EXPECT_FLOAT_EQ(member->node_icon->Rect().anchoredPosition.y, -18);
}

// An icon that arrives after the plate was set up is shown at the next refresh.
TEST_F(CenterPlateMemberTest, AnIconArrivingLateIsShown) {
    player.iconId = 8;
    member->Init(&player, 0, false);
    EXPECT_EQ(member->icon_face->GetSprite(), assets->spriteIconFaceDefault);
    auto late = std::make_shared<platform::Sprite>();
    assets->spriteIconFaces[8] = late;
    member->RefreshIcon();
    EXPECT_EQ(member->icon_face->GetSprite(), late);
}

TEST_F(CenterPlateMemberTest, WithoutAPlayerThePlateIsHidden) {
    member->Init(&player, 0, true);
    member->ShowTeban(true);
    EXPECT_TRUE(member->frame_teban->ActiveSelf());
    member->Init(nullptr, 0, true);
    EXPECT_FALSE(member->plate->ActiveSelf());
    EXPECT_FALSE(member->frame_teban->ActiveSelf());
    member->ShowTeban(true);
    EXPECT_FALSE(member->frame_teban->ActiveSelf());
    EXPECT_EQ(member->player, nullptr);
}

}  // namespace
}  // namespace morvane::mahjong
