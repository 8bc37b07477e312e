#pragma once

namespace platform {
class SceneObject;
}

namespace morvane {

// Where the social rows, the profile and the rankings show a player's title: the title's name on a
// plain label under the node until the drawn title badges exist. Hides the node for an id of 0 or
// less or a title the master table does not know; answers whether it is shown.
bool ShowTitleBadge(platform::SceneObject& node, int syogoId, int syogoCnt);

}  // namespace morvane
