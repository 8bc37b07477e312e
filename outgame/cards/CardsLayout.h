#pragma once
// The templates of the card screens and popups, and the shapes that recur in them, built from the screen
// kit.

#include <array>
#include <string>

#include "platform/runtime/Template.h"
#include "ui/kit/Kit.h"

namespace morvane {
class TotalPctg;
}

namespace morvane::cards {

// The fold-out member group holding its row template, and the archive row.
platform::Template MemberGroup();
platform::Template ArchiveRow();
// The three card lists, each with its cell, sort panel, narrowing panel and card information.
platform::Template MemberCardList();
platform::Template RarityCardList();
platform::Template ArchiveCardList();
// A grid cell of the card lists.
platform::Template CardCell();
platform::Template SortPanel();
platform::Template NarrowDownRarity();
platform::Template NarrowDownMember();
platform::Template NarrowDown();
// The card information popup with its full-size viewer, and the viewer alone.
platform::Template CardInformation();
platform::Template CardView();

// Height of the rows that DeckRows builds from the top of its parent.
constexpr float kDeckRowsHeight = 840;
// The grand-prix deck panel: the banner of the special card over the deck's rows.
constexpr float kDeckGPBannerHeight = 70;
constexpr float kDeckGPHeight = kDeckGPBannerHeight + kDeckRowsHeight;

struct DeckRowsParts {
    platform::Text* txtNow;
    platform::Text* txtMax;
    platform::Text* txtOshiMemberName;
    std::array<platform::SceneObject*, 5> nodes;
    TotalPctg* total;
};
// The rows of a deck from the parent's top edge: the deck number ("デッキ 1 / 3"), the favourite member's
// name, five slot nodes (with the tier names over them for a normal deck) and the total bonus with its
// percent sign and crown.
// Without the total, parts.total is null.
DeckRowsParts DeckRows(platform::SceneObject& parent, bool normal, bool withTotal = true);

// A labelled button wired to a handler of the receiver.
template <class D, class B>
platform::Button* Action(platform::SceneObject& parent, const std::string& name, const std::string& label,
                         platform::RectData rect, D& receiver, void (B::*handler)(),
                         Kit::ButtonStyle style = Kit::ButtonStyle::Primary) {
    platform::Button* button = Kit::LabelledButton(parent, name, label, rect, style);
    Kit::OnClick(*button, receiver, handler);
    return button;
}

// A popup of type T: the root over the screen, the dimmed blocker and a titled panel of the size at the
// centre; answers the panel's body.
template <class T>
T* Dialog(platform::SceneObject& parent, const std::string& name, const std::string& title,
          platform::Vec2 size, platform::SceneObject*& body) {
    T* popup = Kit::Root<T>(parent, name);
    Kit::Blocker(*popup);
    body = Kit::TitledPanel(*popup, "Panel", Kit::Centered(0, 0, size), title).body;
    return popup;
}

}  // namespace morvane::cards
