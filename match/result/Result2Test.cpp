/*
 * Checks the second result screen by building it from its standard layout and stepping time by
 * hand. Open shows a screen with a given result and counts the calls of its finish callback, and
 * the tests then read texts and active states after chosen delays. DeckPanel stands in for the
 * card panel and holds back the end of its animation, so a test can look at the screen before and
 * after that moment. The cases cover an empty result, the experience count with a card evolution,
 * the change of place in an event and the rows of the detail popup.
 */
#include "match/result/Result2.h"

#include <gtest/gtest.h>

#include "match/result/CardDeckResultPanel.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/popup/PopupTestWorld.h"

namespace morvane {
namespace {

// The deck panel of the card screens, finishing its experience animation when told.
struct DeckPanel : CardDeckResultPanel {
    void SetData(const cardLevelUpInfoList& levelUps) override { cells = levelUps.size(); }
    // Keeps the callback instead of calling it, so the screen goes on waiting until the test calls
    // finish.
    void ExpUp(std::function<void()> onFinish) override { finish = std::move(onFinish); }
    void Evolution(const cardLevelUpInfo& info) override { evolved.push_back(info.cardId); }
    size_t cells = 0;
    std::function<void()> finish;
    std::vector<int> evolved;
};

class Result2Test : public testing::PopupTestWorld {
protected:
    // The finish callback adds to finishes, which lets a test tell one call from two.
    Result2* Open(std::shared_ptr<GameResultBase> result) {
        screen = popups->AddChild<Result2>(Result2::Standard(), false);
        screen->Show(std::move(result), [this] { ++finishes; });
        return screen;
    }
    // The experience numbers shown, one per change.
    std::vector<std::string> Numbers(Result2_CardDeck& deck, double seconds) {
        // Takes the starting text before the first step, then adds a text when it differs from the
        // last one. With 60 steps to a second, 4.0 seconds are 240 frames.
        std::vector<std::string> shown{deck.number_get_pt->GetText()};
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            harness.Step();
            if (deck.number_get_pt->GetText() != shown.back()) shown.push_back(deck.number_get_pt->GetText());
        }
        return shown;
    }
    Result2* screen = nullptr;
    int finishes = 0;
};

TEST_F(Result2Test, NothingToShowShowsOkAtOnceAndOkEndsOnce) {
    Open(std::make_shared<GameResultBase>());
    harness.Step();
    EXPECT_TRUE(screen->btn_ok->ActiveSelf());
    TapButton(*screen, "Panel/Body/btn_ok");
    // A second OK after the tap, called directly; the count below must stay at one.
    screen->OnOK();
    EXPECT_EQ(finishes, 1);
}

TEST_F(Result2Test, ExperienceGoesThroughEachBonusAndEndsAtTheServersTotal) {
    auto result = std::make_shared<GameResultBase>();
    result->cardLevelUpInfoList.push_back({});
    // Card 7 evolves into card 8; the hook below expects exactly this pair.
    result->cardLevelUpInfoList.back().cardId = 7;
    result->cardLevelUpInfoList.back().evolveCardInfo.emplace().cardId = 8;
    result->getCardExp = 100;
    result->getTotalCardExp = 950;
    // Expected path: 100 x 2 = 200, x 3 = 600, x 1.5 = 900, and last the total of 950 from the
    // result. The factor 1 changes nothing and adds no number to the list.
    result->timeBonusFactor = 2;
    result->cardTicketFactor = 3;
    result->honninBonusFactor = 1;
    result->playerRankBonusFactor = 1.5f;
    DeckPanel panel;
    int evolutions = 0;
    // Takes the place of the evolution popup and reports completion at once, so the sequence isn't
    // held up. It captures locals by reference and the hook is static, hence the reset at the end
    // of the test.
    Result2_CardDeck::showCardEvolution = [&](int before, int after, std::function<void()> done) {
        EXPECT_EQ(before, 7);
        EXPECT_EQ(after, 8);
        ++evolutions;
        done();
    };
    screen = popups->AddChild<Result2>(Result2::Standard(), false);
    // The deck panel comes with the element; the card screens give it.
    screen->templateElement_CardDeck =
        platform::Template([&panel, tmpl = screen->templateElement_CardDeck](
                               platform::SceneObject& parent) -> platform::SceneObject* {
            // tmpl is a copy of the template from before the replacement. Reading the screen's
            // field here instead would make this lambda instantiate itself without end.
            auto* e = dynamic_cast<Result2_CardDeck*>(platform::Instantiate(tmpl, &parent));
            if (e) e->cardDeckResult = &panel;
            return e;
        });
    screen->Show(result, [this] { ++finishes; });
    ASSERT_NE(screen->element1, nullptr);
    EXPECT_EQ(panel.cells, 1u);
    EXPECT_EQ(Numbers(*screen->element1, 4.0), (std::vector<std::string>{"100", "200", "600", "900", "950"}));
    // The numbers have reached their end, but the panel hasn't reported its own, so OK has to stay
    // hidden.
    EXPECT_FALSE(screen->btn_ok->ActiveSelf());
    ASSERT_TRUE(panel.finish);
    panel.finish();
    harness.Advance(1.0);
    EXPECT_EQ(evolutions, 1);
    EXPECT_EQ(panel.evolved, std::vector<int>{7});
    EXPECT_TRUE(screen->btn_ok->ActiveSelf());
    Result2_CardDeck::showCardEvolution = nullptr;
}

TEST_F(Result2Test, FavouriteMemberPlacesCountTowardsTheNewRank) {
    struct Case {
        int before, after;
        std::string firstStep;
        bool rankUp;
    };
    for (const Case& c :
         {Case{250, 10, "242 位", true}, Case{12, 10, "11 位", true}, Case{0, 30, "30 位", false}}) {
        auto result = std::make_shared<GameResultBase>();
        GameResultBase::OshimenEvent event;
        event.oshimenEventType = 1;
        event.oshimenBeforeRanking = c.before;
        event.oshimenAfterRanking = c.after;
        result->oshimenEventList.push_back(event);
        Open(result);
        ASSERT_NE(screen->element2_oshi, nullptr);
        Result2_Oshimen_mid& mid = *screen->element2_oshi->mid_list[0];
        // Long enough for the first step to be visible and short enough to come before the second.
        harness.Advance(0.6);
        EXPECT_EQ(mid.text_ranking_value->GetText(), c.firstStep) << c.before;
        harness.Advance(2.5);
        EXPECT_EQ(mid.text_ranking_value->GetText(), std::to_string(c.after) + " 位") << c.before;
        EXPECT_EQ(mid.RankUpMark()->ActiveSelf(), c.rankUp) << c.before;
        EXPECT_TRUE(screen->btn_ok->ActiveSelf()) << c.before;
        screen->OnOK();
        // Closes the screen and takes a step before the next case opens its own.
        screen->Close();
        harness.Step();
    }
}

TEST_F(Result2Test, DetailRowsSayWhichBonusApplied) {
    auto* detail = popups->AddChild<Result2_PopupDetail>(Result2::StandardDetail(), true);
    // Factor 1 for the ticket reads "- 倍" and 0 for the member bonus reads "-". Whole factors lose
    // their decimals, so 2.0f becomes "2 倍" while 1.5f stays "1.5 倍".
    detail->Show(12345, 1, 0, 2, 1.5f, 2.0f);
    EXPECT_EQ(detail->kihon.value->GetText(), "12,345");
    EXPECT_EQ(detail->ikusei_ticket.value->GetText(), "- 倍");
    EXPECT_EQ(detail->bonus_honnin.value->GetText(), "-");
    EXPECT_EQ(detail->bonus_time.value->GetText(), "2 倍");
    EXPECT_EQ(detail->bonus_rank.value->GetText(), "1.5 倍");
    EXPECT_EQ(detail->bonus_campaign.value->GetText(), "2 倍");
    EXPECT_EQ(Result2_PopupDetail::Decimal(1.25f), "1.25");
}

}  // namespace
}  // namespace morvane
