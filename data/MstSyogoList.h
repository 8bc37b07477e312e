/*
 * Reads the player titles with their type, attribute, event number and background id, and finds
 * one by syogoId.
 */
#pragma once

#include <string>

#include "data/IJsonBasedObject.h"
#include "data/JSonBasedList.h"

namespace morvane {

// Master record: one player title.
class MstSyogo : public IJsonBasedObject {
public:
    // Absent numbers become 0 and the result is still true, so afterwards a missing key cannot be
    // told from a sent 0.
    bool ParseJSON(const JSONObject& json) override {
        syogoId = json.GetInt("syogoId", 0);
        syogoName = json.GetString("syogoName", "");
        syogoType = json.GetInt("syogoType", 0);
        syogoAttributeType = json.GetInt("syogoAttributeType", 0);
        eventNumber = json.GetInt("eventNumber", 0);
        bgId = json.GetInt("bgId", 0);
        return true;
    }

    int syogoId = 0;
    std::string syogoName;
    int syogoType = 0;
    int syogoAttributeType = 0;
    int eventNumber = 0;
    int bgId = 0;
};

class MstSyogoList : public JSonBasedList<MstSyogo> {
public:
    MstSyogoList() : JSonBasedList("mstSyogoList") {}
    // The first title with the id, or null.
    const MstSyogo* FindById(int syogoId) const { return FindFirst(&MstSyogo::syogoId, syogoId); }
};

}  // namespace morvane
