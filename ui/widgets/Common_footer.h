#pragma once

#include <array>
#include <memory>

#include "platform/render/Sprite.h"
#include "platform/runtime/SceneObject.h"
#include "platform/runtime/Template.h"
#include "platform/ui/Image.h"

namespace morvane {

// The footer bar of the out-game screens: five tabs (0 home, 1 collection, 2 gacha, 3 shop,
// 4 exchange) that switch the screen, ignored while a switch is under way (isClicked).
class Common_footer : public platform::SceneObject {
public:
    struct ImageSprite {
        std::shared_ptr<platform::Sprite> home_normal;
        std::shared_ptr<platform::Sprite> other_normal;
        std::shared_ptr<platform::Sprite> active;
    };

    using SceneObject::SceneObject;

    platform::SceneObject* goGradation = nullptr;
    std::array<platform::Image*, 5> imgs{};
    std::array<ImageSprite, 5> imgSprite{};
    bool isClicked = false;

    void Show(bool active, int id, bool isHome);
    void UpdateClick(bool clicked) { isClicked = clicked; }

    void OnClickHome();
    void OnClickCollection();
    void OnClickGach();
    void OnClickShop();
    void OnClickExchange();

    // The bar built from the screen kit.
    static platform::Template Standard();

private:
    template <class Switch>
    void Tab(Switch toScreen);
};

}  // namespace morvane
