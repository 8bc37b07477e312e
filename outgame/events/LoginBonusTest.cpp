// The login bonus popups on the lists a login stored: the calendar's slots and stamps, the campaign
// layout by step count, the chains of campaigns and birthdays behind the start-up notice latch, and the
// birthday panel.
#include "outgame/events/LoginBonus.h"

#include <gtest/gtest.h>

#include "core/GameData.h"
#include "data/MasterData.h"
#include "outgame/entry/MenuScene.h"
#include "outgame/events/BirthdayBonusItem.h"
#include "outgame/events/LoginBonusItem.h"
#include "outgame/events/SpeclalLoginBonus.h"
#include "platform/testing/Harness.h"
#include "ui/popup/MenuPopup.h"
#include "ui/widgets/AdAreaBase.h"

namespace morvane {
namespace {

// Works for the daily, subscriber and campaign day types alike, since all have these four fields.
// The text carries the count, so 7 gives "コイン×7" and a test can tell from a label which list
// filled it.
template <class Day>
Day MakeDay(int loginType, int rewardCnt = 100) {
    Day day;
    day.loginType = loginType;
    day.rewardType = 2;
    day.rewardCnt = rewardCnt;
    day.description = "コイン×" + std::to_string(rewardCnt);
    return day;
}

userSpecialLoginBonus Campaign(size_t steps) {
    userSpecialLoginBonus campaign;
    // The list is created first, since it is held in a wrapper that may be empty and has nothing
    // to push into until then.
    campaign.bonusList.emplace();
    for (size_t i = 0; i < steps; ++i)
        campaign.bonusList->push_back(MakeDay<userSpecialLoginBonus::Bonus>(i == 0 ? 2 : 0));
    return campaign;
}

class LoginBonusTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameData::Instance().Clear();
        MenuScene::RegisterTemplates(harness.GetRuntime().Templates());
        popups = harness.Scene().AddChild<MenuPopup>("MenuPopup");
        // Taken after the clear, so that the bare pointer refers to the user info the popups will
        // read.
        info = GameData::Instance()._userInfo.get();
        // Replaces the picture download: each address is noted in asked, and the request returned
        // is already done but carries no picture. The tests thus need no network and can check
        // what was requested.
        AdAreaBase::SetPictureGet([this](const std::string& url) {
            asked.push_back(url);
            auto request = std::make_shared<AdAreaBase::PictureRequest>();
            request->done = true;
            return request;
        });
    }
    void TearDown() override {
        // The replacement captures this fixture, so it has to go before the fixture is destroyed.
        AdAreaBase::SetPictureGet(nullptr);
        // The birthday test adds a card to this process-wide table, and later tests must not find
        // it.
        MasterData::Instance().mstIdolCardList->clear();
    }
    template <class T>
    T* Newest() {
        // The newest popup is last in the layer. The result is null both for an empty layer and
        // for a popup of another type, so callers check it first.
        return popups->baseLayerItems.empty() ? nullptr
                                              : dynamic_cast<T*>(popups->baseLayerItems.back().Get());
    }

    platform::testing::Harness harness;
    MenuPopup* popups = nullptr;
    userInfo* info = nullptr;
    std::vector<std::string> asked;
};

