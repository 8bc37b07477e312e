#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "data/MstIdolCardList.h"
#include "platform/render/Sprite.h"
#include "platform/runtime/SceneObject.h"

namespace morvane {

// The picture of one idol card in one of three sizes, from its content bundle, or the packaged
// placeholder of that size when the card has none (or downloads are off). Taps and long taps reach the
// owner with the bound card. The static operations load, pre-cache or drop a card picture without a
// widget. A picture that arrives after the widget was destroyed is dropped.
class Common_Card_Base : public platform::SceneObject {
public:
    enum CARDSIZE : int { card_small = 0, card_middle = 1, card_large = 2 };
    // The bound card, or null when bound by id alone.
    using OnClickDelegate = std::function<void(const MstIdolCard* card)>;
    using OnLongTapDelegate = std::function<void(const MstIdolCard* card)>;
    using OnLoadImageDelegate = std::function<void()>;
    using OnLoadCardImage = std::function<void(std::shared_ptr<platform::Sprite>)>;
    struct Path {
        std::string folder;
        std::string file;
    };

    using SceneObject::SceneObject;

    // A copy of the bound card record (the master table may be reloaded meanwhile).
    const MstIdolCard* mst() const { return mst_ ? &*mst_ : nullptr; }
    OnClickDelegate onTap;
    OnLongTapDelegate onLongTap;
    OnLoadImageDelegate onLoad;
    CARDSIZE cardSize = card_middle;

    // The bundle and asset of a card picture (both the size's name filled with the card id); without a
    // card (or id 0) the placeholder's path, and false.
    static bool GetPath(const MstIdolCard* card, CARDSIZE size, Path& path);
    static bool GetPath(int cardId, CARDSIZE size, Path& path);
    static Path GetDefaultPath(CARDSIZE size);
    // Answers the card's picture, or the placeholder of the same size when it has none.
    static void LoadCardImage(const MstIdolCard* card, CARDSIZE size, OnLoadCardImage onLoad, bool cache);
    static void LoadCardImage(int cardId, CARDSIZE size, OnLoadCardImage onLoad, bool cache);
    static void LoadDefaultImage(CARDSIZE size, OnLoadCardImage onLoad);
    static void CacheCardImage(int cardId, CARDSIZE size);
    static void UncacheCardImage(int cardId, CARDSIZE size);

    // Binds the card and the callbacks, then loads its picture; onLoad runs once it is shown.
    void SetCardData(const MstIdolCard* card, OnClickDelegate tap, OnLoadImageDelegate load,
                     OnLongTapDelegate longTap, bool cache);
    void SetCardData(int cardId, OnClickDelegate tap, OnLoadImageDelegate load, OnLongTapDelegate longTap,
                     bool cache);

protected:
    virtual void OnLoadSprite(std::shared_ptr<platform::Sprite> sprite) = 0;
    void OnDestroyed() override;
    // The relay of a load started for this widget: shown (and onLoad run) only while it exists.
    OnLoadCardImage Relay(bool runOnLoad);

    std::optional<MstIdolCard> mst_;
};

}  // namespace morvane
