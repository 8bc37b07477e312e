#pragma once

#include <array>
#include <functional>
#include <vector>

#include "platform/render/Color.h"
#include "platform/runtime/Template.h"
#include "ui/popup/AbstractPopup.h"

namespace platform {
class Button;
class Image;
}  // namespace platform

namespace morvane {

// The rules of a game as a row of pages that advance by themselves every five seconds until the last
// page or until the player uses the arrows; the close button works once the last page has shown.
class Tutorial : public AbstractPopup {
public:
    enum TutorialType : int { tutorial_mahjong = 0, tutorial_babanuki = 1 };
    enum MOVE : int { AUTO = 0, DRAGING = 1, SNAPPING = 2 };
    using OnClick = std::function<void()>;
    struct TutorialData {
        float width = 1000;
        int pageCount = 0;
        platform::Button* btn = nullptr;
    };
    static constexpr float kAutoWait = 5.0f;

    using AbstractPopup::AbstractPopup;
    static platform::Template Layout();

    // Scene data.
    std::array<TutorialData, 2> tutorialDatas;
    platform::SceneObject* scrollNode = nullptr;
    platform::Button* btn_left = nullptr;
    platform::Button* btn_right = nullptr;
    platform::SceneObject* btn_help = nullptr;
    // Builds page i (from 1) of a tutorial type under the scroll node.
    std::function<platform::SceneObject*(platform::SceneObject& parent, TutorialType type, int page)>
        pageTemplate;
    std::vector<platform::Image*> dots;
    platform::Color color_dot_on{1, 0.6f, 0.7f, 1};
    platform::Color color_dot_off{1, 1, 1, 0.5f};

    TutorialType tutorialType = tutorial_mahjong;
    std::vector<platform::SceneObject*> introductionItems;
    float offset = 0;
    float offsetSnap = 0;
    float waitAuto = kAutoWait;
    int page = 0;
    bool isAuto = true;
    MOVE move = AUTO;
    OnClick onClick;

    // gameType 1 mahjong, 2 Old Maid; any other shows nothing.
    void Show(int gameType, bool active, OnClick click);
    void OnLeft();
    void OnRight();
    void OnWeb();
    void OnClose();

protected:
    void OnFrame() override;

private:
    void Build();
    void TapButton(bool isLeft);
    void EnableArrows();
    int PageCount() const { return static_cast<int>(introductionItems.size()); }
};

}  // namespace morvane
