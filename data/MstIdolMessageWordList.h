#pragma once

#include <string>

#include "data/IJsonBasedObject.h"
#include "data/JSonBasedList.h"

namespace morvane {

// Master record: a word the player can pick on the idol message board.
class MstIdolMessageWord : public IJsonBasedObject {
public:
    bool ParseJSON(const JSONObject& json) override {
        wordId = json.GetInt("wordId", 0);
        wordType = json.GetInt("wordType", 0);
        word = json.GetString("word", "");
        return true;
    }

    int wordId = 0;
    int wordType = 0;
    std::string word;
};

class MstIdolMessageWordList : public JSonBasedList<MstIdolMessageWord> {
public:
    MstIdolMessageWordList() : JSonBasedList("mstIdolMessageWordList") {}
    const MstIdolMessageWord* FindById(int wordId) const {
        return FindFirst(&MstIdolMessageWord::wordId, wordId);
    }
};

}  // namespace morvane
