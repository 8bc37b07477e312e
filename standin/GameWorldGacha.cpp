// The gacha of the local world: card lines (the favourite member's line limited in draws), an icon line
// that pays topaz, and the first free draw of a new player.
#include <algorithm>

#include "standin/GameWorldImpl.h"

namespace standin {
namespace {

constexpr int ICHIOSHI = 3;
constexpr int ICON_LINE = 10;
constexpr int CARD_PRIZE = 1, ICON_PRIZE = 2;

// A rarity drawn by the weights of a rules table {"rarity": weight}.
int DrawRarity(GameWorld::Impl& w, const json& rates) {
    int total = 0;
    for (const auto& [rarity, weight] : rates.items()) total += weight.get<int>();
    int pick = static_cast<int>(w.random() % static_cast<uint64_t>(std::max(1, total)));
    for (const auto& [rarity, weight] : rates.items()) {
        if (pick < weight.get<int>()) return std::stoi(rarity);
        pick -= weight.get<int>();
    }
    return 1;
}

// The closed tile's look: 1 plain, 2 gold, 3 rainbow.
int CardLook(int rarity) {
    return rarity >= 9 ? 3 : rarity >= 5 ? 2 : 1;
}
int IconLook(int rarity) {
    return rarity >= 5 ? 3 : rarity >= 3 ? 2 : 1;
}

int64_t Counter(GameWorld::Impl& w, int64_t userId, const char* name) {
    return w.db
        ->QueryInt("SELECT value FROM counter WHERE userId = ?1 AND name = '" + std::string(name) + "'",
                   {userId})
        .value_or(0);
}
void Count(GameWorld::Impl& w, int64_t userId, const char* name) {
    w.db->Run("INSERT INTO counter (userId, name, value) VALUES (?1, '" + std::string(name) +
                  "', 1) ON CONFLICT DO UPDATE SET value = value + 1",
              {userId});
}

// The favourite member's line: how many of its draws are left.
int IchioshiLeft(GameWorld::Impl& w, int64_t userId) {
    return std::max<int>(
        0, w.fixture->Rule("ichioshiDraws", 3) - static_cast<int>(Counter(w, userId, "ichioshi")));
}

// A card of the drawn rarity, the chosen member's when there is one, else any member's; when no card
// has that rarity, the nearest lower one.
int DrawCard(GameWorld::Impl& w, int rarity, int memberId, bool memberOnly) {
    std::vector<int> pool;
    for (int r = rarity; r >= 1 && pool.empty(); --r) {
        for (int pass = 0; pass < (memberOnly ? 1 : 2) && pool.empty(); ++pass) {
            for (const Fixture::Card& c : w.fixture->Cards())
                if (c.rarityType == r && (pass == 1 || c.memberId == memberId)) pool.push_back(c.cardId);
        }
    }
    if (pool.empty()) throw Refusal{GameWorld::NOT_FOUND, "カードがありません。"};
    return pool[w.random() % pool.size()];
}

// An icon of the drawn rarity (or the nearest lower one).
std::pair<int, int> DrawIcon(GameWorld::Impl& w, int rarity) {
    std::vector<std::pair<int, int>> pool;  // icon id, rarity
    for (int r = rarity; r >= 1 && pool.empty(); --r) {
        for (const json& icon : w.fixture->Raw("icons"))
            if (icon.at("rarityType") == r) pool.emplace_back(icon.at("iconId"), r);
    }
    if (pool.empty()) throw Refusal{GameWorld::NOT_FOUND, "アイコンがありません。"};
    return pool[w.random() % pool.size()];
}

}  // namespace

json GameWorld::Impl::gacha(Call& call) {
    const int gachaId = call.req.Int("gachaId"), memberId = call.req.Int("memberId");
    const Fixture::GachaLine* line = fixture->FindGacha(gachaId);
    if (!line) throw Refusal{NOT_FOUND, "ガチャが見つかりません。"};
    if (line->tutorial) {
        if (Column(call.userId, "isEndTutorialGacha") != 0)
            throw Refusal{NOT_FOUND, "このガチャは引けません。"};
        db->Run("UPDATE player SET isEndTutorialGacha = 1 WHERE userId = ?1", {call.userId});
    }
    const bool ichioshi = line->gachaType == ICHIOSHI;
    if (ichioshi) {
        if (memberId != Column(call.userId, "memberId")) throw Refusal{BAD_REQUEST, "memberId"};
        if (IchioshiLeft(*this, call.userId) <= 0) throw Refusal{NOT_FOUND, "このガチャはもう引けません。"};
        Count(*this, call.userId, "ichioshi");
    }
    Spend(call.userId, "coin", line->cost, NOT_ENOUGH_COIN);
    json prizes = json::array(), levelUps = json::array(), omake = json::array();
    int topaz = 0;
    for (int i = 0; i < line->lotCnt; ++i) {
        if (line->gachaType == ICON_LINE) {
            const auto [iconId, rarity] =
                DrawIcon(*this, DrawRarity(*this, fixture->Rules().at("iconGachaRates")));
            const bool isNew = !db->QueryInt(
                "SELECT 1 FROM owned WHERE userId = ?1 AND kind = ?2 AND itemId = ?3 AND cnt > 0",
                {call.userId, static_cast<int>(Owned::Icon), iconId});
            GiveOwned(call.userId, Owned::Icon, iconId, 1);
            topaz += fixture->Rule("topazPerIcon", 10);
            prizes.push_back({{"prizeId", iconId}, {"isNew", isNew}, {"expectationType", IconLook(rarity)}});
            continue;
        }
        const int rarity = DrawRarity(*this, fixture->Rules().at("gachaRates"));
        const int cardId = DrawCard(*this, rarity, memberId, ichioshi);
        const bool isNew =
            !db->QueryInt("SELECT 1 FROM card WHERE userId = ?1 AND cardId = ?2", {call.userId, cardId});
        const json drawn = CardJson(GiveCard(call.userId, cardId));
        prizes.push_back({{"prizeId", cardId}, {"isNew", isNew}, {"expectationType", CardLook(rarity)}});
        // Every draw is a copy of its own, so the card gains no level: its one record is its state.
        json state;
        for (const char* key : {"level", "exp", "maxExp", "suicidePctg", "boostStatus"})
            state[key] = drawn.at(key);
        levelUps.push_back({{"cardId", cardId}, {"isNew", isNew}, {"cardLevelUpList", json::array({state})}});
    }
    if (topaz > 0) Add(call.userId, "kiramekiPt", topaz);
    // A ten-draw brings a heart item besides.
    if (line->lotCnt >= 10) {
        Grant(call.userId, 1, 0, 1);
        omake.push_back(
            {{"rewardType", 1}, {"rewardId", 0}, {"rewardCnt", 1}, {"description", "ハートアイテム"}});
    }
    Count(*this, call.userId, "clear2");
    return {{"prizeType", line->gachaType == ICON_LINE ? ICON_PRIZE : CARD_PRIZE},
            {"winPrizeList", prizes},
            {"getKiramekiPt", topaz},
            {"omakeList", omake},
            {"cardLevelUpInfoList", levelUps}};
}

json GameWorld::Impl::getGachaInfo(Call& call) {
    const int memberId = call.req.Int("memberId");
    const bool tutorialDone = Column(call.userId, "isEndTutorialGacha") != 0;
    json groups = json::array();
    for (const json& group : fixture->Raw("gachaGroups")) {
        json g = group;
        json lines = json::array();
        for (json line : group.at("mstGachaList")) {
            if (line.value("tutorial", false) && tutorialDone) continue;
            line.erase("tutorial");
            lines.push_back(line);
        }
        if (lines.empty()) continue;
        g["mstGachaList"] = lines;
        groups.push_back(g);
    }
    return {{"cardGachaTicketCnt", 0},
            {"memberId", memberId},
            {"remainCnt", IchioshiLeft(*this, call.userId)},
            {"masterDataInfo", {{"mstGachaGroupList", groups}}}};
}

}  // namespace standin
