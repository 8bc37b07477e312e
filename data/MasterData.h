#pragma once

#include <memory>

#include "data/MasterDataBase.h"
#include "data/MstCardExpUpTicketList.h"
#include "data/MstCoinUpTicketList.h"
#include "data/MstCyalumeList.h"
#include "data/MstGameRecordTypeList.h"
#include "data/MstIconCategoryList.h"
#include "data/MstIconList.h"
#include "data/MstIconRarityTypeList.h"
#include "data/MstIdolCardLevelUpList.h"
#include "data/MstIdolCardList.h"
#include "data/MstIdolMemberList.h"
#include "data/MstIdolMessageWordList.h"
#include "data/MstIdolMessageWordTypeList.h"
#include "data/MstMissionList.h"
#include "data/MstOldMaidRecordTypeList.h"
#include "data/MstPushNotificationList.h"
#include "data/MstSecretQuestionList.h"
#include "data/MstStampList.h"
#include "data/MstSyogoList.h"
#include "data/MstTalentList.h"
#include "data/MstUrlList.h"

namespace morvane {

// The application-wide store of the 20 cached master tables. Read a table through its field each time:
// Clear and Delete replace every table object.
class MasterData : public MasterDataBase {
public:
    // The single store, created (and loaded from the data folder) on first use on the main thread.
    static MasterData& Instance();

    // A store over the current data folder, loaded from its files.
    MasterData();
    ~MasterData() override;

    std::unique_ptr<MstSecretQuestionList> mstSecretQuestionList;
    std::unique_ptr<MstUrlList> mstUrlList;
    std::unique_ptr<MstIconList> mstIconList;
    std::unique_ptr<MstIconRarityTypeList> mstIconRarityTypeList;
    std::unique_ptr<MstIdolMemberList> mstIdolMemberList;
    std::unique_ptr<MstIdolCardList> mstIdolCardList;
    std::unique_ptr<MstIdolCardLevelUpList> mstIdolCardLevelUpList;
    std::unique_ptr<MstSyogoList> mstSyogoList;
    std::unique_ptr<MstStampList> mstStampList;
    std::unique_ptr<MstCardExpUpTicketList> mstCardExpUpTicketList;
    std::unique_ptr<MstMissionList> mstMissionList;
    std::unique_ptr<MstPushNotificationList> mstPushNotificationList;
    std::unique_ptr<MstCoinUpTicketList> mstCoinUpTicketList;
    std::unique_ptr<MstIdolMessageWordList> mstIdolMessageWordList;
    std::unique_ptr<MstIdolMessageWordTypeList> mstIdolMessageWordTypeList;
    std::unique_ptr<MstTalentList> mstTalentList;
    std::unique_ptr<MstCyalumeList> mstCyalumeList;
    std::unique_ptr<MstGameRecordTypeList> mstGameRecordTypeList;
    std::unique_ptr<MstOldMaidRecordTypeList> mstOldMaidRecordTypeList;
    std::unique_ptr<MstIconCategoryList> mstIconCategoryList;

protected:
    void ClearMaster() override;
};

}  // namespace morvane
