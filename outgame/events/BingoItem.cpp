/*
 * Switches a cell between its faces by showing and hiding nodes; an item that gets no data after
 * OnCreate stays the free centre.
 */
#include "outgame/events/BingoItem.h"

#include <string>

#include "outgame/events/NodeHelpers.h"

namespace morvane {

void BingoItem::OnCreate() {
    ShowNode(card.parent, false);
    ShowNode(cardBingo.parent, false);
    ShowNode(card.goGet, false);
    ShowNode(goFree, true);
}

void BingoItem::SetCardData(const BingoCard& cell) {
    bingoCard = cell;
    ShowNode(goFree, false);
    const std::string number = std::to_string(cell.number);
    const bool completed = cell.bingoDispType == 2;
    ShowNode(cardBingo.parent, completed);
    ShowNode(card.parent, !completed);
    SetLabel(completed ? cardBingo.txtNumber : card.txtNumber, number);
    // Type 0 shows the plain face alone, type 1 adds the held mark, type 2 uses the completed
    // face.
    ShowNode(card.goGet, cell.bingoDispType == 1);
}

void BingoItem::SetGetNumber(int number, bool onCard) {
    ShowNode(goFree, false);
    ShowNode(card.parent, true);
    SetLabel(card.txtNumber, std::to_string(number));
    ShowNode(card.goGet, onCard);
}

}  // namespace morvane
