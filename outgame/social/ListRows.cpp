/*
 * Clears and stacks list rows by hand, keeping the content's height in step.
 */
#include "outgame/social/ListRows.h"

#include "platform/runtime/SceneObject.h"
#include "ui/kit/Theme.h"

namespace morvane {

void ListRows::Clear(platform::SceneObject* content) {
    if (!content) return;
    for (size_t i = 0; i < content->ChildCount(); ++i) {
        platform::SceneObject* row = content->Child(i);
        row->SetActive(false);
        // Destruction waits for the end of the frame, so the child count holds and the index skips
        // no row.
        platform::Destroy(row);
    }
    content->Rect().sizeDelta.y = 0;
}

void ListRows::Place(platform::SceneObject& row, platform::SceneObject& content, int index, float height,
                     float gap) {
    // Index 2 with height 110 and gap 10 gives top 240 and content height 360. Place rows in
    // rising order, as the last call sets the height.
    const float top = static_cast<float>(index) * (height + gap);
    row.Rect() = {{0, 1}, {1, 1}, {0.5f, 1}, {0, -top}, {-2 * Theme::kGap, height}};
    content.Rect().sizeDelta.y = top + height + gap;
}

}  // namespace morvane
