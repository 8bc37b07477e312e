#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/userIdolCardList.h"
#include "outgame/cards/CollectionNarrowing.h"
#include "platform/render/Color.h"
#include "platform/runtime/Template.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "ui/popup/AbstractPopup.h"

namespace morvane {

// One on/off switch of a narrowing panel: a tier number or a member id. An unusable switch (a member
// without any card in the list) greys its label and ignores taps.
class CollectionNarrowDownElement : public platform::SceneObject {
public:
    using SceneObject::SceneObject;

    platform::Toggle* toggle = nullptr;
    platform::Text* label = nullptr;
    platform::Color normal;
    platform::Color disable;
    int number = 0;

    void SetData(const std::string& text, int value, bool usable);
    bool IsOn() const { return toggle && toggle->IsOn(); }
    void IsOn(bool on) {
        if (toggle) toggle->SetIsOnWithoutNotify(on);
    }
    bool Interactable() const { return toggle && toggle->Interactable(); }
};

// The member switches of one team under its heading (team 0: the graduated members, no heading).
class CollectionNarrowDownGroup : public platform::VerticalLayoutGroup {
public:
    using VerticalLayoutGroup::VerticalLayoutGroup;

    platform::SceneObject* heading = nullptr;
    platform::Text* txtHeading = nullptr;
    platform::SceneObject* node = nullptr;
    platform::Template elementTemplate;
    std::vector<CollectionNarrowDownElement*> members;
    int team = 0;

    // The team's heading text; empty for other teams.
    static std::string Heading(int team);
    // One switch per master member of the team who has not graduated (team 0: per graduated member),
    // usable when the cards hold one of the member's.
    void SetGroupData(int groupTeam, const std::vector<userIdolCard>& cards);
    void AllCheck(bool on);
};

// The base of the three narrowing panels: rarity tier switches, member groups and the settable
// switch, as each panel has them; OK narrows the working list and answers the result with the
// choices, cancel answers nulls. A panel lives under its card list and is destroyed when it closes.
class CollectionNarrowDownBase : public AbstractPopup {
public:
    struct RarityType {
        const char* name;
        int number;
    };
    static constexpr RarityType rarityTypes[] = {
        {"N/N+", 1}, {"R/R+", 3}, {"SR/SR+", 5}, {"UR/UR+", 7}, {"SEC/SEC+", 9}};
    static constexpr RarityType otherTypes[] = {{"セット可能", 1}};
    static constexpr int teamTypes[] = {1, 2, 3, 99};

    using AbstractPopup::AbstractPopup;

    platform::Template elementTemplate;
    platform::Template groupTemplate;
    // Each section and the container of its switches.
    platform::SceneObject* rarityArea = nullptr;
    platform::SceneObject* rarityNode = nullptr;
    platform::SceneObject* memberNode = nullptr;
    platform::SceneObject* otherArea = nullptr;
    platform::SceneObject* otherNode = nullptr;
    platform::Toggle* tglAllCheck = nullptr;
    std::vector<CollectionNarrowDownElement*> rarities;
    std::vector<CollectionNarrowDownGroup*> groups;
    std::vector<CollectionNarrowDownElement*> others;
    std::vector<userIdolCard> userIdolCards;
    std::string sortLabel;

    void OnAllCheck(bool on);
    void OnOk();
    void OnCancel();
    void Close() override;

protected:
    // Builds the sections the panel has and restores the saved choices (null: nothing saved).
    void Build(const std::string& label, const userIdolCardList* cards, bool withTiers, int memberGroups,
               bool withOthers, const std::vector<int>* savedTiers, const std::vector<int>* savedMembers,
               const std::vector<int>* savedOthers);
    // The panel's answer; all null when cancelled.
    virtual void Answer(const std::vector<userIdolCard>* cards, const std::vector<int>* tiers,
                        const std::vector<int>* members, const std::vector<int>* others) = 0;

    static constexpr int kNoGroups = 0, kTeamGroups = 1, kArchiveGroup = 2;

private:
    CollectionNarrowDownElement* AddSwitch(platform::SceneObject& parent, const std::string& text, int number,
                                           bool usable);
    bool answered_ = false;
};

// Tiers and members (the graduated members in archive mode): the rarity list of an extra deck and
// the archive list.
class CollectionNarrowDown : public CollectionNarrowDownBase {
public:
    using OnNarrowDown = std::function<void(const std::vector<userIdolCard>* cards,
                                            const std::vector<int>* tiers, const std::vector<int>* members)>;
    using CollectionNarrowDownBase::CollectionNarrowDownBase;
    OnNarrowDown onNarrowDown;
    void ShowCollectionNarrowDown(const std::string& label, const userIdolCardList* cards, bool archive,
                                  const std::vector<int>& tiers, const std::vector<int>& members,
                                  OnNarrowDown callback);

protected:
    void Answer(const std::vector<userIdolCard>* cards, const std::vector<int>* tiers,
                const std::vector<int>* members, const std::vector<int>* others) override;
};

// Members only: the rarity list of a normal deck.
class CollectionNarrowDownMember : public CollectionNarrowDownBase {
public:
    using OnNarrowDown =
        std::function<void(const std::vector<userIdolCard>* cards, const std::vector<int>* members)>;
    using CollectionNarrowDownBase::CollectionNarrowDownBase;
    OnNarrowDown onNarrowDown;
    void ShowCollectionNarrowDownMember(const std::string& label, const userIdolCardList* cards,
                                        const std::vector<int>& members, OnNarrowDown callback);

protected:
    void Answer(const std::vector<userIdolCard>* cards, const std::vector<int>* tiers,
                const std::vector<int>* members, const std::vector<int>* others) override;
};

// Tiers and, while the chosen deck is not a normal deck, the settable cards: the member card list.
class CollectionNarrowDownRarity : public CollectionNarrowDownBase {
public:
    using OnNarrowDown = std::function<void(const std::vector<userIdolCard>* cards,
                                            const std::vector<int>* tiers, const std::vector<int>* others)>;
    using CollectionNarrowDownBase::CollectionNarrowDownBase;
    bool isNormal = true;
    OnNarrowDown onNarrowDown;
    void ShowCollectionNarrowDownRarity(const std::string& label, const userIdolCardList* cards,
                                        const std::vector<int>& tiers, const std::vector<int>& others,
                                        OnNarrowDown callback);

protected:
    void Answer(const std::vector<userIdolCard>* cards, const std::vector<int>* tiers,
                const std::vector<int>* members, const std::vector<int>* others) override;
};

}  // namespace morvane
