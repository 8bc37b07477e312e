/*
 * Checks when IngameSound holds a voice set and when it lets go of it, by setting the guide member
 * and the local seat in the Game singleton and calling Init.
 */
#include <gtest/gtest.h>

#include "babanuki/model/Game.h"
#include "babanuki/model/Player.h"
#include "babanuki/scene/IngameSound.h"
#include "platform/testing/UiHarness.h"

namespace morvane::babanuki {
namespace {

class BabanukiSound : public ::testing::Test {
protected:
    // Each test starts with a local player in seat 0; the guide member is left to the test.
    BabanukiSound() {
        Game& game = Game::Instance();
        game.Clear();
        game.players[0] = std::make_shared<Player>(0);
        game.myPlayerIndex = 0;
        sound = h.Scene().AddChild<IngameSound>("IngameSound");
    }
    ~BabanukiSound() override { Game::Instance().Clear(); }
    platform::testing::UiHarness h;
    IngameSound* sound = nullptr;
};

TEST_F(BabanukiSound, WithoutAGuideMemberNoVoiceSetIsLoadedAndHintsAreSilent) {
    Game::Instance().guideMemberId = 0;
    sound->Init();
    EXPECT_EQ(sound->voiceSet, nullptr);
    sound->PlayVoice(21001);  // nothing to play, nothing breaks
    sound->PlayVoice(IngameSound::kOpeningVoice);
    sound->PlayBgm();
}

TEST_F(BabanukiSound, TheGuideMembersSetIsReleasedOnInitAndWithTheScene) {
    Game::Instance().guideMemberId = 3;
    sound->Init();
    // The shared pointer keeps the old set alive after Init replaces it, so its clips can still be
    // examined.
    const auto first = sound->voiceSet;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->memberId, 3);
    sound->Init();
    EXPECT_FALSE(first->clips.has_value());  // the earlier set was unloaded
    const auto second = sound->voiceSet;
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(IngameSound::Instance(), sound);
    platform::Destroy(sound);
    h.Step();
    EXPECT_FALSE(second->clips.has_value());
    EXPECT_EQ(IngameSound::Instance(), nullptr);
}

TEST_F(BabanukiSound, ASpectatorWithoutALocalSeatLoadsNoVoices) {
    Game& game = Game::Instance();
    // The guide member is set as well, so the missing seat alone must account for the null set.
    game.myPlayerIndex = -1;
    game.guideMemberId = 3;
    sound->Init();
    EXPECT_EQ(sound->voiceSet, nullptr);
}

}  // namespace
}  // namespace morvane::babanuki
