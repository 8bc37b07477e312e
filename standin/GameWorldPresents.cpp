// The present box and the login bonuses of the local world: the welcome presents of a new player, the
// calendar and campaign days of each day's first login (their rewards go to the present box), the box's
// badge counters and the receipt of presents.
#include <array>

#include "standin/GameWorldImpl.h"

namespace standin {
namespace {

constexpr int REWARD_CARD = 5;
constexpr int REWARD_TITLE = 8;
constexpr int BOX_OWN = 1;
constexpr int BOX_FRIEND = 2;
// The badge kinds of the two boxes' counters.
constexpr int BADGE_PRESENT = 1;
constexpr int BADGE_FRIEND_PRESENT = 7;

// The unreceived presents of one box.
json PresentList(GameWorld::Impl& w, int64_t userId, int boxType) {
    auto st = w.db->Prepare(
        "SELECT presentSeq, rewardType, rewardId, rewardCnt, title, body FROM present "
        "WHERE userId = ?1 AND boxType = ?2 AND received = 0 ORDER BY presentSeq");
    st.Bind(1, userId).Bind(2, boxType);
    json list = json::array();
    while (st.Step()) {
        list.push_back({{"presentSeq", st.Int(0)},
                        {"rewardType", st.Int(1)},
                        {"rewardId", st.Int(2)},
                        {"rewardCnt", st.Int(3)},
                        {"title", st.Text(4)},
                        {"body", st.Text(5)}});
    }
    return list;
}

// The days of a calendar as the client shows them: days before `today` received on earlier days (1),
// `today` received now (2), later days not yet (0).
json Days(const json& days, size_t today) {
    json list = json::array();
    for (size_t i = 0; i < days.size(); ++i) {
        json day = days[i];
        day["loginCnt"] = i + 1;
        day["loginType"] = i < today ? 1 : i == today ? 2 : 0;
        list.push_back(day);
    }
    return list;
}

}  // namespace

void GameWorld::Impl::WelcomePresents(int64_t userId) {
    for (const json& p : fixture->Raw("welcomePresents")) {
        Present(userId, p.value("boxType", BOX_OWN), p.value("rewardType", 0), p.value("rewardId", 0),
                p.value("rewardCnt", 1), p.value("title", std::string()));
    }
}

json GameWorld::Impl::DailyLoginBonus(int64_t userId) {
    // The login days counted so far, this one included.
    db->Run(
        "INSERT INTO counter (userId, name, value) VALUES (?1, 'loginDays', 1) ON CONFLICT DO UPDATE SET "
        "value = value + 1",
        {userId});
    const int64_t loginDays =
        db->QueryInt("SELECT value FROM counter WHERE userId = ?1 AND name = 'loginDays'", {userId})
            .value_or(1);
    json out = json::object();
    const json& calendar = fixture->Raw("loginBonus");
    if (!calendar.empty()) {
        // The calendar runs round: day 8 is its first day again.
        const size_t today = static_cast<size_t>(loginDays - 1) % calendar.size();
        const json& day = calendar[today];
        Present(userId, BOX_OWN, day.value("rewardType", 0), day.value("rewardId", 0),
                day.value("rewardCnt", 1), "ログインボーナス");
        out["needDispLoginBonus"] = true;
        out["userInfo"]["userLoginBonusList"] = Days(calendar, today);
    }
    // A campaign runs for its steps from the player's first login, one step a day.
    json campaigns = json::array();
    for (const json& campaign : fixture->Raw("specialLoginBonuses")) {
        const json& steps = campaign.at("bonusList");
        const size_t today = static_cast<size_t>(loginDays - 1);
        if (today >= steps.size()) continue;
        const json& step = steps[today];
        Present(userId, BOX_OWN, step.value("rewardType", 0), step.value("rewardId", 0),
                step.value("rewardCnt", 1), "スペシャルログインボーナス");
        campaigns.push_back({{"bonusList", Days(steps, today)}});
    }
    if (!campaigns.empty()) {
        out["needDispSpecialLoginBonus"] = true;
        out["userInfo"]["userSpecialLoginBonusList"] = campaigns;
    }
    return out;
}

void GameWorld::Impl::PresentBadges(int64_t userId, json& info) {
    json badges = json::array();
    for (const auto& [box, badge] :
         {std::pair{BOX_OWN, BADGE_PRESENT}, std::pair{BOX_FRIEND, BADGE_FRIEND_PRESENT}}) {
        const int64_t count =
            db->QueryInt("SELECT COUNT(*) FROM present WHERE userId = ?1 AND boxType = ?2 AND received = 0",
                         {userId, box})
                .value_or(0);
        badges.push_back({{"budgeType", badge}, {"dispCnt", count}});
    }
    info["userIconBudgeList"] = badges;
}

json GameWorld::Impl::getPresentBoxInfo(Call& call) {
    call.req.Long("presentSeq");
    return {{"userPresentBoxList", PresentList(*this, call.userId, BOX_OWN)},
            {"userFriendPresentBoxList", PresentList(*this, call.userId, BOX_FRIEND)}};
}

json GameWorld::Impl::receivePresentBox(Call& call) {
    const int box = call.req.Int("presentBoxType");
    const int bulk = call.req.Int("isBulk");  // 1 or 0, a number on the wire
    const int64_t seq = call.req.Long("presentSeq");
    if ((box != BOX_OWN && box != BOX_FRIEND) || (bulk != 0 && bulk != 1))
        throw Refusal{BAD_REQUEST, "presentBoxType"};
    auto st = db->Prepare(
        "SELECT presentSeq, rewardType, rewardId, rewardCnt FROM present "
        "WHERE userId = ?1 AND boxType = ?2 AND received = 0 AND (?3 = 1 OR presentSeq = ?4)");
    st.Bind(1, call.userId).Bind(2, box).Bind(3, bulk).Bind(4, seq);
    std::vector<std::array<int64_t, 4>> presents;
    while (st.Step()) presents.push_back({st.Int(0), st.Int(1), st.Int(2), st.Int(3)});
    if (presents.empty() && bulk == 0) throw Refusal{NOT_FOUND, "プレゼントが見つかりません。"};
    bool title = false;
    json levelUps = json::array();
    for (const auto& [presentSeq, type, id, cnt] : presents) {
        if (type == REWARD_TITLE)
            title = title || OwnedCount(call.userId, Owned::Syogo, static_cast<int>(id)) == 0;
        if (type == REWARD_CARD) {
            // Each card received is presented as it now stands.
            for (int64_t i = 0; i < cnt; ++i) {
                const bool isNew =
                    !db->QueryInt("SELECT 1 FROM card WHERE userId = ?1 AND cardId = ?2", {call.userId, id});
                const json card = CardJson(GiveCard(call.userId, static_cast<int>(id)));
                levelUps.push_back({{"cardId", id},
                                    {"isNew", isNew},
                                    {"cardLevelUpList",
                                     {{{"level", card.at("level")},
                                       {"exp", card.at("exp")},
                                       {"maxExp", card.at("maxExp")},
                                       {"suicidePctg", card.at("suicidePctg")}}}}});
            }
        } else {
            Grant(call.userId, static_cast<int>(type), static_cast<int>(id), static_cast<int>(cnt));
        }
        db->Run("UPDATE present SET received = 1 WHERE presentSeq = ?1", {presentSeq});
    }
    return {{"resultMsg", std::to_string(presents.size()) + "件のプレゼントを受け取りました。"},
            {"isDispSyogoDialog", title},
            {"cardLevelUpInfoList", levelUps},
            {"userPresentBoxList", PresentList(*this, call.userId, BOX_OWN)},
            {"userFriendPresentBoxList", PresentList(*this, call.userId, BOX_FRIEND)}};
}

}  // namespace standin
