#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "babanuki/views/CardMath.h"
#include "platform/runtime/SceneObject.h"

namespace morvane::babanuki {

class DeckView;
class Player;
class TrumpCard;

// One slot of a hand, in the hand's own frame.
struct CardLayout {
    Vec3 position;
    float rotation = 0;
    float scale = 1;
};

// One seat's hand on the table: its cards left to right, the fan of slots for a number of cards, and
// the moves of cards dealt, given, taken or received as a whole hand. The hand's pose is its own
// position and turn about z on the table; the card objects belong to the table.
class DeckLayout : public platform::SceneObject {
public:
    using OnReadyDrop = std::function<void(std::vector<TrumpCard*>)>;

    using SceneObject::SceneObject;

    virtual void Init(DeckView* deckView, std::shared_ptr<Player> player);
    virtual void ClearSelect();
    virtual void OnUpdate() {}
    // Rebuilds the hand from the seat at once (a rejoin).
    virtual void Refresh(std::shared_ptr<Player> player);
    virtual void SortDeck() {}
    virtual void DealCard(TrumpCard* card);
    // The card at cardIndex recoded to cardId and taken out of the hand; null for an index outside it.
    virtual TrumpCard* GiveCard(int32_t cardIndex, int32_t cardId);
    virtual void TakeCard(TrumpCard* card);
    virtual void DropCard(const std::vector<int32_t>& cardIdList, OnReadyDrop onReadyDrop) = 0;
    virtual void OpenHand() = 0;
    virtual std::vector<CardLayout> CalcLayout(int32_t cardNum) const;
    virtual void UpdateLayout(bool immidiate) = 0;
    virtual void StartSelect(const std::vector<int32_t>* /*apeelIndexList*/) {}
    virtual void EndSelect() {}
    virtual std::vector<TrumpCard*> GiveDeck();
    virtual void LockDeck() {}
    virtual void UnlockDeck() {}
    virtual void OnUseJokerGlasses() {}

    bool isBusy() const;
    void InitDeck(int32_t cardCount);
    // Receives a whole hand, recoding its first cards to the given codes.
    void TakeDeck(std::vector<TrumpCard*> deck, const std::vector<int32_t>* cardIdList);
    // The front-most card of this hand under a table point, or null.
    TrumpCard* GetPointedCard(Vec3 point) const;
    std::vector<int32_t> GetCardIdList() const;
    // A slot seen on the table: the hand's position and turn applied.
    Pose SlotPose(const CardLayout& slot) const;
    const std::vector<TrumpCard*>& deck() const { return deck_; }
    const std::shared_ptr<Player>& player() const { return player_; }

    // Scene values of the fan.
    Vec3 center;
    float card_offset_x = 0.05f;
    float card_offset_z = -0.001f;
    float card_scale = 0.7f;
    float angle = 0;
    bool ura = true;
    float scaleSelect = 1;
    float lerpSelect = 0;
    float selected_offset = 0.05f;
    float lerpSpeed = 20;
    float lerpSpeedRot = 20;

protected:
    void OnFrame() override { OnUpdate(); }
    float HandRotation() const { return LocalTransform().rotation.z; }
    Vec3 HandPosition() const { return LocalTransform().position; }
    // Smooths every resting card toward its slot in a frame of the given base pose.
    void LayoutCards(Vec3 basePosition, float baseRotation, float targetScale, bool immidiate, float tPos,
                     float tZ, float tRot, const TrumpCard* skip);

    DeckView* deckView_ = nullptr;
    std::shared_ptr<Player> player_;
    std::vector<TrumpCard*> deck_;
    std::vector<CardLayout> cardLayoutList_;
    int32_t routineCnt_ = 0;
};

}  // namespace morvane::babanuki
