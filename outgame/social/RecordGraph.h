#pragma once

#include <array>
#include <vector>

#include "platform/runtime/Math.h"
#include "platform/runtime/SceneObject.h"
#include "platform/runtime/Template.h"

namespace morvane {

// The line graph of the last ten placings: a point per game from the oldest on the left, at the
// height of its placing (1 at the top), joined by lines. A placing of 0 or less (a game not played)
// or above 4 ends the graph.
class RecordGraph : public platform::SceneObject {
public:
    static constexpr int kGames = 10;
    static constexpr float kLineHeight = 4.5f;

    using SceneObject::SceneObject;

    // The x of each game and the y of each placing 1 to 4, in the lines' parent.
    std::array<float, kGames> line_x{};
    std::array<float, 4> line_y{};
    platform::SceneObject* linesParent = nullptr;
    platform::Template pointTemplate;
    platform::Template lineTemplate;
    std::vector<platform::SceneObject*> pointList;
    std::vector<platform::SceneObject*> lineList;
    std::vector<platform::Vec3> vecList;

    void SetRank(const std::vector<int>* list);
};

}  // namespace morvane
