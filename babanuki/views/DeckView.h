#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "babanuki/model/ControllerEvent.h"
#include "babanuki/views/CardMath.h"
#include "babanuki/views/TrumpCard.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/SceneObject.h"

namespace platform {
class Camera;
class MeshObject;
class Text;
}  // namespace platform

namespace morvane::babanuki {

class DeckLayout;
class FieldDeck;
class BabanukiScene;

// The card table of the Old Maid scene: the 27 card objects, the stock they are dealt from, the four
// hands (position 0 the local seat, then the following seats in turn order), the discard field, and
// the darkening cover with the joker-glasses loupe while the local player chooses a card. The scene
// drives it with one call per presentation and waits on isBusy.
class DeckView : public platform::SceneObject {
public:
    using SceneObject::SceneObject;

    // The table's objects, made by the scene's template: hands by position, field, cover, loupe.
    std::array<DeckLayout*, 4> views{};
    FieldDeck* field = nullptr;
    platform::MeshObject* dark = nullptr;
    platform::SceneObject* loupe = nullptr;
    // The loupe's caption of the takes the glasses still last.
    platform::Text* loupeTextTurn = nullptr;
    platform::Camera* camera = nullptr;
    std::shared_ptr<const TrumpCard::Pictures> pictures;
    Vec3 positionStock{0.2f, 0.0f, 0.2f};
    float scaleStock = 0.5f;
    // Where another seat's hand is brought for choosing, from the local hand's position.
    Vec3 offsetSelectPosiotn{0, 0.3f, -0.05f};
    float darkAlpha = 0.6f;

    void Init(BabanukiScene* scene);
    void SetupMaterials() {}
    void Clear();
    void Refresh();
    void StartDealCard(const std::vector<EvtDealCard::DealInfo>& dealInfoList);
    // A card out of the stock with the code, shown; null when the stock is empty.
    TrumpCard* GetCard(int32_t cardId);
    void TakeCard(int32_t who, int32_t from, int32_t cardIndex, int32_t cardId);
    void DropCard(int32_t who, const std::vector<int32_t>& dropCardIdList);
    void OpenHand(int32_t who);
    void SortDeck();
    void StartSelect(int32_t from, const std::vector<int32_t>* apeelIndexList, bool loupeActive,
                     int32_t loupeRemainTurn);
    void EndSelect();
    // From a hand of another seat: the player picked the card at cardIndex.
    void OnSelectTake(int32_t cardIndex);
    void ShuffleDeck(const std::vector<EvtShuffleCard::ShuffleInfo>& shuffleInfoList);
    bool AllViewsIdle() const;
    std::vector<int32_t> GetCardIdList() const;
    void LockDeck();
    void UnlockDeck();
    Vec3 CalcSelectPosition() const;
    void OnUseJokerGlasses(int32_t who, int32_t from, int32_t loupeRemainTurn);
    // The pointer's point on the table while it is held; false when it is not held.
    bool PointerPoint(Vec3& point) const;
    void UpdateRuoupeRemainTurn(int32_t remain);

    bool isBusy() const { return isBusy_; }
    bool loupeActive() const { return loupeActive_; }
    const std::vector<TrumpCard*>& cards() const { return cards_; }
    platform::Random& random() { return random_; }
    DeckLayout* ViewOf(int32_t seat) const;

private:
    platform::Routine DealRoutine(std::vector<EvtDealCard::DealInfo> dealInfoList);
    platform::Routine TakeRoutine(int32_t who, int32_t from, int32_t cardIndex, int32_t cardId);
    platform::Routine CoverRoutine(bool show);
    void StackCard();
    void SetMask(float alpha);

    BabanukiScene* scene_ = nullptr;
    std::vector<TrumpCard*> cards_;
    std::vector<TrumpCard*> stackedCards_;
    bool isBusy_ = false;
    bool loupeActive_ = false;
    float maskAlpha_ = 0;
    platform::Random random_{0xdec0};
};

}  // namespace morvane::babanuki
