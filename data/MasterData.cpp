/*
 * Creates the master tables and registers them with the base class. Construction sets the folder
 * path, has Clear build empty tables through ClearMaster, then has Load fill them from their
 * files. The unique_ptr fields own the tables while mstList holds raw pointers to the same
 * objects, so both have to be renewed together.
 */
#include "data/MasterData.h"

#include "core/Utility.h"
#include "platform/storage/DataFolder.h"

namespace morvane {

MasterData& MasterData::Instance() {
    static MasterData instance;
    return instance;
}

MasterData::MasterData() {
    localPath = Utility::RequiredDataFolder("MasterData")->Root().string();
    // Load walks mstList, which is empty until this call. It is made here because a virtual call
    // from the base constructor would not reach this class's ClearMaster.
    Clear();
    Load();
}

MasterData::~MasterData() = default;

// Expects Clear to have emptied mstList: each assignment destroys the former table, and a pointer
// left in the list would dangle. A new table needs both a field and a push here, or loading,
// parsing and lookup by name pass it by. The push order is the order in which they visit the
// tables.
void MasterData::ClearMaster() {
    mstSecretQuestionList = std::make_unique<MstSecretQuestionList>();
    mstList.push_back(mstSecretQuestionList.get());
    mstUrlList = std::make_unique<MstUrlList>();
    mstList.push_back(mstUrlList.get());
    mstIconList = std::make_unique<MstIconList>();
    mstList.push_back(mstIconList.get());
    mstIconRarityTypeList = std::make_unique<MstIconRarityTypeList>();
    mstList.push_back(mstIconRarityTypeList.get());
    mstPushNotificationList = std::make_unique<MstPushNotificationList>();
    mstList.push_back(mstPushNotificationList.get());
    mstIdolMemberList = std::make_unique<MstIdolMemberList>();
    mstList.push_back(mstIdolMemberList.get());
    mstIdolCardList = std::make_unique<MstIdolCardList>();
    mstList.push_back(mstIdolCardList.get());
    mstIdolCardLevelUpList = std::make_unique<MstIdolCardLevelUpList>();
    mstList.push_back(mstIdolCardLevelUpList.get());
    mstSyogoList = std::make_unique<MstSyogoList>();
    mstList.push_back(mstSyogoList.get());
    mstStampList = std::make_unique<MstStampList>();
    mstList.push_back(mstStampList.get());
    mstCoinUpTicketList = std::make_unique<MstCoinUpTicketList>();
    mstList.push_back(mstCoinUpTicketList.get());
    mstCardExpUpTicketList = std::make_unique<MstCardExpUpTicketList>();
    mstList.push_back(mstCardExpUpTicketList.get());
    mstMissionList = std::make_unique<MstMissionList>();
    mstList.push_back(mstMissionList.get());
    mstIdolMessageWordList = std::make_unique<MstIdolMessageWordList>();
    mstList.push_back(mstIdolMessageWordList.get());
    mstIdolMessageWordTypeList = std::make_unique<MstIdolMessageWordTypeList>();
    mstList.push_back(mstIdolMessageWordTypeList.get());
    mstTalentList = std::make_unique<MstTalentList>();
    mstList.push_back(mstTalentList.get());
    mstCyalumeList = std::make_unique<MstCyalumeList>();
    mstList.push_back(mstCyalumeList.get());
    mstGameRecordTypeList = std::make_unique<MstGameRecordTypeList>();
    mstList.push_back(mstGameRecordTypeList.get());
    mstOldMaidRecordTypeList = std::make_unique<MstOldMaidRecordTypeList>();
    mstList.push_back(mstOldMaidRecordTypeList.get());
    mstIconCategoryList = std::make_unique<MstIconCategoryList>();
    mstList.push_back(mstIconCategoryList.get());
}

}  // namespace morvane
