// The jigsaw event of the local world: the player collects the pieces of a run of sheets (the fixture's
// "jigsawSheets", each a card picture with its rewards); finished single matches hand out pieces the
// player does not hold yet, chosen by the server, and the rewards they reach are granted at once. A look
// at the event reports the pieces won since the last look as new, and the rewards they earned; after
// the look that showed a sheet completed, the next look starts the following sheet.
#include "standin/GameWorldImpl.h"

namespace standin {
namespace {

constexpr int kJigsaw = 12;
constexpr int kPieces = 30;
// Pieces a finished single match earns, by placing.
constexpr int kMatchPieces[] = {4, 3, 2, 2};
constexpr int kFirstLookPieces = 8;
// A held piece's counter: seen at a look, or won since.
constexpr int kSeen = 1, kNew = 2;

int PuzzleCounter(GameWorld::Impl& w, int64_t userId, const std::string& name, int fallback) {
    return static_cast<int>(
        w.db->QueryInt("SELECT value FROM counter WHERE userId = ?1 AND name = '" + name + "'", {userId})
            .value_or(fallback));
}

void SetPuzzleCounter(GameWorld::Impl& w, int64_t userId, const std::string& name, int value) {
    w.db->Run("INSERT INTO counter (userId, name, value) VALUES (?1, '" + name +
                  "', ?2) ON CONFLICT DO UPDATE SET value = ?2",
              {userId, value});
}

// The held pieces of the current sheet: number -> kSeen or kNew.
std::map<int, int> Pieces(GameWorld::Impl& w, int64_t userId) {
    std::map<int, int> pieces;
    auto st = w.db->Prepare(
        "SELECT CAST(substr(name, 12) AS INTEGER), value FROM counter WHERE userId = ?1 AND name LIKE "
        "'jigsawPiece%'");
    st.Bind(1, userId);
    while (st.Step()) pieces[static_cast<int>(st.Int(0))] = static_cast<int>(st.Int(1));
    return pieces;
}

const json& Sheets(GameWorld::Impl& w) {
    return w.fixture->Raw("jigsawSheets");
}

// The rewards of a sheet reached between two piece counts (after `from`, up to `to`).
json Reached(const json& sheet, int from, int to) {
    json reached = json::array();
    for (const json& reward : sheet.value("rewards", json::array())) {
        const int at = reward.value("pieceCnt", 0);
        if (at > from && at <= to) reached.push_back(reward);
    }
    return reached;
}

// Moves on to the next sheet once the player has seen the current one completed.
void Advance(GameWorld::Impl& w, int64_t userId) {
    const int sheet = PuzzleCounter(w, userId, "jigsawSheet", 1);
    const auto pieces = Pieces(w, userId);
    const bool allSeen =
        std::all_of(pieces.begin(), pieces.end(), [](const auto& p) { return p.second == kSeen; });
    if (static_cast<int>(pieces.size()) < kPieces || !allSeen || sheet >= static_cast<int>(Sheets(w).size()))
        return;
    w.db->Run("DELETE FROM counter WHERE userId = ?1 AND name LIKE 'jigsawPiece%'", {userId});
    SetPuzzleCounter(w, userId, "jigsawSheet", sheet + 1);
    SetPuzzleCounter(w, userId, "jigsawSeen", 0);
}

// Hands out pieces of the current sheet that the player does not hold, chosen at random, and grants the
// rewards they reach.
void GivePieces(GameWorld::Impl& w, int64_t userId, int count) {
    const json& sheets = Sheets(w);
    if (sheets.empty()) return;
    Advance(w, userId);
    const int sheetNo = PuzzleCounter(w, userId, "jigsawSheet", 1);
    const json& sheet = sheets.at(static_cast<size_t>(sheetNo - 1));
    const auto pieces = Pieces(w, userId);
    std::vector<int> missing;
    for (int number = 1; number <= kPieces; ++number) {
        if (!pieces.count(number)) missing.push_back(number);
    }
    std::shuffle(missing.begin(), missing.end(), w.random);
    const int held = static_cast<int>(pieces.size());
    const int won = std::min(count, static_cast<int>(missing.size()));
    for (int i = 0; i < won; ++i)
        SetPuzzleCounter(w, userId, "jigsawPiece" + std::to_string(missing[static_cast<size_t>(i)]), kNew);
    for (const json& reward : Reached(sheet, held, held + won)) {
        const int type = reward.value("rewardType", 0);
        // A sheet's completion gives its own card.
        w.Grant(userId, type, type == 5 ? sheet.value("cardId", 0) : reward.value("rewardId", 0),
                reward.value("rewardCnt", 0));
    }
}

}  // namespace

json GameWorld::Impl::JigsawLook(int64_t userId) {
    json info = EventRecord(userId, kJigsaw);
    const json& sheets = Sheets(*this);
    if (sheets.empty()) return info;
    // A player's first look finds a few pieces waiting, so the sheet is never bare.
    if (!db->QueryInt("SELECT value FROM counter WHERE userId = ?1 AND name = 'jigsawSheet'", {userId})) {
        SetPuzzleCounter(*this, userId, "jigsawSheet", 1);
        GivePieces(*this, userId, kFirstLookPieces);
    }
    Advance(*this, userId);
    const int sheetNo = PuzzleCounter(*this, userId, "jigsawSheet", 1);
    const json& sheet = sheets.at(static_cast<size_t>(sheetNo - 1));
    const auto pieces = Pieces(*this, userId);
    const int held = static_cast<int>(pieces.size());
    const bool anyNew =
        std::any_of(pieces.begin(), pieces.end(), [](const auto& p) { return p.second == kNew; });
    json list = json::array();
    for (const auto& [number, state] : pieces) list.push_back({{"number", number}, {"isNew", state == kNew}});
    const bool last = sheetNo >= static_cast<int>(sheets.size());
    info["holdCnt"] = held;
    info["maxCnt"] = kPieces;
    info["sheetCnt"] = sheetNo;
    info["maxSheetCnt"] = static_cast<int>(sheets.size());
    info["memberId"] = sheet.value("memberId", 0);
    info["cardId"] = sheet.value("cardId", 0);
    info["pieceList"] = list;
    info["completeType"] = held < kPieces ? 0 : (anyNew && !last ? 1 : -1);
    info["rewardList"] = Reached(sheet, PuzzleCounter(*this, userId, "jigsawSeen", 0), held);
    // The look has shown them.
    db->Run("UPDATE counter SET value = ?2 WHERE userId = ?1 AND name LIKE 'jigsawPiece%'", {userId, kSeen});
    SetPuzzleCounter(*this, userId, "jigsawSeen", held);
    return info;
}

void GameWorld::Impl::GiveJigsawPieces(int64_t userId, int rank) {
    GivePieces(*this, userId, kMatchPieces[std::clamp(rank, 1, 4) - 1]);
}

}  // namespace standin
