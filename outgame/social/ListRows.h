#pragma once

namespace platform {
class SceneObject;
}

namespace morvane {

// The rows of a scrolling list's content, one under the other from the top.
class ListRows {
public:
    // Takes every row off at once (hidden now, destroyed at the end of the frame) and empties the
    // content's height.
    static void Clear(platform::SceneObject* content);
    // Places a row as the index-th from the top, across the content less a margin each side, and makes
    // the content as tall as the rows so far.
    static void Place(platform::SceneObject& row, platform::SceneObject& content, int index, float height,
                      float gap);
};

}  // namespace morvane
