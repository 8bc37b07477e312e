#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/Color.h"
#include "platform/render/Sprite.h"
#include "platform/runtime/SingleInstance.h"

namespace morvane {

// The title colour table of the title badges, kept in the titles' content bundle.
struct ScriptableSyougou {
    struct Info {
        int id = 0;
        platform::Color colText;
        platform::Color colShadow;
    };
    std::vector<Info> lstInfo;
    // {"lstInfo": [{"id": 1, "colText": "FFFFFFFF", "colShadow": "000000FF"}]}, colours as RRGGBBAA;
    // none when the text is not such a table.
    static std::optional<ScriptableSyougou> Parse(const std::string& json);
};

// Title (syougou) pictures: the title icons from their bundle, the star row of an achievement count
// and the title colour table. One per process; it survives scene loads.
class SyougouManager : public platform::SingleInstance<SyougouManager> {
public:
    using OnSprite = std::function<void(std::shared_ptr<platform::Sprite>)>;
    static constexpr const char* folderSyougou = "iconSyougou";
    static constexpr const char* fileScriptableSyougou = "ScriptableSyougou";

    using SingleInstance::SingleInstance;

    // Stars from unlit (0) to brightest (6), drawn when the service is made.
    std::array<std::shared_ptr<platform::Sprite>, 7> spStars{};
    bool loaded = false;
    std::optional<ScriptableSyougou> scriptable;

    void GetSyougouIcon(int syougouId, OnSprite onSprite);
    // The first star lights at 30, each further one 10 later, each climbing one picture every 50.
    void GetStars(int count, std::array<std::shared_ptr<platform::Sprite>, 5>& stars) const;
    // The star picture index (0-6) of star i (0-4) for a count.
    static int StarIndex(int count, int star);
    // Once per process.
    void LoadScriptableSyougou();

protected:
    void OnCreate() override;
};

}  // namespace morvane
