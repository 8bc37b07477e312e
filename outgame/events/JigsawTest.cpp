// The jigsaw: the sheet's piece windows and shapes (every shared side a tab on one piece and a blank on
// the other, so the pieces tile the picture), the sheet's piece operations, and the popup's show sequence
// against a scripted game server (new pieces counted up one by one, an interim reward at its count, the
// completion, the reset notice and the next sheet).
#include "outgame/events/Jigsaw.h"

#include <gtest/gtest.h>

#include "core/protocol/ClientTestWorld.h"
#include "outgame/events/JigsawGetInterReward.h"
#include "outgame/events/JigsawGetReward.h"
#include "outgame/events/JigsawPiece.h"
#include "outgame/events/JigsawPuzzle.h"
#include "outgame/events/JigsawResetDialog.h"
#include "outgame/events/JigsawShapes.h"
#include "ui/popup/DialogNetError.h"
#include "ui/popup/MenuPopup.h"

namespace morvane {
namespace {

// The cases are the top and bottom of the first column, the top of the second and the last
// position of the sheet. Position 29 is column 4, row 5, so x = 0.103 + 4 * 0.143 = 0.675 and y is
// the bare offset.
TEST(JigsawSheet, PositionsRunDownTheColumnsWithOverlappingWindows) {
    const JigsawPuzzle sheet("Sheet");
    const std::tuple<int, float, float> cases[] = {
        {0, 0.103f, 0.8062f}, {5, 0.103f, -0.0288f}, {6, 0.246f, 0.8062f}, {29, 0.675f, -0.0288f}};
    for (auto [position, x, y] : cases) {
        const JigsawPuzzle::Window window = sheet.WindowAt(position);
        EXPECT_NEAR(window.x, x, 1e-5) << position;
        EXPECT_NEAR(window.y, y, 1e-5) << position;
        // The window is 0.222 wide but the next column starts 0.143 further on, so neighbours
        // share 0.079 of the picture across, and 0.055 up.
        EXPECT_NEAR(window.x + window.w, x + 0.222f, 1e-5) << position;
        EXPECT_NEAR(window.y + window.h, y + 0.222f, 1e-5) << position;
    }
}

// In each vertex, uv holds the picture coordinates first and the shape coordinates after them.
TEST(JigsawSheet, APieceQuadCarriesItsPictureWindowAndItsShapesCell) {
    const platform::Rect2 rect{-50, -20, 100, 40};
    // Without a picture the full window of the plain face; the shape from the atlas.
    struct Case {
        int pieceType;
        float s0, t0;
    };
    // The atlas has 4 x 4 cells numbered from the top left, while t grows upward. Shape 5 is
    // column 1, row 1, so its cell starts at s = 0.25 and t = 1 - 2 * 0.25 = 0.5. Quarters are
    // exact in binary, which allows the exact comparisons below.
    for (const Case& c : {Case{0, 0, 0.75f}, Case{5, 0.25f, 0.5f}, Case{15, 0.75f, 0}}) {
        const platform::MeshQuad q = JigsawPiece::BuildQuad(rect, {1, 0.5f, 0.25f, 1}, nullptr, nullptr,
                                                            c.pieceType, 0.3f, 0.4f, 0.2f, 0.2f);
        EXPECT_EQ(q[0].uv, (std::array<float, 4>{0, 0, c.s0, c.t0})) << c.pieceType;
        EXPECT_EQ(q[2].uv, (std::array<float, 4>{1, 1, c.s0 + 0.25f, c.t0 + 0.25f})) << c.pieceType;
    }
    // A picture that is part of its texture: the window scales the part, then moves by the offset.
    auto texture = std::make_shared<platform::Texture>("card", 200, 100);
    // The part covers u 0.25 to 0.75 of the 200 pixel texture and its full height. With width 0.4
    // and offset 0.1, u runs from 0.25 * 0.4 + 0.1 = 0.2 to 0.75 * 0.4 + 0.1 = 0.4; v runs from
    // 0.2 to 0.5 + 0.2 = 0.7.
    platform::Sprite picture{"card", texture, {50, 0, 100, 100}};
    platform::Sprite shape{"shape", texture, {0, 50, 100, 50}};
    const platform::MeshQuad q =
        JigsawPiece::BuildQuad(rect, {1, 0.5f, 0.25f, 1}, &picture, &shape, 3, 0.1f, 0.2f, 0.4f, 0.5f);
    const std::array<float, 4> expected[] = {
        {0.2f, 0.2f, 0, 0.5f}, {0.2f, 0.7f, 0, 1}, {0.4f, 0.7f, 0.5f, 1}, {0.4f, 0.2f, 0.5f, 0.5f}};
    // Vertices go lower left, upper left, upper right, lower right; expected lists its coordinates
    // in the same order.
    const platform::Vec3 corners[] = {{-50, -20, 0}, {-50, 20, 0}, {50, 20, 0}, {50, -20, 0}};
    for (int i = 0; i < 4; ++i) {
        for (int k = 0; k < 4; ++k) EXPECT_NEAR(q[i].uv[k], expected[i][k], 1e-6) << i << " " << k;
        EXPECT_EQ(q[i].position.x, corners[i].x);
        EXPECT_EQ(q[i].position.y, corners[i].y);
        EXPECT_FLOAT_EQ(q[i].color.g, 128.0f / 255);  // 8-bit colour
    }
}

// Checks the fit twice: by the tab bits of neighbouring shapes, then by sampling points and
// counting the pieces that cover them. The second check also ties the margins in JigsawShapes to
// the window grid in JigsawPuzzle, which hold the same sizes separately.
TEST(JigsawShapes, NeighboursFitAndThePiecesTileThePicture) {
    constexpr int kRows = JigsawShapes::kRows, kColumns = JigsawShapes::kColumns;
    for (int p = 0; p < kRows * kColumns; ++p) {
        const int type = JigsawShapes::PieceTypeAt(p);
        // The bottom row has no piece below, and the last column none to the right, so those outer
        // sides are left out. Position p + 1 is the piece below, p + kRows the one to the right.
        if (p % kRows < kRows - 1) {
            EXPECT_NE((type & JigsawShapes::kBottom) != 0,
                      (JigsawShapes::PieceTypeAt(p + 1) & JigsawShapes::kTop) != 0)
                << p;
        }
        if (p / kRows < kColumns - 1) {
            EXPECT_NE((type & JigsawShapes::kRight) != 0,
                      (JigsawShapes::PieceTypeAt(p + kRows) & JigsawShapes::kLeft) != 0)
                << p;
        }
    }
    // Every point of the grid's middle part lies on exactly one piece.
    const JigsawPuzzle sheet("Sheet");
    // The margins are fractions of a cell; times the window size they become picture units, 0.0395
    // across and 0.0275 up. The sampled area is thus the 5 x 6 grid of piece middles, without the
    // tabs on the sheet's outer sides.
    const float mx = JigsawShapes::kMarginX * sheet.w, my = JigsawShapes::kMarginY * sheet.h;
    const float left = sheet.offsetX + mx, right = sheet.offsetX + sheet.pitchX * kColumns + mx;
    const float bottom = sheet.offsetY + my, top = sheet.offsetY + sheet.pitchY * kRows + my;
    int checked = 0;
    // Inside counts both edges of a cell's middle as on the piece, so a sample exactly on a
    // straight shared side would be counted twice. Other offsets or steps must keep clear of those
    // sides.
    for (float u = left + 0.00131f; u < right; u += 0.00517f) {
        for (float v = bottom + 0.00173f; v < top; v += 0.00491f) {
            int on = 0;
            for (int p = 0; p < kRows * kColumns; ++p) {
                const JigsawPuzzle::Window w = sheet.WindowAt(p);
                const float s = (u - w.x) / w.w, t = (v - w.y) / w.h;
                // Windows overlap, so a point can fall in up to four cells; the shapes decide
                // which piece owns it. Points outside a cell are skipped because Inside takes
                // coordinates from 0 to 1.
                if (s >= 0 && s <= 1 && t >= 0 && t <= 1)
                    on += JigsawShapes::Inside(JigsawShapes::PieceTypeAt(p), s, t);
            }
            // An assertion that ends the test, so a wrong shape does not report thousands of
            // points.
            ASSERT_EQ(on, 1) << u << ", " << v;
            ++checked;
        }
    }
    // The loops take about 139 x 204 samples; this bound fails the test if a changed grid leaves
    // them nearly empty.
    EXPECT_GT(checked, 20000);
    // A cell's corners are never on its piece; the atlas cuts shape 6 (right and bottom tabs) as Inside says.
    for (int type = 0; type < 16; ++type) EXPECT_FALSE(JigsawShapes::Inside(type, 0.01f, 0.99f)) << type;
    const auto atlas = JigsawShapes::Atlas();
    const float s = 0.96f, t = 0.5f;                                  // on the right tab
    // Sample's second coordinate grows upward, so row 1 from the top is row 2 from the bottom.
    EXPECT_EQ(atlas->Sample((2 + s) * 0.25f, (2 + t) * 0.25f).a, 1);  // shape 6: row 1, column 2
    EXPECT_EQ(atlas->Sample((0 + s) * 0.25f, (3 + t) * 0.25f).a, 0);  // shape 0: no tab
}

// Opens the popup on hand-made records with a scripted server answer. Tests set reload before the
// popup asks for its next sheet, then read finished and eventTypes to see whether the sequence
// ended and what was requested.
class JigsawTest : public testing::ClientTestWorld {
protected:
    void SetUp() override {
        ClientTestWorld::SetUp();
        // The frame counts in the tests rest on this rate: 6 frames are 0.1 s.
        harness->GetClock().SetFramesPerSecond(60);
        LogIn();
        popups = harness->Scene().AddChild<MenuPopup>("MenuPopup");
        server->On("getMultiBasicEventInfo", [this](const nlohmann::json& request) {
            eventTypes.push_back(request.value("eventType", 0));
            // Read when the request arrives, so a test can change the answer between two popups.
            return reload;
        });
    }
    // held of 30 pieces (numbers 1 up), the last `fresh` of them new.
    static std::shared_ptr<jigsawPuzzleInfo> Record(int held, int fresh) {
        auto info = std::make_shared<jigsawPuzzleInfo>();
        info->openDt = "12/1〜12/31";
        info->holdCnt = held;
        info->maxCnt = 30;
        info->sheetCnt = 1;
        info->maxSheetCnt = 2;
        info->pieceList.emplace();
        for (int n = 1; n <= held; ++n) {
            jigsawPuzzleInfo::Piece piece;
            piece.number = n;
            // With 30 held and 5 fresh, numbers 26 to 30 are new.
            piece.isNew = n > held - fresh;
            info->pieceList->push_back(piece);
        }
        return info;
    }
    static jigsawPuzzleInfo::Reward Reward(int pieceCnt, int type, int id, const char* message) {
        jigsawPuzzleInfo::Reward reward;
        reward.pieceCnt = pieceCnt;
        reward.rewardType = type;
        reward.rewardId = id;
        reward.rewardCnt = 1;
        reward.rewardMessage = message;
        return reward;
    }
    Jigsaw* Open(std::shared_ptr<jigsawPuzzleInfo> info) {
        // Reset for each popup, so finished == 1 means that this popup has ended its sequence
        // once.
        finished = 0;
        auto* popup = popups->AddChild<Jigsaw>(Jigsaw::Layout(), false);
        EXPECT_NE(popup, nullptr);
        if (popup) {
            EXPECT_TRUE(popup->ShowJigsaw(std::move(info), [this] { ++finished; }));
        }
        return popup;
    }
    int Shown(const Jigsaw& popup) {
        int n = 0;
        // Counts the pieces' own active flags, whatever the state of the sheet above them. Each
        // entry of pieces must be set.
        for (const JigsawPiece* piece : popup.jigsawPuzzle->pieces) n += piece->ActiveSelf();
        return n;
    }
    // Null when the top layer is empty or when something else, such as a network error dialog, is
    // its last item.
    JigsawResetDialog* ResetDialog() {
        return popups->topLayerItems.empty()
                   ? nullptr
                   : dynamic_cast<JigsawResetDialog*>(popups->topLayerItems.back().Get());
    }

