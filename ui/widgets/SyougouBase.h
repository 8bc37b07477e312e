#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "data/MstSyogoList.h"
#include "platform/render/Sprite.h"
#include "platform/runtime/SceneObject.h"
#include "ui/widgets/SyougouManager.h"

namespace morvane {

// A title badge: bound to a title and its achievement count by SetData, it draws itself on a later
// frame, once the title's master record is known and the titles' colour table has been loaded (with
// content downloads off no table can come, and the badge draws without colours). The look itself is
// drawn by the form of the badge, as interface images (SyougouUI) or as sprites (SyougouSprite).
class SyougouBase : public platform::SceneObject {
public:
    // The title types that change the drawing: the background climbs with the count, or five stars
    // rate the count.
    static constexpr int kTypeTiered = 20;
    static constexpr int kTypeStars = 30;

    using SceneObject::SceneObject;

    // A copy of the bound title's record (the master table may be reloaded meanwhile); none while the
    // title is unknown.
    std::optional<MstSyogo> mstSyogo;
    int achieveCnt = 0;
    // The colour entry of the title's background; none without one.
    std::optional<ScriptableSyougou::Info> scriptableInfo;
    // The badge has been drawn for the data bound now.
    bool setting = false;

    // Binds the badge to a title; it is drawn again on a later frame.
    void SetData(int id, int achieveCnt);
    // The tier of the achievement count, 0-4.
    int GetIndex() const;
    static int GetIndex(int achieveCnt);
    // The background picture's id of a title drawn with that count: a tiered title climbs one picture
    // per tier from its bgId.
    static int BackgroundId(const MstSyogo& syogo, int achieveCnt);

    // Which number panel a background carries: the grand-prix one, the event one, or none.
    enum class EventPanel { None, Event, GrandPrix };
    static EventPanel EventPanelOf(int bgId);

    // The digit pictures of the event numbers (0-9 from the packaged number strip), or an empty list
    // when the strip cannot be loaded.
    static std::vector<std::shared_ptr<platform::Sprite>> EventDigits();

protected:
    // Draws the badge for the bound data; the record is there when this runs.
    virtual void SetSyougouData() = 0;
    void OnFrame() override;

private:
    int syogoId_ = 0;
};

}  // namespace morvane
