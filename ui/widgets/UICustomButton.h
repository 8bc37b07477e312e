#pragma once

#include <memory>

#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace morvane {

// A button that swaps its picture, and the alpha of its label, when its animated state turns to
// "Normal" or "Disabled". The looks come in a text-label and a picture-label variant; the text one is
// used when its sprite is set.
class UICustomButton : public platform::Button {
public:
    struct ButtonInText {
        std::shared_ptr<platform::Sprite> sprite;
        platform::Text* txt = nullptr;
        float alpha = 1;
    };
    struct ButtonInSprite {
        std::shared_ptr<platform::Sprite> sprite;
        platform::Image* img = nullptr;
        float alpha = 1;
    };

    explicit UICustomButton(std::string name);

    ButtonInText t_enable, t_disable;
    ButtonInSprite s_enable, s_disable;
    const int normal;
    const int disabled;
    int currentHash = 0;

protected:
    void OnFrame() override;

private:
    void Apply(const ButtonInText& text, const ButtonInSprite& sprite);
};

}  // namespace morvane