    MenuPopup* popups = nullptr;
    int finished = 0;
    nlohmann::json reload = nlohmann::json::object();
    std::vector<int> eventTypes;
};

TEST_F(JigsawTest, NewPiecesAreCountedUpOneByOneThenTheCompletionAndTheResetNoticeFollow) {
    auto info = Record(30, 5);
    // With -1 here no next sheet is requested after the notice; the test that loads one uses 1.
    info->completeType = -1;
    info->rewardList = {Reward(30, 5, 101308, "カードを獲得！")};
    Jigsaw* popup = Open(info);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->txtNumGet->GetText(), "25");
    EXPECT_EQ(popup->txtNumMax->GetText(), "/ 30");
    EXPECT_EQ(popup->txtDetails->GetText(), "イベント期間：<color=#FF3683>12/1〜12/31</color>");
    EXPECT_EQ(Shown(*popup), 25);
    EXPECT_FALSE(popup->btnClose->Interactable());
    popup->OnClose();  // ignored while the sequence plays
    EXPECT_FALSE(popup->IsDestroying());

    // The opening (0.3 s) and a pause (0.2 s); then a piece every 0.1 s.
    std::vector<int> counts;
    // The 66 frames give 11 samples, one each 0.1 s. The first four fall within the opening and
    // the pause, the fifth, at 0.5 s, sees piece 26, and the ninth sees the last piece.
    for (int frame = 0; frame < 66; ++frame) {
        harness->Step();
        if (frame % 6 == 5) counts.push_back(std::stoi(popup->txtNumGet->GetText()));
    }
    EXPECT_EQ(counts, (std::vector<int>{25, 25, 25, 25, 26, 27, 28, 29, 30, 30, 30}));
    EXPECT_EQ(Shown(*popup), 30);
    EXPECT_TRUE(popup->imageCard->ActiveSelf());  // the full picture under the fading pieces
    ASSERT_TRUE(harness->StepUntil([&] { return popup->completeGetRewardPopup->ActiveSelf(); }, 5));
    EXPECT_EQ(popup->completeGetRewardPopup->txtName->GetText(), "カードを獲得！");
    // The notice comes once the reward panel has gone, so the two are not shown together.
    ASSERT_TRUE(harness->StepUntil([&] { return ResetDialog() != nullptr; }, 10));
    EXPECT_FALSE(popup->completeGetRewardPopup->ActiveSelf());
    EXPECT_TRUE(popup->txtComment->ActiveSelf());
    // The sequence waits for OK: with the notice open, further frames must not report the end.
    harness->Step(5);
    EXPECT_EQ(finished, 0);
    ResetDialog()->OnOK();
    ASSERT_TRUE(harness->StepUntil([&] { return finished == 1; }, 5));
    EXPECT_TRUE(eventTypes.empty());  // no next sheet
    EXPECT_TRUE(popup->btnClose->Interactable());
    EXPECT_EQ(ResetDialog(), nullptr);
}

TEST_F(JigsawTest, AnInterimRewardShowsAfterThePieceThatReachesItsCount) {
    auto info = Record(12, 4);
    // The rewards are listed out of order on purpose of the lookup: the count climbs from 8 to 12,
    // so the second entry is met at 10 and the first, at 20, is not reached.
    info->rewardList = {Reward(20, 2, 0, "まだ先"), Reward(10, 2, 0, "コイン 1000枚")};
    Jigsaw* popup = Open(info);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->txtNumGet->GetText(), "8");
    ASSERT_TRUE(harness->StepUntil([&] { return popup->interGetRewardPopup->ActiveSelf(); }, 5));
    EXPECT_EQ(popup->txtNumGet->GetText(), "10");
    EXPECT_EQ(popup->interGetRewardPopup->txtName->GetText(), "コイン 1000枚");
    EXPECT_TRUE(popup->txtComment->ActiveSelf());
    // One second would be time for ten more pieces at 0.1 s each, yet the count has to stand
    // still.
    harness->Advance(1.0);
    EXPECT_EQ(popup->txtNumGet->GetText(), "10");  // the next piece waits for the panel
    ASSERT_TRUE(harness->StepUntil([&] { return finished == 1; }, 5));
    EXPECT_EQ(popup->txtNumGet->GetText(), "12");
    EXPECT_FALSE(popup->interGetRewardPopup->ActiveSelf());
    EXPECT_FALSE(popup->completeGetRewardPopup->ActiveSelf());  // no completion reward sent
    EXPECT_EQ(ResetDialog(), nullptr);
}

