#pragma once

#include <memory>

#include "data/friendApplicationList.h"
#include "data/friendPendingList.h"
#include "data/recommendedFriendList.h"
#include "data/userBirthdayLoginBonusList.h"
#include "data/userCardExpUpTicketList.h"
#include "data/userCoinUpTicketList.h"
#include "data/userCyalumeDeckList.h"
#include "data/userCyalumeList.h"
#include "data/userFriendList.h"
#include "data/userGameRecordList.h"
#include "data/userHoldCardList.h"
#include "data/userIconBudgeList.h"
#include "data/userIconList.h"
#include "data/userIdolCardDeckList.h"
#include "data/userLoginBonusList.h"
#include "data/userMissionEventList.h"
#include "data/userMissionNormalList.h"
#include "data/userMissionWeeklyList.h"
#include "data/userOldMaidRecordList.h"
#include "data/userSpecialLoginBonusList.h"
#include "data/userSsLoginBonusList.h"
#include "data/userStampDeckList.h"
#include "data/userStampList.h"
#include "data/userSyogoList.h"

namespace morvane {

// The player's owned lists, refreshed from the "userInfo" object of any reply: every list the object
// carries replaces the one held, the badge counters merge by type. A screen that keeps an old list
// keeps its records. Main thread only.
class userInfo {
public:
    userInfo();

    // False for no reply or one without "userInfo"; "userInfo": null changes nothing.
    bool ParseJSON(const JSONObject* reply);

    std::shared_ptr<morvane::userIconList> userIconList;
    std::shared_ptr<morvane::userLoginBonusList> userLoginBonusList;
    std::shared_ptr<morvane::userCoinUpTicketList> userCoinUpTicketList;
    std::shared_ptr<morvane::userHoldCardList> userHoldCardList;
    std::shared_ptr<morvane::userSyogoList> userSyogoList;
    std::shared_ptr<morvane::userGameRecordList> userGameRecordList;
    // The one list that is never replaced: it lives as long as this object.
    std::shared_ptr<morvane::userIconBudgeList> userIconBudgeList;
    std::shared_ptr<morvane::userCardExpUpTicketList> userCardExpUpTicketList;
    std::shared_ptr<morvane::userStampList> userStampList;
    std::shared_ptr<morvane::userStampDeckList> userStampDeckList;
    std::shared_ptr<morvane::userMissionWeeklyList> userMissionWeeklyList;
    std::shared_ptr<morvane::userMissionNormalList> userMissionNormalList;
    std::shared_ptr<morvane::userMissionEventList> userMissionEventList;
    std::shared_ptr<morvane::userSpecialLoginBonusList> userSpecialLoginBonusList;
    std::shared_ptr<morvane::userBirthdayLoginBonusList> userBirthdayLoginBonusList;
    std::shared_ptr<morvane::userIdolCardDeckList> userIdolCardDeckList;
    std::shared_ptr<morvane::userFriendList> userFriendList;
    std::shared_ptr<morvane::friendPendingList> friendPendingList;
    std::shared_ptr<morvane::friendApplicationList> friendApplicationList;
    std::shared_ptr<morvane::recommendedFriendList> recommendedFriendList;
    std::shared_ptr<morvane::userCyalumeList> userCyalumeList;
    std::shared_ptr<morvane::userCyalumeDeckList> userCyalumeDeckList;
    std::shared_ptr<morvane::userSsLoginBonusList> userSsLoginBonusList;
    std::shared_ptr<morvane::userOldMaidRecordList> userOldMaidRecordList;
};

}  // namespace morvane
