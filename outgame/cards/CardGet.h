#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "data/cardLevelUpInfoList.h"
#include "data/userIdolCard.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/Template.h"
#include "ui/popup/AbstractPopup.h"

namespace platform {
class Button;
class Image;
class Text;
}  // namespace platform

namespace morvane {

class CardEvolution;
class Common_Card;

// One received card: its picture, a "new" mark, level and bonus, and an experience bar that runs
// through every level the card gained (record 0 is the starting state, the first segment runs to record
// 1's experience, each further record starts a level of its own from 0).
class CardGetItem : public platform::SceneObject {
public:
    static constexpr int MAX_CARD_LEVEL = 99;
    using OnSelect = std::function<void(const userIdolCard& card)>;

    using SceneObject::SceneObject;

    // Scene data.
    Common_Card* instanceCard = nullptr;
    platform::SceneObject* goNew = nullptr;
    platform::SceneObject* goLevelUp = nullptr;
    platform::Image* imgExp = nullptr;
    platform::SceneObject* lv_txt = nullptr;
    platform::Text* lv_num = nullptr;
    platform::SceneObject* lv_max = nullptr;
    platform::Text* sp_num = nullptr;

    std::optional<cardLevelUpInfo> info;
    std::optional<MstIdolCard> mst;
    userIdolCard idolCard;
    size_t levelUpInfoIndex = 0;
    int level = 0;
    float sp = 0;
    float exp_cur = 0;
    float exp_next = 0;
    float exp_add = 0;
    float exp_max = 1;
    bool isBusy = false;
    // A skip asked of the row, taken by its routine on its next step.
    bool forceSkip = false;
    OnSelect onSelect;

    void SetCardData(const cardLevelUpInfo& entry, OnSelect select);
    void Evolution();
    void UpdateObjects();

private:
    platform::Routine Run();
    size_t Records() const { return info && info->cardLevelUpList ? info->cardLevelUpList->size() : 0; }
    void OnShowInformation(const MstIdolCard* card);
};

// What happened to cards just received (a gacha draw, a present): one row per card whose bar runs
// through the levels it gained, then each evolution's presentation, one after another. Skip ends the
// bars; close is offered once everything has played, and answers the caller, who closes the popup.
class CardGet : public AbstractPopup {
public:
    using AbstractPopup::AbstractPopup;

    // Scene data.
    platform::SceneObject* content = nullptr;
    platform::Template itemTemplate;
    platform::Template informationTemplate;
    platform::Template evolutionTemplate;
    platform::Button* btn_close = nullptr;
    platform::SceneObject* masking = nullptr;

    // The rows' distance in a list (0: a row keeps the template's place).
    float rowPitch = 0;

    platform::Ref<CardEvolution> cardEvolution;
    morvane::cardLevelUpInfoList cardLevelUpInfoList;
    std::vector<CardGetItem*> cards;
    std::function<void()> onFinish;
    bool isFinisehd = false;
    bool isSkiped = false;
    bool hasEvolution = false;

    void Show(const morvane::cardLevelUpInfoList& list, std::function<void()> finish);
    void OnSkip();
    void OnClose();
    void ShowCardInfo(const userIdolCard& card);

    // The layout for one card (a large row) or for several (a scrolling list of rows).
    static platform::Template Layout(bool several);

protected:
    void OnDestroyed() override;

private:
    platform::Routine Reveal();
    bool AnyBusy() const;
    // The evolution presentation of a row: made (false when the row does not evolve), then shown.
    bool OpenEvolution(size_t row);
    bool PlayEvolution(size_t row);
    size_t revealIndex_ = 0;
    bool evolved_ = false;
};

}  // namespace morvane