// With 30 pieces held and none new there is nothing to count up, so the popup opens in its
// completed state, the card image in place of the sheet.
TEST_F(JigsawTest, ACompletedSheetSeenBeforeShowsThePictureAndNoPiecesAndNoSheetCounterWithoutSheets) {
    auto info = Record(30, 0);
    info->maxSheetCnt = 0;
    Jigsaw* popup = Open(info);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->imageCard->ActiveSelf());
    EXPECT_TRUE(popup->txtComment->ActiveSelf());
    EXPECT_FALSE(popup->jigsawPuzzle->ActiveSelf());
    EXPECT_FALSE(popup->sheetBase->ActiveSelf());
    // The end is reported even when no piece was animated.
    ASSERT_TRUE(harness->StepUntil([&] { return finished == 1; }, 5));
    popup->OnClose();
    harness->Step();
    EXPECT_TRUE(popups->baseLayerItems.empty());

    // A partly filled sheet is the counterpart: pieces and sheet counter are visible, the full
    // picture is not.
    popup = Open(Record(3, 0));
    EXPECT_TRUE(popup->sheetBase->ActiveSelf());
    EXPECT_EQ(popup->sheetMax->GetText(), "/ 2");
    EXPECT_EQ(Shown(*popup), 3);
    EXPECT_FALSE(popup->imageCard->ActiveSelf());
}