TEST_F(LoginBonusTest, TheCalendarShowsTheListedDaysWithTheirStamps) {
    info->userLoginBonusList->clear();
    // Five days for seven slots: two received earlier, today's, and two to come. Slots 5 and 6 are
    // left over and must be hidden.
    for (int type : {1, 1, 2, 0, 0}) info->userLoginBonusList->push_back(MakeDay<userLoginBonus>(type));
    // Set by hand in place of the start-up sequence, so that the end of the test can see closing
    // clear it.
    popups->isShowDispDialog = true;
    auto* popup = dynamic_cast<LoginBonus*>(popups->ShowLoginBonus());
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->items.size(), 7u);
    // The animator gets its value in OnFrame and not in SetData, so frames must run before the
    // values are compared.
    harness.Step(2);
    struct Case {
        size_t slot;
        bool shown, stamp, highlight;
        int login;  // the animator's value, 0 while it is off
    };
    // Slot 0 has loginType 1, so it is stamped without highlight and its value is 2; slot 2 has
    // loginType 2, so it is highlighted and its value is 1. Slots 3 and 4 have their animator off
    // and keep 0.
    const Case cases[] = {{0, true, true, false, 2},   {2, true, true, true, 1},
                          {3, true, false, false, 0},  {4, true, false, false, 0},
                          {5, false, false, false, 0}, {6, false, false, false, 0}};
    for (const Case& c : cases) {
        const LoginBonusItem& slot = *popup->items[c.slot];
        SCOPED_TRACE(c.slot);
        EXPECT_EQ(slot.ActiveSelf(), c.shown);
        // Fill hides a leftover slot without giving it data, so there is nothing more to compare.
        if (!c.shown) continue;
        EXPECT_EQ(slot.icon_get->ActiveSelf(), c.stamp);
        EXPECT_EQ(slot.animator->enabled, c.stamp);
        EXPECT_EQ(slot.img_eff->ActiveSelf(), c.highlight);
        EXPECT_EQ(slot.particle->ActiveSelf(), c.highlight);
        EXPECT_EQ(slot.animator->GetInteger(LoginBonusItem::kLoginParameter), c.login);
        EXPECT_EQ(slot.text_desc->GetText(), "コイン×100");
    }
    // Today's stamp is stamped in, an earlier day's shown still.
    harness.Advance(1);
    // The stamp states have no way out, so their names can still be read after the animation has
    // run its course.
    EXPECT_TRUE(popup->items[2]->animator->GetCurrentAnimatorStateInfo().IsName("stamp"));
    EXPECT_TRUE(popup->items[0]->animator->GetCurrentAnimatorStateInfo().IsName("stamped"));

    popup->OnClose();
    EXPECT_FALSE(popups->isShowDispDialog);
}

TEST_F(LoginBonusTest, TheSubscriberCalendarTakesItsOwnList) {
    info->userLoginBonusList->clear();
    // Seven received days in the ordinary list act as a decoy: read by mistake, they would show
    // slot 1 and the text for 100 instead of 7.
    for (int i = 0; i < 7; ++i) info->userLoginBonusList->push_back(MakeDay<userLoginBonus>(1));
    info->userSsLoginBonusList->clear();
    info->userSsLoginBonusList->push_back(MakeDay<userSsLoginBonus>(2, 7));
    auto* popup = dynamic_cast<SubscriptionLoginBonus*>(popups->ShowSubscriptionLoginBonus());
    ASSERT_NE(popup, nullptr);
    EXPECT_NE(dynamic_cast<SubscriptionLoginBonusItem*>(popup->items[0]), nullptr);
    EXPECT_EQ(popup->items[0]->text_desc->GetText(), "コイン×7");
    EXPECT_FALSE(popup->items[1]->ActiveSelf());
}

