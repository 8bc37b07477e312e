#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "match/result/GameResultBase.h"
#include "platform/render/Color.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/Template.h"
#include "ui/popup/AbstractPopup.h"

namespace platform {
class Button;
class Image;
class ScrollRect;
struct Sprite;
class Text;
}  // namespace platform

namespace morvane {

class CardDeckResultPanel;

// A stage of the second result screen: Show returns its running routine, or an invalid one when there is
// nothing to show.
class Result2_Element : public platform::SceneObject {
public:
    using SceneObject::SceneObject;
    virtual platform::Routine Show() = 0;
};

// The card-deck stage: the card experience of the match multiplied by each bonus in turn, then the deck
// panel's experience and every evolution.
class Result2_CardDeck : public Result2_Element {
public:
    using Result2_Element::Result2_Element;

    // Plays the card evolution presentation between the two cards (the cards screens install it); unset,
    // an evolution ends at once.
    static inline std::function<void(int cardIdBefore, int cardIdAfter, std::function<void()> onFinish)>
        showCardEvolution;
    // Starts the presentation of a level-up entry's evolution; false when there is none to show.
    bool StartEvolution(const cardLevelUpInfo& info);

    platform::Text* number_get_pt = nullptr;
    platform::SceneObject* tx_bonustime = nullptr;
    platform::SceneObject* tx_ikusei1 = nullptr;
    platform::SceneObject* tx_ikusei2 = nullptr;
    platform::SceneObject* tx_ikusei3 = nullptr;
    platform::SceneObject* tx_honnin = nullptr;
    platform::SceneObject* tx_rankbonus = nullptr;
    platform::SceneObject* tx_campaign = nullptr;
    // The deck panel of the card screens; none: the deck part ends at once.
    CardDeckResultPanel* cardDeckResult = nullptr;
    platform::Button* btn_detail = nullptr;
    platform::Template templateResultDetail;
    // The evolution presentation shown under the popup manager while no hook is installed.
    platform::Template templateCardEvolution;

    cardLevelUpInfoList levelUpInfoList;
    bool isInited = false;
    int dispExpCard = 0;
    int getExpCard = 0;
    int baseExpPt = 0;
    int bonusMulitipliler_Ticket = 0;
    int bonusMulitipliler_Honnin = 0;
    int bonusMulitipliler_BonusTime = 0;
    float bonusMulitipliler_PlayerRank = 0;
    float cardExpUpCampaignFactor = 0;

    void Init(const GameResultBase& result);
    platform::Routine Show() override;
    void OnDetail();
    void EnableDetailBtn(bool b);

private:
    // The evolution presentation of one level-up entry, then its cell.
    platform::Routine Evolve(size_t index);
    void ShowNumber(int value);
    void Caption(platform::SceneObject* caption);
    std::vector<platform::SceneObject*> Captions() const;
    bool expDone_ = false;
    bool evolved_ = false;
};

// One favourite-member event: its points and the place counting from the old rank to the new.
class Result2_Oshimen_mid : public platform::SceneObject {
public:
    using SceneObject::SceneObject;

    platform::Text* text_event_title = nullptr;
    platform::Text* text_getpt_value = nullptr;
    platform::Text* text_totalpt_value = nullptr;
    platform::Text* text_ranking_value = nullptr;
    // The rank-up number, shown as a count of places.
    platform::Text* fx_rankup = nullptr;
    platform::SceneObject* gbt_red = nullptr;
    platform::SceneObject* gbt_gold = nullptr;
    platform::Text* gbt_red_num = nullptr;
    platform::Text* gbt_gold_num = nullptr;
    // icon_bonus_heart_x2 .. icon_bonus_heart_x6.
    std::vector<platform::SceneObject*> icon_bonus_heart;
    platform::SceneObject* icon_bonus_cyalume = nullptr;
    platform::Text* number_bonus_cyalume = nullptr;

    float rank_cur = 0;
    float rank_next = 0;
    int rankUp = 0;
    bool isInited = false;
    bool isBusy() const { return busy_; }

    void Init(const GameResultBase::OshimenEvent& event, int goldenTimeBonusFactor);
    void Show();
    void UpdateRankText();

    platform::SceneObject* RankUpMark() const;

private:
    platform::Routine Count();
    bool busy_ = false;
};

// The favourite-member stage: every event of the result at once, each counting its place.
class Result2_Oshimen : public Result2_Element {
public:
    using Result2_Element::Result2_Element;

    std::vector<Result2_Oshimen_mid*> mid_list;
    bool isInited = false;
    int mid_index = 0;

    void Init(const GameResultBase& result);
    platform::Routine Show() override;
};

// The experience breakdown popup.
class Result2_PopupDetail : public AbstractPopup {
public:
    using AbstractPopup::AbstractPopup;

    struct Row {
        platform::Text* title = nullptr;
        platform::Text* value = nullptr;
    };
    Row kihon, ikusei_ticket, bonus_honnin, bonus_time, bonus_rank, bonus_campaign;
    platform::Color color_enable = platform::Color::White();
    platform::Color color_disable = platform::Color::White();

    void Show(int baseExpPt, int bonusFactor_Ticket, int bonusFactor_Honnin, int bonusFactor_BonusTime,
              float bonusFactor_PlayerRank, float cardExpUpCampaignFactor);
    void OnClose();

    // "#,0": thousands separated by commas.
    static std::string Grouped(int value);
    // Three decimals, trailing zeros and then a trailing point removed.
    static std::string Decimal(float value);
};

// The second result screen of both games: the card experience with its bonuses and the deck's level-ups,
// then the favourite-member events, one stage after another; OK ends it once.
class Result2 : public AbstractPopup {
public:
    using OnFinish = std::function<void()>;
    using AbstractPopup::AbstractPopup;

    platform::Template templateElement_CardDeck;
    platform::Template templateElement_CardDeckExtra;
    platform::Template templateElement_Oshimen;
    platform::ScrollRect* scroll_view = nullptr;
    platform::Button* btn_ok = nullptr;
    platform::Image* btn_tx = nullptr;
    std::shared_ptr<platform::Sprite> sprite_btn_tx;

    Result2_CardDeck* element1 = nullptr;
    // No stage of this system adds to it.
    std::vector<Result2_Element*> basic_resuls_list;
    Result2_Oshimen* element2_oshi = nullptr;
    std::shared_ptr<const GameResultBase> result;
    bool forceLockScroll = false;
    OnFinish onFinish;
    bool finished = false;

    void Show(std::shared_ptr<const GameResultBase> gameResult, OnFinish finish);
    void OnOK();

    // The standard screen with its element templates, and the experience breakdown popup.
    static platform::Template Standard();
    static platform::Template StandardDetail();

protected:
    void OnFrame() override;

private:
    platform::Routine Stages();
};

}  // namespace morvane
