#pragma once

#include <memory>
#include <string>

#include "platform/render/Sprite.h"
#include "ui/audio/SoundClip.h"

namespace morvane {

// The entrance of a member of the group seated in person: the member's pictures and entrance line from
// the member's effect bundle "fxhonnin<id>", loaded while content downloads are on. A missing bundle,
// picture or line leaves its field empty.
class HonninData : public std::enable_shared_from_this<HonninData> {
public:
    // The entrance line of the member voice sets.
    static constexpr int kVoiceNo = 10001;

    explicit HonninData(int memberId);

    // The bundle's name and its pictures' names for a member.
    static std::string BundleName(int memberId) { return "fxhonnin" + std::to_string(memberId); }

    void LoadResource();
    // Gives the bundle back (its loaded pictures and line stay with this object).
    void UnloadResource();
    bool isReady() const { return loadingCnt <= 0; }

    const int memberId;
    // The member's team from the member table; 0 for a member it does not hold.
    int teamType = 0;
    int loadingCnt = 0;
    SoundClip voice;
    std::shared_ptr<platform::Sprite> sprite_member, sprite_member_ef, sprite_member_tx;
    // The bundle held, or empty.
    std::string assetBundleName;
};

}  // namespace morvane
