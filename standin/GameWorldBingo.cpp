// The bingo event of the local world: the fixture's card, the numbers the world draws for a player (some
// when the player first opens the event, then one at the end of every single match), the rewards of
// completed lines, granted when a draw completes them and listed at the player's next look, and what the
// player has seen of the card.
#include "standin/GameWorldImpl.h"

namespace standin {
namespace {

constexpr int kFree = -1;
// The lines of the 5 x 5 card by cell (row by row; cell 12 is the free centre).
constexpr int kLines[12][5] = {
    {0, 1, 2, 3, 4},      {5, 6, 7, 8, 9},    {10, 11, kFree, 13, 14}, {15, 16, 17, 18, 19},
    {20, 21, 22, 23, 24}, {0, 5, 10, 15, 20}, {1, 6, 11, 16, 21},      {2, 7, kFree, 17, 22},
    {3, 8, 13, 18, 23},   {4, 9, 14, 19, 24}, {0, 6, kFree, 18, 24},   {20, 16, kFree, 8, 4},
};
constexpr int kNumberMax = 99;
constexpr int kCardCells = 24;

const json& Event(GameWorld::Impl& w) {
    static const json none = json::object();
    const json& events = w.fixture->Raw("events");
    return events.contains("bingoInfo") ? events.at("bingoInfo") : none;
}

std::vector<int> CardNumbers(GameWorld::Impl& w) {
    std::vector<int> card = Event(w).value("card", std::vector<int>{});
    card.resize(kCardCells, 0);
    return card;
}

// The numbers the player holds, each with the look the player last saw on it (0 when new).
std::map<int, int> Held(GameWorld::Impl& w, int64_t userId) {
    std::map<int, int> held;
    auto st = w.db->Prepare(
        "SELECT CAST(substr(name, 12) AS INTEGER), value FROM counter WHERE userId = ?1 AND name LIKE "
        "'bingoNumber%'");
    st.Bind(1, userId);
    while (st.Step()) held[static_cast<int>(st.Int(0))] = static_cast<int>(st.Int(1));
    return held;
}

void SetSeen(GameWorld::Impl& w, int64_t userId, int number, int look) {
    w.db->Run(
        "INSERT INTO counter (userId, name, value) VALUES (?1, 'bingoNumber' || ?2, ?3) "
        "ON CONFLICT DO UPDATE SET value = ?3",
        {userId, number, look});
}

int64_t Count(GameWorld::Impl& w, int64_t userId, const char* name) {
    return w.Counter(userId, name).value_or(0);
}

struct Card {
    // By cell: the number (0 for the centre) and its look: 0 not held, 1 held, 2 in a completed line.
    int number[25] = {};
    int look[25] = {};
    int lines = 0;
};

Card Evaluate(const std::vector<int>& numbers, const std::map<int, int>& held) {
    Card card;
    for (int entry = 0; entry < kCardCells; ++entry) {
        const int cell = entry < 12 ? entry : entry + 1;
        card.number[cell] = numbers[static_cast<size_t>(entry)];
        card.look[cell] = card.number[cell] != 0 && held.count(card.number[cell]) ? 1 : 0;
    }
    bool inLine[25] = {};
    for (const auto& line : kLines) {
        bool complete = true;
        for (int cell : line) complete = complete && (cell == kFree || card.look[cell] != 0);
        if (!complete) continue;
        ++card.lines;
        for (int cell : line) {
            if (cell != kFree) inLine[cell] = true;
        }
    }
    for (int cell = 0; cell < 25; ++cell) {
        if (inLine[cell]) card.look[cell] = 2;
    }
    return card;
}

// Grants the rewards of the line counts the player reached since the last grant.
void PayLines(GameWorld::Impl& w, int64_t userId, int lines) {
    const int64_t paid = Count(w, userId, "bingoLinesPaid");
    if (lines <= paid) return;
    for (const json& reward : Event(w).value("rewards", json::array())) {
        const int count = reward.value("bingoCnt", 0);
        if (count > paid && count <= lines)
            w.Grant(userId, reward.value("rewardType", 0), reward.value("rewardId", 0),
                    reward.value("rewardCnt", 0));
    }
    w.SetCounter(userId, "bingoLinesPaid", lines);
}

// The first numbers, once, when the player first opens the event.
void Start(GameWorld::Impl& w, int64_t userId) {
    if (Count(w, userId, "bingoStarted") != 0) return;
    w.SetCounter(userId, "bingoStarted", 1);
    for (int number : Event(w).value("startNumbers", std::vector<int>{})) {
        if (number >= 1 && number <= kNumberMax) SetSeen(w, userId, number, 0);
    }
    PayLines(w, userId, Evaluate(CardNumbers(w), Held(w, userId)).lines);
}

}  // namespace

void GameWorld::Impl::BingoInfo(int64_t userId, json& info) {
    for (const char* key : {"card", "startNumbers", "rewards"}) info.erase(key);
    Start(*this, userId);
    const std::map<int, int> held = Held(*this, userId);
    const Card card = Evaluate(CardNumbers(*this), held);
    json cells = json::array();
    for (int cell = 0; cell < 25; ++cell) {
        if (cell == 12) continue;
        const auto seen = held.find(card.number[cell]);
        const bool fresh = card.look[cell] != 0 && (seen == held.end() || seen->second != card.look[cell]);
        cells.push_back(
            {{"number", card.number[cell]}, {"bingoDispType", card.look[cell]}, {"isNew", fresh}});
    }
    json numbers = json::array();
    for (const auto& [number, look] : held) numbers.push_back({{"number", number}});
    const int64_t paid = Count(*this, userId, "bingoLinesPaid"),
                  shown = Count(*this, userId, "bingoLinesShown");
    json rewards = json::array();
    for (const json& reward : Event(*this).value("rewards", json::array())) {
        const int count = reward.value("bingoCnt", 0);
        if (count > shown && count <= paid) rewards.push_back(reward);
    }
    info["numberCnt"] = held.size();
    info["bingoCnt"] = card.lines;
    info["bingoCardList"] = cells;
    info["numberList"] = numbers;
    info["rewardList"] = rewards;
    // What was answered now is what the player has seen.
    for (const auto& [number, look] : held) SetSeen(*this, userId, number, 1);
    for (int cell = 0; cell < 25; ++cell) {
        if (card.look[cell] != 0) SetSeen(*this, userId, card.number[cell], card.look[cell]);
    }
    SetCounter(userId, "bingoLinesShown", paid);
}

void GameWorld::Impl::DrawBingoNumber(int64_t userId) {
    // A player who has not opened the event yet has no card.
    if (Count(*this, userId, "bingoStarted") == 0) return;
    const std::map<int, int> held = Held(*this, userId);
    if (held.size() >= kNumberMax) return;
    std::vector<int> open, openOnCard;
    const std::vector<int> card = CardNumbers(*this);
    for (int number = 1; number <= kNumberMax; ++number) {
        if (held.count(number)) continue;
        open.push_back(number);
        if (std::find(card.begin(), card.end(), number) != card.end()) openOnCard.push_back(number);
    }
    // Every other draw aims at the card, so that a line comes within a few matches.
    const std::vector<int>& from = !openOnCard.empty() && random() % 2 == 0 ? openOnCard : open;
    SetSeen(*this, userId, from[static_cast<size_t>(random() % from.size())], 0);
    PayLines(*this, userId, Evaluate(card, Held(*this, userId)).lines);
}

}  // namespace standin
