#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "match/result/GameResultBase.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/Template.h"
#include "ui/audio/SoundClip.h"

namespace platform {
class Button;
class Image;
struct Sprite;
class Text;
}  // namespace platform

namespace morvane {

// The grand prix class badge: the class's pictures, changed at the moment the class-up shows it.
class Result_gp_classup : public platform::SceneObject {
public:
    using SceneObject::SceneObject;

    platform::Image* icon_class = nullptr;
    platform::Image* icon_class_ef = nullptr;
    platform::Image* icon_class_tx = nullptr;
    platform::Image* icon_class_tx_ef = nullptr;
    std::vector<std::shared_ptr<platform::Sprite>> sprite_class;
    std::vector<std::shared_ptr<platform::Sprite>> sprite_class_ef;
    std::vector<std::shared_ptr<platform::Sprite>> sprite_class_tx;
    int currentClass = 0;
    int nextClass = 0;

    void Init(int gpClass);
    // Without a class-up animation the badge changes at once.
    void DoClassup(int next);
    void DoChangeImage();
    void SetupImage(int gpClass);

    // The picture of a class in sprite_class and sprite_class_tx, and in sprite_class_ef.
    static int ClassIndex(int gpClass);
    static int EffectIndex(int gpClass);
};

// One reward row of the grand prix result.
class Result_gp_reward : public platform::SceneObject {
public:
    using SceneObject::SceneObject;

    platform::Image* icon_item = nullptr;
    platform::Text* text_ammount = nullptr;
    platform::SceneObject* fx_complete = nullptr;

    void Init(const GameResultBase::GpClassUp::GpReward& reward);
    void ShowComplete();
};

// The last result screen of a grand prix match: the event's points, the change of place, the
// consecutive-win bonus, the class gauge filling and the class-up with its rewards. Outside a grand prix
// it ends at once.
class Result_gp : public platform::SceneObject {
public:
    using OnFinish = std::function<void()>;
    using SceneObject::SceneObject;

    static platform::Template Standard();

    SoundClip se_itemGet, se_levelUp, se_classup;
    float se_classup_delay = 0;
    platform::Text* eventTitle = nullptr;
    platform::Text* textTotalGpTokkou = nullptr;
    platform::Text* text_class_exp = nullptr;
    platform::Text* text_shojisu = nullptr;
    platform::Text* text_remaining = nullptr;
    platform::Text* text_ranking = nullptr;
    platform::Text* text_get_gp_point = nullptr;
    platform::Text* text_rensho_bonus = nullptr;
    platform::Text* text_total_gp_point = nullptr;
    platform::Text* text_reward_title = nullptr;
    platform::Text* text_reward_comment = nullptr;
    Result_gp_classup* result_gp_classup = nullptr;
    platform::SceneObject* obj_exp_base = nullptr;
    platform::Image* bar_class_exp = nullptr;
    platform::SceneObject* fx_classup = nullptr;
    platform::SceneObject* fx_rankup = nullptr;
    platform::Text* number_fx_rankup = nullptr;
    platform::SceneObject* fx_rensho = nullptr;
    platform::Text* number_fx_rensho = nullptr;
    platform::SceneObject* reward_none = nullptr;
    platform::SceneObject* reward_area = nullptr;
    platform::Template template_reward;
    platform::Button* buttonOk = nullptr;

    std::vector<Result_gp_reward*> rewards;
    std::shared_ptr<const GameResultBase> result;
    OnFinish onFinish;
    bool isFinished = false;
    float expCurVal = 0, expTgtVal = 0, expMaxVal = 0;
    int rankingCurrent = 0, rankingBefore = 0, rankingAfter = 0;

    // False when a grand prix result has no class-up entry to show; the scene then leaves the match.
    bool Show(std::shared_ptr<const GameResultBase> gameResult, OnFinish finish);
    void OnOK();
    void OnUseItem();
    void OnMoveToExchange();
    void InitExpGauge(const GameResultBase::GpClassUp* classUp);
    void UpdateExpGauge();
    void InitReward(const GameResultBase::GpClassUp* classUp);

private:
    platform::Routine Sequence();
    void PlaySound(const SoundClip& sound);
};

}  // namespace morvane
