#pragma once
// The templates of the collection screen and of the card lists, panels and popups opened from it,
// built from the screen kit.

#include "platform/runtime/Template.h"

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

}  // namespace morvane::cards