// Runs the same completed sheet twice, first with a good answer for the next sheet and then with
// an error answer.
TEST_F(JigsawTest, ASheetWithANextOneLoadsItAfterTheResetNoticeAndAFailedLoadKeepsTheOldOne) {
    auto info = Record(30, 1);
    info->completeType = 1;
    info->rewardList = {Reward(30, 5, 101308, "カードを獲得！")};
    reload = {{"jigsawPuzzleInfo",
               {{"holdCnt", 0},
                {"maxCnt", 30},
                {"sheetCnt", 2},
                {"maxSheetCnt", 2},
                {"pieceList", nlohmann::json::array()}}}};
    Jigsaw* popup = Open(info);
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(harness->StepUntil([&] { return ResetDialog() != nullptr; }, 10));
    // The next sheet is not requested before the notice has been confirmed.
    EXPECT_TRUE(eventTypes.empty());
    ResetDialog()->OnOK();
    ASSERT_TRUE(harness->StepUntil([&] { return finished == 1; }, 10));
    // Comparing the whole list also proves that a single request was sent.
    EXPECT_EQ(eventTypes, std::vector<int>{12});
    EXPECT_EQ(popup->sheetCur->GetText(), "2");
    EXPECT_EQ(popup->txtNumGet->GetText(), "0");
    EXPECT_EQ(Shown(*popup), 0);
    // Completion puts the full picture in place of the pieces, so the sheet has to be active again
    // for the new, still empty one.
    EXPECT_TRUE(popup->jigsawPuzzle->ActiveSelf());
    popup->OnClose();
    harness->Step();

    reload = {{"resultType", 1}, {"resultCode", 4}, {"dialogMsg", "エラー"}};
    // The same record is opened again, so it must still describe sheet 1 after the first run has
    // loaded sheet 2.
    popup = Open(info);
    ASSERT_TRUE(harness->StepUntil([&] { return ResetDialog() != nullptr; }, 10));
    ResetDialog()->OnOK();
    // A failed load still ends the sequence and reports it; otherwise the caller would wait
    // forever and the close button would stay disabled.
    ASSERT_TRUE(harness->StepUntil([&] { return finished == 1; }, 10));
    EXPECT_NE(dynamic_cast<DialogNetError*>(
                  popups->topLayerItems.empty() ? nullptr : popups->topLayerItems.back().Get()),
              nullptr);
    EXPECT_EQ(popup->sheetCur->GetText(), "1");
    EXPECT_TRUE(popup->btnClose->Interactable());
}

