#pragma once

#include <optional>

#include "data/MstIdolCardList.h"
#include "data/userIdolCard.h"
#include "platform/runtime/SceneObject.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace morvane {

class Common_Card;

// One card slot of a deck: the card picture, the favourite frame, level or level-cap mark, the card's
// bonus and, by mode, the grand-prix bonus or the experience gauge, and the home-screen lock icon. Any
// part but the texts may be missing from a template. The deck editor and its proposals show slots in
// editor mode, the post-match deck panel in result mode, the grand-prix deck panel in grand-prix mode.
class CardDeckItemBase : public platform::SceneObject {
public:
    enum DeckShowType : int { Type_UI = 0, Type_Result = 1, Type_GP = 2 };

    using SceneObject::SceneObject;

    // Scene data.
    platform::SceneObject* cardNode = nullptr;
    Common_Card* common_card = nullptr;
    platform::SceneObject* goOshiFrame = nullptr;
    platform::Text* txtLevel = nullptr;
    platform::SceneObject* goMax = nullptr;
    platform::Text* txtPctg = nullptr;
    platform::Text* txtGP = nullptr;
    platform::SceneObject* goGage = nullptr;
    platform::SceneObject* goLock = nullptr;

    // The card shown: no master record for an empty slot.
    std::optional<MstIdolCard> mstCard;
    std::optional<userIdolCard> userCard;
    DeckShowType showType = Type_UI;

    const MstIdolCard* MstCard() const { return mstCard ? &*mstCard : nullptr; }
    // Draws the slot for the mode: picture, texts and the mode's parts.
    void SetCardImg(DeckShowType type);
    // The level (or the cap mark at the card's maximum level) and the bonus in percent ("ー" for none).
    void ChangeLevelUpText(int level, float suicidePctg);
    void SetDeckTypeUI();
    void ActiveOshiFrame(bool active);
    void ActiveLockIcon(bool active);

    // The slot's own frame for the kit's screens: the card picture (small), favourite frame, lock icon,
    // level and bonus texts in a node of type T, so each mode's slot adds only its own parts.
    template <class T>
    static T* BuildSlot(platform::SceneObject& parent, const char* name);

protected:
    // The picture was tapped (the bound record), and it has been shown.
    virtual void OnSelectCard(const MstIdolCard* card) = 0;
    virtual void OnLoadCardImage() = 0;

private:
    static void BuildParts(CardDeckItemBase& slot);
};

template <class T>
T* CardDeckItemBase::BuildSlot(platform::SceneObject& parent, const char* name) {
    T* slot = parent.AddChild<T>(name);
    BuildParts(*slot);
    return slot;
}

}  // namespace morvane
