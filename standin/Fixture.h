#pragma once
// The local world's master data, built from the fixture description (standin/fixture/world.json): the
// cached master tables the client downloads with their versions and groups, the feature tables served
// by their own commands, and the rules the handlers follow. Read once at start; never changed.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace standin {

class Fixture {
public:
    struct Card {
        int cardId = 0;
        int memberId = 0;
        int rarityType = 0;
        int baseSuicidePctg = 0;  // hundredths of a percent
        int boostStatus = 0;      // 0 outside the bonus period
    };
    struct GachaLine {
        int gachaId = 0;
        int groupId = 0;
        int cost = 0;
        int lotCnt = 1;
        bool tutorial = false;  // the first free draw of a new player
        int gachaType = 1;      // 3 the favourite member's limited line, 10 icons
    };
    struct Goods {
        int goodsId = 0;
        int rewardType = 0, rewardId = 0, rewardCnt = 0;
        int price = 0;
        int exchangeType = 0;  // 3 paid in topaz, every other type in coins
    };
    struct Reward {
        int rewardType = 0, rewardId = 0, rewardCnt = 0;
    };

    // Null when the file is missing or is not a fixture: every section it needs must be present.
    static std::unique_ptr<Fixture> Load(const std::string& path);
    static std::unique_ptr<Fixture> Parse(const nlohmann::json& description);

    // The cached master tables by name, each an array of records in the wire format.
    const std::map<std::string, nlohmann::json>& Tables() const { return tables_; }
    // A table's version: a digest of its content, so it changes exactly when the table does.
    int Version(const std::string& table) const;
    const std::map<int, std::vector<std::string>>& Groups() const { return groups_; }
    // Replaces one row of the URL table (the content base is only known once the content server runs).
    void SetUrl(int urlType, const std::string& url);

    const nlohmann::json& Rules() const { return rules_; }
    int Rule(const char* name, int fallback = 0) const;
    const nlohmann::json& Raw(const char* section) const;

    const Card* FindCard(int cardId) const;
    const std::vector<Card>& Cards() const { return cards_; }
    const GachaLine* FindGacha(int gachaId) const;
    const Goods* FindGoods(int goodsId) const;
    std::optional<Reward> MissionReward(int missionId) const;
    // The cards that a new player starts with.
    std::vector<int> StartCards() const;

private:
    Fixture() = default;
    bool Build(const nlohmann::json& d);
    void Stamp(const std::string& table);

    std::map<std::string, nlohmann::json> tables_;
    std::map<std::string, int> versions_;
    std::map<int, std::vector<std::string>> groups_;
    nlohmann::json rules_;
    nlohmann::json description_;
    std::vector<Card> cards_;
    std::map<int, GachaLine> gacha_;
    std::map<int, Goods> goods_;
    std::map<int, Reward> missions_;
};

}  // namespace standin
