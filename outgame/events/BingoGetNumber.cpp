/*
 * Lists the held numbers as BingoItem cells, marking those also found among the card's numbers;
 * the heading shows the count it is given, not the length of the list.
 */
#include "outgame/events/BingoGetNumber.h"

#include <algorithm>

#include "outgame/events/BingoItem.h"
#include "outgame/events/NodeHelpers.h"
#include "platform/text/Format.h"
#include "ui/audio/AudioManager.h"

namespace morvane {

void BingoGetNumber::ShowGetNumber(int numberCnt, std::vector<int> numbers, std::vector<int> onCard) {
    numberList = std::move(numbers);
    bingoNumberList = std::move(onCard);
    SetLabel(txtGetNumber, platform::Format("あなたの持っているナンバー　{0}/99", numberCnt));
    std::sort(numberList.begin(), numberList.end());
    // The binary search below needs this order: held 12, 3, 45 with 45, 3 on the card lists 3
    // marked, 12 plain, 45 marked.
    std::sort(bingoNumberList.begin(), bingoNumberList.end());
    if (!numberNode) return;
    for (int number : numberList) {
        auto* item = platform::Instantiate<BingoItem>(bingoItem, numberNode);
        if (item)
            item->SetGetNumber(number,
                               std::binary_search(bingoNumberList.begin(), bingoNumberList.end(), number));
    }
}

void BingoGetNumber::OnClose() {
    AudioManager::PlayButtonSE();
    Close();
}

}  // namespace morvane
