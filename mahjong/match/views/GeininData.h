#pragma once

#include <memory>
#include <string>

#include "platform/render/Sprite.h"

namespace morvane::mahjong {

// The entrance of a guest celebrity: the guest's name and work from the talent table and the guest's
// picture from the bundle "fxgeinin<n>", n being the guest id less its account range (the id modulo
// 100000000), loaded while content downloads are on.
class GeininData : public std::enable_shared_from_this<GeininData> {
public:
    static constexpr int kAccountRange = 100000000;

    explicit GeininData(int memberId);

    static std::string FolderName(int memberId) {
        return "fxgeinin" + std::to_string(memberId % kAccountRange);
    }
    static std::string AssetName(int memberId) {
        return "fx_geinin_member_" + std::to_string(memberId % kAccountRange);
    }

    void LoadResource();
    void UnloadResource() {}
    bool isReady() const { return loadingCnt <= 0; }

    const int memberId;
    // Empty for a guest the talent table does not hold.
    std::string txt_name, txt_desc;
    int loadingCnt = 0;
    std::shared_ptr<platform::Sprite> sprite_geinin;
};

}  // namespace morvane::mahjong
