#pragma once

#include <optional>

#include "data/BingoCardList.h"
#include "platform/runtime/SceneObject.h"
#include "platform/ui/Text.h"

namespace morvane {

// A cell of the bingo card, or a number of the held-numbers list. It has two faces: the plain one
// (the number, with the held mark when the player holds it) and the face of a cell of a completed line.
class BingoItem : public platform::SceneObject {
public:
    struct Card {
        platform::SceneObject* parent = nullptr;
        platform::Text* txtNumber = nullptr;
        // The held mark.
        platform::SceneObject* goGet = nullptr;
    };
    struct CardBingo {
        platform::SceneObject* parent = nullptr;
        platform::Text* txtNumber = nullptr;
    };

    using SceneObject::SceneObject;

    Card card;
    CardBingo cardBingo;
    // The "FREE" mark of the centre, shown while no cell is bound.
    platform::SceneObject* goFree = nullptr;
    // The cell shown; none for the free centre.
    std::optional<BingoCard> bingoCard;

    void SetCardData(const BingoCard& cell);
    void SetGetNumber(int number, bool onCard);

protected:
    void OnCreate() override;
};

}  // namespace morvane
