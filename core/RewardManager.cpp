/*
 * Turns the reward numbers of the server into known kinds and display names. Both lookups are
 * plain switches without state, and the name lookup goes through the kind lookup, so an unknown
 * number is handled in one place.
 */
#include "core/RewardManager.h"

namespace morvane {

// The kinds are listed one by one because the numbers have gaps: 10 and 12 are kinds, but 11 gives
// reward_none. A new kind must be added here too, or it is treated as unknown.
RewardManager::RewardType RewardManager::GetRewardType(int value) {
    switch (value) {
        case reward_heartitem:
        case reward_coin:
        case reward_ticket_exp:
        case reward_ticket_coin:
        case reward_card:
        case reward_icon:
        case reward_icon_frame:
        case reward_syougou:
        case reward_shutamp:
        case reward_heart:
        case reward_heart_inventory:
        case reward_topaz:
        case reward_cyalume:
        case reward_ticket_gacha:
        case reward_diamond:
        case reward_shuffle_item:
        case reward_jokerGlasses_item:
        case reward_key_silver:
        case reward_key_gold:
        case reward_box_gold:
        case reward_box_rainbow:
        case reward_gp_item:
            return static_cast<RewardType>(value);
        default:
            return reward_none;
    }
}

std::string_view RewardManager::GetRewardName(int value) {
    switch (GetRewardType(value)) {
        case reward_heartitem:
            return "ハート全回復";
        case reward_coin:
            return "コイン";
        case reward_ticket_exp:
            return "育成ばいぞう券";
        case reward_ticket_coin:
            return "コインばいぞう券";
        case reward_card:
            return "カード";
        case reward_icon:
            return "アイコン";
        case reward_syougou:
            return "称号";
        case reward_shutamp:
            return "シュタンプ";
        case reward_heart:
            return "ハート";
        case reward_cyalume:
            return "サイリウム";
        case reward_ticket_gacha:
            return "ガチャ券";
        case reward_diamond:
            return "ダイヤのかけら";
        // Reached by unknown numbers and by kinds without a name, such as 7, so an empty name does
        // not prove that the number is unknown.
        default:
            return "";
    }
}

}  // namespace morvane
