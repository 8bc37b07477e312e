/*
 * Renders the second result screen from made-up data and compares it with the stored picture
 * "result2". The screen takes its input from two sides: the GameResultBase passed to Show, and the
 * GameData and MasterData singletons, which hold the player's deck and the card records. The card
 * ids have to match across all of them, so one loop fills the records, the deck and the level-ups
 * together. The singletons must be ready before Show, and the card records are cleared again at
 * the end.
 */
#include <gtest/gtest.h>

#include "core/GameData.h"
#include "core/TestSettings.h"
#include "data/MasterData.h"
#include "match/result/Result2.h"
#include "ui/kit/ScreenshotFixture.h"

namespace morvane {
namespace {

class Result2Shot : public testing::ScreenshotFixture {};

TEST_F(Result2Shot, CardExperienceAndAFavouriteMemberEvent) {
    if (!HasFont()) GTEST_SKIP() << "no font";
    // The deck in use: three cards, of which two gained a level.
    static testing::ScratchDataFolder folder;
    GameData& game = GameData::Instance();
    game.Clear();
    userIdolCardDeck deck;
    deck.cardDeckId = 1;
    deck.deckType = 1;
    deck.oshiCardSerialNo = 1;
    deck.userIdolCardList.emplace();
    auto result = std::make_shared<GameResultBase>();
    for (int i = 1; i <= 5; ++i) {
        MstIdolCard record;
        record.cardId = 10 + i;
        record.maxLevel = 50;
        MasterData::Instance().mstIdolCardList->push_back(record);
        userIdolCard card;
        // The commas make this one statement, so the condition covers all three assignments. Cards
        // 4 and 5 go into the deck with their default values.
        if (i <= 3) card.cardSerialNo = i, card.cardId = record.cardId, card.level = 10 * i;
        deck.userIdolCardList->push_back(card);
        // Cards 1 and 2 go on to get a level-up entry; card 3 is in the deck without any gain.
        if (i > 2) continue;
        cardLevelUpInfo gain;
        gain.cardId = record.cardId;
        gain.cardLevelUpList.emplace();
        for (int step = 0; step < 3; ++step) {
            cardLevelUpInfo::CardLevelUp level;
            // Three steps per card. For i = 1 the levels are 10, 10, 11 with experience 20, 60, 60
            // of 100, and the percentage goes from 15 to 16.5.
            level.level = 10 * i + (step == 2 ? 1 : 0);
            level.exp = step == 0 ? 20 : 60;
            level.maxExp = 100;
            level.suicidePctg = 1.5f * static_cast<float>(level.level);
            gain.cardLevelUpList->push_back(level);
        }
        result->cardLevelUpInfoList.push_back(gain);
    }
    // Same id as deck.cardDeckId above, which makes that deck the one in use.
    game._userData->cardDeckId = 1;
    game._userInfo->userIdolCardDeckList = std::make_shared<userIdolCardDeckList>();
    game._userInfo->userIdolCardDeckList->push_back(deck);
    // Gained and total experience are equal, so no bonus lies between them.
    result->getCardExp = 1200;
    result->getTotalCardExp = 1200;
    GameResultBase::OshimenEvent event;
    event.oshimenEventType = 1;
    event.oshimenEventName = "夏の推しメン祭り";
    event.oshimenGetEventPoint = 350;
    event.oshimenTotalEventPoint = 12800;
    event.oshimenBeforeRanking = 15;
    event.oshimenAfterRanking = 12;
    result->oshimenEventList.push_back(event);
    auto* screen = platform::Instantiate<Result2>(Result2::Standard(), canvas);
    ASSERT_NE(screen, nullptr);
    screen->Show(result, {});
    // Gives the animations time to come to rest, so that the picture doesn't depend on a frame in
    // the middle of a count.
    h.Advance(4.0);
    Expect(ZEP52_SCREENSHOT_DIR, "result2");
    // The list belongs to a singleton that outlives this test; left-over records would reach later
    // tests in the same process.
    MasterData::Instance().mstIdolCardList->clear();
}

}  // namespace
}  // namespace morvane
