#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/render/Sprite.h"
#include "platform/ui/Selectable.h"

namespace platform {

class Text;

// A choice among options. A click opens the list: one button per option (named "Item <index>", its
// label a Text child) under the root canvas in front of the screen, over a blocker that closes the
// list when pressed elsewhere. Choosing an item sets the value and closes the list.
class Dropdown : public Selectable, public PointerClickHandler {
public:
    struct OptionData {
        std::string text;
        std::shared_ptr<Sprite> image;
    };

    using Selectable::Selectable;

    std::vector<OptionData> options;
    // Shows the chosen option's text and picture.
    Ref<Text> captionText;
    Ref<Image> captionImage;
    float itemHeight = 60;
    UiEvent<int> onValueChanged;

    int Value() const { return value_; }
    void SetValue(int value) { Set(value, true); }
    void SetValueWithoutNotify(int value) { Set(value, false); }
    void RefreshShownValue();

    void Show();
    void Hide();
    bool IsExpanded() const { return static_cast<bool>(list_); }

    void OnPointerClick(PointerEvent& e) override;

protected:
    void OnDestroyed() override;

private:
    void Set(int value, bool notify);

    int value_ = 0;
    Ref<SceneObject> list_;
    Ref<SceneObject> blocker_;
};

}  // namespace platform
