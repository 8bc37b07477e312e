#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/render/Color.h"
#include "platform/runtime/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "ui/popup/AbstractPopup.h"
#include "ui/widgets/IntroductionItemBase.h"

namespace morvane {

// A popup of full-width packaged pictures as pages: left and right buttons, page dots, an automatic
// advance every 5 s until the last page (a button tap ends it for good), and a start button usable
// once the last page has been reached.
class IntroductionBase : public AbstractPopup {
public:
    enum MOVE : int { AUTO = 0, DRAGING = 1, SNAPPING = 2 };
    using OnClick = std::function<void()>;
    static constexpr float kAutoSeconds = 5;

    using AbstractPopup::AbstractPopup;

    float AD_WIDTH = 1080;
    std::string folderPath;
    // Page n (from 1) shows fileName followed by n.
    std::string fileName;
    int page_max = 0;
    platform::SceneObject* goParent = nullptr;
    platform::Button* btn_left = nullptr;
    platform::Button* btn_right = nullptr;
    platform::Button* btn_start = nullptr;
    platform::Template pageTemplate;
    std::vector<IntroductionItemBase*> introductionItems;
    std::vector<IntroductionItemBase*> introductionDispItems;
    // Holds one dot as a model; the others are copies of it.
    platform::SceneObject* grid_dot = nullptr;
    platform::Template dotTemplate;
    std::vector<platform::Image*> dots;
    platform::Color color_dot_on = platform::Color::White();
    platform::Color color_dot_off{1, 1, 1, 0.4f};
    float offset = 0;
    float offsetSnap = 0;
    float waitAuto = 0;
    int page = 0;
    bool isAuto = false;
    MOVE move = AUTO;
    OnClick onClick;

    virtual void Show(bool active, OnClick onClick);
    void OnLeft();
    void OnRight();
    void OnClose();
    void TapButton(bool isLeft);
    void SetAuto();
    void UpdateDispItems();

protected:
    void OnFrame() override;

private:
    void UpdateArrows();
};

}  // namespace morvane
