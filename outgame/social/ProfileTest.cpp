// The profile: what it shows of the player record, the icon and title that follow the record while it
// is open, and the rename check before the name form.
#include "outgame/social/Profile.h"

#include <gtest/gtest.h>

#include "outgame/cards/CardInformation.h"
#include "outgame/entry/AccountChangeName.h"
#include "outgame/social/SocialTestWorld.h"
#include "ui/widgets/Common_Card_Base.h"

namespace morvane {
namespace {

// Each test sets up the player record through User() first and opens the popup afterwards, so the
// values are in place before the popup's first frame.
class ProfileTest : public testing::SocialTestWorld {
protected:
    // Goes through the popup manager as the game does, then steps one frame, so that callers read
    // labels and sections that have already been filled.
    Profile& Open() {
        auto* profile = dynamic_cast<Profile*>(popups->ShowProfile());
        EXPECT_NE(profile, nullptr);
        harness->Step(1);
        return *profile;
    }
};

TEST_F(ProfileTest, ShowsThePlayerRecord) {
    struct Case {
        int eventPushMemRanking;
        const char* ranking;
    };
    // Both 0 and -1 must show the dash, and 3 must show the number with its suffix. All passes
    // share one fixture, so each has to leave the screen clean for the next.
    for (const Case c : {Case{0, "ー"}, Case{-1, "ー"}, Case{3, "3位"}}) {
        userData& data = User();
        data.playerRank = 12;
        data.coin = 4500;
        data.eventPushMemRanking = c.eventPushMemRanking;
        data.oshiCard = std::make_shared<userIdolCard>();
        data.oshiCard->cardId = 102;
        data.syogoId = 2;
        Profile& profile = Open();
        EXPECT_EQ(profile.txtPlayerName->GetText(), "プレイヤー");
        EXPECT_EQ(profile.txtRank->GetText(), "12");
        EXPECT_EQ(profile.txtCoin->GetText(), "4500");
        EXPECT_EQ(profile.txtRankingOshimen->GetText(), c.ranking);
        EXPECT_TRUE(profile.profileMemberInfo.node->ActiveSelf());
        EXPECT_TRUE(profile.profileCard.node->ActiveSelf());
        ASSERT_NE(profile.profileCard.node->FindInChildren<Common_Card_Base>(), nullptr);
        EXPECT_EQ(profile.profileCard.node->FindInChildren<Common_Card_Base>()->mst()->cardId, 102);
        EXPECT_TRUE(profile.profileSyougou.node->ActiveSelf());
        EXPECT_TRUE(Shows("初勝利"));
        // Closes the popup and lets a frame pass, so the next case opens its own profile and Shows
        // cannot be satisfied by the previous one.
        profile.OnClose();
        harness->Step(1);
    }
}

TEST_F(ProfileTest, ATapOnTheCardOpensItsInformation) {
    User().oshiCard = std::make_shared<userIdolCard>();
    User().oshiCard->cardId = 102;
    // The tap hands over only the card's master data, so the serial number 7 can reach the
    // information popup only by way of the player's record.
    User().oshiCard->cardSerialNo = 7;
    Profile& profile = Open();
    auto* card = profile.profileCard.node->FindInChildren<Common_Card_Base>();
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(card->onTap);
    card->onTap(card->mst());
    harness->Step(1);
    auto* info = popups->BaseLayerTransform()->FindInChildren<CardInformation>();
    ASSERT_NE(info, nullptr);
    ASSERT_TRUE(info->userIdolCard.has_value());
    EXPECT_EQ(info->userIdolCard->cardId, 102);
    EXPECT_EQ(info->userIdolCard->cardSerialNo, 7);
}

TEST_F(ProfileTest, MissingMemberAndCardLeaveTheirSectionsHidden) {
    // The member 9 and the card 999 are ids without master data, and no title is set, so all three
    // sections have to stay hidden.
    User().memberId = 9;
    User().oshiCard = std::make_shared<userIdolCard>();
    User().oshiCard->cardId = 999;
    Profile& profile = Open();
    EXPECT_FALSE(profile.profileMemberInfo.node->ActiveSelf());
    EXPECT_FALSE(profile.profileCard.node->ActiveSelf());
    EXPECT_FALSE(profile.profileSyougou.node->ActiveSelf());
}

TEST_F(ProfileTest, TitleFollowsThePlayerRecordWhileOpen) {
    User().syogoId = 1;
    Profile& profile = Open();
    ASSERT_TRUE(profile.profileSyougou.node->ActiveSelf());
    EXPECT_TRUE(Shows("新人雀士"));
    // A title chosen meanwhile shows on the next frame; taking it off hides the badge.
    User().syogoId = 2;
    harness->Step(1);
    EXPECT_TRUE(Shows("初勝利"));
    User().syogoId = 0;
    harness->Step(1);
    EXPECT_FALSE(profile.profileSyougou.node->ActiveSelf());
    // Hiding is not enough: the id the badge holds must return to 0 as well.
    EXPECT_EQ(profile.profileSyougou.id, 0);
}

TEST_F(ProfileTest, RenameAsksTheServerFirst) {
    Profile& profile = Open();
    // A refusal: the reply carries a result code and a message, which must reach the player in
    // place of the name form.
    server->On("checkChangeName", [](const nlohmann::json&) {
        return nlohmann::json{{"resultType", 1},
                              {"resultCode", 1},
                              {"dialogMsg", "今は変更できません。"},
                              {"nextSceneType", 1}};
    });
    profile.OnChangePlaterName();
    ASSERT_TRUE(WaitForReply("checkChangeName"));
    EXPECT_EQ(Newest<AccountChangeName>(), nullptr);
    EXPECT_FALSE(popups->topLayerItems.empty());  // the error dialog, with the server's reason
    EXPECT_TRUE(Shows("今は変更できません。"));

    // Registers a second answer for the same request; an empty object counts as success and lets
    // the form open.
    server->On("checkChangeName", [](const nlohmann::json&) { return nlohmann::json::object(); });
    profile.OnChangePlaterName();
    // The first reply has already arrived, so the wait names the second; otherwise the check could
    // run before the form had its answer.
    ASSERT_TRUE(WaitForReply("checkChangeName", 2));
    EXPECT_NE(Newest<AccountChangeName>(), nullptr);
}

}  // namespace
}  // namespace morvane
