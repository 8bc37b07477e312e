#pragma once

#include <string_view>

namespace morvane {

// The kinds of rewards in every reward list the server sends, with their display names.
class RewardManager {
public:
    enum RewardType : int {
        reward_none = -1,
        reward_heartitem = 1,
        reward_coin = 2,
        reward_ticket_exp = 3,
        reward_ticket_coin = 4,
        reward_card = 5,
        reward_icon = 6,
        reward_icon_frame = 7,
        reward_syougou = 8,
        reward_shutamp = 9,
        reward_heart = 10,
        reward_heart_inventory = 12,
        reward_topaz = 25,
        reward_cyalume = 65,
        reward_ticket_gacha = 74,
        reward_diamond = 80,
        reward_shuffle_item = 110,
        reward_jokerGlasses_item = 120,
        reward_key_silver = 1000,
        reward_key_gold = 1001,
        reward_box_gold = 1002,
        reward_box_rainbow = 1003,
        reward_gp_item = 2000,
    };
    // Folder of the item pictures.
    static constexpr std::string_view folderIconItemPath = "iconItem";

    // The value itself when it is a known kind, else reward_none.
    static RewardType GetRewardType(int value);
    // The display name of the kind; empty for kinds without one.
    static std::string_view GetRewardName(int value);
};

}  // namespace morvane
