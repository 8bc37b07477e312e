/*
 * Turns one JSON description into the master tables, a version number for each table, and quick
 * lookups for cards, gacha lines, goods and mission rewards. Load reads the file, Parse guards
 * against a wrong shape, and Build does the work in a fixed order: rules, cards, tables, groups,
 * versions, then lookups. A version is a digest of its table's content, so whatever changes a
 * table afterwards must stamp it again, as SetUrl does.
 */
#include "standin/Fixture.h"

#include <openssl/evp.h>

#include <algorithm>
#include <fstream>

namespace standin {
namespace {

using nlohmann::json;

// A card id says what the card is: 1MMCR (member, costume, rarity) with two digits of rarity.
int CardIdOf(int memberId, int costumeId, int rarityType) {
    // Member 3, costume 2, rarity 4 gives 103204. Ids stay distinct only while costumes are below
    // 10 and rarities below 100: costume 10 of member 1 would land on 102000, where costume 0 of
    // member 2 begins.
    return 100000 + memberId * 1000 + costumeId * 100 + rarityType;
}

// Makes a section optional: when it is missing or not an array, the result is an empty array and
// no error.
json Copy(const json& d, const char* section) {
    const auto it = d.find(section);
    return it != d.end() && it->is_array() ? *it : json::array();
}

}  // namespace

std::unique_ptr<Fixture> Fixture::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return nullptr;
    // With the last argument false, a syntax error gives a discarded value and does not throw.
    const json d = json::parse(in, nullptr, false);
    return d.is_discarded() ? nullptr : Parse(d);
}

std::unique_ptr<Fixture> Fixture::Parse(const json& description) {
    std::unique_ptr<Fixture> f(new Fixture());
    try {
        // The at() calls and conversions in Build throw on a missing key or a wrong type. Either
        // way out drops the half-built object, so a caller gets a complete fixture or null.
        if (!f->Build(description)) return nullptr;
    } catch (const json::exception&) {
        return nullptr;  // a section of the wrong shape
    }
    return f;
}

