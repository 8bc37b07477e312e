#pragma once

#include <functional>

#include "data/MstIdolCardList.h"
#include "platform/runtime/Template.h"
#include "ui/popup/AbstractPopup.h"

namespace morvane {

class Common_Card;

// The full-size card viewer over the popup that opened it: invisible, and not closable, until the
// picture has been shown.
class CardView : public AbstractPopup {
public:
    using OnAction = std::function<void()>;

    using AbstractPopup::AbstractPopup;

    platform::Template cardTemplate;
    platform::SceneObject* goCard = nullptr;
    platform::SceneObject* goZooOut = nullptr;
    Common_Card* common_card = nullptr;
    bool loaded = false;
    OnAction onFinish;
    OnAction onLoad;

    void SetCardData(const MstIdolCard& card, OnAction finish, OnAction load);
    void OnClose();
};

}  // namespace morvane
