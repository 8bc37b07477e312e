#pragma once

#include <string>

#include "platform/runtime/SceneObject.h"
#include "platform/runtime/Template.h"

namespace platform {
class Text;
}

namespace morvane {

class MstIdolCard;

// A featured card of a gacha line's information: the card, its name and its bonus with its period
// (the super bonus first for the lines that show it).
class GachaInformationCardItem : public platform::SceneObject {
public:
    using SceneObject::SceneObject;
    static platform::Template Layout();

    // The bonus rate of a stored value (hundredths), without trailing zeros: 1250 -> "12.5".
    static std::string Rate(int stored);
    // The two texts of a card for a gacha type.
    struct Texts {
        std::string special;
        std::string info;
    };
    static Texts TextsOf(const MstIdolCard& card, int gachaType);

    platform::SceneObject* cardNode = nullptr;
    platform::Template cardTemplate;
    platform::Text* txtCardName = nullptr;
    platform::Text* txtInfo = nullptr;
    platform::Text* txtSpecial = nullptr;

    void SetData(int cardId, int gachaType);
};

}  // namespace morvane
