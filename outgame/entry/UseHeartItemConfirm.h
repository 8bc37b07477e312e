#pragma once

#include <functional>
#include <vector>

#include "platform/runtime/Template.h"
#include "ui/popup/AbstractPopup.h"

namespace platform {
class Text;
}

namespace morvane {

// Asks whether to use a heart item, which refills the hearts; one page says the hearts are full and
// one that no heart item is owned.
class UseHeartItemConfirm : public AbstractPopup {
public:
    enum HEART_RECOVER : int { HEART_FULL = 0, HEART_CONFIRM = 1, NO_HEART = 2, MAX_PAGE = 3 };
    using OnFinish = std::function<void(bool use)>;

    using AbstractPopup::AbstractPopup;
    static platform::Template Layout();

    // Scene data: one object per page.
    std::vector<platform::SceneObject*> goPages;
    platform::Text* text_num_before = nullptr;
    platform::Text* text_num_after = nullptr;

    HEART_RECOVER recover = HEART_CONFIRM;
    OnFinish onFinish;
    bool isFinish = false;

    void ShowConfirm(HEART_RECOVER page, OnFinish finish);
    void OnOK();
    void OnCancel();
    void OnClose();

private:
    void End(bool callBack, bool use);
};

}  // namespace morvane
