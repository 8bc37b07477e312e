// One picture per popup of the present box, the login bonuses and the support mail, rendered headless and
// compared with the pictures under testdata/ (ZEP52_UPDATE_SCREENSHOTS=1 writes them anew; look at each
// before checking in).
#include <gtest/gtest.h>

#include "core/GameData.h"
#include "core/RewardManager.h"
#include "core/TestSettings.h"
#include "data/MasterData.h"
#include "data/userFriendPresentBoxList.h"
#include "data/userPresentBoxList.h"
#include "outgame/cards/CardGet.h"
#include "outgame/entry/MenuScene.h"
#include "outgame/events/LoginBonus.h"
#include "outgame/events/PresentBox.h"
#include "outgame/events/PresentBoxAlert.h"
#include "outgame/events/SpeclalLoginBonus.h"
#include "outgame/events/Support.h"
#include "platform/content/PackagedResources.h"
#include "platform/sdl/SdlPictures.h"
#include "platform/ui/Image.h"
#include "ui/content/ImageLoder.h"
#include "ui/content/LocalContent.h"
#include "ui/kit/Kit.h"
#include "ui/kit/ScreenshotFixture.h"
#include "ui/popup/MenuPopup.h"
#include "ui/widgets/AdAreaBase.h"

namespace morvane {
namespace {

// Created on the first call and kept until the process ends, so all the pictures share one folder.
// SetUp calls it for that effect and ignores the result.
const testing::ScratchDataFolder& DataFolder() {
    static testing::ScratchDataFolder folder;
    return folder;
}

// Must match the card SetUp puts into the master data, or the card pictures would have no card to
// look up.
constexpr int kCardId = 103307;

// Fills the fields that a login bonus day and a campaign day have in common, so one helper serves
// both types.
template <class Day>
Day MakeDay(int loginType, int rewardType, int rewardCnt, const std::string& description, int rewardId = 0) {
    Day day;
    day.loginType = loginType;
    day.rewardType = rewardType;
    day.rewardId = rewardId;
    day.rewardCnt = rewardCnt;
    day.description = description;
    return day;
}

// Gives each test a canvas with a background, the packaged pictures and an empty popup manager. A
// test fills the game data, opens a popup, lets it come to rest and compares the picture.
class RewardsShot : public testing::ScreenshotFixture {
protected:
    void SetUp() override {
        // Skipping returns from SetUp at once, but googletest still runs TearDown. TearDown must
        // therefore not use popups or resources_, which are still null then.
        if (!HasFont()) GTEST_SKIP() << "no font";
        DataFolder();
        resources_ = std::make_unique<platform::PackagedResources>(ZEP52_RESOURCES_DIR);
        // LocalContent gets a plain pointer while the fixture owns the resources, so TearDown has
        // to uninstall it before the member is destroyed.
        LocalContent::Install(resources_.get(), platform::DecodePicture);
        h.Scene().AddChild<ImageLoder>();
        // The game data is shared by the whole process. Clearing it keeps badges and bonus lists
        // of one test out of the next picture.
        GameData::Instance().Clear();
        GameData::Instance()._userData->maxPresentBoxCnt = 100;
        MstIdolCard card;
        card.cardId = kCardId;
        card.memberId = 3;
        card.rarityType = 7;
        card.cardName = "みのり 記念衣装 UR";
        MasterData::Instance().mstIdolCardList->clear();
        MasterData::Instance().mstIdolCardList->push_back(card);
        Kit::Node<platform::Image>(*canvas, "Background", Kit::Fill())->SetColor(Theme::kScreen);
        MenuScene::RegisterTemplates(h.GetRuntime().Templates());
        popups = Kit::Root<MenuPopup>(*canvas, "MenuPopup");
        h.Step();
    }
    void TearDown() override {
        MasterData::Instance().mstIdolCardList->clear();
        LocalContent::Install(nullptr, nullptr);
        // Puts back the default way to get banners, since the birthday test installs its own and
        // the setting is static.
        AdAreaBase::SetPictureGet(nullptr);
    }
    // Steps until the pictures asked for are in.
    void Settle() { h.Step(30); }

