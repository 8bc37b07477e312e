/*
 * Reads the categories of message-board words and finds one by its wordType, the key that
 * MstIdolMessageWord rows carry too.
 */
#pragma once

#include <string>

#include "data/IJsonBasedObject.h"
#include "data/JSonBasedList.h"

namespace morvane {

// Master record: a word category of the message board.
class MstIdolMessageWordType : public IJsonBasedObject {
public:
    bool ParseJSON(const JSONObject& json) override {
        wordType = json.GetInt("wordType", 0);
        wordTypeName = json.GetString("wordTypeName", "");
        return true;
    }

    int wordType = 0;
    std::string wordTypeName;
};

class MstIdolMessageWordTypeList : public JSonBasedList<MstIdolMessageWordType> {
public:
    MstIdolMessageWordTypeList() : JSonBasedList("mstIdolMessageWordTypeList") {}
    // The id is the category's wordType. Gives the first match, or null when no row has that type.
    const MstIdolMessageWordType* FindById(int wordType) const {
        return FindFirst(&MstIdolMessageWordType::wordType, wordType);
    }
};

}  // namespace morvane
