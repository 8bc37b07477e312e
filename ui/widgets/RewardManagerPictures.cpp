// The reward pictures of RewardManager: they need the interface widgets and the sprite cache, so they
// live here rather than beside the reward kinds in the core.
#include <string>

#include "core/RewardManager.h"
#include "data/MasterData.h"
#include "platform/runtime/Template.h"
#include "platform/text/Format.h"
#include "platform/ui/Image.h"
#include "ui/content/ImageLoder.h"
#include "ui/widgets/Common_Card.h"
#include "ui/widgets/IconManager.h"

namespace morvane {
namespace {

// Picture step by amount: 100 gives 1, 101 to 200 give 2, and 201 gives 3.
int DefaultTier(int count) {
    return count <= 100 ? 1 : count <= 200 ? 2 : 3;
}

// Ticket amounts step sooner: 2 gives 1, 3 to 5 give 2, and 6 gives 3.
int TicketTier(int count) {
    return count < 3 ? 1 : count > 5 ? 3 : 2;
}

// Last step of a picture load. A null image means the target went away while loading, a null
// sprite that there is no picture; in both cases nothing changes, and the image is made active
// only once it has something to show.
void ShowWhenLoaded(platform::Image* image, std::shared_ptr<platform::Sprite> sprite) {
    if (!image || !sprite) return;
    image->SetSprite(std::move(sprite));
    image->SetActive(true);
}

}  // namespace

// Builds the bare file name, without folder or extension; D2 pads to two digits. 150 coins give
// icon_coin_02, and 6 tickets of reward_ticket_coin with id 2 give icon_cticket_2_03. Kinds drawn
// in another way, such as cards, fall to the default and give an empty string.
std::string RewardManager::RewardFileName(RewardType reward, int count, int id) {
    switch (reward) {
        case reward_heartitem:
            // Hearts have their own steps: 1 gives 1, 2 to 5 give 2, and 6 gives 3.
            return platform::Format("icon_heart_{0:D2}", count == 1 ? 1 : count > 5 ? 3 : 2);
        case reward_coin:
            return platform::Format("icon_coin_{0:D2}", DefaultTier(count));
        case reward_ticket_exp:
            return platform::Format("icon_gticket_{0}_{1:D2}", id, TicketTier(count));
        case reward_ticket_coin:
            return platform::Format("icon_cticket_{0}_{1:D2}", id, TicketTier(count));
        case reward_syougou:
            return "icon_syougou_01";
        case reward_heart:
            return "icon_heart_04";
        case reward_topaz:
            return platform::Format("icon_topaz_{0:D2}", DefaultTier(count));
        case reward_cyalume:
            return platform::Format("icon_cyalume_{0:D2}", id);
        case reward_ticket_gacha:
            return "icon_gacha_01";
        case reward_diamond:
            return "icon_diamond_01";
        case reward_shuffle_item:
            return "icon_shuffle_01";
        case reward_jokerGlasses_item:
            return "icon_loupe_01";
        case reward_gp_item:
            return "icon_amulet";
        default:
            return {};
    }
}

void RewardManager::SetReward(int reward, int rewardCnt, int rewardId, platform::Image* image,
                              const platform::Template* cardTemplate, platform::SceneObject* parent) {
    const RewardType type = GetRewardType(reward);
    if (type == reward_none) return;
    SetReward(type, rewardCnt, rewardId, image, cardTemplate, parent);
}

// There are three routes: a card becomes a new widget under parent and needs no image; icons and
// shutamps come through IconManager's callback; the others are loaded by file name. If an argument
// the chosen route needs is null, the call does nothing.
void RewardManager::SetReward(RewardType reward, int rewardCnt, int rewardId, platform::Image* image,
                              const platform::Template* cardTemplate, platform::SceneObject* parent) {
    if (reward == reward_card) {
        if (!cardTemplate || !parent) return;
        const auto& cards = MasterData::Instance().mstIdolCardList;
        const MstIdolCard* card = cards ? cards->FindByCardId(rewardId) : nullptr;
        if (!card) return;
        if (auto* widget = platform::Instantiate<Common_Card>(*cardTemplate, parent)) {
            widget->SetCardData(card, nullptr, nullptr, nullptr, false);
        }
        return;
    }
    if (!image) return;
    // The sprite may arrive after the image is destroyed, so the callback holds a Ref and looks
    // the image up on arrival instead of keeping the raw pointer.
    const platform::Ref<platform::Image> target = image->RefAs<platform::Image>();
    auto show = [target](std::shared_ptr<platform::Sprite> sprite) {
        ShowWhenLoaded(target.Get(), std::move(sprite));
    };
    if (reward == reward_icon) {
        IconManager::GetPlayerIcon(rewardId, show);
        return;
    }
    if (reward == reward_shutamp) {
        IconManager::GetShutampIcon(rewardId, show);
        return;
    }
    const std::string file = RewardFileName(reward, rewardCnt, rewardId);
    // A kind without a file name leaves the image untouched.
    if (!file.empty()) LoadLocalImage(std::string(folderIconItemPath), file, image);
}

void RewardManager::LoadLocalImage(const std::string& folder, const std::string& file,
                                   platform::Image* image) {
    ImageLoder* loader = ImageLoder::Instance();
    if (!loader || !image) return;
    const platform::Ref<platform::Image> target = image->RefAs<platform::Image>();
    loader->LoadLocalSprite(
        folder, file,
        [target](std::shared_ptr<platform::Sprite> sprite) {
            ShowWhenLoaded(target.Get(), std::move(sprite));
        },
        true);
}

}  // namespace morvane
