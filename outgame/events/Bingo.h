#pragma once

#include <array>
#include <memory>
#include <vector>

#include "data/bingoInfo.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/Template.h"
#include "platform/ui/Text.h"
#include "ui/popup/AbstractPopup.h"

namespace morvane {

class BingoItem;
class BingoLineAnimation;

// The bingo event: the player's card of 24 numbers round a free centre, the lines completed (new ones
// flash), the member's voice for a new bingo or a new reach, and the rewards of lines completed since
// the last look, one after another. The server decides numbers and rewards; the popup only shows them.
class Bingo : public AbstractPopup {
public:
    static constexpr int kLineCount = 12;
    static constexpr int kCellCount = 25;
    // The free centre: no card entry, never blocks a line.
    static constexpr int kCentre = 12;
    static constexpr int kFree = -1;

    enum bingoLineState : int { line_none = -1, line_normal = 0, line_bingo_stay = 1, line_bingo_new = 2 };
    struct BingoLine {
        platform::SceneObject* node = nullptr;
        BingoLineAnimation* lineAnimation = nullptr;
    };
    // The cells of each line, row by row, then column by column, then the two diagonals; kFree is the
    // centre.
    static constexpr int bingoLines[kLineCount][5] = {
        {0, 1, 2, 3, 4},      {5, 6, 7, 8, 9},    {10, 11, kFree, 13, 14}, {15, 16, 17, 18, 19},
        {20, 21, 22, 23, 24}, {0, 5, 10, 15, 20}, {1, 6, 11, 16, 21},      {2, 7, kFree, 17, 22},
        {3, 8, 13, 18, 23},   {4, 9, 14, 19, 24}, {0, 6, kFree, 18, 24},   {20, 16, kFree, 8, 4},
    };
    // The member's voice lines of a new reach and of a new bingo.
    static constexpr int kVoiceReach = 47;
    static constexpr int kVoiceBingo = 48;
    // Seconds between one reward panel's end and the next.
    static constexpr float kRewardDelay = 0.3f;

    // The cells in cell order; null for the centre and for a cell not bound.
    using Cells = std::array<const BingoCard*, kCellCount>;

    using AbstractPopup::AbstractPopup;
    static platform::Template Layout();

    // Scene data.
    platform::Text* txtDetails = nullptr;
    platform::Text* txtSituation = nullptr;
    platform::SceneObject* gridBingoCard = nullptr;
    platform::Template bingoItem;
    platform::Template bingoGetNumber;
    platform::Template bingoGetReward;
    std::array<BingoLine, kLineCount> bingoLineAnim{};

    std::shared_ptr<bingoInfo> info;
    std::array<bingoLineState, kLineCount> states{};
    std::vector<BingoItem*> bingoItems;
    bool enableClick = true;
    bool isEndLineAnimation = false;

    void ShowBingo(std::shared_ptr<bingoInfo> record);
    void OnGetNumber();
    void OnBingoInfo();
    void OnClose();

    // A line is complete when none of its numbered cells is unheld; it is new when one of its cells
    // joined a completed line since the last look.
    static std::array<bingoLineState, kLineCount> CheckBingoLines(const Cells& cells);
    // Some line lacks exactly one number and holds a number new since the last look.
    static bool CheckReachLines(const Cells& cells);

private:
    void ShowBingoCard();
    Cells CurrentCells() const;
    void OnLineEnd();
    void EndLineAnimation();
    platform::Routine RewardSequence();
    void ShowFirstReward();
    void OnRewardEnd();

    bool newBingo_ = false;
};

}  // namespace morvane