bool Fixture::Build(const json& d) {
    for (const char* section : {"rules", "members", "costumes", "masterGroups", "gachaGroups"}) {
        if (!d.contains(section)) return false;
    }
    description_ = d;
    // Set before the cards are built, because Rule reads it for the level limit below.
    rules_ = d.at("rules");
    const json& rarityNames = d.at("rarityNames");
    const json& bonus = d.at("cardBonus");

    json members = json::array(), cards = json::array();
    for (const json& m : d.at("members")) {
        json member = m;
        int count = 0;
        // Every member gets every costume in every rarity: 3 members, 2 costumes and 2 rarities
        // each make 12 cards.
        for (const json& c : d.at("costumes")) {
            for (const json& r : c.at("rarities")) {
                const int memberId = m.at("memberId"), costumeId = c.at("costumeId"), rarity = r;
                // The bonus list is indexed by the rarity number itself, as rarityNames is below,
                // so entry 0 exists too and rarity 4 needs at least five entries. A shorter list
                // throws and Parse returns null.
                const Card card{CardIdOf(memberId, costumeId, rarity), memberId, rarity,
                                bonus.at(rarity).get<int>(), c.value("boostStatus", 0)};
                // The short form serves FindCard, while the JSON row below goes into the card
                // table; both are filled in the same pass so they agree.
                cards_.push_back(card);
                // A "+" card evolved from the card below it in the same costume, when there is one.
                const json& rarities = c.at("rarities");
                // Even rarities are the "+" cards. Rarity 4 of member 3, costume 2 looks for 3 in
                // the list: if found, the row points to 103203, otherwise it holds 0. Odd rarities
                // hold 0 as well.
                const bool evolves = rarity % 2 == 0 && std::find(rarities.begin(), rarities.end(),
                                                                  rarity - 1) != rarities.end();
                cards.push_back(
                    {{"cardId", card.cardId},
                     {"seasonId", c.value("seasonId", 1)},
                     {"beforeEvolveCardId", evolves ? CardIdOf(memberId, costumeId, rarity - 1) : 0},
                     {"sucidePeriod", c.value("sucidePeriod", "")},
                     {"cardName", m.at("nickname").get<std::string>() + " " +
                                      c.at("costumeName").get<std::string>() + " " +
                                      rarityNames.at(rarity).get<std::string>()},
                     {"memberId", memberId},
                     {"costumeId", costumeId},
                     {"rarityType", rarity},
                     {"levelUpType", 1},
                     {"maxLevel", Rule("maxCardLevel", 50)},
                     {"baseSuicidePctg", card.baseSuicidePctg},
                     {"takingWay", c.value("takingWay", "ガチャ")}});
                ++count;
            }
        }
        // Overwrites any count given in the description, so it matches the rows just made.
        member["cardCnt"] = count;
        member["voicePattern"] = 1;
        members.push_back(member);
    }
    json levels = json::array();
    // The fallbacks give 50 rows, from 100 at level 1 to 5000 at level 50. The limit must use the
    // same rule and fallback as maxLevel in the card rows, or cards could have levels without a
    // row. The single curve is type 1, which every card row names.
    for (int level = 1; level <= Rule("maxCardLevel", 50); ++level)
        levels.push_back({{"level", level}, {"maxExp", level * Rule("cardExpPerLevel", 100)}});

    tables_["mstIdolMemberList"] = members;
    tables_["mstIdolCardList"] = cards;
    tables_["mstIdolCardLevelUpList"] = json::array({{{"levelUpType", 1}, {"levelList", levels}}});
    // From here on a missing section still creates its table, only empty, so a group may name it
    // and it gets a version.
    tables_["mstSecretQuestionList"] = Copy(d, "secretQuestions");
    tables_["mstUrlList"] = Copy(d, "urls");
    tables_["mstIconList"] = Copy(d, "icons");
    tables_["mstIconRarityTypeList"] = Copy(d, "iconRarityTypes");
    tables_["mstPushNotificationList"] = Copy(d, "pushNotifications");
    tables_["mstSyogoList"] = Copy(d, "titles");
    tables_["mstStampList"] = Copy(d, "stamps");
    tables_["mstCoinUpTicketList"] = Copy(d, "coinUpTickets");
    tables_["mstCardExpUpTicketList"] = Copy(d, "cardExpUpTickets");
    tables_["mstMissionList"] = Copy(d, "missions");
    tables_["mstIdolMessageWordList"] = Copy(d, "messageWords");
    tables_["mstIdolMessageWordTypeList"] = Copy(d, "messageWordTypes");
    tables_["mstTalentList"] = Copy(d, "talents");
    tables_["mstCyalumeList"] = Copy(d, "cyalumes");
    tables_["mstGameRecordTypeList"] = Copy(d, "gameRecordTypes");
    tables_["mstOldMaidRecordTypeList"] = Copy(d, "oldMaidRecordTypes");
    tables_["mstIconCategoryList"] = Copy(d, "iconCategories");

    for (const auto& [group, names] : d.at("masterGroups").items()) {
        for (const json& name : names) {
            // A group may only name a table created above; an unknown name fails the whole build.
            // The group key is text in JSON and becomes a number.
            if (!tables_.contains(name.get<std::string>())) return false;
            groups_[std::stoi(group)].push_back(name);
        }
    }
    // Runs once the tables are complete, since the version depends on their whole content.
    for (const auto& [name, table] : tables_) Stamp(name);

    for (const json& group : d.at("gachaGroups")) {
        for (const json& line : group.at("mstGachaList")) {
            // Each line takes the id and type of its group along, so a lookup by gachaId needs no
            // search through the groups. If an id occurs twice, the later line wins; goods below
            // work the same way.
            const GachaLine g{line.at("gachaId"), group.at("gachaGroupId"),      line.at("cost"),
                              line.at("lotCnt"),  line.value("tutorial", false), group.at("gachaType")};
            gacha_[g.gachaId] = g;
        }
    }
    for (const json& exchange : Copy(d, "exchanges")) {
        for (const json& goods : exchange.at("goodsList")) {
            const Goods g{goods.at("goodsId"),   goods.at("rewardType"), goods.at("rewardId"),
                          goods.at("rewardCnt"), goods.at("price"),      exchange.at("exchangeType")};
            goods_[g.goodsId] = g;
        }
    }
    // The table keeps the full mission rows; this map holds just the reward. A mission without one
    // of the three reward fields makes Parse return null.
    for (const json& m : Copy(d, "missions"))
        missions_[m.at("missionId")] = {m.at("rewardType"), m.at("rewardId"), m.at("rewardCnt")};
    return true;
}

