#include "mahjong/match/views/TehaiView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "mahjong/match/input/LocalInputManager.h"
#include "mahjong/match/state/Game.h"
#include "mahjong/match/views/PlayerTehaiView.h"
#include "mahjong/match/views/SutehaiView.h"
#include "mahjong/match/views/TehaiWorld.h"
#include "mahjong/rules/FieldData.h"
#include "mahjong/rules/MJLogicSys.h"
#include "mahjong/rules/MahjongConst.h"
#include "mahjong/rules/Player.h"
#include "mahjong/testing/OfflineTable.h"
#include "platform/testing/Harness.h"
#include "platform/testing/UiHarness.h"
#include "platform/ui/Camera.h"
#include "ui/widgets/TouchInput.h"

namespace morvane::mahjong {
namespace {

using S = MJLogicSys;
constexpr int kCalled = MahjongConst::NAKARE_BIT;
constexpr float kW = 0.04f, kL = 0.0517f, kShift = 0.00585f, kRow = -0.02585f;

TehaiView::Rows Hand(int tiles, bool drawn) {
    TehaiView::Rows r;
    for (int i = 0; i < tiles; ++i) r.tehai[13 - (drawn ? 0 : 1) - i] = 1 + i % 9;
    if (!drawn) r.tehai[13] = 0;
    return r;
}

TEST(TehaiView, TheRowKeepsTheDrawnTilesPlaceApartUnlessRightAfterACall) {
    TehaiView view("v");
    // Thirteen tiles and no drawn tile: still fourteen objects, the last hidden at the gap.
    TehaiView::Layout lay = view.Lay(Hand(13, false));
    EXPECT_EQ(lay.tehaiStartIdx, 0);
    EXPECT_EQ(lay.tehaiCount, 14);
    EXPECT_FALSE(lay.hand[13].shown);
    EXPECT_EQ(lay.slots[13], 13);
    EXPECT_NEAR(lay.hand[13].position.x - lay.hand[12].position.x, kW + 0.01f, 1e-6);
    EXPECT_NEAR(lay.hand[0].position.x, kW / 2, 1e-6);
    EXPECT_FLOAT_EQ(lay.hand[5].position.y, kRow);
    // After a pon the hand has eleven tiles from slot 3 on and no gap before the last.
    view.isAfterFuro = true;
    TehaiView::Rows r;
    for (int s = 3; s < 14; ++s) r.tehai[s] = 0x11;
    lay = view.Lay(r);
    EXPECT_EQ(lay.tehaiStartIdx, 3);
    EXPECT_EQ(lay.tehaiCount, 11);
    EXPECT_EQ(lay.slots[10], 13);
    EXPECT_NEAR(lay.hand[10].position.x - lay.hand[9].position.x, kW, 1e-6);
    // A scaled row steps by the scaled tile.
    view.tehaiScale = 0.5f;
    EXPECT_NEAR(view.Lay(r).hand[1].position.x, 0.5f * kW * 1.5f, 1e-6);
}

struct MeldCase {
    const char* what;
    int type;
    std::array<int, 5> tiles;
    // Expected from right to left: code, sideways, face down.
    std::vector<std::tuple<int, bool, bool>> placed;
    // The width the meld takes, gap after it included.
    float width;
};

TEST(TehaiView, MeldsLieFromTheRightWithTheCalledTileSideways) {
    const MeldCase cases[] = {
        {"pon from across",
         2,
         {0x12, 0x12 | kCalled, 0x12, 0, 0},
         {{0x12, false, false}, {0x12 | kCalled, true, false}, {0x12, false, false}},
         2 * kW + kL + 0.01f},
        {"chi: the called tile leftmost",
         3,
         {0x23 | kCalled, 0x24, 0x25, 0, 0},
         {{0x25, false, false}, {0x24, false, false}, {0x23 | kCalled, true, false}},
         2 * kW + kL + 0.01f},
        {"concealed kan: the outer two face down",
         0,
         {0x31, 0x31, 0x31, 0x31, 0},
         {{0x31, false, true}, {0x31, false, false}, {0x31, false, false}, {0x31, false, true}},
         4 * kW + 0.01f},
        {"open kan",
         1,
         {0x05, 0x05, 0x05, 0x05 | kCalled, 0},
         {{0x05 | kCalled, true, false}, {0x05, false, false}, {0x05, false, false}, {0x05, false, false}},
         3 * kW + kL + 0.01f},
        {"added kan: the fourth tile on the sideways one",
         1,
         {0x07 | kCalled, 0x07, 0x07, 0, 0x07},
         {{0x07, false, false}, {0x07, false, false}, {0x07 | kCalled, true, false}, {0x07, true, false}},
         2 * kW + kL + 0.01f},
    };
    TehaiView view("v");
    for (const MeldCase& c : cases) {
        TehaiView::Rows r = Hand(10, true);
        for (int i = 0; i < 5; ++i) r.furoHai[i] = c.tiles[i];
        r.furoType[0] = c.type;
        r.furoCount = 1;
        const TehaiView::Layout lay = view.Lay(r);
        ASSERT_EQ(lay.melds.size(), c.placed.size()) << c.what;
        float right = 1;
        for (size_t i = 0; i < c.placed.size(); ++i) {
            const auto& [code, sideways, faceDown] = c.placed[i];
            const TehaiView::Place& p = lay.melds[i];
            EXPECT_EQ(p.code, code) << c.what << " " << i;
            EXPECT_EQ(p.sideways, sideways) << c.what << " " << i;
            EXPECT_EQ(p.faceDown, faceDown) << c.what << " " << i;
            const float half = (p.sideways ? kL : kW) / 2;
            // The bottom edges line up with the standing tiles'; the added tile sits one tile higher.
            const bool onTop = i == 3 && c.tiles[4] != 0;
            const float bottom = p.position.y - (p.sideways ? kW : kL) / 2;
            EXPECT_NEAR(bottom, kRow - kL / 2 + (onTop ? kW : 0), 1e-5) << c.what << " " << i;
            if (onTop) {
                EXPECT_NEAR(p.position.x, lay.melds[2].position.x, 1e-6) << c.what;
                continue;
            }
            // Each tile stands left of the one before, edge to edge.
            if (i > 0) {
                EXPECT_NEAR(p.position.x + half, right, 1e-5) << c.what << " " << i;
            }
            right = p.position.x - half;
        }
        EXPECT_NEAR(-lay.cursor, c.width, 1e-5) << c.what;
        EXPECT_EQ(lay.meldScale, 1) << c.what;
    }
}

// Four open kans do not fit between the hand's right end and x = 0.72: the melds shrink into the room
// left and sink so that their feet stay on the row's line.
TEST(TehaiView, FourKansShrinkToFitBesideTheHand) {
    TehaiView view("v");
    view.furoOffset = 0.003f;
    TehaiView::Rows r;
    r.tehai[12] = 0x11;
    r.tehai[13] = 0x11;
    for (int m = 0; m < 4; ++m) {
        for (int k = 0; k < 4; ++k) r.furoHai[5 * m + k] = (0x21 + m) | (k == 1 ? kCalled : 0);
        r.furoType[m] = 1;
    }
    r.furoCount = 4;
    const TehaiView::Layout lay = view.Lay(r);
    const float hand = kW * 2 + 0.01f;
    const float melds = 4 * (3 * kW + kL + 0.01f);
    EXPECT_NEAR(-lay.cursor, melds, 1e-5);
    const float k = (0.72f - hand) / melds;
    EXPECT_NEAR(lay.meldScale, k, 1e-5);
    EXPECT_LT(lay.meldScale, 1);
    EXPECT_NEAR(lay.meldNode.x, 0.72f, 1e-6);
    EXPECT_NEAR(lay.meldNode.y, 0.003f - 0.02585f * (1 - k), 1e-6);
    EXPECT_NEAR(lay.meldNode.z, -0.015f, 1e-6);
    // The leftmost meld tile's left edge meets the hand's right end.
    EXPECT_NEAR(0.72f + lay.cursor * k, hand, 1e-5);
    // One kan fits: no shrink.
    r.furoCount = 1;
    EXPECT_EQ(view.Lay(r).meldScale, 1);
    EXPECT_NEAR(view.Lay(r).meldNode.y, 0.003f, 1e-6);
}

// The local hand under a camera looking straight at it, touched through the touch surface with the
// harness's pointer: tiles are reached by their place on the screen.
class PlayerTehaiTest : public ::testing::Test {
protected:
    PlayerTehaiTest() : h(60, platform::ScreenInfo{540, 960, {0, 0, 540, 960}}) {
        // The views read the table of the match state.
        Game::Instance().Init();
        camera = h.Scene().AddChild<platform::Camera>("camera");
        camera->SetLocalPosition({0.24f, 0, -10});
        camera->orthographicSize = 0.5f;
        auto* canvas = h.AddCanvas();
        touch = canvas->AddChild<TouchInput>("touch");
        touch->Rect().anchorMin = {0, 0};
        touch->Rect().anchorMax = {1, 1};
        touch->Rect().sizeDelta = {0, 0};
        view = h.Scene().AddChild<PlayerTehaiView>("hand");
        // The whole row with its widened ends on the screen.
        view->SetLocalScale({0.8f, 0.8f, 0.8f});
        auto atlas = std::make_shared<platform::Texture>("atlas", 8, 8);
        view->Init(nullptr, PaiMaterials::Make(atlas), touch, camera);
        view->checkTehaiDora = true;
        view->rotOpen = {0, 0, 0};
        view->onSutehai = [this](int slot) {
            discards.push_back(slot);
            return true;
        };
        view->onReach = [this](int slot) {
            reaches.push_back(slot);
            return true;
        };
        for (int i = 0; i < 13; ++i) view->rows.tehai[i] = 0x01 + i % 9;
        view->rows.tehai[13] = 0x31;
        h.Step();
    }

