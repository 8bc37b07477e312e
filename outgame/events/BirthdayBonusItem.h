#pragma once

#include <functional>
#include <memory>

#include "data/userBirthdayLoginBonusList.h"
#include "platform/runtime/SceneObject.h"
#include "platform/runtime/Template.h"
#include "platform/ui/RawImage.h"

namespace platform {
class Texture;
}

namespace morvane {

class Common_Card;

// The birthday panel of a member's birthday bonus: the banner from the web and the birthday card.
class BirthdayBonusItem : public platform::SceneObject {
public:
    using SceneObject::SceneObject;

    // Scene data.
    platform::RawImage* imgBanner = nullptr;
    platform::SceneObject* goCardNode = nullptr;
    platform::Template cardTemplate;

    Common_Card* common_card = nullptr;
    userBirthdayLoginBonus bonus;
    // Called once the card's picture is shown.
    std::function<void()> onLoad;

    // Shows the bonus's card; a card the master table does not know shows nothing and never loads.
    void SetData(const userBirthdayLoginBonus& birthday, std::function<void()> load);
    void SetTextuer(std::shared_ptr<platform::Texture> texture);
};

}  // namespace morvane
