/*
 * Picks one member's cards out of the master table, narrows them by date or by period, and fills
 * the content node with one element per card. Show keeps the unfiltered selection in mstIdolCards;
 * a later dropdown choice filters that selection again, so the date given to Show no longer counts
 * then. Each rebuild clears the old elements first. A tap travels through the element's callback
 * to ShowCardInfo, which gives the detail popup the tapped card and the cards listed at that
 * moment.
 */
#include "devtools/CardCheckerList.h"

#include <algorithm>

#include "data/MasterData.h"
#include "devtools/CardCheckerInfo.h"
#include "devtools/CheckerControls.h"
#include "platform//ui/Dropdown.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Text.h"
#include "ui/audio/AudioManager.h"
#include "ui/popup/MenuPopup.h"
#include "ui/widgets/Common_Card.h"

namespace morvane {
namespace {

std::string Replaced(std::string text, char from, char to) {
    std::replace(text.begin(), text.end(), from, to);
    return text;
}

std::string Removed(std::string text, const std::string& part) {
    // Searches from the start after each erase, so a match formed by the joined ends goes too. The
    // part must not be empty, since find would keep returning 0.
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part))
        text.erase(at, part.size());
    return text;
}

bool TwoDots(const std::string& text) {
    return std::count(text.begin(), text.end(), '.') == 2;
}

// A decimal number of at most nine digits, none for anything else.
std::optional<int> Number(const std::string& text) {
    // Nine digits at most keep n within int: 999999999 fits, while ten digits could overflow.
    if (text.empty() || text.size() > 9) return std::nullopt;
    int n = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
    }
    return n;
}

}  // namespace

void CardCheckerListElement::SetCardData(const MstIdolCard& card, OnCardInfo onCardInfo) {
    // Copied first, because the picture below is given the address of this copy and not of the
    // caller's record.
    mstCard = card;
    if (node) common_Card = platform::Instantiate<Common_Card>(templateCard, node);
    if (common_Card) {
        common_Card->SetCardData(
            &mstCard,
            [onCardInfo](const MstIdolCard* tapped) {
                if (tapped && onCardInfo) onCardInfo(*tapped);
            },
            nullptr, nullptr, false);
    }
    if (txtData) {
        txtData->SetText("シーズン:<color=#FFFFFFFF>" + std::to_string(card.seasonId) + "\n" +
                         std::to_string(card.cardId) + "</color>");
    }
}

std::optional<std::string> CardCheckerList::ParseString(const std::string& text) {
    std::vector<std::string> parts(1);
    for (const char c : text) {
        if (c == '.') {
            parts.emplace_back();
        } else {
            parts.back() += c;
        }
    }
    if (parts.size() < 3) return std::nullopt;
    std::string day;
    // Gathers every digit of the third part, so "5まで" gives 5, but "5 23:59" would give 52359. A
    // clock time has to be removed before the call.
    for (const char c : parts[2]) {
        if (c >= '0' && c <= '9') day += c;
    }
    const auto y = Number(parts[0]), m = Number(parts[1]), d = Number(day);
    if (!y || !m || !d) return std::nullopt;
    char key[32];
    // Zero padding makes text order equal date order: 2023.4.5 becomes "20230405", which sorts
    // before "20231201". Three numbers of up to nine digits still fit the buffer.
    std::snprintf(key, sizeof key, "%04d%02d%02d", *y, *m, *d);
    return std::string(key);
}

