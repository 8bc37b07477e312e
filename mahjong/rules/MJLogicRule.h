#pragma once

#include <cstdint>

#include "mahjong/rules/MJArray.h"

namespace morvane::mahjong {

// The engine's rule record.
class MJLogicRule {
public:
    // Dora level: 0 first indicator only; 1 first indicator and its ura; 2 indicator and kan indicators,
    // no ura; 3 kan indicators and the first ura only; 4 kan indicators and all their ura.
    uint8_t RULE_DORA = 4;
    bool RULE_HAKO = true;      // a computer seat below 1000 points does not declare riichi
    uint8_t RULE_KIRIAGE = 0;   // round 4 han 30 fu, 3 han 60 fu, 2 han 120 fu up to mangan
    uint8_t RULE_KUITAN = 1;    // all simples counts in an open hand
    uint8_t RULE_NOTEN = 0;     // factor of the no-ten payments
    uint8_t RULE_PINZUMO = 1;   // pinfu allowed on a self-draw
    uint8_t RULE_KYOKUSU = 4;   // hands per round
    uint8_t RULE_AKA_KIND = 5;  // the number that has red fives
    MJArray<uint8_t, 3> RULE_AKA_NUM = {{1, 1, 1}};  // red fives in characters, circles, bamboo

    MJLogicRule() = default;
    MJLogicRule(const MJLogicRule&) = default;
    MJLogicRule& operator=(const MJLogicRule&) = default;

    void CopyTo(MJLogicRule& dst) const { dst = *this; }
};

}  // namespace morvane::mahjong
