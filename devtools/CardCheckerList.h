#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/MstIdolCardList.h"
#include "data/MstIdolMemberList.h"
#include "platform/runtime/Template.h"
#include "ui/popup/AbstractPopup.h"

namespace platform {
class Dropdown;
class Text;
}  // namespace platform

namespace morvane {

class Common_Card;

// One card of the checker's card list: its picture (a tap opens its detail), season and id.
class CardCheckerListElement : public platform::SceneObject {
public:
    using SceneObject::SceneObject;
    using OnCardInfo = std::function<void(const MstIdolCard& card)>;

    void SetCardData(const MstIdolCard& card, OnCardInfo onCardInfo);

    // Scene data.
    platform::SceneObject* node = nullptr;
    platform::Template templateCard;
    Common_Card* common_Card = nullptr;
    platform::Text* txtData = nullptr;
    MstIdolCard mstCard;
};

// The cards of one member in the out-game checker, the normal rarities or their plus forms, from a date
// on or of one period.
class CardCheckerList : public AbstractPopup {
public:
    using AbstractPopup::AbstractPopup;
    static constexpr const char* kAll = "全て表示";

    // A period or date text "yyyy.M.d..." as the key "yyyyMMdd", none when it cannot be read.
    static std::optional<std::string> ParseString(const std::string& text);
    // The cards of the list shown from a date ("yyyy/MM/dd") on: those whose period ends after it;
    // none when the date cannot be used.
    static std::optional<std::vector<MstIdolCard>> FilterCards(const std::vector<MstIdolCard>& cards,
                                                               const std::string& date);

    void Show(const MstIdolMember& member, bool isNormal, const std::string& filter);
    void OnRefineCards(int value);
    void ShowCardInfo(const MstIdolCard& card);
    void OnClose();

    // Scene data.
    platform::SceneObject* content = nullptr;
    platform::Template templateElement;
    platform::Template templateCardInfo;
    platform::Dropdown* dropFilter = nullptr;

    std::vector<CardCheckerListElement*> cardItems;
    std::vector<MstIdolCard> mstIdolCards;

private:
    void SetFilter();
    void ShowCards(const std::vector<MstIdolCard>& cards);
    void Clear();
};

}  // namespace morvane
