/*
 * Turns a card id and size into a bundle path, loads the picture and falls back to the packaged
 * placeholder. SetCardData stores the record and callbacks and starts a load whose answer comes
 * back through Relay to the subclass's OnLoadSprite. The static loaders share the same path lookup
 * and the single ImageLoder, and they cope with its absence.
 */
#include "ui/widgets/Common_Card_Base.h"

#include "core/ConstDefine.h"
#include "platform/text/Format.h"
#include "ui/content/ImageLoder.h"

namespace morvane {
namespace {

constexpr const char* kPlaceholderFolder = "defalut";
constexpr const char* kPlaceholderId = "000000000";

std::string SizeName(Common_Card_Base::CARDSIZE size, const std::string& id) {
    const auto index = static_cast<size_t>(size);
    // A size outside the table uses entry 1, the medium pattern; a negative value becomes huge in
    // the cast and ends there too.
    return platform::Format(ConstDefine::cardFile[index < ConstDefine::cardFile.size() ? index : 1], id);
}

}  // namespace

bool Common_Card_Base::GetPath(const MstIdolCard* card, CARDSIZE size, Path& path) {
    return GetPath(card ? card->cardId : 0, size, path);
}

bool Common_Card_Base::GetPath(int cardId, CARDSIZE size, Path& path) {
    if (cardId == 0) {
        path = GetDefaultPath(size);
        return false;
    }
    const std::string name = SizeName(size, std::to_string(cardId));
    path = {name, name};
    return true;
}

Common_Card_Base::Path Common_Card_Base::GetDefaultPath(CARDSIZE size) {
    return {kPlaceholderFolder, SizeName(size, kPlaceholderId)};
}

void Common_Card_Base::LoadDefaultImage(CARDSIZE size, OnLoadCardImage onLoad) {
    ImageLoder* loader = ImageLoder::Instance();
    if (!loader) {
        // Without a loader the answer is an immediate null, so the caller still gets its one reply
        // and can hide the picture.
        if (onLoad) onLoad(nullptr);
        return;
    }
    const Path path = GetDefaultPath(size);
    loader->LoadLocalSprite(path.folder, path.file, std::move(onLoad), true);
}

void Common_Card_Base::LoadCardImage(const MstIdolCard* card, CARDSIZE size, OnLoadCardImage onLoad,
                                     bool cache) {
    LoadCardImage(card ? card->cardId : 0, size, std::move(onLoad), cache);
}

void Common_Card_Base::LoadCardImage(int cardId, CARDSIZE size, OnLoadCardImage onLoad, bool cache) {
    Path path;
    ImageLoder* loader = ImageLoder::Instance();
    // GetPath returns false for id 0, which skips the bundle request. For 1012 in the large size
    // both folder and file are "1012_l".
    if (!GetPath(cardId, size, path) || !loader) {
        LoadDefaultImage(size, std::move(onLoad));
        return;
    }
    // No picture (downloads off, missing bundle, failed load): the placeholder of the same size.
    loader->LoadSprite(
        path.folder, path.file,
        [size, onLoad = std::move(onLoad)](std::shared_ptr<platform::Sprite> sprite) {
            if (sprite) {
                if (onLoad) onLoad(std::move(sprite));
            } else {
                // The placeholder's answer goes straight to onLoad, even when it is null, so a
                // missing placeholder cannot start another round.
                LoadDefaultImage(size, onLoad);
            }
        },
        cache);
}

void Common_Card_Base::CacheCardImage(int cardId, CARDSIZE size) {
    Path path;
    ImageLoder* loader = ImageLoder::Instance();
    // Id 0 stops here: the placeholder is neither cached nor dropped through this pair of methods.
    if (!GetPath(cardId, size, path) || !loader) return;
    loader->LoadSprite(path.folder, path.file, nullptr, true);
}

void Common_Card_Base::UncacheCardImage(int cardId, CARDSIZE size) {
    Path path;
    ImageLoder* loader = ImageLoder::Instance();
    if (!GetPath(cardId, size, path) || !loader) return;
    loader->UnloadChache(path.file);
}

Common_Card_Base::OnLoadCardImage Common_Card_Base::Relay(bool runOnLoad) {
    return platform::Guard(RefAs<Common_Card_Base>(),
                           [runOnLoad](Common_Card_Base& self, std::shared_ptr<platform::Sprite> sprite) {
                               // The sprite is set first, so onLoad finds the picture in place.
                               // onLoad is looked up when the picture arrives, not when the load
                               // starts.
                               self.OnLoadSprite(std::move(sprite));
                               if (runOnLoad && self.onLoad) self.onLoad();
                           });
}

void Common_Card_Base::SetCardData(const MstIdolCard* card, OnClickDelegate tap, OnLoadImageDelegate load,
                                   OnLongTapDelegate longTap, bool cache) {
    mst_.reset();
    if (card) mst_ = *card;
    onTap = std::move(tap);
    onLoad = std::move(load);
    onLongTap = std::move(longTap);
    // Must stay last: without a loader the answer comes during this call, and Relay would
    // otherwise run the previous onLoad.
    LoadCardImage(card, cardSize, Relay(true), cache);
}

void Common_Card_Base::SetCardData(int cardId, OnClickDelegate tap, OnLoadImageDelegate load,
                                   OnLongTapDelegate longTap, bool cache) {
    // Binding by id clears the record of an earlier card, so taps deliver null and not the old
    // card.
    mst_.reset();
    onTap = std::move(tap);
    onLoad = std::move(load);
    onLongTap = std::move(longTap);
    LoadCardImage(cardId, cardSize, Relay(true), cache);
}

// Dropping the callbacks releases whatever they captured from the owner.
void Common_Card_Base::OnDestroyed() {
    onTap = nullptr;
    onLoad = nullptr;
    onLongTap = nullptr;
}

}  // namespace morvane
