#pragma once

#include <string>

#include "data/userSpecialLoginBonusList.h"
#include "platform/anim/Animator.h"
#include "platform/runtime/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace morvane {

// One day of a login bonus calendar: the reward picture, the day's text, the "received" stamp of a day
// already received (stamped in by its animation today, shown still on an earlier day) and today's
// highlight.
class LoginBonusItem : public platform::SceneObject {
public:
    using SceneObject::SceneObject;
    // The stamp animation's parameter: 1 stamps today's reward, 2 shows an earlier day's stamp.
    static constexpr const char* kLoginParameter = "login";

    // Scene data.
    platform::Image* icon_item = nullptr;
    platform::SceneObject* icon_get = nullptr;
    platform::Text* text_desc = nullptr;
    platform::Animator* animator = nullptr;
    platform::SceneObject* img_eff = nullptr;
    platform::SceneObject* particle = nullptr;

    bool today = false;
    // The animator's parameter has been set for this day.
    bool isSetState = false;

    void SetData(int rewardType, int rewardCnt, int rewardId, const std::string& description, bool got,
                 bool isToday);

protected:
    void OnFrame() override;
};

// A day of the subscriber calendar.
class SubscriptionLoginBonusItem : public LoginBonusItem {
public:
    using LoginBonusItem::LoginBonusItem;
};

// A step of a campaign, which keeps the step it shows.
class SpeclalLoginBonusItem : public LoginBonusItem {
public:
    using LoginBonusItem::LoginBonusItem;

    userSpecialLoginBonus::Bonus bonus;

    void SetData(const userSpecialLoginBonus::Bonus& step, bool got, bool isToday);
};

}  // namespace morvane
