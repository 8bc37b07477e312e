#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/userIdolCard.h"
#include "platform/render/Color.h"
#include "platform/runtime/Template.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/widgets/ListItemContent.h"

namespace morvane {

class Common_Card;

// A cell of the collection's card lists: an owned card (picture, level or "MAX", bonus, in-deck and
// home lock marks, a tap opens its information) or, for a card the player does not own, the plate of
// its season.
class CardItem : public ListItemContent {
public:
    using OnClickDelegate = std::function<void(const morvane::userIdolCard& card)>;

    struct CardData {
        static constexpr const char* normalColor = "FFFFFFFF";
        static constexpr const char* maxColor = "FFF000FF";
        platform::SceneObject* node = nullptr;
        platform::Template cardTemplate;
        // Made once per cell and reused.
        Common_Card* common_card = nullptr;
        platform::SceneObject* imgLock = nullptr;
        platform::SceneObject* imgSet = nullptr;
        platform::Text* txt = nullptr;
        platform::SceneObject* nodeText = nullptr;
    };
    struct NoHaveCardData {
        platform::Image* imgBack = nullptr;
        platform::Text* txt = nullptr;
    };
    struct SeseasonTextColor {
        int seseason = 0;
        platform::Color color;
    };

    using ListItemContent::ListItemContent;

    CardData cardData;
    NoHaveCardData noHaveCardData;
    std::vector<SeseasonTextColor> colorSeseason;
    // The owned card shown; none for a card the player does not own.
    std::optional<morvane::userIdolCard> userIdolCard;

    // Without a card the not-owned face of the record.
    void SetCardData(const MstIdolCard& record, const morvane::userIdolCard* card, bool isSet,
                     OnClickDelegate onClick);
    void ActiveSetIcon(bool active);
    void ActiveLockIcon(bool active);
    void Initialize();

    // The owned face's text: level (or "MAX" in yellow at the card's maximum level) over the bonus.
    static std::string OwnedText(const MstIdolCard& record, const morvane::userIdolCard& card);
    // The season plate of a season id: 1 to 4, repeating.
    static int Season(int seasonId) { return ((seasonId - 1) % 4 + 4) % 4 + 1; }
};

}  // namespace morvane