TEST_F(LoginBonusTest, ACampaignTakesTheLayoutOfItsStepCount) {
    struct Case {
        size_t steps;
        // A pointer to member lets the table name a layout before any popup exists; it is applied
        // to each new popup below.
        SpeclalLoginBonus::BonusLayout SpeclalLoginBonus::*layout;
        bool panelMid;
    };
    // The cases sit on both sides of each limit: 4 steps share the five-slot layout with 5, and
    // from 6 on the ten-slot layout is used together with the middle panel.
    const Case cases[] = {{2, &SpeclalLoginBonus::bonus1, false}, {3, &SpeclalLoginBonus::bonus2, false},
                          {4, &SpeclalLoginBonus::bonus3, false}, {5, &SpeclalLoginBonus::bonus3, false},
                          {6, &SpeclalLoginBonus::bonus4, true},  {7, &SpeclalLoginBonus::bonus4, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        info->userSpecialLoginBonusList->clear();
        info->userSpecialLoginBonusList->push_back(Campaign(c.steps));
        auto* popup = dynamic_cast<SpeclalLoginBonus*>(popups->ShowSpeclalLoginBonus(0));
        ASSERT_NE(popup, nullptr);
        const SpeclalLoginBonus::BonusLayout& chosen = popup->*c.layout;
        // The addresses are compared, so LayoutFor must return this popup's own layout and not an
        // equal copy.
        EXPECT_EQ(&popup->LayoutFor(c.steps), &chosen);
        EXPECT_TRUE(chosen.layouts[0]->ActiveSelf());
        EXPECT_EQ(popup->goPanelMid->ActiveSelf(), c.panelMid);
        EXPECT_TRUE(popup->goMessage->ActiveSelf());
        // A layout may have more slots than the campaign has steps: with 4 steps the fifth slot
        // stays hidden, with 6 the last four do.
        for (size_t i = 0; i < chosen.items.size(); ++i)
            EXPECT_EQ(chosen.items[i]->ActiveSelf(), i < c.steps) << i;
        EXPECT_TRUE(chosen.items[0]->icon_get->ActiveSelf());
        EXPECT_EQ(chosen.items[0]->bonus.description, "コイン×100");
        // The popup is closed and a frame run, so that the next case starts without it.
        popups->CloseAll();
        harness.Step();
    }
}

TEST_F(LoginBonusTest, ThreeCampaignsShowOneAfterAnotherAndTheLatchClearsAfterTheLast) {
    info->userSpecialLoginBonusList->clear();
    for (size_t steps : {2, 3, 5}) info->userSpecialLoginBonusList->push_back(Campaign(steps));
    popups->isShowDispDialog = true;
    ASSERT_NE(popups->ShowSpeclalLoginBonus(0), nullptr);
    for (size_t shown = 0; shown < 3; ++shown) {
        auto* popup = Newest<SpeclalLoginBonus>();
        ASSERT_NE(popup, nullptr) << shown;
        // Each in turn: the campaigns of 2, 3 and 5 steps.
        const size_t steps[] = {2, 3, 5};
        EXPECT_TRUE(popup->LayoutFor(steps[shown]).layouts[0]->ActiveSelf());
        popup->OnClose();
        // Checked right after OnClose, before any frame: the latch holds while another campaign
        // follows, after the first and second, and is released with the third.
        EXPECT_EQ(popups->isShowDispDialog, shown < 2) << shown;
        harness.Step(2);
        // Once the closed popup has left, exactly the next one remains, or none after the last, so
        // the campaigns never pile up.
        EXPECT_EQ(popups->baseLayerItems.size(), shown < 2 ? 1u : 0u);
    }
    // Index 3 is one past the three campaigns and must open nothing.
    EXPECT_EQ(popups->ShowSpeclalLoginBonus(3), nullptr);
}

// Two birthdays in a row cover opposite cases: a known card without a banner, then a banner with
// an unknown card. Closing the first must open the second.
TEST_F(LoginBonusTest, ABirthdayShowsItsCardAndGreetingWithOrWithoutABanner) {
    MstIdolCard card;
    card.cardId = 102205;
    card.memberId = 2;
    MasterData::Instance().mstIdolCardList->push_back(card);
    info->userBirthdayLoginBonusList->clear();
    userBirthdayLoginBonus noBanner;
    noBanner.cardId = 102205;
    userBirthdayLoginBonus unknownCard;
    unknownCard.cardId = 999999;
    unknownCard.imageUrl = "https://content.invalid/birthday.png";
    info->userBirthdayLoginBonusList->push_back(noBanner);
    info->userBirthdayLoginBonusList->push_back(unknownCard);
    popups->isShowDispDialog = true;

    auto* popup = dynamic_cast<SpeclalLoginBonus*>(popups->ShowBirthDayLoginBonus(0));
    ASSERT_NE(popup, nullptr);
    harness.Step(3);
    EXPECT_TRUE(popup->goPanelMid->ActiveSelf());
    EXPECT_NE(popup->birthdayItem->common_card, nullptr);
    EXPECT_TRUE(popup->goBirthDay->ActiveSelf());
    EXPECT_FALSE(popup->goLayoutUnit->ActiveSelf());
    // No banner address was set for the first birthday, so no picture may have been requested.
    EXPECT_TRUE(asked.empty());
    popup->OnClose();
    // The second birthday is still to come, so the latch must hold here; it is released only when
    // that one closes.
    EXPECT_TRUE(popups->isShowDispDialog);

    // A card the master table lacks: neither card nor greeting; the banner is still asked for.
    harness.Step(2);
    popup = Newest<SpeclalLoginBonus>();
    ASSERT_NE(popup, nullptr);
    harness.Step(3);
    EXPECT_EQ(popup->birthdayItem->common_card, nullptr);
    EXPECT_FALSE(popup->goBirthDay->ActiveSelf());
    // Comparing the whole list shows that the banner was asked for once, and that the first popup
    // added nothing.
    EXPECT_EQ(asked, std::vector<std::string>{unknownCard.imageUrl});
    popup->OnClose();
    EXPECT_FALSE(popups->isShowDispDialog);
}

}  // namespace
}  // namespace morvane
