#pragma once

#include <functional>
#include <string>
#include <vector>

#include "mahjong/match/views/HandResultView.h"
#include "mahjong/rules/RyukyokuResult.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/Template.h"

namespace morvane::mahjong {

// A seat's panel on the draw screen: the shared panel and its tenpai, noten or nagashi-mangan mark.
class RyukyokuResultView_member : public HandResultView_member {
public:
    using HandResultView_member::HandResultView_member;
    platform::Text* tenpai = nullptr;

    // -1 hides the mark.
    void SetTenpai(int mark);
};

// The result of a drawn hand: the kind of draw, each seat's tenpai or noten mark (or nagashi mangan),
// the payments, and the scores counting to their new values.
class RyukyokuResultView : public HandResultView {
public:
    enum TENPAI_MARK { MARK_NONE = -1, MARK_NOTEN = 0, MARK_TENPAI = 1, MARK_NAGASHI = 2 };
    using HandResultView::HandResultView;

    static platform::Template Standard();

    // The banner of a draw kind: 0 an ordinary or other draw, 1 four equal winds, 2 four kans, 3 four
    // riichi, 4 three rons.
    static int BannerIndex(int ryukyokuId);
    static const std::vector<std::string>& BannerNames();
    static const std::vector<std::string>& MarkNames();
    // The mark of an absolute seat.
    static TENPAI_MARK MarkOf(const RyukyokuResult& result, int seat);

    // Fills the screen from the result and the seats' current points (already paid), then presents it.
    void Show(const RyukyokuResult& result, std::function<void()> finish);
    void Hide() { SetActive(false); }

    platform::Text* ryukyokuType = nullptr;
    bool isNagashiMangan = false;
    int ryukyokuId = 0;

private:
    platform::Routine TaskShow();
};

}  // namespace morvane::mahjong
