#pragma once

#include "data/IJsonBasedObject.h"
#include "data/JSonBasedList.h"

namespace morvane {

// One level of a level curve: the highest experience value of that level.
class CardLevel : public IJsonBasedObject {
public:
    bool ParseJSON(const JSONObject& json) override {
        level = json.GetInt("level", 0);
        maxExp = json.GetInt("maxExp", 0);
        return true;
    }

    int level = 0;
    int maxExp = 0;
};

class CardLevelList : public JSonBasedList<CardLevel> {
public:
    CardLevelList() : JSonBasedList("CardLevelList") {}
    const CardLevel* FindByLevel(int level) const { return FindFirst(&CardLevel::level, level); }
};

// Master record: one level curve of the cards.
class MstIdolCardLevelUp : public IJsonBasedObject {
public:
    bool ParseJSON(const JSONObject& json) override {
        levelUpType = json.GetInt("levelUpType", 0);
        levelList = CardLevelList();
        if (const JSONObject* levels = json.GetField("levelList")) levelList.ParseJSON(levels);
        return true;
    }

    int levelUpType = 0;
    CardLevelList levelList;
};

class MstIdolCardLevelUpList : public JSonBasedList<MstIdolCardLevelUp> {
public:
    MstIdolCardLevelUpList() : JSonBasedList("mstIdolCardLevelUpList") {}
    const MstIdolCardLevelUp* FindByType(int levelUpType) const {
        return FindFirst(&MstIdolCardLevelUp::levelUpType, levelUpType);
    }
    // The maxExp of that level of that curve; 0 when the curve or the level is missing.
    int FindByMaxExp(int levelUpType, int level) const {
        const MstIdolCardLevelUp* curve = FindByType(levelUpType);
        const CardLevel* row = curve ? curve->levelList.FindByLevel(level) : nullptr;
        return row ? row->maxExp : 0;
    }
};

}  // namespace morvane
