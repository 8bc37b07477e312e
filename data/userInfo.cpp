/*
 * Applies a server reply to the player's lists. The constructor gives every field an empty list,
 * so the pointers are set before the first reply arrives. ParseJSON finds the "userInfo" object
 * and passes it with one field at a time to ReplaceList, which fills a new list and swaps the
 * shared pointer, leaving the old list to whoever still holds it. The badge counters take another
 * path: their single list parses in place and merges.
 */
#include "data/userInfo.h"

#include <string>

namespace morvane {

namespace {

// Replaces the list when the object carries its key (its name). A value the list cannot take leaves
// the new list empty.
template <class List>
void ReplaceList(const JSONObject& info, std::shared_ptr<List>& field) {
    // Built once per list type from a temporary list. The key is the list's own name, not the
    // field's: userHoldCardList is read from "holdCardList".
    static const std::string key = List().Name();
    if (!info.HasField(key)) return;
    // Filled apart from the held list, because parsing into that one would change the records
    // under a screen that shares it.
    auto fresh = std::make_shared<List>();
    // The result is not checked: "userIconList":null still counts as carrying the key, and the
    // player then has no icons.
    fresh->ParseJSON(info.GetField(key));
    field = std::move(fresh);
}

}  // namespace

// ParseJSON calls through userIconBudgeList without a null check, so that pointer at least has to
// be set here.
userInfo::userInfo()
    : userIconList(std::make_shared<morvane::userIconList>()),
      userLoginBonusList(std::make_shared<morvane::userLoginBonusList>()),
      userCoinUpTicketList(std::make_shared<morvane::userCoinUpTicketList>()),
      userHoldCardList(std::make_shared<morvane::userHoldCardList>()),
      userSyogoList(std::make_shared<morvane::userSyogoList>()),
      userGameRecordList(std::make_shared<morvane::userGameRecordList>()),
      userIconBudgeList(std::make_shared<morvane::userIconBudgeList>()),
      userCardExpUpTicketList(std::make_shared<morvane::userCardExpUpTicketList>()),
      userStampList(std::make_shared<morvane::userStampList>()),
      userStampDeckList(std::make_shared<morvane::userStampDeckList>()),
      userMissionWeeklyList(std::make_shared<morvane::userMissionWeeklyList>()),
      userMissionNormalList(std::make_shared<morvane::userMissionNormalList>()),
      userMissionEventList(std::make_shared<morvane::userMissionEventList>()),
      userSpecialLoginBonusList(std::make_shared<morvane::userSpecialLoginBonusList>()),
      userBirthdayLoginBonusList(std::make_shared<morvane::userBirthdayLoginBonusList>()),
      userIdolCardDeckList(std::make_shared<morvane::userIdolCardDeckList>()),
      userFriendList(std::make_shared<morvane::userFriendList>()),
      friendPendingList(std::make_shared<morvane::friendPendingList>()),
      friendApplicationList(std::make_shared<morvane::friendApplicationList>()),
      recommendedFriendList(std::make_shared<morvane::recommendedFriendList>()),
      userCyalumeList(std::make_shared<morvane::userCyalumeList>()),
      userCyalumeDeckList(std::make_shared<morvane::userCyalumeDeckList>()),
      userSsLoginBonusList(std::make_shared<morvane::userSsLoginBonusList>()),
      userOldMaidRecordList(std::make_shared<morvane::userOldMaidRecordList>()) {}

bool userInfo::ParseJSON(const JSONObject* reply) {
    if (!reply || !reply->HasField("userInfo")) return false;
    const JSONObject* info = reply->GetField("userInfo");
    // Still true, because the reply did carry the key; only the lists are left alone.
    if (!info || info->IsNull()) return true;
    ReplaceList(*info, userIconList);
    ReplaceList(*info, userLoginBonusList);
    ReplaceList(*info, userCoinUpTicketList);
    ReplaceList(*info, userHoldCardList);
    ReplaceList(*info, userSyogoList);
    ReplaceList(*info, userGameRecordList);
    ReplaceList(*info, userCardExpUpTicketList);
    ReplaceList(*info, userStampList);
    ReplaceList(*info, userStampDeckList);
    ReplaceList(*info, userMissionWeeklyList);
    ReplaceList(*info, userMissionNormalList);
    ReplaceList(*info, userMissionEventList);
    ReplaceList(*info, userSpecialLoginBonusList);
    ReplaceList(*info, userBirthdayLoginBonusList);
    ReplaceList(*info, userIdolCardDeckList);
    ReplaceList(*info, userFriendList);
    ReplaceList(*info, friendPendingList);
    ReplaceList(*info, friendApplicationList);
    ReplaceList(*info, recommendedFriendList);
    ReplaceList(*info, userCyalumeList);
    ReplaceList(*info, userCyalumeDeckList);
    ReplaceList(*info, userSsLoginBonusList);
    ReplaceList(*info, userOldMaidRecordList);
    // Parsed into the existing list instead of a new one, so counters of types the reply leaves
    // out survive and pointers to the list stay good.
    if (info->HasField("userIconBudgeList"))
        userIconBudgeList->ParseJSON(info->GetField("userIconBudgeList"));
    return true;
}

}  // namespace morvane
