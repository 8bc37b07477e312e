/*
 * Checks how cards, the member panel, rewards, player icons and title stars choose what they show.
 * The widget tests share a fixture that packages a few placeholder pictures and puts one medium
 * card on the canvas; downloads are off, so a picture that is not packaged cannot be had. Loads
 * are answered while the harness steps, so a test steps before it looks at a picture. The tables
 * of file names and star levels need no scene and call the static lookups directly.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/RewardManager.h"
#include "data/MasterData.h"
#include "ui/kit/Kit.h"
#include "ui/widgets/Common_Card.h"
#include "ui/widgets/Common_MemberInfo.h"
#include "ui/widgets/IconManager.h"
#include "ui/widgets/PictureTestWorld.h"
#include "ui/widgets/SyougouManager.h"

namespace morvane {
namespace {

class CardsTest : public testing::PictureTestWorld {
protected:
    // Only the medium and small placeholders are packaged. The test of a missing placeholder
    // depends on the large one being absent.
    void SetUp() override {
        Package("defalut/000000000_m");
        Package("defalut/000000000_s");
        card =
            platform::Instantiate<Common_Card>(Common_Card::Standard(Common_Card_Base::card_middle), canvas);
        ASSERT_NE(card, nullptr);
    }
    Common_Card* card = nullptr;
};

// GetPath fills the path even when it returns false, so a caller can load the result either way;
// the return value only tells a card's own picture from the placeholder.
TEST_F(CardsTest, PicturePathsFollowTheSizeAndFallBackToThePlaceholder) {
    Common_Card_Base::Path path;
    EXPECT_TRUE(Common_Card_Base::GetPath(1012, Common_Card_Base::card_large, path));
    EXPECT_EQ(path.folder, "1012_l");
    EXPECT_EQ(path.file, "1012_l");
    EXPECT_FALSE(Common_Card_Base::GetPath(0, Common_Card_Base::card_small, path));
    EXPECT_EQ(path.folder, "defalut");
    EXPECT_EQ(path.file, "000000000_s");
}

// The two ids take different routes: 0 goes straight to the placeholder, while 1012 first asks for
// its own bundle and falls back when that fails. Both must end in the same picture with exactly
// one report, which is why the loads are counted instead of flagged.
TEST_F(CardsTest, ACardWithoutAPictureShowsThePlaceholderOfItsSizeAndStillReportsLoaded) {
    for (int cardId : {0, 1012}) {  // no card, and a card whose bundle cannot be had (downloads off)
        int loads = 0;
        card->SetCardData(
            cardId, nullptr, [&] { ++loads; }, nullptr, false);
        h.StepUntil([&] { return loads > 0; }, 2);
        EXPECT_EQ(loads, 1) << cardId;
        ASSERT_NE(card->imgCard->GetSprite(), nullptr) << cardId;
        EXPECT_TRUE(card->imgCard->ActiveSelf());
        EXPECT_EQ(card->imgCard->GetSprite()->texture->Name(), "defalut/000000000_m.png");
    }
}

TEST_F(CardsTest, AMissingPlaceholderHidesThePicture) {
    // The size is read when a load starts, so changing it on the finished card is enough to ask
    // for the large picture.
    card->cardSize = Common_Card_Base::card_large;  // no large placeholder is packaged
    bool loaded = false;
    card->SetCardData(
        0, nullptr, [&] { loaded = true; }, nullptr, false);
    // The load is reported even though there is no sprite, so an owner waiting for it is not left
    // hanging.
    h.StepUntil([&] { return loaded; }, 2);
    EXPECT_FALSE(card->imgCard->ActiveSelf());
}

TEST_F(CardsTest, ChangingThePictureKeepsTheBoundCardForTaps) {
    MstIdolCard bound;
    bound.cardId = 77;
    std::vector<int> taps, longTaps;
    card->SetCardData(
        &bound, [&](const MstIdolCard* c) { taps.push_back(c ? c->cardId : -1); }, nullptr,
        [&](const MstIdolCard* c) { longTaps.push_back(c ? c->cardId : -1); }, false);
    // Id 0 swaps in the placeholder while the bound record stays, so the taps below must still
    // deliver 77 and not -1.
    card->ChangeCardImage(0, nullptr, false);
    h.Step(2);
    ASSERT_TRUE(h.Tap(*card->imgRaycastTarget));
    EXPECT_EQ(taps, std::vector<int>{77});
    h.Press(h.CenterOf(*card));
    // Holding for half a second before the release makes this a long tap.
    h.Advance(0.5);
    h.Release(h.CenterOf(*card));
    EXPECT_EQ(longTaps, std::vector<int>{77});
    card->EnableTap(false);
    h.Tap(*card->imgRaycastTarget);
    // Still one entry: neither the long tap nor the tap on the disabled card was counted as a tap.
    EXPECT_EQ(taps.size(), 1u);
}

TEST_F(CardsTest, TheMemberPanelPicksTheTeamIconAndFillsTheTexts) {
    auto* panel = Kit::Root<Common_MemberInfo>(*canvas, "Member");
    panel->imgTeamIcon = Kit::Picture(*panel, "Team", nullptr, Kit::Fill());
    panel->imgMemberPhot = Kit::Picture(*panel, "Photo", nullptr, Kit::Fill());
    panel->txtName = Kit::Label(*panel, "Name", "", Kit::Fill());
    // Each team gets a texture of its own, so comparing sprites shows which entry was picked.
    for (int i = 0; i < 4; ++i) {
        panel->spTeams[static_cast<size_t>(i)].teamIcon =
            platform::Sprite::Whole(std::make_shared<platform::Texture>("team" + std::to_string(i), 1, 1));
    }
    panel->Init();
    MstIdolMember member;
    member.memberId = 3;
    member.memberName = "<b>名前</b>";
    member.teamType = 99;
    bool loaded = false;
    panel->SetMemberInfoData(member, nullptr, [&] { loaded = true; });
    // Team type 99 has no entry and falls to the last one, index 3; type 1 below picks index 0, so
    // types count from one.
    EXPECT_EQ(panel->imgTeamIcon->GetSprite(), panel->spTeams[3].teamIcon);
    // Tags in a member's name are shown as typed and not read as markup.
    EXPECT_EQ(panel->txtName->ShownText(), "<b>名前</b>");
    member.teamType = 1;
    panel->SetMemberInfoDataWithSprite(member, nullptr);
    EXPECT_EQ(panel->imgTeamIcon->GetSprite(), panel->spTeams[0].teamIcon);
    h.Step(3);
    EXPECT_FALSE(loaded);  // no photo (downloads off): hidden, and no load reported
}

TEST(RewardPictures, FileNamesFollowTheCountTiers) {
    using R = RewardManager;
    struct Case {
        R::RewardType type;
        int count, id;
        const char* file;
    };
    // Coins at 100, 150 and 250 fall into tiers 01, 02 and 03, so the first tier reaches at least
    // 100. Ticket names carry the id before the tier (id 7, count 4: "7_02"), the cyalume name has
    // the id alone, and a kind without a picture gives an empty name.
    const Case cases[] = {
        {R::reward_coin, 150, 0, "icon_coin_02"},
        {R::reward_coin, 250, 0, "icon_coin_03"},
        {R::reward_coin, 100, 0, "icon_coin_01"},
        {R::reward_ticket_exp, 4, 7, "icon_gticket_7_02"},
        {R::reward_ticket_coin, 6, 2, "icon_cticket_2_03"},
        {R::reward_heartitem, 1, 0, "icon_heart_01"},
        {R::reward_heartitem, 5, 0, "icon_heart_02"},
        {R::reward_cyalume, 1, 505, "icon_cyalume_505"},
        {R::reward_syougou, 9, 0, "icon_syougou_01"},
        {R::reward_gp_item, 1, 0, "icon_amulet"},
        {R::reward_key_gold, 1, 0, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(R::RewardFileName(c.type, c.count, c.id), c.file) << c.file;
}

TEST_F(CardsTest, RewardsShowTheirItemPictureOrACardAndUnknownNumbersNothing) {
    Package("iconItem/icon_coin_02");
    auto* image = Kit::Picture(*canvas, "Reward", nullptr, Kit::Fill());
    // Hidden beforehand, so that its active state tells whether SetReward accepted the kind.
    image->SetActive(false);
    RewardManager::SetReward(11, 1, 0, image, nullptr, canvas);  // no such kind
    EXPECT_FALSE(image->ActiveSelf());
    RewardManager::SetReward(2, 150, 0, image, nullptr, canvas);
    h.Step();
    EXPECT_TRUE(image->ActiveSelf());
    ASSERT_NE(image->GetSprite(), nullptr);
    EXPECT_EQ(image->GetSprite()->texture->Name(), "iconItem/icon_coin_02.png");
    // A card reward without a record adds nothing.
    const platform::Template cardTemplate = Common_Card::Standard(Common_Card_Base::card_small);
    const size_t children = canvas->ChildCount();
    // The image is null here because a card reward is instantiated from the template under the
    // parent; with no record for the id, the child count must not change.
    RewardManager::SetReward(5, 1, 424242, nullptr, &cardTemplate, canvas);
    EXPECT_EQ(canvas->ChildCount(), children);
}

TEST_F(CardsTest, WithDownloadsOffPlayerIconsArePackagedPlaceholders) {
    Package("defalut/icon_dummy");
    std::shared_ptr<platform::Sprite> icon;
    IconManager::GetPlayerIcon(1234, [&](std::shared_ptr<platform::Sprite> s) { icon = std::move(s); });
    h.Step();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->texture->Name(), "defalut/icon_dummy.png");
    // The third argument becomes the two-digit suffix and the flag appends "_off". An unknown kind
    // such as 99 leaves the name part empty but still yields a path.
    EXPECT_EQ(IconManager::ItemIconPath(3, 7, 1, true), "iconItem/icon_gticket_7_01_off");
    EXPECT_EQ(IconManager::ItemIconPath(99, 0, 2, false), "iconItem/_02");
}

TEST(SyougouManager, StarsLightFromThirtyAndClimbEveryFifty) {
    struct Case {
        int count;
        std::array<int, 5> stars;
    };
    // The rows fit one rule: star i rises a level at 30 + 10 * i and again every 50 after that. At
    // 200, stars 0 to 2 have passed 180, 190 and 200 and stand at 4, while stars 3 and 4 wait for
    // 210 and 220 and stand at 3. At 320 the last star reaches 6.
    const Case cases[] = {
        {29, {0, 0, 0, 0, 0}},  {30, {1, 0, 0, 0, 0}},  {80, {2, 1, 1, 1, 1}},
        {320, {6, 6, 6, 6, 6}}, {321, {6, 6, 6, 6, 6}}, {200, {4, 4, 4, 3, 3}},
    };
    for (const Case& c : cases) {
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(SyougouManager::StarIndex(c.count, i), c.stars[static_cast<size_t>(i)]) << c.count;
    }
    const auto table =
        ScriptableSyougou::Parse(R"({"lstInfo":[{"id":4,"colText":"FF0000FF","colShadow":"00000080"}]})");
    ASSERT_TRUE(table);
    ASSERT_EQ(table->lstInfo.size(), 1u);
    EXPECT_EQ(table->lstInfo[0].id, 4);
    EXPECT_FLOAT_EQ(table->lstInfo[0].colText.r, 1);
    // An entry that cannot be read fails the whole parse instead of being skipped.
    EXPECT_FALSE(ScriptableSyougou::Parse(R"({"lstInfo":[{"id":4,"colText":"red"}]})"));
}

}  // namespace
}  // namespace morvane