std::optional<std::vector<MstIdolCard>> CardCheckerList::FilterCards(const std::vector<MstIdolCard>& cards,
                                                                     const std::string& date) {
    const std::string dotted = Replaced(date, '/', '.');
    // None is not the same as an empty list: Show falls back to all cards on none, but shows
    // nothing when the date is usable and no card passes.
    if (date.empty() || !TwoDots(dotted)) return std::nullopt;
    const std::optional<std::string> from = ParseString(dotted);
    if (!from) return std::nullopt;
    std::vector<MstIdolCard> shown;
    for (const MstIdolCard& card : cards) {
        std::string period = Replaced(card.sucidePeriod, '/', '.');
        if (!TwoDots(period)) continue;
        // "2023/4/5 23:59まで" is "2023.4.5 23:59まで" by now and "2023.4.5" after this, so the digits
        // of the time cannot run into the day.
        for (const char* tail : {" 13:59まで", " 23:59まで", " まで"}) period = Removed(period, tail);
        const std::optional<std::string> key = ParseString(period);
        // Strictly later: from "20230405", a period ending that same day is left out and one
        // ending on "20230406" is kept.
        if (key && *key > *from) shown.push_back(card);
    }
    return shown;
}

void CardCheckerList::Show(const MstIdolMember& member, bool isNormal, const std::string& filter) {
    mstIdolCards.clear();
    const auto& cards = MasterData::Instance().mstIdolCardList;
    if (cards) {
        for (const MstIdolCard& card : *cards) {
            // Odd rarity types are the normal ones: type 3 is listed when isNormal is true, type 4
            // when it is false.
            if (card.memberId == member.memberId && (card.rarityType % 2 == 1) == isNormal)
                mstIdolCards.push_back(card);
        }
    }
    SetFilter();
    Clear();
    ShowCards(FilterCards(mstIdolCards, filter).value_or(mstIdolCards));
}

void CardCheckerList::SetFilter() {
    if (!dropFilter) return;
    // Option 0 shows everything; the periods follow once each, in the order the cards first use
    // them.
    std::vector<std::string> periods = {kAll};
    for (const MstIdolCard& card : mstIdolCards) {
        if (std::find(periods.begin(), periods.end(), card.sucidePeriod) == periods.end())
            periods.push_back(card.sucidePeriod);
    }
    checker::SetOptions(*dropFilter, periods);
}

void CardCheckerList::OnRefineCards(int value) {
    if (!dropFilter || value < 0 || static_cast<size_t>(value) >= dropFilter->options.size()) return;
    const std::string period = dropFilter->options[static_cast<size_t>(value)].text;
    // Returns before Clear, so an option with empty text leaves the present list standing.
    if (period.empty()) return;
    Clear();
    std::vector<MstIdolCard> shown;
    for (const MstIdolCard& card : mstIdolCards) {
        if (period == kAll || card.sucidePeriod == period) shown.push_back(card);
    }
    ShowCards(shown);
}

void CardCheckerList::Clear() {
    if (content) checker::DestroyChildren(*content);
    // The elements belong to the scene and cardItems only points at them, so both are emptied
    // together; otherwise ShowCardInfo would read destroyed elements.
    cardItems.clear();
}

void CardCheckerList::ShowCards(const std::vector<MstIdolCard>& cards) {
    if (!content) return;
    // The callbacks hold a reference that is checked at the tap, so one that outlives the list
    // does nothing.
    const auto self = RefAs<CardCheckerList>();
    for (const MstIdolCard& card : cards) {
        auto* item = platform::Instantiate<CardCheckerListElement>(templateElement, content);
        if (!item) continue;
        item->SetCardData(card, [self](const MstIdolCard& tapped) {
            if (CardCheckerList* list = self.Get()) list->ShowCardInfo(tapped);
        });
        cardItems.push_back(item);
    }
}

void CardCheckerList::ShowCardInfo(const MstIdolCard& card) {
    MenuPopup* popups = MenuPopup::Instance();
    auto* info = popups ? popups->AddChild<CardCheckerInfo>(templateCardInfo, false) : nullptr;
    if (!info) return;
    AudioManager::PlayButtonSE();
    // Only elements still active are passed on, in display order, so the popup pages through what
    // the user sees.
    std::vector<MstIdolCard> shown;
    for (const CardCheckerListElement* item : cardItems) {
        if (item->ActiveSelf()) shown.push_back(item->mstCard);
    }
    info->Show(card, std::move(shown));
}

void CardCheckerList::OnClose() {
    AudioManager::PlayButtonSE();
    Close();
}

}  // namespace morvane