    // The screen point of a hand-row object's centre, moved by (dx, dy) in the hand's units.
    platform::Vec2 At(int i, float dx = 0, float dy = 0) {
        const platform::Vec3 world = platform::TransformWorldMatrix(*view->node_tehai)
                                         .Apply({view->positions[i].x + dx, view->positions[i].y + dy, 0});
        const platform::Vec3 s = camera->WorldToScreenPoint(world, h.Ui().Screen());
        return {s.x, s.y};
    }
    void Touch(platform::Vec2 p) {
        h.Press(p);
        h.Release(p);
    }

    platform::testing::UiHarness h;
    platform::Camera* camera = nullptr;
    TouchInput* touch = nullptr;
    PlayerTehaiView* view = nullptr;
    std::vector<int> discards, reaches;
};

// A touch selects, a second one within 0.2 s does nothing, a later one commits at its touch-down.
TEST_F(PlayerTehaiTest, ASecondTouchOnTheSelectedTileThrowsItAfterTheGuard) {
    view->StartSutehaiSelect(false, {});
    Touch(At(4));
    EXPECT_EQ(view->selected, 4);
    Touch(At(4));
    EXPECT_TRUE(discards.empty());
    EXPECT_EQ(view->selected, 4);
    // The selected tile rose and grew; its neighbours grew a little.
    EXPECT_GT(view->pais[4]->LocalTransform().scale.x, 1.7f);
    EXPECT_GT(view->pais[4]->LocalTransform().position.y, view->positions[4].y + 0.05f);
    EXPECT_GT(view->pais[3]->LocalTransform().scale.x, 1.15f);
    EXPECT_NEAR(view->pais[7]->LocalTransform().scale.x, 1, 1e-6);
    h.Step(10);
    h.Press(At(4));
    EXPECT_EQ(discards, std::vector<int>{4});
    EXPECT_FALSE(view->enableSelect);
    h.Release(At(4));
    EXPECT_EQ(discards, std::vector<int>{4});
    // Selection off: touches do nothing.
    h.Step(20);
    Touch(At(7));
    EXPECT_EQ(view->selected, -1);
    EXPECT_EQ(discards.size(), 1u);
}

// The two end tiles take touches up to a whole tile beyond their outer edges; inner tiles only on
// themselves.
TEST_F(PlayerTehaiTest, TheRowsEndsTakeTouchesBeyondTheirEdges) {
    view->StartSutehaiSelect(false, {});
    const struct {
        int tile;
        float dx;
        int selected;
    } cases[] = {
        {0, -0.035f, 0}, {0, -0.045f, -1}, {13, 0.035f, 13}, {13, 0.045f, -1}, {5, 0.015f, 5}, {5, 0.025f, 6},
    };
    for (const auto& c : cases) {
        view->StartSutehaiSelect(false, {});
        Touch(At(c.tile, c.dx));
        EXPECT_EQ(view->selected, c.selected) << c.tile << " " << c.dx;
    }
    // A hand of thirteen: the hidden drawn-tile place still takes the touch, and selects nothing.
    view->rows.tehai[13] = 0;
    view->StartSutehaiSelect(false, {});
    Touch(At(13, 0.03f));
    EXPECT_EQ(view->selected, -1);
}

TEST_F(PlayerTehaiTest, SlidingSidewaysMovesTheSelectionAndAFlickUpThrows) {
    view->StartSutehaiSelect(false, {});
    h.Press(At(2));
    EXPECT_EQ(view->selected, 2);
    h.Drag(At(3, 0, 0.002f), 2);
    h.Drag(At(5, 0, 0.004f), 3);
    EXPECT_EQ(view->selected, 5);
    // Upwards within the guard: the tile follows the finger, nothing is thrown.
    h.Drag(At(5, 0, 0.2f), 1);
    EXPECT_TRUE(discards.empty());
    h.Release(At(5, 0, 0.2f));
    EXPECT_EQ(view->dragY, 0);
    // A new tile held past the guard and flicked up more than 0.15 is thrown.
    h.Press(At(8));
    h.Step(15);
    h.Drag(At(8, 0, 0.08f), 2);
    EXPECT_TRUE(discards.empty());
    EXPECT_NEAR(view->dragY, 0.08f, 0.005f);
    h.Drag(At(8, 0, 0.17f), 2);
    EXPECT_EQ(discards, std::vector<int>{8});
    h.Release(At(8, 0, 0.17f));
}

TEST_F(PlayerTehaiTest, ARiichiSelectionTakesOnlyTheRiichiTiles) {
    view->reachHai = {};
    view->reachHai[0] = 0x03;
    view->reachHai[1] = 0x31;
    view->StartReachSelect({});
    EXPECT_TRUE(view->pais[4]->dark);
    EXPECT_FALSE(view->pais[2]->dark);
    Touch(At(4));
    EXPECT_EQ(view->selected, -1);
    h.Step(15);
    // A flick on a refused tile does nothing.
    h.Press(At(4));
    h.Drag(At(4, 0, 0.2f), 3);
    h.Release(At(4, 0, 0.2f));
    EXPECT_TRUE(reaches.empty());
    EXPECT_TRUE(discards.empty());
    Touch(At(13));
    h.Step(15);
    Touch(At(13));
    EXPECT_EQ(reaches, std::vector<int>{13});
    EXPECT_TRUE(discards.empty());
}

// Right after a call the kinds that may not be thrown are dark, marked and refused, unless nothing
// else is left.
TEST_F(PlayerTehaiTest, AfterACallTheSwapCallKindsCannotBeChosen) {
    // The view reads the hand and the forbidden kinds from its seat of the rules engine.
    S::ResetAll();
    Player seat;
    seat.index = 0;
    seat.kuikae0 = 0x01;
    seat.kuikae1 = 0x04;
    const int hand[11] = {0x01, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x11};
    for (int i = 0; i < 11; ++i) S::TEHAI[0][3 + i] = hand[i];
    view->player = &seat;
    view->StartSutehaiSelect(true, {});
    ASSERT_EQ(view->tehaiCount, 11);
    for (int i = 0; i < 11; ++i) {
        const bool forbidden = hand[i] == 0x01 || hand[i] == 0x04;
        EXPECT_EQ(view->pais[i]->dark, forbidden) << i;
        EXPECT_EQ(view->pais[i]->kuikae, forbidden) << i;
    }
    Touch(At(1));
    EXPECT_EQ(view->selected, -1);
    Touch(At(2));
    EXPECT_EQ(view->selected, 2);
    h.Step(15);
    Touch(At(2));
    // The slot of the hand, not the place in the row.
    EXPECT_EQ(discards, std::vector<int>{5});
    // Nothing but forbidden kinds: the last of them stays free.
    S::ResetAll();
    S::TEHAI[0][12] = 0x04;
    S::TEHAI[0][13] = 0x01;
    view->StartSutehaiSelect(true, {});
    EXPECT_TRUE(view->pais[0]->dark);
    EXPECT_FALSE(view->pais[1]->dark);
    EXPECT_FALSE(view->pais[1]->kuikae);
    S::ResetAll();
}

// The guide marks stand under the recommended kinds while the hand is open and the guide is on.
TEST_F(PlayerTehaiTest, GuideMarksFollowTheGuideList) {
    bool guide = true;
    view->guideActive = [&guide] { return guide; };
    view->StartSutehaiSelect(false, {0x03, 0x31});
    h.Step();
    std::vector<int> marked;
    for (int i = 0; i < 14; ++i) {
        if (view->instanceIconGuide[i]->ActiveSelf()) marked.push_back(i);
    }
    EXPECT_EQ(marked, (std::vector<int>{2, 11, 13}));
    guide = false;
    h.Step();
    EXPECT_FALSE(view->instanceIconGuide[2]->ActiveSelf());
    guide = true;
    view->DisableSelect();
    h.Step();
    EXPECT_FALSE(view->instanceIconGuide[2]->ActiveSelf());
}

// The deal on an offline table: the hands arrive four tiles a seat from the dealer on, 0.2 s apart, then
// one tile each and the dealer's fourteenth; the local hand then turns face down and comes back sorted.
TEST(TehaiWorld, TheDealArrivesInSixteenStepsAndTheLocalHandIsSortedAfter) {
    Game::Instance().Init();
    platform::testing::Harness h;
    h.GetRuntime().GetRandom().Seed(5);
    platform::Random random{42};
    LocalInputManager routing;
    test::OfflineTable table{&routing, {.wallRandom = &random, .cpuRandom = &random}};
    routing.Init(&table.gc());
    table.field().Haipai();
    auto atlas = std::make_shared<platform::Texture>("atlas", 8, 8);
    const PaiMaterials materials = PaiMaterials::Make(atlas);
    auto* world = h.Scene().AddChild<TehaiWorld>("world");
    for (int rel = 0; rel < 4; ++rel) {
        world->tehaiViews[rel] = h.Scene().AddChild<TehaiView>("view" + std::to_string(rel));
        world->tehaiViews[rel]->Init(&table.P(rel), materials);
    }
    auto count = [&](int rel) {
        int n = 0;
        for (int code : world->tehaiViews[rel]->rows.tehai) n += code != 0;
        return n;
    };
    const int dealer = S::OYA;
    int sounds = 0;
    world->playHaipai = [&sounds] { ++sounds; };
    world->Haipai();
    EXPECT_TRUE(world->isBusy());
    std::vector<std::array<int, 4>> counts;
    for (int step = 0; step < 16; ++step) {
        h.Step();
        counts.push_back({count(0), count(1), count(2), count(3)});
        h.Step(11);
    }
    // The first step goes to the dealer; each seat has four after the first round.
    EXPECT_EQ(counts[0][dealer], 4);
    EXPECT_EQ(counts[3], (std::array<int, 4>{4, 4, 4, 4}));
    EXPECT_EQ(counts[11], (std::array<int, 4>{12, 12, 12, 12}));
    for (int rel = 0; rel < 4; ++rel) EXPECT_EQ(counts[15][rel], rel == dealer ? 14 : 13) << rel;
    // The local tiles are the dealt ones, in no particular order.
    std::vector<int> shown(world->tehaiViews[0]->rows.tehai.begin(), world->tehaiViews[0]->rows.tehai.end());
    std::vector<int> dealt(S::TEHAI[0].begin(), S::TEHAI[0].end());
    EXPECT_NE(shown, dealt);
    std::sort(shown.begin(), shown.end());
    std::sort(dealt.begin(), dealt.end());
    EXPECT_EQ(shown, dealt);
    // 0.2 s after the last step the local hand turns face down, and 0.3 s later it is back sorted.
    h.Step();
    EXPECT_EQ(world->tehaiViews[0]->phase, TehaiView::PHASE::CLOSE);
    h.Step(17);
    EXPECT_TRUE(world->isBusy());
    EXPECT_FALSE(world->tehaiViews[0]->open);
    h.Step();
    for (int i = 0; i < 14; ++i) EXPECT_EQ(world->tehaiViews[0]->rows.tehai[i], S::TEHAI[0][i]);
    EXPECT_TRUE(world->tehaiViews[0]->open);
    h.Step();
    EXPECT_FALSE(world->isBusy());
    // Each step of the deal sounds, and so do the turn face down and the sorted hand.
    EXPECT_EQ(sounds, 18);
}

// The call mark goes over the last discard in the last discarder's pond only, and over the hand's tiles of
// the call target's kind; the ron light over the discard won on.
TEST(TableEffects, CallMarksAndTheRonLightFindTheirTiles) {
    Game::Instance().Init();
    platform::testing::Harness h;
    const PaiMaterials materials = PaiMaterials::Make(std::make_shared<platform::Texture>("atlas", 8, 8));
    FieldData& field = Game::Instance().Table();
    SutehaiView* ponds[2];
    for (int seat = 0; seat < 2; ++seat) {
        ponds[seat] = h.Scene().AddChild<SutehaiView>("pond" + std::to_string(seat));
        ponds[seat]->Init(materials);
        ponds[seat]->playerIndex = seat;
        ponds[seat]->sutehai[0] = 0x11;
        ponds[seat]->sutehai[1] = 0x23;
        ponds[seat]->UpdateView(false);
    }
    field.SetLastPlayerIndex(1);
    for (SutehaiView* pond : ponds) pond->BlinkRonTargetHai(true, true);
    EXPECT_FALSE(ponds[0]->instance_effect_naki->ActiveSelf());
    ASSERT_TRUE(ponds[1]->instance_effect_naki->ActiveSelf());
    EXPECT_TRUE(ponds[1]->pais[1]->blink);
    EXPECT_FALSE(ponds[0]->pais[1]->blink);
    const platform::Vec3 last = platform::TransformWorldMatrix(*ponds[1]->pais[1]).Apply({0, 0, 0});
    const platform::Vec3 mark =
        platform::TransformWorldMatrix(*ponds[1]->instance_effect_naki).Apply({0, 0, 0});
    EXPECT_NEAR(mark.x, last.x, 1e-5);
    EXPECT_NEAR(mark.y, last.y, 1e-5);
    ponds[1]->ShowRonEffect(false);
    EXPECT_TRUE(ponds[1]->instance_effect_Ron1->ActiveSelf());
    EXPECT_FALSE(ponds[1]->instance_effect_Ron2->ActiveSelf());
    for (SutehaiView* pond : ponds) pond->BlinkRonTargetHai(false, false);
    EXPECT_FALSE(ponds[1]->instance_effect_naki->ActiveSelf());
    ponds[1]->ClearEffect();
    EXPECT_FALSE(ponds[1]->instance_effect_Ron1->ActiveSelf());

    auto* hand = h.Scene().AddChild<TehaiView>("hand");
    hand->Init(nullptr, materials);
    for (int i = 0; i < 13; ++i) hand->rows.tehai[i] = i < 2 ? 0x23 : 0x31 + i % 7;
    hand->UpdatePai(false, false);
    field.ronTargetHai = 0x23;
    hand->BlinkRonTargetHai(true);
    ASSERT_TRUE(hand->instance_effect_naki->ActiveSelf());
    const platform::Vec3 a = platform::TransformWorldMatrix(*hand->pais[0]).Apply({0, 0, 0});
    const platform::Vec3 b = platform::TransformWorldMatrix(*hand->pais[1]).Apply({0, 0, 0});
    const platform::Vec3 m = platform::TransformWorldMatrix(*hand->instance_effect_naki).Apply({0, 0, 0});
    EXPECT_NEAR(m.x, (a.x + b.x) / 2, 1e-5);
    // No call target: no mark.
    field.ronTargetHai = 0;
    hand->BlinkRonTargetHai(true);
    EXPECT_FALSE(hand->instance_effect_naki->ActiveSelf());
    Game::Instance().Init();
}

// The hands' world lights each go to their seat's view: the self-drawn win on the winner's drawn tile at
// the win's strength, the call mark on one seat only and off on all; a light over a kan lies square to
// the world whatever the turn of the hand it belongs to.
TEST(TableEffects, TheHandsLightsGoToTheirSeatsView) {
    Game::Instance().Init();
    platform::testing::Harness h;
    const PaiMaterials materials = PaiMaterials::Make(std::make_shared<platform::Texture>("atlas", 8, 8));
    FieldData& field = Game::Instance().Table();
    field.myPlayerIndex = 1;
    auto* world = h.Scene().AddChild<TehaiWorld>("world");
    for (int rel = 0; rel < 4; ++rel) {
        auto* seat = h.Scene().AddChild<platform::SceneObject>("seat" + std::to_string(rel));
        seat->SetLocalRotation({35, 0, 90.0f * static_cast<float>(rel)});
        TehaiView* view = seat->AddChild<TehaiView>("view");
        view->Init(nullptr, materials);
        for (int i = 0; i < 14; ++i) view->rows.tehai[i] = i < 3 ? 0x23 : 0x31 + i % 7;
        view->UpdatePai(false, false);
        world->tehaiViews[rel] = view;
    }
    // Seat 3 is the local seat's across.
    world->StartHouraEffect(3, true);
    EXPECT_TRUE(world->tehaiViews[2]->instance_effect_tumo2->ActiveSelf());
    EXPECT_FALSE(world->tehaiViews[2]->instance_effect_tumo1->ActiveSelf());
    world->StartHouraEffect(0, false);
    EXPECT_TRUE(world->tehaiViews[3]->instance_effect_tumo1->ActiveSelf());
    // Not a seat: nothing.
    world->StartChankanRonEffect(-1, true);
    for (TehaiView* view : world->tehaiViews) EXPECT_FALSE(view->instance_effect_Ron2->ActiveSelf());

    field.ronTargetHai = 0x23;
    world->BlinkRonTargetHai(true, 2);
    for (int rel = 0; rel < 4; ++rel)
        EXPECT_EQ(world->tehaiViews[rel]->instance_effect_naki->ActiveSelf(), rel == 1);
    world->StartChankanRonEffect(2, false);
    PaiEffect* light = world->tehaiViews[1]->instance_effect_Ron1;
    ASSERT_TRUE(light->ActiveSelf());
    const platform::Affine m = platform::TransformWorldMatrix(*light);
    for (const auto& v : light->mesh.vertices) {
        const platform::Vec3 p = m.Apply(v.position);
        EXPECT_NEAR(p.z, m.Apply({0, 0, 0}).z, 1e-5) << "square to the world";
    }
    world->BlinkRonTargetHai(false, -1);
    for (TehaiView* view : world->tehaiViews) EXPECT_FALSE(view->instance_effect_naki->ActiveSelf());
    Game::Instance().Init();
}

}  // namespace
}  // namespace morvane::mahjong