    MenuPopup* popups = nullptr;

private:
    std::unique_ptr<platform::PackagedResources> resources_;
};

// Each present is of a different reward kind, so one picture covers the icons, the card and the
// counts. The friends' list holds one default entry, and false keeps the warning out of the
// picture.
TEST_F(RewardsShot, PresentBox) {
    auto own = std::make_shared<userPresentBoxList>();
    const struct {
        int type, id, cnt;
        const char* title;
    } presents[] = {
        {RewardManager::reward_coin, 0, 1000, "ようこそ！"},
        {RewardManager::reward_card, kCardId, 1, "はじめてのカード"},
        {RewardManager::reward_heartitem, 0, 1, "ログインボーナス"},
        {RewardManager::reward_syougou, 3, 1, "はじめての称号"},
        {RewardManager::reward_topaz, 0, 100, "スペシャルログインボーナス"},
        {RewardManager::reward_ticket_coin, 1, 2, "コイン2倍チケット"},
    };
    int64_t seq = 1;
    for (const auto& p : presents) {
        userPresentBox present;
        present.presentSeq = seq++;
        present.rewardType = p.type;
        present.rewardId = p.id;
        present.rewardCnt = p.cnt;
        present.title = p.title;
        present.body = "ローカルの世界からの贈り物です。";
        own->push_back(present);
    }
    auto friends = std::make_shared<userFriendPresentBoxList>();
    friends->emplace_back();
    ASSERT_NE(popups->ShowPresentBox(own, friends, false), nullptr);
    Settle();
    Expect(ZEP52_SCREENSHOT_DIR, "present_box");
}

// The cards of a receipt: three take the card get popup for a few cards.
TEST_F(RewardsShot, PresentBoxCards) {
    // The box is opened empty just to reach its card templates; the receipt is then built by hand,
    // without a server.
    auto* box = dynamic_cast<PresentBox*>(popups->ShowPresentBox(nullptr, nullptr, false));
    ASSERT_NE(box, nullptr);
    cardLevelUpInfoList cards;
    for (int i = 0; i < 3; ++i) {
        cardLevelUpInfo card;
        card.cardId = kCardId;
        // The first card alone is new, so the picture shows a new card beside ones already owned.
        card.isNew = i == 0;
        // The level list starts out unset and has to be created before a level can be added
        // through it.
        card.cardLevelUpList.emplace();
        cardLevelUpInfo::CardLevelUp level;
        level.level = 1;
        level.maxExp = 100;
        level.suicidePctg = 7;
        card.cardLevelUpList->push_back(level);
        cards.push_back(card);
    }
    auto* popup = popups->AddChild<CardGet>(box->cardGetTemplates[0], false);
    ASSERT_NE(popup, nullptr);
    popup->Show(cards, nullptr);
    // A fixed number of frames lets the card presentation run on and takes the picture at the same
    // point in every run.
    h.Step(240);
    Expect(ZEP52_SCREENSHOT_DIR, "present_box_cards");
}

TEST_F(RewardsShot, PresentBoxEmptyAndNearlyFull) {
    auto& badges = *GameData::Instance()._userInfo->userIconBudgeList;
    userIconBudge counter;
    counter.budgeType = userIconBudge::badge_present;
    // With a capacity of 100 the warning starts at 90, so 95 brings it up. The null lists leave
    // the box empty, and one picture shows both states.
    counter.dispCnt = 95;
    badges.push_back(counter);
    ASSERT_NE(popups->ShowPresentBox(nullptr, nullptr, true), nullptr);
    Settle();
    Expect(ZEP52_SCREENSHOT_DIR, "present_box_nearly_full");
}

TEST_F(RewardsShot, PresentBoxAlert) {
    popups->AddChild<PresentBoxAlert>(PresentBoxAlert::Layout(), false);
    Expect(ZEP52_SCREENSHOT_DIR, "present_box_alert");
}

TEST_F(RewardsShot, LoginBonusCalendar) {
    auto& days = *GameData::Instance()._userInfo->userLoginBonusList;
    days.clear();
    days.push_back(MakeDay<userLoginBonus>(1, RewardManager::reward_heartitem, 1, "ハートアイテム×1"));
    days.push_back(MakeDay<userLoginBonus>(1, RewardManager::reward_coin, 300, "コイン×300"));
    // The only day of loginType 2 stands after two days of type 1 and before four of type 0, so
    // the calendar shows all three looks over its seven days.
    days.push_back(MakeDay<userLoginBonus>(2, RewardManager::reward_ticket_exp, 1, "経験値2倍×1", 1));
    days.push_back(MakeDay<userLoginBonus>(0, RewardManager::reward_coin, 500, "コイン×500"));
    days.push_back(MakeDay<userLoginBonus>(0, RewardManager::reward_ticket_coin, 1, "コイン2倍×1", 1));
    days.push_back(MakeDay<userLoginBonus>(0, RewardManager::reward_topaz, 50, "トパーズ×50"));
    days.push_back(MakeDay<userLoginBonus>(0, RewardManager::reward_heartitem, 3, "ハートアイテム×3"));
    ASSERT_NE(popups->ShowLoginBonus(), nullptr);
    Settle();
    h.Advance(1);  // today's stamp has landed
    Expect(ZEP52_SCREENSHOT_DIR, "login_bonus");
}

TEST_F(RewardsShot, SpecialLoginBonus) {
    // The campaign is drawn with 5 and with 7 days, each compared with a picture of its own, such
    // as special_login_bonus_5.
    for (const size_t steps : {5, 7}) {
        userSpecialLoginBonus campaign;
        campaign.bonusList.emplace();
        for (size_t i = 0; i < steps; ++i) {
            // Day 1 gets loginType 1, day 2 gets 2 and the rest 0. The coins grow by 1000 a day,
            // so the third day reads 3000 and a day in the wrong place is easy to see.
            campaign.bonusList->push_back(MakeDay<userSpecialLoginBonus::Bonus>(
                i < 1    ? 1
                : i == 1 ? 2
                         : 0,
                RewardManager::reward_coin, static_cast<int>(1000 * (i + 1)),
                "コイン×" + std::to_string(1000 * (i + 1))));
        }
        auto& list = *GameData::Instance()._userInfo->userSpecialLoginBonusList;
        // The popup is asked for entry 0, so the campaign of the previous round has to go first.
        list.clear();
        list.push_back(campaign);
        ASSERT_NE(popups->ShowSpeclalLoginBonus(0), nullptr);
        Settle();
        h.Advance(1);
        Expect(ZEP52_SCREENSHOT_DIR, "special_login_bonus_" + std::to_string(steps));
        popups->CloseAll();
        h.Step();
    }
}

TEST_F(RewardsShot, BirthdayLoginBonus) {
    // The banner: a soft band across the panel's top.
    AdAreaBase::SetPictureGet([](const std::string&) {
        // The request is handed back already done, with a drawn texture, so the picture needs no
        // network and is the same in every run.
        auto request = std::make_shared<AdAreaBase::PictureRequest>();
        auto texture = std::make_shared<platform::Texture>("banner", 880, 250);
        for (int y = 0; y < 250; ++y) {
            for (int x = 0; x < 880; ++x) {
                // t runs from 0 at the left edge to 1 at x = 879, which takes green from 0.75 down
                // to 0.55 across the banner.
                const float t = static_cast<float>(x) / 879;
                texture->Set(x, y, platform::Texture::Pack({0.98f, 0.75f - 0.2f * t, 0.8f, 1}));
            }
        }
        request->texture = texture;
        request->done = true;
        return request;
    });
    userBirthdayLoginBonus birthday;
    birthday.cardId = kCardId;
    // The getter above ignores the address, so nothing is fetched from it.
    birthday.imageUrl = "https://content.invalid/birthday.png";
    GameData::Instance()._userInfo->userBirthdayLoginBonusList->push_back(birthday);
    ASSERT_NE(popups->ShowBirthDayLoginBonus(0), nullptr);
    Settle();
    Expect(ZEP52_SCREENSHOT_DIR, "birthday_login_bonus");
}

TEST_F(RewardsShot, Support) {
    auto* support = popups->AddChild<Support>(Support::Layout(), false);
    // Turns on the second toggle, so the picture shows a choice made by hand.
    support->inquiryToggles[1]->SetIsOn(true);
    Expect(ZEP52_SCREENSHOT_DIR, "support");
}

}  // namespace
}  // namespace morvane
