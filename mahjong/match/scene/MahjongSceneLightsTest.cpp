// The lights of the mahjong table on an online hand played from a scripted notice queue: the call mark of
// a kan that may be robbed, then the light of the robbing win over the kan's tiles, at the strength of
// the win's limit; and a drag on the table that pulls the view while the hand keeps its touches.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/GameData.h"
#include "core/Main.h"
#include "mahjong/match/scene/MahjongCameraSetting.h"
#include "mahjong/match/scene/MahjongScene.h"
#include "mahjong/match/scene/MahjongSceneLayout.h"
#include "mahjong/match/state/Game.h"
#include "mahjong/match/state/MatchNotices.h"
#include "mahjong/match/state/TableNotices.h"
#include "mahjong/match/views/FxView.h"
#include "mahjong/match/views/PlayerTehaiView.h"
#include "mahjong/match/views/SutehaiView.h"
#include "mahjong/match/views/TableView.h"
#include "mahjong/match/views/TehaiView.h"
#include "mahjong/rules/FieldData.h"
#include "mahjong/rules/MJLogicSys.h"
#include "mahjong/rules/MahjongConst.h"
#include "mahjong/rules/YakuCounter.h"
#include "platform/sdl/PackagedPicture.h"
#include "platform/sdl/ScreenshotCheck.h"
#include "platform/ui/Camera.h"
#include "ui/popup/PopupTestWorld.h"

namespace morvane {
namespace {

using S = mahjong::MJLogicSys;
using C = mahjong::MahjongConst;
using PHASE = MahjongScene::PHASE;

// The local player sits at seat 1; seat 2, on its right, pons a five of bamboo from the dealer and
// later adds the fourth to it, which the local hand waits on.
constexpr int kLocal = 1, kKanSeat = 2;
constexpr int k5s = 0x25;
const std::array<std::array<int, 14>, 4> kHands = {{
    {k5s, 0x31, 0x32, 0x33, 0x34, 0x35, 0x36, 0x37, 0x01, 0x09, 0x11, 0x19, 0x21, 0x29},
    {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x11, 0x11, 0x24, 0x26, 0},
    {k5s, k5s, 0x12, 0x13, 0x14, 0x16, 0x17, 0x18, 0x31, 0x31, 0x32, 0x33, 0x02, 0},
    {0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x14, 0x15, 0x16, 0x22, 0x23, 0x27, 0x28, 0},
}};

class MahjongSceneLights : public testing::PopupTestWorld {
protected:
    void SetUp() override {
        PopupTestWorld::SetUp();
        harness.GetRuntime().RegisterScene("mahjong", [](platform::SceneObject& root) {
            mahjong::TilePictures tiles;
            tiles.load = [](const std::string& name) {
                return platform::testing::PackagedPicture(ZEP52_RESOURCES_DIR, name);
            };
            BuildMahjongScene(root, std::move(tiles));
        });
        mahjong::Game::Instance().Clear();
        GameData& data = GameData::Instance();
        data.userId = 77;
        data.encryptUserId = "77";
        mahjong::NoticeMatchingComplete matching;
        for (int s = 0; s < 4; ++s) {
            StartGameInfo::MemberInfo seat;
            seat.userId = s == kLocal ? "77" : std::to_string(100 + s);
            seat.playerName = "seat" + std::to_string(s);
            seat.point = 25000;
            matching.memberInfoList.push_back(seat);
        }
        mahjong::Game::Instance().InitMultiPlay(matching);
        Main::LoadMahjong();
        ASSERT_TRUE(harness.StepUntil([] { return MahjongScene::Instance() != nullptr; }, 10));
        scene = MahjongScene::Instance();
        Push(std::make_shared<mahjong::NoticeBeginGame>());
        ASSERT_TRUE(harness.StepUntil([&] { return scene->phase == PHASE::TAIKYOKU; }, 30));
    }

