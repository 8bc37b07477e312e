#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "data/userIdolCard.h"

namespace morvane {

class GameData;
class MasterData;
class userIdolCardDeck;

// The total bonus of a card deck: the sum of its cards' bonuses (hundredths of a percent) times the
// factor of the player's icon (ten-thousandths, 10000 = x1.0), rounded to tenths of a percent. The deck
// screens, the icon selection and the match entry all compute it through these steps, each with its own
// choice of favourite card and costume test.
class DeckBonus {
public:
    static constexpr int64_t kNoIconFactor = 10000;
    // Icons of this rarity show a member in a costume: the costume rule and the count bonus apply.
    static constexpr int kCostumeRarity = 4;

    // What the factor needs of an icon.
    struct IconData {
        // The icon's rarity; 0 when the icon or its rarity record is missing.
        int rarity = 0;
        // Set only for costume icons: the costume, and the member it shows (icon id modulo 1000).
        int costumeId = 0;
        int memberId = 0;
        // The rarity record's factor; 10000 when the icon or its rarity record is missing.
        int64_t bonus = kNoIconFactor;
    };

    // None for an id of 0 or less (no icon).
    static std::optional<IconData> MakeIconData(int iconId, const MasterData& master);

    // The icon factor: the rarity factor, replaced by the costume factor when costumeMatch holds, plus the
    // count bonus of a costume icon's costume.
    static int64_t IconFactor(const std::optional<IconData>& icon, bool costumeMatch, const GameData& game);

    // The deck sum S: a normal deck (type 1) counts only the cards of the favourite member; any other type
    // counts every card and is raised by favoriteBoost percent while one of its cards is in its bonus
    // period.
    static int64_t DeckSum(int deckType, const std::vector<userIdolCard>& cards, int favouriteMember,
                           int favoriteBoost);

    // The deck screens' costume test: the icon shows the favourite member and the first slot holding the
    // favourite serial is a card of the icon's costume.
    static bool CostumeMatch(const std::optional<IconData>& icon, int favouriteMember,
                             int64_t favouriteSerial, const std::vector<userIdolCard>& cards,
                             const MasterData& master);

    // The total in tenths of a percent.
    static int64_t Total(int64_t deckSum, int64_t factor);
    // The total of a deck as the deck screens compute it for the player's icon.
    static int64_t DeckTotal(const userIdolCardDeck& deck, const std::optional<IconData>& icon,
                             const GameData& game, const MasterData& master);
    // As shown: percent with one decimal.
    static float Shown(int64_t total) { return static_cast<float>(total) / 10.0f; }
};

}  // namespace morvane
