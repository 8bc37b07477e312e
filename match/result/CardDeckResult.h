#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "data/cardLevelUpInfoList.h"
#include "match/result/CardDeckResultPanel.h"
#include "platform/runtime/Template.h"
#include "ui/widgets/CardDeckItemBase.h"

namespace platform {
class Image;
}

namespace morvane {

// One card of the deck in use after a match: its experience gauge runs through every level the card
// gained, with a level-up mark and sound per level, once the panel starts it.
class CardDeckItemResult : public CardDeckItemBase {
public:
    enum PHASE : int { IN = 0, EXP_UP = 1, FINISH = 2, HALT = 3 };

    using CardDeckItemBase::CardDeckItemBase;

    // Scene data.
    platform::Image* imgExp = nullptr;
    platform::SceneObject* goLevelUp = nullptr;

    // None when the cell cannot animate.
    std::optional<cardLevelUpInfo> info;
    PHASE phase = HALT;
    float phase_wait = 0;
    bool isBusy = false;
    size_t index = 0;
    int level = 0;
    float exp_cur = 0;
    float exp_next = 0;
    float exp_add = 0;
    float exp_max = 1;
    std::function<void()> onFinish;

    void SetCardData(const MstIdolCard* record, const userIdolCard& card, const cardLevelUpInfo* entry,
                     std::function<void()> finish);
    void ChangePhaseExpUp(std::function<void()> finish);
    void Evolution();
    bool CanAnimate() const { return mstCard && info; }

    static platform::Template Layout();

protected:
    void OnFrame() override;
    void OnDestroyed() override;
    // Taps are ignored and a shown picture needs nothing.
    void OnSelectCard(const MstIdolCard*) override {}
    void OnLoadCardImage() override {}

private:
    void DrawGauge();
    void RestartLevelUpMark();
};

// The deck in use with the experience its cards gained in a match: one cell per deck card that has
// level-up information, started together; the finish callback runs once when every cell has ended.
class CardDeckResult : public platform::SceneObject, public CardDeckResultPanel {
public:
    using SceneObject::SceneObject;

    // Scene data.
    platform::Template cellTemplate;
    std::array<platform::SceneObject*, 5> goDeckItemUINode{};

    std::vector<CardDeckItemResult*> deckCards;
    cardLevelUpInfoList cardLevelUpInfos;
    std::function<void()> onFinish;
    int finishCnt = 0;
    bool isFinish = false;

    void SetData(const cardLevelUpInfoList& levelUps) override;
    void ExpUp(std::function<void()> finish) override;
    void Evolution(const cardLevelUpInfo& entry) override;

    // The panel in a strip: five cells side by side.
    static CardDeckResult* Build(platform::SceneObject& parent, platform::RectData rect);

private:
    void OnCellFinished();
};

}  // namespace morvane
