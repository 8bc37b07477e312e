#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <vector>

#include "core/ScreenId.h"
#include "data/GachaReward.h"
#include "data/cardLevelUpInfoList.h"
#include "data/userData.h"
#include "data/userIdolCardDeckList.h"
#include "data/userInfo.h"
#include "data/winPrize.h"

namespace platform {
class Preferences;
}

namespace morvane {

// The process-wide login and player state: the ids and keys sent with every request, document
// versions, start-up notice flags, the player's records and the online-match record. Its part of the
// stored preferences is read when it is created and written back on request. Main thread only.
class GameData {
public:
    // Bits of the teams shown in the collection.
    enum TeamShowFlag : int { flg_team_sora = 1, flg_team_umi = 2, flg_team_hoshi = 4, flg_team_draft = 8 };

    static GameData& Instance();

    // A state over the preferences file of the current data folder, loaded from it.
    GameData();
    ~GameData();

    void Load();
    void Save();
    void LoadMultiGameInfo();
    void SaveMultiGameInfo();
    void ClearMultiGameInfo();
    void LoadIngamePref();
    void SaveIngamePref();
    // Resets everything: the fields, the stored preferences, the files directly in the data folder and
    // the master data.
    void Clear();

    // The application version sent with every request: the client's, or the default before one exists.
    static std::string appVer();
    bool checkDeviceKey() const { return deviceKey.size() > 10; }
    bool IsShowMembers(int /*team*/) const { return true; }
    void SetShowMembersFlg(int team, bool show);
    static int64_t TotalSuicidePctgRound(int64_t value);
    // The player's icon-count bonus for a costume: 10 x owned icons of it - 10, within 0 to 1000.
    int32_t IconCountBonus(int32_t costumeId) const;
    // Lets userData and then userInfo read a reply (none: nothing).
    void ParseJSON(const JSONObject* reply);

    // Deck edits not yet sent.
    struct LocalChangedCardDeck {
        int32_t deckId = 0;
        std::shared_ptr<userIdolCardDeckList> decks;
    };

    // Account and device.
    int32_t userId = 0;
    std::string encryptUserId = "-";
    std::string deviceKey;
    std::string deviceId;
    std::string token;  // never stored
    int32_t osType = 2;
    // The device's operating system, as the platform describes it.
    std::string osVer;

    // Documents and start-up notices.
    int32_t contractVerId = 0;
    int32_t newContractVerId = 0;
    int32_t privacyPolicyVerId = 0;
    int32_t newPrivacyPolicyVerId = 0;
    bool needDispLoginBonus = false;
    bool needDispSsLoginBonus = false;
    bool needDispSpecialLoginBonus = false;
    bool needDispBirthdayLoginBonus = false;
    bool needDistEventReward = false;
    std::string graduateMsg;
    bool needDispButton = false;
    bool isDispAtt = false;
    bool needDispAutoDeckButton = false;
    bool needDispKiyaku = false;
    bool needDispPrivacyPolicy = false;
    bool isDispReview = false;
    std::string serverDate;

    std::unique_ptr<userData> _userData;
    std::shared_ptr<userInfo> _userInfo;
    // The card level-ups of the last match, gacha or present.
    std::shared_ptr<cardLevelUpInfoList> _cardLevelUpInfoList;

    bool accountTransfer = false;
    // The result of the last gacha draw, shown by the "gacha" scene.
    int32_t gacha_prizeType = 0;
    std::vector<winPrize> gacha_winPrizeList;
    int32_t getKiramekiPt = 0;
    std::vector<GachaReward> gacha_omakeList;
    // The screen the "menu" scene opens on its next start while logged in; the exchange tab to open.
    ScreenId::SCENE selectScene = ScreenId::TITLE;
    int32_t selectExchangeType = 0;
    std::optional<LocalChangedCardDeck> changedCardDeck;
    // Members not to show in the favourite-member choice.
    std::vector<int32_t> notDispOshiMemberIdList;
    bool IsTutorialMahjong = false;
    bool IsTutorialBabanuki = false;

    // Match entry.
    int64_t gameTransactionId = 0;
    bool isMultiPlay = false;
    int32_t coinUpTicketId = 0;
    int32_t cardExpUpTicketId = 0;
    int32_t useHeartCnt = 0;
    bool enableGBT = false;
    int32_t totalPctg = 0;

    // Online match record.
    int32_t multiGameType = 0;  // 1 mahjong, 2 Old Maid
    int32_t multiMatchingType = 0;
    std::string multiServerIp;
    int32_t multiServerPort = 0;
    int64_t multiAuthKey = 0;
    std::string multiToken;
    std::array<int32_t, 5> shutampDeck{};

    // Switches.
    bool guideActive = false;
    int32_t costumeUpSuicidePctg = 0;
    bool enableDownloadBundle = false;
    bool dispCyalumeHelp1 = false;
    bool dispCyalumeHelp2 = false;
    int32_t teamShowFlag = 15;

private:
    std::unique_ptr<platform::Preferences> prefs_;
};

}  // namespace morvane
