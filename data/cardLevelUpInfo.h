#pragma once

#include <optional>
#include <vector>

#include "data/IJsonBasedObject.h"

namespace morvane {

// The level-up result of one card after a match, a gacha draw or a received present. Bonus
// percentages arrive as integers in hundredths of a percent and are held in percent.
class cardLevelUpInfo : public IJsonBasedObject {
public:
    // One level step the card passed.
    class CardLevelUp : public IJsonBasedObject {
    public:
        bool ParseJSON(const JSONObject& json) override;
        int level = 0;
        int exp = 0;
        // Experience that completes that level.
        int maxExp = 0;
        float suicidePctg = 0;
        int boostStatus = 0;
    };

    // The card the card evolved into.
    class EvolveCardInfo : public IJsonBasedObject {
    public:
        // Declared so that a nested record is default-constructible inside its enclosing class (clang
        // does not see the member initialisers there otherwise).
        EvolveCardInfo() {}
        bool ParseJSON(const JSONObject& json) override;
        int cardId = 0;
        int level = 0;
        int exp = 0;
        int maxExp = 0;
        float suicidePctg = 0;
        bool isNew = false;
        int boostStatus = 0;
    };

    bool ParseJSON(const JSONObject& json) override;

    // None until a reply carries "cardLevelUpList".
    std::optional<std::vector<CardLevelUp>> cardLevelUpList;
    // None when the card did not evolve.
    std::optional<EvolveCardInfo> evolveCardInfo;
    // The card was newly obtained.
    bool isNew = false;
    int cardId = 0;
};

}  // namespace morvane
