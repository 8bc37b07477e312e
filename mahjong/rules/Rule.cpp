/*
 * Setup fills the engine's shared rule record with fixed values; of the switches declared in Rule,
 * it reads only kuitan.
 */
#include "mahjong/rules/Rule.h"

#include "mahjong/rules/MJLogicSys.h"

namespace morvane::mahjong {

Rule Rule::instance;

void Rule::Setup() {
    MJLogicRule& rule = MJLogicSys::MAH_RULE;
    rule.RULE_DORA = 4;
    rule.RULE_NOTEN = 1;
    rule.RULE_PINZUMO = 1;
    rule.RULE_KYOKUSU = 4;
    rule.RULE_KUITAN = kuitan ? 1 : 0;
    rule.RULE_AKA_KIND = 5;
    rule.RULE_AKA_NUM = {{1, 1, 1}};
}

}  // namespace morvane::mahjong
