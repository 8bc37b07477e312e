/*
 * Runs the panels that narrow down a card list. A Show method stores the caller's callback and
 * lets Build copy the cards, create the switches of the sections this panel has and restore the
 * saved choices. OK collects the numbers of the switches that are on, has
 * CollectionNarrowing::Narrow apply them to the copied cards and hands the result to the virtual
 * Answer, where each panel forwards the parts its callback takes. Cancel goes through Answer as
 * well, with nulls. A panel answers once and closes itself before doing so.
 */
#include "outgame/cards/CollectionNarrowDown.h"

#include <algorithm>

#include "data/MasterData.h"
#include "outgame/cards/CardDecks.h"
#include "ui/audio/AudioManager.h"

namespace morvane {
namespace {

// A null list contains nothing, so a section without saved choices starts with its switches off.
bool Contains(const std::vector<int>* list, int value) {
    return list && std::find(list->begin(), list->end(), value) != list->end();
}

// Keeps the order of the switches, not the order in which they were tapped.
std::vector<int> OnNumbers(const std::vector<CollectionNarrowDownElement*>& elements) {
    std::vector<int> on;
    for (const CollectionNarrowDownElement* element : elements) {
        if (element->IsOn()) on.push_back(element->number);
    }
    return on;
}

}  // namespace

// An unusable switch is greyed and cannot be tapped, but its on/off state is left as it is.
void CollectionNarrowDownElement::SetData(const std::string& text, int value, bool usable) {
    number = value;
    if (label) {
        label->SetText(text);
        label->SetColor(usable ? normal : disable);
    }
    if (toggle) {
        toggle->SetInteractable(usable);
        // Sounds for taps only: IsOn(bool) sets the toggle without notifying, so restoring choices
        // or checking all members does not play it once per switch. Each call adds another
        // listener, so call SetData once per element.
        toggle->onValueChanged.AddListener([](bool) { AudioManager::PlayButtonSE(); });
    }
}

// Covers the numbers in teamTypes; a team added there needs a case here, or its group gets a blank
// heading.
std::string CollectionNarrowDownGroup::Heading(int team) {
    switch (team) {
        case 1:
            return "チームSORA";
        case 2:
            return "チームUMI";
        case 3:
            return "チームHOSHI";
        case 99:
            return "研究生";
        default:
            return "";
    }
}

// Appends to members, so it is meant for a newly created group, with elementTemplate already set.
// Without master data or a node the heading is still set, but the group stays without switches.
void CollectionNarrowDownGroup::SetGroupData(int groupTeam, const std::vector<userIdolCard>& cards) {
    team = groupTeam;
    if (heading) heading->SetActive(team != 0);
    if (txtHeading) txtHeading->SetText(Heading(team));
    const MstIdolMemberList* master = MasterData::Instance().mstIdolMemberList.get();
    if (!master || !node) return;
    for (const MstIdolMember& member : *master) {
        // Graduation outranks the team: a graduated member with teamType 2 appears in group 0 and
        // not in group 2.
        const bool inGroup = team == 0 ? member.isGraduate : !member.isGraduate && member.teamType == team;
        if (!inGroup) continue;
        auto* element = platform::Instantiate<CollectionNarrowDownElement>(elementTemplate, node);
        if (!element) continue;
        // A single card of the member in the list is enough to make the switch usable.
        const bool usable = std::any_of(cards.begin(), cards.end(), [&](const userIdolCard& card) {
            return card.memberId == member.memberId;
        });
        element->SetData(member.memberName, member.memberId, usable);
        members.push_back(element);
    }
}

void CollectionNarrowDownGroup::AllCheck(bool on) {
    for (CollectionNarrowDownElement* element : members) element->IsOn(on);
}

CollectionNarrowDownElement* CollectionNarrowDownBase::AddSwitch(platform::SceneObject& parent,
                                                                 const std::string& text, int number,
                                                                 bool usable) {
    auto* element = platform::Instantiate<CollectionNarrowDownElement>(elementTemplate, &parent);
    if (element) element->SetData(text, number, usable);
    return element;
}

// Expects a fresh panel: the switch and group lists are only appended to. The cards are copied, so
// narrowing works on the list as it was when the panel opened; a null list counts as empty and
// leaves every member switch unusable.
void CollectionNarrowDownBase::Build(const std::string& label, const userIdolCardList* cards, bool withTiers,
                                     int memberGroups, bool withOthers, const std::vector<int>* savedTiers,
                                     const std::vector<int>* savedMembers,
                                     const std::vector<int>* savedOthers) {
    sortLabel = label;
    userIdolCards.clear();
    if (cards) userIdolCards.assign(cards->begin(), cards->end());
    if (rarityArea) rarityArea->SetActive(withTiers);
    if (withTiers && rarityNode) {
        for (const RarityType& type : rarityTypes) {
            if (auto* element = AddSwitch(*rarityNode, type.name, type.number, true)) {
                element->IsOn(Contains(savedTiers, type.number));
                rarities.push_back(element);
            }
        }
    }
    if (otherArea) otherArea->SetActive(withOthers);
    if (withOthers && otherNode) {
        for (const RarityType& type : otherTypes) {
            if (auto* element = AddSwitch(*otherNode, type.name, type.number, true)) {
                element->IsOn(Contains(savedOthers, type.number));
                others.push_back(element);
            }
        }
    }
    // This node also contains the check-all row, so a panel without member groups loses both.
    if (memberNode) memberNode->SetActive(memberGroups != kNoGroups);
    const MstIdolMemberList* master = MasterData::Instance().mstIdolMemberList.get();
    std::vector<int> teams;
    if (memberGroups == kArchiveGroup) {
        teams.push_back(0);
    } else if (memberGroups == kTeamGroups && master) {
        for (int team : teamTypes) {
            // A team is listed only if it still has an active member. If everyone in team 3 had
            // graduated, teams would be 1, 2 and 99, and no empty heading would appear.
            if (std::any_of(master->begin(), master->end(),
                            [team](const MstIdolMember& m) { return m.teamType == team && !m.isGraduate; }))
                teams.push_back(team);
        }
    }
    for (int team : teams) {
        auto* group = memberNode ? platform::Instantiate<CollectionNarrowDownGroup>(groupTemplate, memberNode)
                                 : nullptr;
        if (!group) continue;
        // SetGroupData creates the switches from this template, so it must be handed over first.
        group->elementTemplate = elementTemplate;
        group->SetGroupData(team, userIdolCards);
        for (CollectionNarrowDownElement* element : group->members)
            element->IsOn(Contains(savedMembers, element->number));
        groups.push_back(group);
    }
    if (tglAllCheck) {
        tglAllCheck->onValueChanged.AddListener(
            platform::Guard(RefAs<CollectionNarrowDownBase>(),
                            [](CollectionNarrowDownBase& self, bool on) { self.OnAllCheck(on); }));
    }
    // Comes last, once the switches exist and show the saved choices.
    SetActive(true);
}

// Skips switches that cannot be tapped: with ten members of whom three have no card in the list,
// checking all changes seven.
void CollectionNarrowDownBase::OnAllCheck(bool on) {
    AudioManager::PlayButtonSE();
    for (CollectionNarrowDownGroup* group : groups) {
        for (CollectionNarrowDownElement* element : group->members) {
            if (element->Interactable()) element->IsOn(on);
        }
    }
}

void CollectionNarrowDownBase::OnOk() {
    // The flag is shared with OnCancel, so whichever button comes first decides and the callback
    // cannot run twice.
    if (answered_) return;
    answered_ = true;
    AudioManager::PlayButtonSE();
    CollectionNarrowing::Choices choices;
    choices.tiers = OnNumbers(rarities);
    for (const CollectionNarrowDownGroup* group : groups) {
        for (int id : OnNumbers(group->members)) choices.members.push_back(id);
    }
    const std::vector<int> otherOn = OnNumbers(others);
    // Here 1 is the number of the entry in otherTypes. It equals the number of tier N/N+, which is
    // why the two kinds of switches are kept in separate lists.
    choices.settable = std::find(otherOn.begin(), otherOn.end(), 1) != otherOn.end();
    const std::vector<userIdolCard> narrowed = CollectionNarrowing::Narrow(
        userIdolCards, choices, MasterData::Instance().mstIdolCardList.get(), sortLabel);
    Close();
    // These pointers lead to locals of this method, so a callback that wants to keep the cards or
    // choices must copy them before it returns.
    Answer(&narrowed, &choices.tiers, &choices.members, &otherOn);
}

void CollectionNarrowDownBase::OnCancel() {
    if (answered_) return;
    answered_ = true;
    AudioManager::PlayCancelSE();
    Close();
    // Null cards mean cancelled. An OK that leaves no card passes a pointer to an empty list
    // instead, so callers must test the pointer and not the size.
    Answer(nullptr, nullptr, nullptr, nullptr);
}

void CollectionNarrowDownBase::Close() {
    // Not on the popup manager's stacks: it goes away with its card list or here.
    platform::Destroy(this);
}

void CollectionNarrowDown::ShowCollectionNarrowDown(const std::string& label, const userIdolCardList* cards,
                                                    bool archive, const std::vector<int>& tiers,
                                                    const std::vector<int>& members, OnNarrowDown callback) {
    onNarrowDown = std::move(callback);
    Build(label, cards, true, archive ? kArchiveGroup : kTeamGroups, false, &tiers, &members, nullptr);
}

void CollectionNarrowDown::Answer(const std::vector<userIdolCard>* cards, const std::vector<int>* tiers,
                                  const std::vector<int>* members, const std::vector<int>*) {
    if (onNarrowDown) onNarrowDown(cards, tiers, members);
}

void CollectionNarrowDownMember::ShowCollectionNarrowDownMember(const std::string& label,
                                                                const userIdolCardList* cards,
                                                                const std::vector<int>& members,
                                                                OnNarrowDown callback) {
    onNarrowDown = std::move(callback);
    Build(label, cards, false, kTeamGroups, false, nullptr, &members, nullptr);
}

void CollectionNarrowDownMember::Answer(const std::vector<userIdolCard>* cards, const std::vector<int>*,
                                        const std::vector<int>* members, const std::vector<int>*) {
    if (onNarrowDown) onNarrowDown(cards, members);
}

// With no deck chosen, isNormal becomes false and the settable switch is offered, just as for a
// deck of another type.
void CollectionNarrowDownRarity::ShowCollectionNarrowDownRarity(const std::string& label,
                                                                const userIdolCardList* cards,
                                                                const std::vector<int>& tiers,
                                                                const std::vector<int>& others,
                                                                OnNarrowDown callback) {
    onNarrowDown = std::move(callback);
    const userIdolCardDeck* deck = CardDecks::Chosen();
    isNormal = deck && deck->deckType == CardDecks::kNormalDeck;
    Build(label, cards, true, kNoGroups, !isNormal, &tiers, nullptr, &others);
}

void CollectionNarrowDownRarity::Answer(const std::vector<userIdolCard>* cards, const std::vector<int>* tiers,
                                        const std::vector<int>*, const std::vector<int>* others) {
    // For a normal deck the last argument is null even after OK, because that panel had no such
    // switch; only null cards tell the callback of a cancel.
    if (onNarrowDown) onNarrowDown(cards, tiers, isNormal ? nullptr : others);
}

}  // namespace morvane
