#pragma once

#include <vector>

#include "platform/runtime/Template.h"
#include "platform/ui/Text.h"
#include "ui/popup/AbstractPopup.h"

namespace morvane {

// Every bingo number the player holds, in ascending order, those on the player's card marked.
class BingoGetNumber : public AbstractPopup {
public:
    using AbstractPopup::AbstractPopup;
    static platform::Template Layout();

    platform::Text* txtGetNumber = nullptr;
    // The parent of the listed numbers.
    platform::SceneObject* numberNode = nullptr;
    platform::Template bingoItem;
    std::vector<int> numberList;
    std::vector<int> bingoNumberList;

    void ShowGetNumber(int numberCnt, std::vector<int> numbers, std::vector<int> onCard);
    void OnClose();
};

}  // namespace morvane