    void Push(std::shared_ptr<mahjong::Command> notice) {
        if (auto* indexed = dynamic_cast<mahjong::NoticeCommand*>(notice.get()))
            indexed->commandIndex = ++index_;
        mahjong::Game::Instance().noticeCommands.push_back(std::move(notice));
    }
    void Deal() {
        auto deal = std::make_shared<mahjong::NoticeHaipai>();
        deal->yama.assign(mahjong::NoticeHaipai::kWall, 0x31);
        deal->wampai.assign(mahjong::NoticeHaipai::kDeadWall, 0x33);
        // The dora indicator, revealed: a north, so the dora are the easts.
        deal->wampai[4] = 0x34 | C::DORAMEKURI_MARK;
        deal->yamaPtr = 53;
        for (int s = 0; s < 4; ++s) {
            deal->seats[static_cast<size_t>(s)].tehai = kHands[static_cast<size_t>(s)];
            deal->seats[static_cast<size_t>(s)].score = 25000;
        }
        Push(deal);
    }
    void Draw(int who, int tile) {
        auto draw = std::make_shared<mahjong::NoticeTsumohai>();
        draw->who = who;
        draw->haiId = tile;
        Push(draw);
    }
    void Discard(int who, int index, std::vector<int> reacting = {}) {
        auto discard = std::make_shared<mahjong::NoticeSutehai>();
        discard->who = who;
        discard->index = index;
        discard->haiId = S::TEHAI[who][index];
        discard->nakiPlayers = std::move(reacting);
        Push(discard);
    }
    // Plays the queue until nothing waits and no presentation holds the scene.
    bool Settle() {
        return harness.StepUntil(
            [&] {
                return mahjong::Game::Instance().noticeCommands.empty() && !scene->waitEffect &&
                       scene->eventQueue.empty();
            },
            30);
    }

    // The hand up to seat 2's added kan of the five of bamboo, which the local seat may rob.
    void PlayToTheKan() {
        Deal();
        ASSERT_TRUE(Settle());
        Discard(0, 0, {kKanSeat});
        auto pon = std::make_shared<mahjong::NoticePon>();
        pon->who = kKanSeat;
        Push(pon);
        ASSERT_TRUE(Settle());
        Discard(kKanSeat, 13);
        Draw(3, 0x37);
        ASSERT_TRUE(Settle());
        Discard(3, 13);
        Draw(0, 0x36);
        ASSERT_TRUE(Settle());
        Discard(0, 13);
        Draw(kLocal, 0x37);
        ASSERT_TRUE(harness.StepUntil([&] { return scene->offer() && scene->offer()->selectDiscard; }, 30));
        ASSERT_TRUE(scene->OnSelectSutehai(13));
        Draw(kKanSeat, k5s);
        ASSERT_TRUE(Settle());
        auto kan = std::make_shared<mahjong::NoticeKakan>();
        kan->who = kKanSeat;
        kan->haiId = k5s;
        kan->nakiPlayers = {kLocal};
        Push(kan);
        ASSERT_TRUE(harness.StepUntil([&] { return scene->offer() && scene->offer()->ron; }, 30));
        // The table shows an offering from the frame after it opens.
        harness.Step();
    }

    // The robbing win as the server announces it: the robbed kan and dora, han in all.
    void Ron(int han) {
        auto ron = std::make_shared<mahjong::NoticeRon>();
        mahjong::NoticeWin win;
        win.who = kLocal;
        win.fu = 30;
        win.han = han;
        for (const int id : {S::YAKU_CHANKAN, S::YAKU_DORA}) {
            mahjong::YakuData yaku = mahjong::YakuCounter::Instance()->GetYakuData(id)->clone();
            yaku.han = yaku.naki = id == S::YAKU_CHANKAN ? 1 : han - 1;
            win.yakuList.Add(yaku);
        }
        ron->wins.push_back(win);
        Push(ron);
    }

    mahjong::TableView* Table() { return harness.Find<mahjong::TableView>("Canvas/TableView"); }
    mahjong::TehaiView* KanHand() { return Table()->tehaiView(kKanSeat - kLocal); }

    // The world place of the shown tiles of seat 2's hand of a kind, averaged.
    platform::Vec3 MeanOf(int kind) {
        platform::Vec3 sum{};
        int n = 0;
        for (const mahjong::Pai3d* pai : KanHand()->pais) {
            if (!pai->ActiveSelf() || C::Kind(pai->haiId) != kind) continue;
            const platform::Vec3 p = platform::TransformWorldMatrix(*pai).Apply({0, 0, 0});
            sum = {sum.x + p.x, sum.y + p.y, sum.z + p.z};
            ++n;
        }
        EXPECT_EQ(n, 4);
        return {sum.x / static_cast<float>(n), sum.y / static_cast<float>(n), sum.z / static_cast<float>(n)};
    }

