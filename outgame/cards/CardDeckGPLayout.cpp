// The grand-prix deck panel: the banner of the special card over the deck's arrows and rows, and the sum
// of the grand-prix bonuses in place of the deck bonus.
#include "outgame/cards/CardDeckGP.h"
#include "outgame/cards/CardDeckItemUI.h"
#include "outgame/cards/CardsLayout.h"

namespace morvane {

// The builder runs when the template is instantiated, after this call has returned, so normal is
// captured by value.
platform::Template CardDeckGP::Layout(bool normal) {
    return platform::Template([normal](platform::SceneObject& parent) -> platform::SceneObject* {
        auto* panel = Kit::Root<CardDeckGP>(parent, normal ? "CardDeckGP" : "CardDeckGPExtra");
        panel->isNormal = normal;
        panel->deckNum.isNormal = normal;
        panel->txtComment =
            Kit::Label(*panel, "txtComment", "", Kit::Top(60), {Theme::kFontSmall, Theme::kAccent});
        auto* rowsArea = Kit::Node(*panel, "Rows", Kit::Inset(0, 0, 0, cards::kDeckGPBannerHeight));
        const cards::DeckRowsParts rows = cards::DeckRows(*rowsArea, normal, false);
        // These parts are what the panel's methods write to: Rebuild puts the slots under the
        // nodes, and DeckNum sets both number texts.
        panel->deckNum.txtNow = rows.txtNow;
        panel->deckNum.txtMax = rows.txtMax;
        panel->txtOshiMemberName = rows.txtOshiMemberName;
        panel->goDeckItemUINode = rows.nodes;
        // The argument adds the band with txtGP to each slot; Rebuild makes the slots from this
        // template whenever a deck is chosen.
        panel->deckItemTemplate = CardDeckItemUI::Layout(true);
        // The arrows hang from the upper corners of the rows area, 40 in from either side, and
        // mirror each other.
        auto* previous =
            Kit::LabelledButton(*rowsArea, "Previous", "◀", Kit::Anchored({0, 1}, {40, -60}, {130, 100}),
                                Kit::ButtonStyle::Secondary);
        Kit::OnClick(*previous, *panel, &CardDeckGP::OnPreviousDeck);
        auto* next =
            Kit::LabelledButton(*rowsArea, "Next", "▶", Kit::Anchored({1, 1}, {-40, -60}, {130, 100}),
                                Kit::ButtonStyle::Secondary);
        Kit::OnClick(*next, *panel, &CardDeckGP::OnNextDeck);
        auto* total = Kit::Panel(*rowsArea, "TotalGP", Kit::Anchored({0.5f, 1}, {0, -710}, {900, 110}),
                                 ThemePicture::Slot);
        Kit::Label(*total, "Caption", "GPボーナス合計", Kit::Anchored({0, 0.5f}, {40, 0}, {300, 80}),
                   Theme::Small());
        panel->txtTotalGP =
            Kit::Label(*total, "txtTotalGP", "", Kit::Anchored({0.5f, 0.5f}, {120, 0}, {360, 100}),
                       {Theme::kFontLarge, Theme::kInk, platform::TextAnchor::MiddleRight});
        // Rebuild writes only the number, such as 3.3, so the percent sign is a label of its own.
        Kit::Label(*total, "Percent", "%", Kit::Anchored({0.5f, 0.5f}, {335, -8}, {60, 80}),
                   {Theme::kFontTitle, Theme::kInk});
        // Starts hidden; SetData shows it once a deck has been picked.
        panel->SetActive(false);
        return panel;
    });
}

}  // namespace morvane
