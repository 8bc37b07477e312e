/*
 * Redraws the placings from scratch on each call of SetRank: the earlier lines and points are
 * destroyed, nine lines and ten points are made hidden, and the list is turned into positions up
 * to the first unusable placing. Only as many points as there are positions, and one line fewer,
 * are then shown. A null or empty list leaves the graph empty.
 */
#include "outgame/social/RecordGraph.h"

#include <cmath>

namespace morvane {

void RecordGraph::SetRank(const std::vector<int>* list) {
    for (auto* nodes : {&pointList, &lineList}) {
        for (platform::SceneObject* node : *nodes) platform::Destroy(node);
        nodes->clear();
    }
    vecList.clear();
    if (!list || list->empty() || !linesParent) return;
    for (int i = 0; i < kGames - 1; ++i) {
        if (auto* line = platform::Instantiate(lineTemplate, linesParent)) {
            line->SetActive(false);
            lineList.push_back(line);
        }
    }
    for (int i = 0; i < kGames; ++i) {
        if (auto* point = platform::Instantiate(pointTemplate, linesParent)) {
            point->SetActive(false);
            pointList.push_back(point);
        }
    }
    for (size_t i = 0; i < static_cast<size_t>(kGames) && i < list->size(); ++i) {
        const int rank = (*list)[i];
        // A placing the graph has no height for (above 4) ends it like a game not played.
        if (rank <= 0 || rank > static_cast<int>(line_y.size())) break;
        vecList.push_back({line_x[i], line_y[static_cast<size_t>(rank - 1)], 0});
    }
    for (size_t i = 0; i + 1 < vecList.size() && i < lineList.size(); ++i) {
        const platform::Vec3 p = vecList[i], q = vecList[i + 1];
        // 57.29578 turns radians into degrees. With the layout's spacing, placings 2 then 1 give
        // dx 80 and dy 55: a line about 97 long at the midpoint, turned about 34.5 degrees.
        const float dx = q.x - p.x, dy = q.y - p.y;
        platform::SceneObject* line = lineList[i];
        line->Rect().sizeDelta = {std::sqrt(dx * dx + dy * dy), kLineHeight};
        line->SetLocalPosition({p.x + dx * 0.5f, p.y + dy * 0.5f, 0});
        line->SetLocalRotation({0, 0, std::atan2(dy, dx) * 57.29578f});
        line->SetActive(true);
    }
    for (size_t i = 0; i < vecList.size() && i < pointList.size(); ++i) {
        pointList[i]->SetLocalPosition(vecList[i]);
        pointList[i]->SetActive(true);
    }
}

}  // namespace morvane
