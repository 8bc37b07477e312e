// One picture per popup of the bingo and high-and-low events, rendered headless with the packaged pictures
// and compared with the pictures under testdata/ (ZEP52_UPDATE_SCREENSHOTS=1 writes them anew; look at
// each before checking in).
#include <gtest/gtest.h>

#include <memory>

#include "core/GameData.h"
#include "core/TestSettings.h"
#include "outgame/events/Bingo.h"
#include "outgame/events/BingoGetNumber.h"
#include "outgame/events/BingoGetReward.h"
#include "outgame/events/HighAndLow.h"
#include "outgame/events/HighAndLowCardOpenAnimation.h"
#include "outgame/events/HighAndLowSerif.h"
#include "platform/content/PackagedResources.h"
#include "platform/sdl/SdlPictures.h"
#include "platform/ui/Image.h"
#include "ui/content/ImageLoder.h"
#include "ui/content/LocalContent.h"
#include "ui/kit/Kit.h"
#include "ui/kit/ScreenshotFixture.h"
#include "ui/popup/MenuPopup.h"
#include "ui/widgets/ImageNumber.h"

namespace morvane {
namespace {

// Created on the first call and kept until the program ends, so all tests of the run share one
// folder.
const testing::ScratchDataFolder& DataFolder() {
    static testing::ScratchDataFolder folder;
    return folder;
}

class ChanceEventsShot : public testing::ScreenshotFixture {
protected:
    void SetUp() override {
        // Skipping returns from SetUp at once and the test body does not run, but TearDown still
        // does.
        if (!HasFont()) GTEST_SKIP() << "no font";
        DataFolder();
        GameData::Instance().Clear();
        resources_ = std::make_unique<platform::PackagedResources>(ZEP52_RESOURCES_DIR);
        LocalContent::Install(resources_.get(), platform::DecodePicture);
        // Added before the popups, so that it lies behind them.
        Kit::Node<platform::Image>(*canvas, "Background", Kit::Fill())->SetColor(Theme::kScreen);
        popups = Kit::Root<MenuPopup>(*canvas, "MenuPopup");
        h.Scene().AddChild<ImageLoder>();
        h.Step();
    }
    // LocalContent holds only a raw pointer to resources_, so it is cleared here, before the
    // fixture's members are destroyed. After a skipped set-up this clears what was never
    // installed, which does no harm.
    void TearDown() override { LocalContent::Install(nullptr, nullptr); }

    // The local world's card: row 2 complete, column 0 one short, two numbers off the card.
    static std::shared_ptr<bingoInfo> Card() {
        auto info = std::make_shared<bingoInfo>();
        info->openDt = "12/1 〜 12/31";
        info->bingoCnt = 1;
        info->numberCnt = 9;
        info->numberList = std::vector<int>{12, 26, 41, 57, 3, 9, 5, 80, 91};
        info->bingoCardList.emplace();
        // In entry order, without the free centre: the first five are row 0, and row 2 is 12, 26,
        // 41, 57 round the centre.
        const int numbers[] = {3,  17, 33, 48, 62, 9,  21, 38, 52, 70, 12, 26,
                               41, 57, 5,  19, 44, 60, 75, 14, 29, 36, 55, 68};
        for (int entry = 0; entry < 24; ++entry) {
            BingoCard cell;
            cell.number = numbers[entry];
            // Entries 10 to 13 are row 2. Column 0 consists of the entries 0, 5, 10, 14 and 19:
            // three are held and one is completed, so only entry 19, the number 14, is open.
            cell.bingoDispType = entry >= 10 && entry <= 13                  ? 2
                                 : (entry == 0 || entry == 5 || entry == 14) ? 1
                                                                             : 0;
            info->bingoCardList->push_back(cell);
        }
        info->rewardList.emplace();
        return info;
    }

    MenuPopup* popups = nullptr;

private:
    std::unique_ptr<platform::PackagedResources> resources_;
};

TEST_F(ChanceEventsShot, BingoCard) {
    auto* bingo = popups->AddChild<Bingo>(Bingo::Layout(), false);
    bingo->ShowBingo(Card());
    // Longer than the 0.3 s in which the mark of an older line fades in, so the picture catches it
    // at rest.
    h.Advance(1);
    Expect(ZEP52_SCREENSHOT_DIR, "bingo_card");
}

TEST_F(ChanceEventsShot, BingoReward) {
    auto* bingo = popups->AddChild<Bingo>(Bingo::Layout(), false);
    bingo->ShowBingo(Card());
    // The panel is instantiated by hand, because the card's reward list is empty and the popup
    // would present nothing by itself.
    auto* panel = platform::Instantiate<BingoGetReward>(bingo->bingoGetReward, bingo);
    BingoReward reward;
    reward.rewardType = 2;
    reward.rewardCnt = 1000;
    reward.rewardMessage = "コイン×1000";
    panel->ShowReward(reward, nullptr);
    // At 1 s the panel rests at full size, between the swelling that ends at 0.35 s and the
    // shrinking that starts at 1.75 s.
    h.Advance(1);
    Expect(ZEP52_SCREENSHOT_DIR, "bingo_reward");
}

TEST_F(ChanceEventsShot, BingoHeldNumbers) {
    auto* list = popups->AddChild<BingoGetNumber>(BingoGetNumber::Layout(), false);
    // Eighteen unsorted numbers fill two rows of eight and begin a third. The second list names
    // the ten that are on the card, so the picture has marked and unmarked cells.
    const std::vector<int> numbers = {12, 26, 41, 57, 3, 9, 5, 80, 91, 14, 33, 70, 88, 2, 47, 64, 99, 1};
    list->ShowGetNumber(static_cast<int>(numbers.size()), numbers, {3, 5, 9, 12, 14, 26, 33, 41, 57, 70});
    h.Step(2);
    Expect(ZEP52_SCREENSHOT_DIR, "bingo_numbers");
}

// The streak and payback counts are left unset here; the next test sets them, and so the two
// pictures show the popup's two phases.
TEST_F(ChanceEventsShot, HighAndLowStakes) {
    auto record = std::make_shared<highLowInfo>();
    record->openDt = "12/1 〜 12/31";
    record->chipCnt = 150;
    auto* hl = popups->AddChild<HighAndLow>(HighAndLow::Layout(), false);
    hl->ShowHighAndLow(record);
    h.Step(2);
    Expect(ZEP52_SCREENSHOT_DIR, "high_and_low_stakes");
}

TEST_F(ChanceEventsShot, HighAndLowStreak) {
    auto record = std::make_shared<highLowInfo>();
    record->openDt = "12/1 〜 12/31";
    record->chipCnt = 140;
    record->consecutiveWinCnt = 3;
    record->payBackCnt = 80;
    auto* hl = popups->AddChild<HighAndLow>(HighAndLow::Layout(), false);
    hl->ShowHighAndLow(record);
    h.Step(2);
    // The diamond king turned over, as after a won call.
    ASSERT_EQ(hl->cards.size(), 52u);
    // The sprite is set before the card is turned, so the right face appears. Index 51 is the last
    // of the 52 checked above.
    hl->card.imgCard->SetSprite(hl->cards[51]);
    hl->highAndLowCardOpenAnimation->OpenCardAnimation(nullptr);
    h.Advance(1);
    // Spoken only after the second that the card is given to turn over.
    hl->highAndLowSerif->Serif(8);
    Expect(ZEP52_SCREENSHOT_DIR, "high_and_low_streak");
}

}  // namespace
}  // namespace morvane
