#pragma once

#include <functional>
#include <string>
#include <vector>

#include "mahjong/match/views/HandResultView.h"
#include "mahjong/rules/RyukyokuResult.h"

namespace morvane::mahjong {

// The result of a drawn hand: each seat ready or not and its change of score.
class RyukyokuResultView : public HandResultView {
public:
    using HandResultView::HandResultView;

    void Show(const RyukyokuResult& result, const std::vector<std::string>& names,
              std::function<void()> onFinish) {
        HandResultView::Show("流局", RyukyokuLines(result, names), std::move(onFinish));
    }
};

}  // namespace morvane::mahjong
