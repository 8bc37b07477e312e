#pragma once

#include <functional>
#include <memory>

#include "platform/render/Sprite.h"

namespace morvane {

// Pictures by id: player, stamp and glow-stick icons (cached, answered through the callback, null when
// missing; with content downloads off the downloadable kinds answer packaged placeholders), and the
// packaged item icons answered at once.
class IconManager {
public:
    using OnSprite = std::function<void(std::shared_ptr<platform::Sprite>)>;

    static void GetPlayerIcon(int iconId, OnSprite onSprite);
    static void GetShutampIcon(int stampId, OnSprite onSprite);
    static void GetCyalumeIcon(int cyalumeId, OnSprite onSprite);
    // "iconItem/" + the kind's name + "_" + the size in two digits (+ "_off"): 1 heart, 2 coin, 3 and 4
    // the tickets of that id, 8 title, 10 favourite; other types have no name.
    static std::shared_ptr<platform::Sprite> GetItemIcon(int type, int id, int size, bool off);
    static std::shared_ptr<platform::Sprite> GetBingoBallIcon(int number);
    static std::shared_ptr<platform::Sprite> GetJigsawPieceIcon();
    static std::shared_ptr<platform::Sprite> GetHighAndLowItemIcon();
    static std::shared_ptr<platform::Sprite> GetHighLowChipIcon();
    static std::shared_ptr<platform::Sprite> GetMysteryItemIcon();
    static std::shared_ptr<platform::Sprite> GetRouletteChipIcon();

    // The item icon's packaged path (for tests and the reward pictures).
    static std::string ItemIconPath(int type, int id, int size, bool off);
};

}  // namespace morvane
