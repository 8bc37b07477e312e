/*
 * Helpers shared by the checker screens for dropdowns, pictures that arrive late and lists of
 * child nodes.
 */
#include "devtools/CheckerControls.h"

#include "platform/runtime/SceneObject.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"

namespace morvane::checker {

void SetOptions(platform::Dropdown& dropdown, const std::vector<std::string>& texts) {
    dropdown.options.clear();
    for (const std::string& text : texts) dropdown.options.push_back({text, nullptr});
    // A value past a shorter list falls back to option 0, as 5 does with three texts. No change is
    // raised, so a caller that needs the new choice applied must do it itself.
    if (dropdown.Value() >= static_cast<int>(texts.size())) dropdown.SetValueWithoutNotify(0);
    dropdown.RefreshShownValue();
}

bool MoveOption(platform::Dropdown& dropdown, bool isNext) {
    const int next = dropdown.Value() + (isNext ? 1 : -1);
    // The ends do not wrap round.
    if (next < 0 || next >= static_cast<int>(dropdown.options.size())) return false;
    dropdown.SetValue(next);
    return true;
}

void LoadPicture(platform::Image* image, void (*load)(int id, IconManager::OnSprite), int id) {
    if (!image) return;
    // Hidden before the load starts, so a loader that delivers at once can still show the picture.
    image->SetActive(false);
    load(id, [ref = image->RefAs<platform::Image>()](std::shared_ptr<platform::Sprite> sprite) {
        platform::Image* shown = ref.Get();
        if (!shown || !sprite) return;
        shown->SetSprite(std::move(sprite));
        shown->SetActive(true);
    });
}

void DestroyChildren(platform::SceneObject& node) {
    for (size_t i = 0; i < node.ChildCount(); ++i) platform::Destroy(node.Child(i));
}

}  // namespace morvane::checker
