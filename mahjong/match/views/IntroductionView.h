#pragma once

#include <array>
#include <functional>
#include <memory>

#include "platform/runtime/Routine.h"
#include "platform/runtime/SceneObject.h"
#include "platform/runtime/Template.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace morvane {
class Common_Card;
class HonninData;
class SyougouBase;
}  // namespace morvane

namespace morvane::mahjong {

class GeininData;

class Player;

// One seat's panel of the introduction: icon, name coloured by account kind (plain mode), favourite card,
// title badge, and the count-up of the seat's support power (silver below 1000, gold from 1000, a crown
// from 1525).
class IntroductionViewItem : public platform::SceneObject {
public:
    static constexpr float kGold = 1000, kCrown = 1525;
    // Without a title the icon and the card sit this much lower.
    static constexpr float kNoTitleDrop = 30;

    using SceneObject::SceneObject;

    platform::SceneObject* node_icon = nullptr;
    platform::Image* icon_face = nullptr;
    platform::Text* text_name = nullptr;
    platform::SceneObject* node_card = nullptr;
    Common_Card* instanceCard = nullptr;
    platform::SceneObject* node_syogo = nullptr;
    SyougouBase* instanceSyougou = nullptr;
    platform::SceneObject* icon_crown = nullptr;
    platform::Text* number_ichioshi_silver = nullptr;
    platform::Text* number_ichioshi_gold = nullptr;
    // The glow played when the count ends.
    platform::SceneObject* number_ichioshi_flash = nullptr;
    float tgtIssuiRyoku = 0;
    float curIssuiRyoku = 0;
    bool isBusy = false;
    const Player* player = nullptr;

    void Init(const Player* p);
    void Show();
    void ShowIssuiRyoku(float initVal);
    void AddSp(float add);
    void Out();
    void Hide() { SetActive(false); }

private:
    void ShowNumber(float value);
    // The icon and card nodes' places as built, before a layout moves them.
    platform::Vec2 iconAt_, cardAt_;
    bool placed_ = false;
};

// The presentation of the four players before the first hand: their panels (all at once offline, seat
// by seat online with the entrances of member and guest accounts), their support powers counting up at
// one speed, the guide's greeting and a start effect, then the panels leave and the match goes on.
class IntroductionView : public platform::SceneObject {
public:
    using SceneObject::SceneObject;

    static platform::Template Standard();

    // The greeting hint: a member account seated, else a guest, else the ordinary one.
    static int GreetingId(bool honnin, bool geinin) { return honnin ? 11002 : geinin ? 11003 : 11001; }

    std::array<IntroductionViewItem*, 4> members{};
    // The member and guest entrances, and the start effect; unset ones are skipped without a wait.
    platform::Template FxIntroHonnin, FxIntroGeinin, FxStart;
    // Shows a hint on the table's guide panel.
    std::function<void(int guideId)> setGuide;
    bool isInited = false;
    bool isMultiplay = false;
    bool isHonninPresent = false;
    bool isGeininPresent = false;
    float maxSp = 0;

    void Init();
    // The entrance pictures and lines of the member and guest seats, by seat, while they load and show.
    std::array<std::shared_ptr<HonninData>, 4> honninData;
    std::array<std::shared_ptr<GeininData>, 4> geininData;
    // No entrance is still loading.
    bool isReady() const;
    // Uninitialised, it only runs the callback.
    void Show(std::function<void()> onFinish);

private:
    // Creates an effect from its template under the view; false (and so no wait) without a template.
    bool StartEffect(const platform::Template& effect);
    void EndEffect();
    // Gives back the entrances' bundles and forgets them.
    void UnloadEntrances();
    platform::Routine TaskShow();

    std::function<void()> onFinish_;
    platform::SceneObject* effect_ = nullptr;
};

}  // namespace morvane::mahjong