    MahjongScene* scene = nullptr;

private:
    int index_ = 0;
};

// The kan's tiles carry the call mark while the local seat may rob it; the robbing win of mangan lights
// them with the strong light, and no discard lights up.
TEST_F(MahjongSceneLights, ARobbedKanLightsTheKansTilesAtTheWinsStrength) {
    PlayToTheKan();
    mahjong::TehaiView* kanHand = KanHand();
    ASSERT_TRUE(kanHand->instance_effect_naki->ActiveSelf());
    const platform::Vec3 kanTiles = MeanOf(C::Kind(k5s));
    const platform::Vec3 mark =
        platform::TransformWorldMatrix(*kanHand->instance_effect_naki).Apply({0, 0, 0});
    EXPECT_NEAR(mark.x, kanTiles.x, 0.01f);
    EXPECT_NEAR(mark.y, kanTiles.y, 0.01f);
    for (int rel = 0; rel < 4; ++rel) {
        EXPECT_FALSE(Table()->sutehaiView(rel)->instance_effect_naki->ActiveSelf()) << "no discard is open";
        if (rel != kKanSeat - kLocal) {
            EXPECT_FALSE(Table()->tehaiView(rel)->instance_effect_naki->ActiveSelf()) << rel;
        }
    }

    ASSERT_TRUE(scene->OnButtonRon());
    harness.Step();
    EXPECT_FALSE(kanHand->instance_effect_naki->ActiveSelf());
    Ron(5);
    ASSERT_TRUE(harness.StepUntil([&] { return !scene->banner.empty(); }, 10));
    EXPECT_TRUE(kanHand->instance_effect_Ron2->ActiveSelf());
    EXPECT_FALSE(kanHand->instance_effect_Ron1->ActiveSelf());
    const platform::Vec3 light =
        platform::TransformWorldMatrix(*kanHand->instance_effect_Ron2).Apply({0, 0, 0});
    EXPECT_NEAR(light.x, kanTiles.x, 0.01f);
    EXPECT_NEAR(light.y, kanTiles.y, 0.01f);
    for (int rel = 0; rel < 4; ++rel) {
        EXPECT_FALSE(Table()->sutehaiView(rel)->instance_effect_Ron1->ActiveSelf()) << rel;
        EXPECT_FALSE(Table()->sutehaiView(rel)->instance_effect_Ron2->ActiveSelf()) << rel;
    }
    // Past the cut-in, the winner's hand open beside the lit kan.
    ASSERT_TRUE(harness.StepUntil([&] { return !scene->fxView->AnyCutinShown(); }, 2));
    harness.Step(12);
    platform::testing::SoftwareFrame frame(harness.GetRuntime());
    frame.Expect(1080, 1920, std::filesystem::path(ZEP52_SCREENSHOT_DIR) / "mahjong_robbed_kan.png", 0.01);
}

// Below mangan the robbed kan takes the ordinary light.
TEST_F(MahjongSceneLights, ARobbedKanBelowManganTakesTheOrdinaryLight) {
    PlayToTheKan();
    ASSERT_TRUE(scene->OnButtonRon());
    Ron(2);
    ASSERT_TRUE(harness.StepUntil([&] { return !scene->banner.empty(); }, 10));
    EXPECT_TRUE(KanHand()->instance_effect_Ron1->ActiveSelf());
    EXPECT_FALSE(KanHand()->instance_effect_Ron2->ActiveSelf());
}

// A drag on the table above the hand pulls the view and lets it spring back; a drag that starts on the
// hand slides its selection and leaves the view alone.
TEST_F(MahjongSceneLights, TheTableTakesDragsAndTheHandKeepsItsOwn) {
    Deal();
    ASSERT_TRUE(Settle());
    auto* camera = harness.Find<platform::Camera>("TableCamera");
    ASSERT_NE(camera, nullptr);
    const float size = camera->orthographicSize;
    harness.Press({540, 1200});
    harness.Drag({700, 1400}, 8);
    EXPECT_LT(camera->orthographicSize, size * 0.9f);
    harness.Release({700, 1400});
    harness.Step(120);
    EXPECT_NEAR(camera->orthographicSize, size, 1e-4);

    Discard(0, 0);
    Draw(kLocal, 0x37);
    ASSERT_TRUE(harness.StepUntil([&] { return scene->offer() && scene->offer()->selectDiscard; }, 30));
    auto* hand = harness.Find<mahjong::PlayerTehaiView>("Table/PlayerTehaiView");
    ASSERT_NE(hand, nullptr);
    const auto screenOf = [&](int i) {
        const platform::Vec3 world =
            platform::TransformWorldMatrix(*hand->node_tehai).Apply(hand->positions[i]);
        const platform::Vec3 p = camera->WorldToScreenPoint(world, harness.Ui().Screen());
        return platform::Vec2{p.x, p.y};
    };
    const platform::Vec2 from = screenOf(2), to = screenOf(6);
    harness.Press(from);
    harness.Drag(to, 8);
    EXPECT_EQ(hand->selected, 6);
    EXPECT_NEAR(camera->orthographicSize, size, 1e-4);
    harness.Release(to);
}

}  // namespace
}  // namespace morvane
