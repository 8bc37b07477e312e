#include "mahjong/match/views/CenterPlate_member.h"

#include <gtest/gtest.h>

#include "mahjong/match/scene/IngameAssets.h"
#include "mahjong/match/views/FxCyalume.h"
#include "mahjong/match/views/FxShutamp.h"
#include "mahjong/rules/Player.h"
#include "match/ingame/CyalumeInfo.h"
#include "platform/anim/Animator.h"
#include "platform/testing/UiHarness.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectGeometry.h"
#include "platform/ui/Text.h"
#include "ui/kit/Kit.h"
#include "ui/widgets/Common_Card.h"
#include "ui/widgets/SyougouBase.h"

namespace morvane::mahjong {
namespace {

class CenterPlateMemberTest : public ::testing::Test {
protected:
    CenterPlateMemberTest() {
        assets = h.Scene().AddChild<IngameAssets>("IngameAssets");
        assets->spriteIconFaces[7] = face;
        platform::Canvas* canvas = h.AddCanvas();
        // Something of the table under the cover of a large card: a button the player could hit.
        behind = Kit::Node<platform::Button>(*canvas, "Behind", Kit::Centered(-400, 700, 200, 200));
        Kit::Node<platform::Image>(*behind, "Face", Kit::Fill());
        behind->onClick.AddListener([this] { ++behindClicks; });
        member = Kit::Node<CenterPlate_member>(*canvas, "Member", Kit::Centered(300, -300, 260, 120));
        member->Build(Kit::Root(*canvas, "CardZoom"));
        player.playerName = "<b>めい</b>";
        player.iconId = 7;
    }
    platform::testing::UiHarness h;
    IngameAssets* assets = nullptr;
    std::shared_ptr<platform::Sprite> face = std::make_shared<platform::Sprite>();
    CenterPlate_member* member = nullptr;
    platform::Button* behind = nullptr;
    int behindClicks = 0;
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

// A tap on the plate shows the card large over a cover; a tap on the large card, or anywhere else, puts
// it back, and nothing under the cover takes that tap.
TEST_F(CenterPlateMemberTest, ATapOnThePlateZoomsItsCardUntilTheNextTap) {
    player.oshiCardId = 1001;
    member->Init(&player, 0, false);
    h.Step();
    ASSERT_TRUE(member->enableCardZoom);
    EXPECT_EQ(member->instance_card->Parent(), member->node_card_s);
    EXPECT_FALSE(member->node_zoom->ActiveInHierarchy());

    struct Case {
        const char* how;
        bool onCard;
    };
    for (const Case c : {Case{"on the large card", true}, Case{"elsewhere", false}}) {
        ASSERT_TRUE(h.Tap(*member->instance_card)) << c.how;
        EXPECT_TRUE(member->isZoomed) << c.how;
        EXPECT_EQ(member->instance_card->Parent(), member->node_card_l) << c.how;
        EXPECT_TRUE(member->instance_card->ActiveInHierarchy()) << c.how;
        EXPECT_FALSE(member->node_card_s->ActiveSelf()) << c.how;
        h.Step();
        EXPECT_GT(platform::RectOf(*member->instance_card).width, 300) << c.how;
        // The cover, not the button behind it, takes a tap elsewhere.
        EXPECT_EQ(c.onCard ? h.Tap(*member->instance_card) : h.Tap(*behind), c.onCard) << c.how;
        EXPECT_FALSE(member->isZoomed) << c.how;
        EXPECT_EQ(member->instance_card->Parent(), member->node_card_s) << c.how;
        EXPECT_FALSE(member->node_zoom->ActiveInHierarchy()) << c.how;
        EXPECT_EQ(behindClicks, 0) << c.how;
    }
    // With the cover gone the table takes its taps again.
    ASSERT_TRUE(h.Tap(*behind));
    EXPECT_EQ(behindClicks, 1);
}

// A seat without a card has nothing to zoom; a new seat starts with its card small.
TEST_F(CenterPlateMemberTest, ACardZoomsOnlyWhileTheSeatHasOne) {
    member->Init(&player, 0, false);
    h.Step();
    EXPECT_FALSE(member->enableCardZoom);
    h.Tap(*member->plate);
    EXPECT_FALSE(member->isZoomed);
    EXPECT_FALSE(member->node_zoom->ActiveInHierarchy());

    player.oshiCardId = 1001;
    member->Init(&player, 0, false);
    h.Step();
    ASSERT_TRUE(h.Tap(*member->plate));
    EXPECT_TRUE(member->isZoomed);
    member->Init(&player, 0, false);
    EXPECT_FALSE(member->isZoomed);
    EXPECT_EQ(member->instance_card->Parent(), member->node_card_s);
    EXPECT_FALSE(member->node_zoom->ActiveSelf());
}

// A stamp stays 2 s; a second one 1.5 s later shows its own picture and stays 2 s from its arrival. A
// stamp without a picture shows nothing.
TEST_F(CenterPlateMemberTest, AStampStaysTwoSecondsFromItsArrival) {
    member->Init(&player, 0, false);
    auto first = std::make_shared<platform::Sprite>();
    auto second = std::make_shared<platform::Sprite>();
    FxShutamp* bubble = member->instance_shutamp;
    member->ShowShutamp(first);
    EXPECT_TRUE(bubble->ActiveSelf());
    h.Advance(1.5);
    EXPECT_TRUE(bubble->ActiveSelf());
    member->ShowShutamp(second);
    EXPECT_EQ(bubble->shutampIcon->GetSprite(), second);
    h.Advance(1.9);
    EXPECT_TRUE(bubble->ActiveSelf());
    h.Advance(0.2);
    EXPECT_FALSE(bubble->ActiveSelf());
    member->ShowShutamp(nullptr);
    EXPECT_FALSE(bubble->ActiveSelf());
}

TEST_F(CenterPlateMemberTest, AStickTakesTheColourOfItsIdOrHides) {
    member->Init(&player, 0, false);
    FxCyalume* stick = member->fx_cyalumes[0];
    stick->SetType(505);
    EXPECT_TRUE(stick->ActiveSelf());
    const platform::Color body = stick->Objects[1]->GetColor();
    EXPECT_EQ(body.r, kCyalumeColors[4].r);
    EXPECT_EQ(body.g, kCyalumeColors[4].g);
    // The glow keeps its own opacity.
    EXPECT_FLOAT_EQ(stick->Objects[0]->GetColor().a, 0.35f);
    for (int hidden : {0, 511, 500}) {
        stick->SetType(505);
        stick->SetType(hidden);
        EXPECT_FALSE(stick->ActiveSelf()) << hidden;
    }
}

// n sticks shaken turn their holders to row n of the angle table and wave; the other slots empty. More
// than five show the first five; none empties every slot.
TEST_F(CenterPlateMemberTest, AWaveFansTheSticksByTheirCount) {
    member->Init(&player, 0, false);
    struct Case {
        std::vector<int> ids;
        std::vector<float> angles;
    };
    const Case cases[] = {
        {{503}, {-36}},
        {{501, 502, 503}, {-18, -36, -54}},
        {{501, 502, 503, 504, 505, 506}, {0, -18, -36, -54, -72}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        member->ShakeCyalume(c.ids);
        h.Step();
        for (size_t k = 0; k < CenterPlate_member::kCyalumes; ++k) {
            FxCyalume* stick = member->fx_cyalumes[k];
            ASSERT_EQ(stick->ActiveSelf(), k < c.angles.size()) << c.ids.size() << " slot " << k;
            if (k >= c.angles.size()) continue;
            EXPECT_EQ(stick->cyalumeId, c.ids[k]);
            EXPECT_FLOAT_EQ(stick->Parent()->LocalTransform().rotation.z, c.angles[k]);
            EXPECT_TRUE(stick->animator->GetCurrentAnimatorStateInfo().IsName("shake"));
        }
    }
}

}  // namespace
}  // namespace morvane::mahjong
