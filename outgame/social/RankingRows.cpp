/*
 * Gives the ranking views their common row parts. Ranks and names are resolved at once from the
 * pictures passed in and the master table, while faces and panels are requested from the icon and
 * image loaders and shown in a callback, so their images stay hidden until a picture comes. The
 * functions keep no state of their own.
 */
#include "outgame/social/RankingRows.h"

#include <cstdio>

#include "core/GameData.h"
#include "data/MasterData.h"
#include "ui/content/ImageLoder.h"
#include "ui/widgets/IconManager.h"

namespace morvane {

std::shared_ptr<platform::Sprite> RankingRows::RankPicture(
    const std::vector<std::shared_ptr<platform::Sprite>>& pictures, int ranking) {
    // With three pictures, rank 3 gives index 2, and ranks 0 and 4 give null.
    if (ranking < 1 || ranking > static_cast<int>(pictures.size())) return nullptr;
    return pictures[static_cast<size_t>(ranking - 1)];
}

void RankingRows::SetRank(platform::Image* imgRank, platform::Text* txtRank,
                          const std::vector<std::shared_ptr<platform::Sprite>>& pictures, int ranking) {
    // A null entry inside pictures also falls back to the number, since both checks below look at
    // the picture itself.
    auto picture = RankPicture(pictures, ranking);
    if (imgRank) {
        imgRank->SetSprite(picture);
        imgRank->SetActive(picture != nullptr);
    }
    if (txtRank) {
        txtRank->SetText(std::to_string(ranking));
        txtRank->SetActive(picture == nullptr);
    }
}

void RankingRows::SetFace(platform::Image* image, int iconId) {
    if (!image) return;
    // Hiding comes before the request, so a callback that runs immediately is not undone.
    image->SetActive(false);
    IconManager::GetPlayerIcon(
        iconId, platform::Guard(image->RefAs<platform::Image>(), [](platform::Image& img, auto sprite) {
            if (!sprite) return;
            img.SetSprite(sprite);
            img.SetActive(true);
        }));
}

void RankingRows::SetPanel(platform::Image* image, int panel) {
    if (!image) return;
    image->SetActive(false);
    ImageLoder* loader = ImageLoder::Instance();
    if (panel <= 0 || !loader) return;
    auto show = platform::Guard(image->RefAs<platform::Image>(),
                                [](platform::Image& img, std::shared_ptr<platform::Sprite> sprite) {
                                    if (!sprite) return;
                                    img.SetSprite(sprite);
                                    img.SetActive(true);
                                });
    if (!GameData::Instance().enableDownloadBundle) {
        loader->LoadLocalSprite("defalut", "rankingPanel_0000", show, true);
        return;
    }
    // Panel 3 becomes rankingPanel_0003. Even a ten-digit panel needs just 24 bytes with the
    // terminator, so 32 suffice.
    char name[32];
    std::snprintf(name, sizeof name, "rankingPanel_%04d", panel);
    loader->LoadSprite("rankingPanel", name, show, true);
}

std::string RankingRows::MemberName(int memberId) {
    const auto& members = MasterData::Instance().mstIdolMemberList;
    const MstIdolMember* member = members ? members->FindById(memberId) : nullptr;
    return member ? member->memberName : std::string();
}

bool RankingRows::KnownMember(int memberId) {
    const auto& members = MasterData::Instance().mstIdolMemberList;
    return members && members->FindById(memberId) != nullptr;
}

}  // namespace morvane
