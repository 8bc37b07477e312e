// One picture per popup of the roulette and jigsaw events, rendered headless and compared with the
// pictures under testdata/ (ZEP52_UPDATE_SCREENSHOTS=1 writes them anew; look at each before checking in).
#include <gtest/gtest.h>

#include <cmath>

#include "core/GameData.h"
#include "core/TestSettings.h"
#include "outgame/events/Jigsaw.h"
#include "outgame/events/JigsawGetReward.h"
#include "outgame/events/JigsawPuzzle.h"
#include "outgame/events/JigsawResetDialog.h"
#include "outgame/events/Roulette.h"
#include "outgame/events/RouletteResult.h"
#include "platform/content/PackagedResources.h"
#include "platform/sdl/SdlPictures.h"
#include "platform/ui/Image.h"
#include "ui/content/ImageLoder.h"
#include "ui/content/LocalContent.h"
#include "ui/kit/Kit.h"
#include "ui/kit/ScreenshotFixture.h"
#include "ui/popup/MenuPopup.h"

namespace morvane {
namespace {

// The folder is made on the first call and lives until the process ends, so every test of this
// program that calls here shares one.
const testing::ScratchDataFolder& DataFolder() {
    static testing::ScratchDataFolder folder;
    return folder;
}

class EventGamesScreenshot : public testing::ScreenshotFixture {
protected:
    // Without a font the test is skipped before anything is installed, yet TearDown still runs, so
    // TearDown may not count on what is made here. The bare DataFolder() call is only there to
    // make the scratch folder exist before content and game data are touched.
    void SetUp() override {
        if (!HasFont()) GTEST_SKIP() << "no font";
        DataFolder();
        resources_ = std::make_unique<platform::PackagedResources>(ZEP52_RESOURCES_DIR);
        // LocalContent gets a bare pointer, so resources_ stays the owner and has to live for as
        // long as the installation does.
        LocalContent::Install(resources_.get(), platform::DecodePicture);
        h.Scene().AddChild<ImageLoder>();
        GameData::Instance().Clear();
        Kit::Node<platform::Image>(*canvas, "Background", Kit::Fill())->SetColor(Theme::kScreen);
        popups = Kit::Root<MenuPopup>(*canvas, "MenuPopup");
        h.Step();
    }

    // The fixture's members are destroyed after TearDown, so the pointer is withdrawn here while
    // resources_ still exists.
    void TearDown() override { LocalContent::Install(nullptr, nullptr); }

