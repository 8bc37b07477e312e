#pragma once

#include "data/IJsonBasedObject.h"
#include "data/JSonBasedList.h"

namespace morvane {

// A cell of the bingo card.
class BingoCard : public IJsonBasedObject {
public:
    bool ParseJSON(const JSONObject& json) override {
        number = json.GetInt("number", 0);
        bingoDispType = json.GetInt("bingoDispType", 0);
        isNew = json.GetBool("isNew", false);
        return true;
    }

    int number = 0;
    // 0 not drawn, 1 drawn, 2 drawn and part of a completed line.
    int bingoDispType = 0;
    // Opened by the last draw.
    bool isNew = false;
};

class BingoCardList : public JSonBasedList<BingoCard> {
public:
    BingoCardList() : JSonBasedList("BingoCardList") {}
    const BingoCard* FindByNumber(int number) const { return FindFirst(&BingoCard::number, number); }
};

}  // namespace morvane
