#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "data/MstIdolCardList.h"
#include "data/userIdolCard.h"
#include "platform/render/Color.h"
#include "platform/runtime/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/popup/AbstractPopup.h"

namespace morvane {

class Common_Card;

// The information of one owned card: picture, name, level and experience, bonus and its period, how
// it is obtained; the evolution toggle and the full-size viewer; and, where it was opened from, the
// deck actions on the chosen deck of the working copy (set, remove, replace, make favourite) and the
// home lock. Deck actions are reported through onFinish: the card's serial for set and favourite, 0
// for remove, kClosed for a plain close.
class CardInformation : public AbstractPopup {
public:
    using OnFinish = std::function<void(int64_t result)>;
    // The opener replaces the card with one of this rarity (0: any, for an extra deck).
    using OnReplacement = std::function<void(int rarityType)>;

    static constexpr int64_t kClosed = -1;
    static constexpr const char* expFormat = "<color=#533700FF>{0}</color> <color=#8E7556FF>/ {1}</color>";
    static constexpr const char* kSetMsg = "デッキにセットしました。";
    static constexpr const char* kRemoveMsg = "デッキから解除しました。";
    static constexpr const char* kIchioshiMsg = "一推しカードに設定しました。";
    static constexpr const char* kLockMsg = "ホーム画面にロック設定しました。";
    static constexpr const char* kUnlockMsg = "ロック設定を解除しました。";

    using AbstractPopup::AbstractPopup;

    platform::SceneObject* cardNode = nullptr;
    platform::Template cardTemplate;
    Common_Card* common_card = nullptr;
    platform::Text* txtName = nullptr;
    platform::Text* txtLevel = nullptr;
    platform::Text* txtExp = nullptr;
    platform::Text* txtPctg = nullptr;
    platform::Text* txtTitlePctg = nullptr;
    platform::Text* txtCardGet = nullptr;
    platform::Text* txtTitleSkillPeriod = nullptr;
    platform::Text* txtSkillPeriod = nullptr;
    platform::Color normalColor;
    platform::Color superColor;
    platform::Color normalPeriodColor;
    platform::Button* btnSet = nullptr;
    platform::Button* btnRemove = nullptr;
    platform::Button* btnChange = nullptr;
    platform::Button* btnBefore = nullptr;
    platform::Button* btnAfter = nullptr;
    platform::SceneObject* btnHomeLock = nullptr;
    platform::SceneObject* btnHomeUnLock = nullptr;
    platform::SceneObject* btnIchioshi = nullptr;
    platform::SceneObject* btnChangeIchioshi = nullptr;
    platform::Template cardView;
    platform::SceneObject* dark = nullptr;

    std::optional<morvane::userIdolCard> userIdolCard;
    std::optional<MstIdolCard> mstIdolCard;
    bool isExtra = false;
    OnFinish onFinish;
    OnReplacement onReplacement;
    bool isFinished = false;

    // The information with the home lock buttons when isLock, and no deck callbacks.
    void Show(const morvane::userIdolCard& card, bool isLock);
    // The collection's form: the lock buttons, the deck buttons, replace for a card in the deck when
    // isChange; forcedUnremove disables removal.
    void Show(const morvane::userIdolCard& card, bool isChange, OnFinish finish, bool forcedUnremove,
              OnReplacement replacement);
    // Fills the popup for userIdolCard; closes it when the card or its member is unknown.
    void SetCardInformation(bool isLock, bool isChange, bool forcedUnremove);

    void OnSet();
    void OnRemove();
    void OnChange();
    void OnChangeIchiOshi();
    void OnClose();
    void OnCardBefore();
    void OnCardAfter();
    void OnCardZoom();
    void OnHomeCard(bool unLock);
    void OnHomeLock() { OnHomeCard(false); }
    void OnHomeUnLock() { OnHomeCard(true); }

protected:
    void OnDestroyed() override { onFinish = nullptr; }

private:
    // The deck action's report, then its dialog whose OK closes the popup.
    void Report(int64_t result, const char* message);
};

}  // namespace morvane