    MenuPopup* popups = nullptr;
    std::unique_ptr<platform::PackagedResources> resources_;
};

// Builds one bet level with four prizes whose prob values 10, 20, 30 and 40 add up to 100. The
// last has type 0 and no text, which puts an entry without a prize on the wheel. rewardCnt is 1
// throughout; amounts such as the 1000 coins stand only in the text.
std::shared_ptr<RouletteInfo> RouletteRecord() {
    auto record = std::make_shared<RouletteInfo>();
    record->openDt = "12/1 14:00〜12/31 14:00";
    record->chipCnt = 12;
    RouletteInfo::BetReward level;
    level.betCnt = 1;
    const std::tuple<int, int, int, const char*> rewards[] = {{2, 0, 10, "コイン 1000枚"},
                                                              {1, 0, 20, "ハートアイテム 3個"},
                                                              {25, 0, 30, "トパーズ 50個"},
                                                              {0, 0, 40, ""}};
    // The tuples are ordered type, id, prob, text; a new row must keep that order, as three of the
    // four are plain ints the compiler cannot tell apart.
    for (auto [type, id, prob, text] : rewards) {
        RouletteInfo::BetReward::Reward reward;
        reward.rewardType = type;
        reward.rewardId = id;
        reward.rewardCnt = 1;
        reward.prob = prob;
        reward.discription = text;
        level.rewardList.push_back(reward);
    }
    record->betRewardList = {level};
    return record;
}

TEST_F(EventGamesScreenshot, Roulette) {
    auto* roulette = popups->AddChild<Roulette>(Roulette::Layout(), false);
    roulette->ShowRoulette(RouletteRecord());
    // The wheel is stopped and put at a fixed angle after ShowRoulette, so the picture does not
    // depend on how far a demo turn has come.
    roulette->demoRotate = false;
    roulette->cur_angle = 30;
    h.Advance(0.2);  // the prize pictures
    Expect(ZEP52_SCREENSHOT_DIR, "roulette");
}

TEST_F(EventGamesScreenshot, RouletteWin) {
    auto* roulette = popups->AddChild<Roulette>(Roulette::Layout(), false);
    roulette->ShowRoulette(RouletteRecord());
    roulette->demoRotate = false;
    // The result is filled in directly instead of by a spin, with the type, id and text of the
    // first prize in RouletteRecord, and is activated only once it has its content.
    roulette->roulette_get->Init(2, 0, 1000, "コイン 1000枚");
    roulette->roulette_get->SetActive(true);
    h.Advance(0.5);
    Expect(ZEP52_SCREENSHOT_DIR, "roulette_win");
}

// A card picture of the middle size: a sky over a hill with a sun, so the pieces' windows show.
std::shared_ptr<platform::Sprite> CardPicture() {
    auto texture = std::make_shared<platform::Texture>("card", 240, 320);
    for (int y = 0; y < 320; ++y) {
        for (int x = 0; x < 240; ++x) {
            // Dividing by 239 and 319, one less than the size, makes the last column and row come
            // out at exactly 1.
            const float fx = static_cast<float>(x) / 239, fy = static_cast<float>(y) / 319;
            platform::Color c{0.45f + 0.4f * fy, 0.65f + 0.2f * fy, 0.95f, 1};
            // The hill's edge is a wave around 0.65: at fx = 0 it lies at 0.65, near fx = 0.26 at
            // 0.75 and near fx = 0.79 at 0.55. Pixels with a larger fy belong to the hill.
            if (fy > 0.65f + 0.1f * std::sin(fx * 6)) c = {0.45f, 0.75f - 0.2f * fy, 0.4f, 1};
            if ((fx - 0.7f) * (fx - 0.7f) + (fy - 0.25f) * (fy - 0.25f) * 0.56f < 0.012f)
                c = {1, 0.85f, 0.3f, 1};
            texture->Set(x, y, platform::Texture::Pack(c));
        }
    }
    return platform::Sprite::Whole(texture, "card");
}

std::shared_ptr<jigsawPuzzleInfo> JigsawRecord(int held) {
    auto info = std::make_shared<jigsawPuzzleInfo>();
    info->openDt = "12/1 14:00〜12/31 14:00";
    info->holdCnt = held;
    info->maxCnt = 30;
    info->sheetCnt = 1;
    info->maxSheetCnt = 3;
    // The list is optional, so it must be created before pieces are added; with held = 0 it is
    // present but empty.
    info->pieceList.emplace();
    for (int n = 1; n <= held; ++n) {
        jigsawPuzzleInfo::Piece piece;
        // 7 and 30 have no common factor, so n = 1 to 30 gives each number from 1 to 30 once: n =
        // 1 gives 8, n = 4 gives 29, n = 5 gives 6. A held above 30 would repeat numbers.
        piece.number = (n * 7) % 30 + 1;  // scattered over the sheet
        info->pieceList->push_back(piece);
    }
    return info;
}

TEST_F(EventGamesScreenshot, Jigsaw) {
    auto* jigsaw = popups->AddChild<Jigsaw>(Jigsaw::Layout(), false);
    // 19 of the 30 pieces are held, so the picture has both filled and open places.
    ASSERT_TRUE(jigsaw->ShowJigsaw(JigsawRecord(19), nullptr));
    jigsaw->txtMemberName->SetText("メンバー1");
    jigsaw->jigsawPuzzle->SetPicture(CardPicture());
    h.Advance(1.0);
    Expect(ZEP52_SCREENSHOT_DIR, "jigsaw");
}

TEST_F(EventGamesScreenshot, JigsawComplete) {
    auto* jigsaw = popups->AddChild<Jigsaw>(Jigsaw::Layout(), false);
    // All 30 pieces are held, which is the state the reward popup belongs to; the popup is then
    // opened by hand.
    ASSERT_TRUE(jigsaw->ShowJigsaw(JigsawRecord(30), nullptr));
    jigsaw->imageCard->SetSprite(CardPicture());
    jigsaw->completeGetRewardPopup->ShowReward("パズルのカードを獲得しました！", CardPicture(), nullptr);
    h.Advance(0.5);
    Expect(ZEP52_SCREENSHOT_DIR, "jigsaw_complete");
}

TEST_F(EventGamesScreenshot, JigsawResetNotice) {
    auto* dialog = popups->AddChild<JigsawResetDialog>(JigsawResetDialog::Layout(), true);
    dialog->Show("", nullptr);
    Expect(ZEP52_SCREENSHOT_DIR, "jigsaw_reset");
}

}  // namespace
}  // namespace morvane
