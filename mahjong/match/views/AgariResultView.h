#pragma once

#include <functional>
#include <string>

#include "mahjong/match/views/HandResultView.h"
#include "mahjong/rules/AgariResult.h"

namespace morvane::mahjong {

// The result of a won hand: the winner, the yaku with their han, the fu and han and the points.
class AgariResultView : public HandResultView {
public:
    using HandResultView::HandResultView;

    void Show(const AgariResult& result, const std::string& winner, std::function<void()> onFinish) {
        HandResultView::Show(result.IsRon() ? "ロン" : "ツモ", AgariLines(result, winner),
                             std::move(onFinish));
    }
};

}  // namespace morvane::mahjong
