/*
 * Maps ids to pictures by two routes. Player, stamp and glow-stick icons go through ImageLoder and
 * arrive in a callback, while item icons are built into a path and loaded directly from
 * LocalContent. The download flag decides between the real picture and a placeholder, and it is
 * read anew for each request, so a change affects only later ones.
 */
#include "ui/widgets/IconManager.h"

#include <string>

#include "core/ConstDefine.h"
#include "core/GameData.h"
#include "platform/text/Format.h"
#include "ui/content/ImageLoder.h"
#include "ui/content/LocalContent.h"

namespace morvane {
namespace {

// Used as a lookup key by the loader, so it has to match the packaged folder letter for letter.
constexpr const char* kPlaceholders = "defalut";

bool DownloadsOn() {
    return GameData::Instance().enableDownloadBundle;
}

// Exactly one branch consumes the callback. Without a loader it is answered with null before this
// function returns, so callers must cope with an answer that arrives during their own call. The
// check for an empty callback is needed there because invoking an empty std::function throws.
void FromBundle(const std::string& bundle, const std::string& asset, const char* placeholder,
                IconManager::OnSprite onSprite) {
    ImageLoder* loader = ImageLoder::Instance();
    if (!loader) {
        if (onSprite) onSprite(nullptr);
    } else if (DownloadsOn()) {
        loader->LoadSprite(bundle, asset, std::move(onSprite), true);
    } else {
        loader->LoadLocalSprite(kPlaceholders, placeholder, std::move(onSprite), true);
    }
}

}  // namespace

void IconManager::GetPlayerIcon(int iconId, OnSprite onSprite) {
    FromBundle(ConstDefine::IconFaceFolder(iconId), ConstDefine::IconFaceFileName(iconId), "icon_dummy",
               std::move(onSprite));
}

// All stamps share one folder and differ only by file name, whereas the folder of a player icon
// depends on its id.
void IconManager::GetShutampIcon(int stampId, OnSprite onSprite) {
    FromBundle(std::string(ConstDefine::IconShutampFolder), ConstDefine::IconShutampFileName(stampId),
               "icon_shutamp_dummy", std::move(onSprite));
}

void IconManager::GetCyalumeIcon(int cyalumeId, OnSprite onSprite) {
    ImageLoder* loader = ImageLoder::Instance();
    if (!loader) {
        if (onSprite) onSprite(nullptr);
        return;
    }
    // Glow sticks are packaged; with downloads off they too show the stamp placeholder.
    if (DownloadsOn()) {
        loader->LoadLocalSprite(std::string(ConstDefine::CyalumeFolder),
                                ConstDefine::CyalumeFileName(cyalumeId), std::move(onSprite), true);
    } else {
        loader->LoadLocalSprite(kPlaceholders, "icon_shutamp_dummy", std::move(onSprite), true);
    }
}

// The id enters the name only for the ticket types 3 and 4 and is ignored otherwise. Type 3 with
// id 7, size 2 and off gives "iconItem/icon_gticket_7_02_off"; type 1 with size 1 gives
// "iconItem/icon_heart_01".
std::string IconManager::ItemIconPath(int type, int id, int size, bool off) {
    std::string kind;
    switch (type) {
        case 1:
            kind = "icon_heart";
            break;
        case 2:
            kind = "icon_coin";
            break;
        case 3:
            kind = "icon_gticket_" + std::to_string(id);
            break;
        case 4:
            kind = "icon_cticket_" + std::to_string(id);
            break;
        case 8:
            kind = "icon_syougou";
            break;
        case 10:
            kind = "icon_ichioshi";
            break;
        default:
            break;  // no name: "iconItem/_NN"
    }
    return platform::Format("iconItem/{0}_{1:D2}", kind, size) + (off ? "_off" : "");
}

std::shared_ptr<platform::Sprite> IconManager::GetItemIcon(int type, int id, int size, bool off) {
    return LocalContent::LoadSprite(ItemIconPath(type, id, size, off));
}

// The number is padded to two digits, so ball 7 is looked up as "icon_bingo_numberball_07".
std::shared_ptr<platform::Sprite> IconManager::GetBingoBallIcon(int number) {
    return LocalContent::LoadSprite(platform::Format("iconItem/icon_bingo_numberball_{0:D2}", number));
}

std::shared_ptr<platform::Sprite> IconManager::GetJigsawPieceIcon() {
    return LocalContent::LoadSprite("iconItem/icon_jigsaw");
}

std::shared_ptr<platform::Sprite> IconManager::GetHighAndLowItemIcon() {
    return LocalContent::LoadSprite("iconItem/icon_chips");
}

// Shares its picture with GetHighAndLowItemIcon, so replacing that asset changes both.
std::shared_ptr<platform::Sprite> IconManager::GetHighLowChipIcon() {
    return LocalContent::LoadSprite("iconItem/icon_chips");
}

std::shared_ptr<platform::Sprite> IconManager::GetMysteryItemIcon() {
    return LocalContent::LoadSprite("iconItem/icon_mystery_01");
}

std::shared_ptr<platform::Sprite> IconManager::GetRouletteChipIcon() {
    return LocalContent::LoadSprite("iconItem/icon_chips_roulette");
}

}  // namespace morvane
