#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/ClientBase.h"
#include "data/autoIdolCardDeckList.h"
#include "data/userIdolCardList.h"
#include "outgame/cards/CardDeckUI.h"
#include "platform/render/Color.h"
#include "platform/runtime/Template.h"
#include "ui/popup/AbstractPopup.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace morvane {

class Protocol;

// One proposal of the automatic deck list: its name on a background coloured by the selection.
class SelectAutoCardDeckItem : public platform::SceneObject {
public:
    using SceneObject::SceneObject;

    platform::Image* imgBack = nullptr;
    platform::Text* txtSelectTitle = nullptr;
    platform::Color colorDefault{1, 1, 1, 1};
    platform::Color colorSelected{1, 0.85f, 0.9f, 1};
    int selectType = 0;
    std::function<void(int index)> onSelect;

    void Set(int index, const std::string& title, bool selected, std::function<void(int)> select);
    void SetSelected(bool selected);
    void OnSelectConf();
    // Puts the entry at its row of the list and makes the list tall enough for it.
    void Place(int index);
};

// The preview of a proposed deck: its number, favourite member, five slots and total bonus, not
// interactive.
class AutoDeck : public platform::SceneObject {
public:
    using SceneObject::SceneObject;

    // Scene data.
    platform::Text* txtOshiMemberName = nullptr;
    platform::Template deckItemTemplate;
    std::array<platform::SceneObject*, 5> nodeCards{};
    DeckNum deckNum;
    TotalPctg* totalPctg = nullptr;

    std::vector<CardDeckItemUI*> deckCards;
    DeckUI::OshiData oshiData;
    int boost = 100;
    std::optional<DeckBonus::IconData> iconData;

    // now, max: the deck's number and the number of decks of its type; sum: the deck sum before the boost
    // (percent) of an extra deck.
    void SetData(int now, int max, const std::vector<userIdolCard>& cards, int64_t sum, int memberId,
                 int64_t serialNo, int boostPercent);
    void Hide();
    void CalculationTotalPctg(int64_t sum);

private:
    std::vector<userIdolCard> cards_;
};

// Ready-made decks for the deck shown on the deck editor, asked of the server: a list of proposals by
// name and a preview of the selected one; OK replaces the shown deck of the working copy with it.
class SelectAutoCardDeck : public AbstractPopup {
public:
    using OnChangeDeck = std::function<void(bool changed)>;

    static constexpr const char* kNoExtraCard =
        "エクストラデッキにセットできるカードを\n所持していません。\n\n※エクストラデッキは特攻期間が\n有効な"
        "カードのみセット可能です。";
    static constexpr const char* kNoProposal = "おまかせで編成できるデッキがありません。";

    using AbstractPopup::AbstractPopup;

    // Scene data.
    platform::SceneObject* content = nullptr;
    platform::Template itemTemplate;
    AutoDeck* deckNormal = nullptr;
    AutoDeck* deckSec = nullptr;

    std::vector<SelectAutoCardDeckItem*> selectAutoCardDeckItems;
    int confType = 0;
    std::shared_ptr<autoIdolCardDeckList> autoIdolCardDecks;
    std::shared_ptr<userIdolCardList> autoIdolCards;
    int deckType = 1;
    struct SelectDeckData {
        int memberId = 0;
        int64_t serialNo = 0;
        int deckId = 0;
        std::vector<userIdolCard> userIdolCards;
    } selectDeckData;
    OnChangeDeck onChangeDeck;

    // deckType 1 normal, 2 extra; deckId: the deck shown on the editor.
    void ShowAutoDeck(int type, int deckId, OnChangeDeck onChange);
    // Shows the proposals of a reply: the message instead when it has no usable card or no proposal.
    void ShowProposals(std::shared_ptr<autoIdolCardDeckList> decks, std::shared_ptr<userIdolCardList> cards);
    void OnSelectConf(int index);
    void OnOk();
    void OnCancel();
    void OnClose(bool changed);

    static platform::Template Layout();

private:
    void OnReply(ClientBase::RESULTTYPE result, const std::shared_ptr<Protocol>& protocol);
    void SetDeck(const autoIdolCardDeck& proposal);
    // The reply's card with the serial; an empty card for a serial that matches none.
    userIdolCard ReplyCard(int64_t serial) const;
    void CloseWith(bool changed);
};

}  // namespace morvane
