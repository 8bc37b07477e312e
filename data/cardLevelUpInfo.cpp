/*
 * Reads a card's level-up result: its own fields, then the level steps and the evolved card, each
 * of which is stored only when the reply has a value for it.
 */
#include "data/cardLevelUpInfo.h"

#include "data/RecordFields.h"

namespace morvane {

bool cardLevelUpInfo::CardLevelUp::ParseJSON(const JSONObject& json) {
    level = json.GetInt("level", 0);
    exp = json.GetInt("exp", 0);
    maxExp = json.GetInt("maxExp", 0);
    // Dividing by a float keeps the fraction: 250 becomes 2.5, where integer division would give
    // 2.
    suicidePctg = json.GetInt("suicidePctg", 0) / 100.0f;
    boostStatus = json.GetInt("boostStatus", 0);
    return true;
}

bool cardLevelUpInfo::EvolveCardInfo::ParseJSON(const JSONObject& json) {
    cardId = json.GetInt("cardId", 0);
    level = json.GetInt("level", 0);
    exp = json.GetInt("exp", 0);
    maxExp = json.GetInt("maxExp", 0);
    suicidePctg = json.GetInt("suicidePctg", 0) / 100.0f;
    isNew = json.GetBool("isNew", false);
    boostStatus = json.GetInt("boostStatus", 0);
    return true;
}

bool cardLevelUpInfo::ParseJSON(const JSONObject& json) {
    isNew = json.GetBool("isNew", false);
    cardId = json.GetInt("cardId", 0);
    if (const JSONObject* steps = RecordFields::Value(json, "cardLevelUpList")) {
        cardLevelUpList = RecordFields::Records<CardLevelUp>(steps);
    }
    if (const JSONObject* evolved = RecordFields::Value(json, "evolveCardInfo")) {
        // Starts from a fresh record, so nothing of a previously parsed evolution remains.
        evolveCardInfo.emplace();
        evolveCardInfo->ParseJSON(*evolved);
    }
    return true;
}

}  // namespace morvane
