#pragma once
// Partial: pages its own text panels until the prologue pictures are packaged for the paged picture popup.

#include <functional>
#include <vector>

#include "platform/runtime/Template.h"
#include "ui/popup/AbstractPopup.h"

namespace morvane {

// The short series of pictures a new player sees before the first free gacha. The pages advance every
// five seconds or on a tap; closing after the last page answers the caller.
class Prologue : public AbstractPopup {
public:
    using OnClick = std::function<void()>;
    static constexpr float kAutoAdvance = 5.0f;

    using AbstractPopup::AbstractPopup;
    static platform::Template Layout();

    // Scene data: the pages in order.
    std::vector<platform::SceneObject*> pages;

    size_t page = 0;
    float waitAuto = kAutoAdvance;

    void Show(bool active, OnClick onClick);
    // The next page, or the end after the last one.
    void OnNext();

protected:
    void OnFrame() override;

private:
    void ShowPage();
    OnClick onClick_;
};

}  // namespace morvane
