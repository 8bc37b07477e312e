/*
 * Checks the evolution popup's timing, its vibration option and its single answer. Each test opens
 * the real layout through Open and moves the harness clock, then reads the sounds, the recorded
 * vibrations and the count of answers.
 */
#include "ui/popup/CardEvolution.h"

#include <gtest/gtest.h>

#include "data/MasterData.h"
#include "platform/services/Vibration.h"
#include "ui/audio/Option.h"
#include "ui/popup/PopupTestWorld.h"

namespace morvane {
namespace {

class CardEvolutionTest : public testing::PopupTestWorld {
protected:
    void SetUp() override {
        PopupTestWorld::SetUp();
        platform::Vibration::Install(&vibration);
        // The before and after cards that Open asks for. Without them FindCard would return null
        // and neither card would be set.
        for (int id : {301, 302}) {
            MstIdolCard card;
            card.cardId = id;
            card.memberId = 4;
            MasterData::Instance().mstIdolCardList->push_back(card);
        }
    }
    void TearDown() override {
        // The recorder is a member of the fixture, so the global pointer to it must be dropped
        // before the fixture goes. The card list and the option are shared too and are put back
        // for the next test.
        platform::Vibration::Install(nullptr);
        MasterData::Instance().mstIdolCardList->clear();
        Option::Instance().vibe_active = true;
    }
    std::vector<std::string> EffectNames() const override { return {"SFX_26", "SFX_34"}; }
    CardEvolution* Open() {
        auto* popup = platform::Instantiate<CardEvolution>(CardEvolution::Layout(), popups);
        popup->Show(301, 302, [this] { ++finished; });
        return popup;
    }
    platform::RecordingVibration vibration;
    int finished = 0;
};

TEST_F(CardEvolutionTest, PlaysOnceBothPicturesAreShownAndVibratesAtThreeSeconds) {
    CardEvolution* popup = Open();
    EXPECT_FALSE(popup->content->ActiveSelf());
    harness.Step();
    EXPECT_TRUE(popup->content->ActiveSelf());
    EXPECT_EQ(popup->phase, CardEvolution::PLAY);
    EXPECT_EQ(Sounds(), std::vector<std::string>{"SFX_26"});
    // 1.6 s is past the turn at 1.5 s but short of the voice time at 3 s, so only the turn's sound
    // is expected.
    harness.Advance(1.6);
    EXPECT_EQ(Sounds(), std::vector<std::string>{"SFX_34"});
    EXPECT_EQ(vibration.count, 0);
    // Brings the total to 3.1 s, just past the voice time.
    harness.Advance(1.5);
    // Without a voice bundle there is no line, but the moment still comes once.
    EXPECT_TRUE(popup->changed);
    EXPECT_EQ(vibration.count, 1);
    // Three more seconds show that the moment does not repeat.
    harness.Advance(3);
    EXPECT_EQ(vibration.count, 1);
}

TEST_F(CardEvolutionTest, WithVibrationOffOnlyTheMomentPasses) {
    Option::Instance().vibe_active = false;
    CardEvolution* popup = Open();
    harness.Advance(3.2);
    EXPECT_TRUE(popup->changed);
    EXPECT_EQ(vibration.count, 0);
}

TEST_F(CardEvolutionTest, OkAnswersOnce) {
    CardEvolution* popup = Open();
    harness.Step();
    TapButton(*popup, "Panel/Body/OK");
    // Calls the handler directly after the tap, so the finished flag alone has to stop the second
    // answer.
    popup->OnOK();
    EXPECT_EQ(finished, 1);
}

}  // namespace
}  // namespace morvane