// The same content gives the same version on every run. dump writes object keys sorted, so their
// order in the file does not matter, but the order of rows does.
void Fixture::Stamp(const std::string& table) {
    const std::string text = tables_.at(table).dump();
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    EVP_Digest(text.data(), text.size(), digest, &size, EVP_sha256(), nullptr);
    // A positive 31-bit number from the digest; never 0, which the client reads as "no table".
    const int version = ((digest[0] << 24 | digest[1] << 16 | digest[2] << 8 | digest[3]) & 0x7fffffff) | 1;
    // A digest starting 80 00 00 04 loses its top bit, leaving 4, and the set low bit makes it 5.
    versions_[table] = version;
}

int Fixture::Version(const std::string& table) const {
    const auto it = versions_.find(table);
    return it == versions_.end() ? 0 : it->second;
}

// Replaces the first row of this type or appends a new one, and stamps the table in both cases so
// the version follows the content. Only the table changes: Raw still returns the description as it
// was loaded.
void Fixture::SetUrl(int urlType, const std::string& url) {
    json& urls = tables_.at("mstUrlList");
    for (json& row : urls) {
        if (row.value("urlType", 0) == urlType) {
            row["url"] = url;
            return Stamp("mstUrlList");
        }
    }
    urls.push_back({{"urlType", urlType}, {"url", url}});
    Stamp("mstUrlList");
}

int Fixture::Rule(const char* name, int fallback) const {
    const auto it = rules_.find(name);
    // A value written as 50.0 or "50" is not an integer and gives the fallback too.
    return it != rules_.end() && it->is_number_integer() ? it->get<int>() : fallback;
}

const nlohmann::json& Fixture::Raw(const char* section) const {
    // Static, so the returned reference stays valid when the section is missing. Otherwise it
    // points into the fixture and must not outlive it.
    static const json none = json::array();
    const auto it = description_.find(section);
    return it == description_.end() ? none : *it;
}

// The pointer leads into the fixture's own list and is null for an unknown id, as with FindGacha
// and FindGoods.
const Fixture::Card* Fixture::FindCard(int cardId) const {
    for (const Card& c : cards_) {
        if (c.cardId == cardId) return &c;
    }
    return nullptr;
}

const Fixture::GachaLine* Fixture::FindGacha(int gachaId) const {
    const auto it = gacha_.find(gachaId);
    return it == gacha_.end() ? nullptr : &it->second;
}

const Fixture::Goods* Fixture::FindGoods(int goodsId) const {
    const auto it = goods_.find(goodsId);
    return it == goods_.end() ? nullptr : &it->second;
}

std::optional<Fixture::Reward> Fixture::MissionReward(int missionId) const {
    const auto it = missions_.find(missionId);
    if (it == missions_.end()) return std::nullopt;
    return it->second;
}

std::vector<int> Fixture::StartCards() const {
    // The lowest card of the first costume of every member.
    std::vector<int> ids;
    for (const json& m : description_.at("members")) {
        const int memberId = m.at("memberId");
        // Takes the first rarity listed, so this is the lowest card only if the list is in rising
        // order. With costume 1 and rarities 1 and 2, member 3 starts with 103101.
        const json& costume = description_.at("costumes").at(0);
        ids.push_back(CardIdOf(memberId, costume.at("costumeId"), costume.at("rarities").at(0)));
    }
    // Then the further cards of the fixture's start items that exist.
    const auto start = description_.find("startItems");
    if (start == description_.end()) return ids;
    for (const json& id : start->value("extraCards", json::array())) {
        // An id without a card is passed over silently. Ids are not checked against those already
        // listed, so a repeated one appears twice.
        if (id.is_number_integer() && FindCard(id.get<int>())) ids.push_back(id.get<int>());
    }
    return ids;
}

}  // namespace standin
