// The deck editor: the two type tabs over a normal and an extra deck panel, each with its arrows, rows and
// buttons; the extra decks' help popup.
#include "outgame/cards/CardDeckItemUI.h"
#include "outgame/cards/CardDeckUI.h"
#include "outgame/cards/CardsLayout.h"
#include "outgame/cards/SelectAutoCardDeck.h"

namespace morvane {
namespace {

// Builds one deck panel and hands its widgets to the DeckUI fields, so the panel code never has to
// look a child up by name. Both types share this code; they differ in the node name, the rows and
// the extra panel's help button. The inset of 130 leaves room for the tab buttons, which are 100
// high and set 15 from the top edge.
DeckUI* DeckPanel(platform::SceneObject& parent, bool normal) {
    auto* panel = Kit::Node<DeckUI>(parent, normal ? "deckNormal" : "deckSec", Kit::Inset(0, 0, 0, 130));
    Kit::Panel(*panel, "Frame", Kit::Inset(20, 0, 20, 0));
    const cards::DeckRowsParts rows = cards::DeckRows(*panel, normal);
    panel->deckNum.txtNow = rows.txtNow;
    panel->deckNum.txtMax = rows.txtMax;
    panel->txtOshiMemberName = rows.txtOshiMemberName;
    panel->goDeckItemUINode = rows.nodes;
    panel->totalPctg = rows.total;
    // Templates alone are stored here: the slot items, the auto deck popup and the help are
    // created from them later.
    panel->deckItemTemplate = CardDeckItemUI::Layout();
    panel->autoDeckTemplate = SelectAutoCardDeck::Layout();
    panel->extraHelpTemplate = ExtraDeckHelp::Layout();

    auto* previous = Kit::LabelledButton(
        *panel, "Previous", "◀", Kit::Anchored({0, 1}, {40, -60}, {130, 100}), Kit::ButtonStyle::Secondary);
    Kit::OnClick(*previous, *panel, &DeckUI::OnPreviousDeck);
    auto* next = Kit::LabelledButton(*panel, "Next", "▶", Kit::Anchored({1, 1}, {-40, -60}, {130, 100}),
                                     Kit::ButtonStyle::Secondary);
    Kit::OnClick(*next, *panel, &DeckUI::OnNextDeck);
    const float buttonsY = cards::kDeckRowsHeight + 10;
    // Centred in a normal panel. In an extra panel it moves 90 to the left to make room for the
    // help button: it then spans -300 to 120, and the help button 150 to 270.
    panel->btnAutoDeck =
        cards::Action(*panel, "btnAutoDeck", "おまかせ編成",
                      Kit::Anchored({0.5f, 1}, {normal ? 0.0f : -90.0f, -buttonsY}, {420, 120}), *panel,
                      &DeckUI::OnAutoSetDeck);
    if (!normal) {
        cards::Action(*panel, "btnHelp", "？", Kit::Anchored({0.5f, 1}, {210, -buttonsY}, {120, 120}), *panel,
                      &DeckUI::OnHelpExtra, Kit::ButtonStyle::Secondary);
    }
    // Both panels start inactive, because only one may be visible and the deck type to show is not
    // known until the screen is initialized.
    panel->SetActive(false);
    return panel;
}

}  // namespace

// The node names given here and in the panels serve as paths as well: the tests tap "TabExtra" or
// "deckNormal/Next", so a renamed node breaks them.
platform::Template CardDeckUI::Layout() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        auto* screen = Kit::Root<CardDeckUI>(parent, "CardDeckUI");
        cards::Action(*screen, "TabNormal", "ノーマルデッキ",
                      Kit::Anchored({0.5f, 1}, {-240, -15}, {460, 100}), *screen, &CardDeckUI::OnNormalType);
        cards::Action(*screen, "TabExtra", "エクストラデッキ",
                      Kit::Anchored({0.5f, 1}, {240, -15}, {460, 100}), *screen, &CardDeckUI::OnExtraType);
        screen->deckNormal = DeckPanel(*screen, true);
        screen->deckSec = DeckPanel(*screen, false);
        return screen;
    });
}

platform::Template ExtraDeckHelp::Layout() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        // Filled in by the Dialog call through a reference, so the text and buttons can be added
        // only after it.
        platform::SceneObject* body = nullptr;
        auto* help =
            cards::Dialog<ExtraDeckHelp>(parent, "ExtraDeckHelp", "エクストラデッキ", {900, 900}, body);
        Kit::Label(*body, "Text",
                   "エクストラデッキには、特攻期間が\n有効なカードを、どの枠にも\nセットできます。\n\n"
                   "特攻期間中のカードを含むデッキは、\nデッキボーナスがさらに上がります。",
                   Kit::Inset(20, 200, 20, 20));
        cards::Action(*body, "Help", "ヘルプ", Kit::Anchored({0.5f, 0}, {-200, 60}, Theme::kButtonSize),
                      *help, &ExtraDeckHelp::OnHelp, Kit::ButtonStyle::Secondary);
        cards::Action(*body, "Close", "閉じる", Kit::Anchored({0.5f, 0}, {200, 60}, Theme::kButtonSize),
                      *help, &ExtraDeckHelp::OnClose);
        return help;
    });
}

}  // namespace morvane
