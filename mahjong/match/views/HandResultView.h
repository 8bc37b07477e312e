#pragma once

#include <functional>
#include <string>
#include <vector>

#include "mahjong/rules/AgariResult.h"
#include "mahjong/rules/RyukyokuResult.h"
#include "platform/runtime/SceneObject.h"
#include "platform/ui/Button.h"

namespace morvane::mahjong {

// The result of one hand over the table: a win (the winner, each yaku with its han, fu and han, the
// points) or a drawn hand (the kind of draw, who was ready and each seat's change), closed with "次へ".
class HandResultView : public platform::SceneObject {
public:
    using SceneObject::SceneObject;

    // The lines a win shows, the winner's name as given (shown in plain mode).
    static std::vector<std::string> AgariLines(const AgariResult& result, const std::string& winner);
    // The lines a draw shows, with the seats' names in seat order.
    static std::vector<std::string> RyukyokuLines(const RyukyokuResult& result,
                                                  const std::vector<std::string>& names);

    // Shows a title and its lines; onFinish runs once, after "次へ".
    void Show(const std::string& title, const std::vector<std::string>& lines,
              std::function<void()> onFinish);

    platform::Button* buttonNext = nullptr;

private:
    void OnNext();

    std::function<void()> onFinish_;
};

}  // namespace morvane::mahjong
