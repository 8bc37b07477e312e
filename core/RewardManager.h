#pragma once

#include <string>
#include <string_view>

namespace platform {
class Image;
class SceneObject;
class Template;
}  // namespace platform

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

    // The picture of a reward: in the image, or for a card a card widget made from the template under the
    // parent. Numbers that are no kind show nothing. These live with the interface widgets
    // (ui/widgets/RewardManagerPictures.cpp).
    static void SetReward(int reward, int rewardCnt, int rewardId, platform::Image* image,
                          const platform::Template* cardTemplate, platform::SceneObject* parent);
    static void SetReward(RewardType reward, int rewardCnt, int rewardId, platform::Image* image,
                          const platform::Template* cardTemplate, platform::SceneObject* parent);
    // A packaged picture (cached) shown in the image once it arrives, while the image exists.
    static void LoadLocalImage(const std::string& folder, const std::string& file, platform::Image* image);
    // The item picture's file name of a reward, empty for kinds drawn otherwise.
    static std::string RewardFileName(RewardType reward, int rewardCnt, int rewardId);
};

}  // namespace morvane