TEST_F(JigsawTest, TheSheetShowsOnlyHeldPiecesAndIgnoresPositionsOffTheSheet) {
    Jigsaw* popup = Open(Record(4, 2));
    ASSERT_NE(popup, nullptr);
    JigsawPuzzle& sheet = *popup->jigsawPuzzle;
    // No frame has run since opening, so the two new pieces, positions 2 and 3, are still hidden.
    EXPECT_EQ(Shown(*popup), 2);
    EXPECT_TRUE(sheet.pieces[0]->ActiveSelf());
    EXPECT_FALSE(sheet.pieces[2]->ActiveSelf());
    // pieceNum is the first position past the end and -1 the one before the start; both calls must
    // change nothing.
    sheet.ShowPiece(sheet.pieceNum, true);
    sheet.ShowPiece(-1, false);
    EXPECT_EQ(Shown(*popup), 2);
    // Each piece sees its own window, with its own shape.
    EXPECT_NEAR(sheet.pieces[6]->offsetX, 0.246f, 1e-5);
    EXPECT_EQ(sheet.pieces[6]->pieceType, JigsawShapes::PieceTypeAt(6));
    // A missing list hides the pieces already shown as well.
    sheet.InitPieces(std::nullopt);
    EXPECT_EQ(Shown(*popup), 0);
}

}  // namespace
}  // namespace morvane
