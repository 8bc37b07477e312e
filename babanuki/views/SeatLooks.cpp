#include "babanuki/views/SeatLooks.h"

#include "babanuki/model/Player.h"
#include "platform/ui/Image.h"
#include "ui/widgets/SyougouManager.h"

namespace morvane::babanuki {

const platform::Color& SeatLooks::NameColor(const Player& player, const platform::Color& normal,
                                            const platform::Color& honnin, const platform::Color& geinin) {
    const auto type = player.UserType();
    return type == Player::HONNIN ? honnin : type == Player::GEININ ? geinin : normal;
}

void SeatLooks::ShowSyougou(platform::Image* image, int32_t syogoId) {
    if (!image) return;
    image->SetActive(false);
    SyougouManager* titles = SyougouManager::Instance();
    if (syogoId == 0 || !titles) return;
    const auto target = image->RefAs<platform::Image>();
    titles->GetSyougouIcon(syogoId, [target](std::shared_ptr<platform::Sprite> sprite) {
        platform::Image* shown = target.Get();
        if (!shown || !sprite) return;
        shown->SetSprite(std::move(sprite));
        shown->SetActive(true);
    });
}

}  // namespace morvane::babanuki
