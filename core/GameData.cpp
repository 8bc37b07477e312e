/*
 * Keeps the player's login state in memory and moves parts of it to and from the preferences file.
 * Construction opens that file and loads the account part; the online-match and in-game parts have
 * their own load and save methods, called separately. All three share one preferences object, and
 * their save methods write the file at once. Clear brings the account state back to a starting
 * point and stores it, while the icon bonus combines the player's records with the master data.
 */
#include "core/GameData.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "core/Client.h"
#include "core/Utility.h"
#include "data/MasterData.h"
#include "platform/services/DeviceFacts.h"
#include "platform/storage/Preferences.h"

namespace morvane {

namespace {

// Creates the card on first access, so that Load and Save can use homeLockId before any reply has
// brought a home card.
userIdolCard& HomeCard(userData& data) {
    if (!data.oshiIdolCardHome) data.oshiIdolCardHome = std::make_unique<userIdolCard>();
    return *data.oshiIdolCardHome;
}

// A stored auth key that is not decimal text (the client never writes one) reads as 0.
int64_t ParseAuthKey(const std::string& text) {
    int64_t value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing must succeed and use up the whole text: "12x" yields 12 but stops at the x, so the
    // result is 0.
    return (ec == std::errc() && ptr == text.data() + text.size()) ? value : 0;
}

}  // namespace

GameData& GameData::Instance() {
    static GameData instance;
    return instance;
}

GameData::GameData()
    : _userData(std::make_unique<userData>()),
      _userInfo(std::make_shared<userInfo>()),
      _cardLevelUpInfoList(std::make_shared<cardLevelUpInfoList>()) {
    osVer = platform::DeviceFacts::OsDescription();
    // The data folder must be set before this runs; without it the process ends here with a
    // message naming GameData.
    prefs_ = std::make_unique<platform::Preferences>(*Utility::RequiredDataFolder("GameData"));
    // Said once, at the start: the account binding of a damaged store is in the kept copy.
    if (auto damaged = prefs_->TakeDamageReport()) {
        if (damaged->empty()) {
            std::fprintf(stderr, "the preferences file cannot be read; it is left in place and not saved\n");
        } else {
            std::fprintf(stderr, "the preferences file cannot be read; it was kept as %s\n",
                         damaged->c_str());
        }
    }
    Load();
}

GameData::~GameData() = default;

std::string GameData::appVer() {
    // Requests may need a version before the client exists, hence the default.
    const Client* client = Client::Instance();
    return client ? client->version : std::string(ClientBase::kDefaultVersion);
}

// The second argument of each read is the value for a key not yet stored, so an empty store gives
// the first-start state. The match and in-game keys are not read here.
void GameData::Load() {
    deviceKey = prefs_->GetString("deviceKey", "");
    userId = prefs_->GetInt("userId0", 0);
    encryptUserId = prefs_->GetString("userId1", "-");
    contractVerId = prefs_->GetInt("contractVerId", 1);
    privacyPolicyVerId = prefs_->GetInt("privacyPolicyVerId", 1);
    teamShowFlag = prefs_->GetInt("collection", 15);
    _userData->memberId = prefs_->GetInt("oshimenId", 0);
    HomeCard(*_userData).memberId = prefs_->GetInt("homeLockId", 0);
    IsTutorialMahjong = prefs_->GetInt("tutorialMahjong", 1) == 1;
    IsTutorialBabanuki = prefs_->GetInt("tutorialBabanuki", 1) == 1;
    enableDownloadBundle = prefs_->GetInt("bundleDownLoad", 1) == 1;
    // Copied from the stored user options.
    guideActive = prefs_->GetInt("guideactive", 1) != 0;
}

// Writes the keys that Load reads, except "guideactive". The token is left out, so it does not
// survive a restart.
void GameData::Save() {
    prefs_->SetString("deviceKey", deviceKey);
    prefs_->SetInt("userId0", userId);
    prefs_->SetString("userId1", encryptUserId);
    prefs_->SetInt("contractVerId", contractVerId);
    prefs_->SetInt("privacyPolicyVerId", privacyPolicyVerId);
    prefs_->SetInt("collection", teamShowFlag);
    prefs_->SetInt("oshimenId", _userData->memberId);
    prefs_->SetInt("homeLockId", HomeCard(*_userData).memberId);
    prefs_->SetInt("tutorialMahjong", IsTutorialMahjong ? 1 : 0);
    prefs_->SetInt("tutorialBabanuki", IsTutorialBabanuki ? 1 : 0);
    prefs_->SetInt("bundleDownLoad", enableDownloadBundle ? 1 : 0);
    prefs_->Save();
}

void GameData::LoadMultiGameInfo() {
    multiGameType = prefs_->GetInt("multiGameType", 0);
    multiServerIp = prefs_->GetString("multiServerIp", "");
    multiServerPort = prefs_->GetInt("multiServerPort", 0);
    multiToken = prefs_->GetString("multiToken", "");
    multiAuthKey = ParseAuthKey(prefs_->GetString("authKey", "0"));
    shutampDeck = {};
    for (size_t i = 0; i < shutampDeck.size(); ++i) {
        // Slots are numbered from 1 in the store: shutampDeck[0] is "multiShutamp1" and
        // shutampDeck[4] is "multiShutamp5".
        shutampDeck[i] = prefs_->GetInt("multiShutamp" + std::to_string(i + 1), 0);
    }
}

void GameData::SaveMultiGameInfo() {
    prefs_->SetInt("multiGameType", multiGameType);
    prefs_->SetString("multiServerIp", multiServerIp);
    prefs_->SetInt("multiServerPort", multiServerPort);
    prefs_->SetString("multiToken", multiToken);
    // Stored as decimal text, which ParseAuthKey turns back into the 64-bit value, sign included.
    prefs_->SetString("authKey", std::to_string(multiAuthKey));
    for (size_t i = 0; i < shutampDeck.size(); ++i) {
        prefs_->SetInt("multiShutamp" + std::to_string(i + 1), shutampDeck[i]);
    }
    prefs_->Save();
}

// Forgets the match server and its keys, in memory and in the store. The stamp deck is kept and
// written back unchanged.
void GameData::ClearMultiGameInfo() {
    multiGameType = 0;
    multiServerIp.clear();
    multiToken.clear();
    multiServerPort = 0;
    multiAuthKey = 0;
    SaveMultiGameInfo();
}

void GameData::LoadIngamePref() {
    dispCyalumeHelp1 = prefs_->GetInt("dispCyalumeHelp1", 1) != 0;
    dispCyalumeHelp2 = prefs_->GetInt("dispCyalumeHelp2", 1) != 0;
}

void GameData::SaveIngamePref() {
    prefs_->SetInt("dispCyalumeHelp1", dispCyalumeHelp1 ? 1 : 0);
    prefs_->SetInt("dispCyalumeHelp2", dispCyalumeHelp2 ? 1 : 0);
    prefs_->Save();
}

void GameData::Clear() {
    deviceKey.clear();
    token.clear();
    userId = 0;
    encryptUserId = "-";
    gameTransactionId = 0;
    contractVerId = 1;
    privacyPolicyVerId = 1;
    IsTutorialMahjong = true;
    IsTutorialBabanuki = true;
    guideActive = true;
    teamShowFlag = 15;
    // Differs from the first-start default: Save below stores 0, so the next Load reads false
    // instead of the default true.
    enableDownloadBundle = false;
    shutampDeck = {};
    _userData = std::make_unique<userData>();
    _userInfo = std::make_shared<userInfo>();
    _cardLevelUpInfoList = std::make_shared<cardLevelUpInfoList>();
    prefs_->DeleteAll();
    // The master store is emptied first, so that a save still writing its files writes nothing more.
    MasterData::Instance().Clear();
    // If the folder cannot be listed, the deletion is skipped and the reset still goes on.
    if (auto files = Utility::GetFiles(Utility::LocalPath(), "*")) {
        for (const auto& file : *files) Utility::DeleteFile(file);
    }
    // Must come last: the preferences file lies in the folder just emptied, and this writes it
    // anew with the reset values.
    Save();
}

// Does nothing without an account or for an unknown team number. The change stays in memory until
// Save.
void GameData::SetShowMembersFlg(int team, bool show) {
    if (userId == 0) return;
    int bit = 0;
    switch (team) {
        case 1:
            bit = flg_team_sora;
            break;
        case 2:
            bit = flg_team_umi;
            break;
        case 3:
            bit = flg_team_hoshi;
            break;
        case 99:
            bit = flg_team_draft;
            break;
        default:
            return;
    }
    // Only the chosen team's bit changes: hiding team 2 turns 15 into 13, and showing it again
    // gives 15.
    teamShowFlag = show ? (teamShowFlag | bit) : (teamShowFlag & ~bit);
}

int64_t GameData::TotalSuicidePctgRound(int64_t value) {
    // Adding half the divisor before the integer division rounds to the nearest whole: 149999
    // gives 1, 150000 gives 2.
    return (value + 50000) / 100000;
}

void GameData::ParseJSON(const JSONObject* reply) {
    if (!reply) return;
    _userData->ParseJSON(reply);
    _userInfo->ParseJSON(reply);
}

// Several icons can belong to one costume, so their owned counts are added up. Without the icon
// master list or the player's icon list the bonus is 0.
int32_t GameData::IconCountBonus(int32_t costumeId) const {
    const auto& icons = MasterData::Instance().mstIconList;
    if (!icons || !_userInfo->userIconList) return 0;
    int64_t sum = 0;
    for (const auto& icon : *icons) {
        if (icon.costumeId != costumeId) continue;
        if (const userIcon* owned = _userInfo->userIconList->FindById(icon.iconId)) sum += owned->iconCnt;
        // From 101 icons on the formula reaches the cap, 10 x 101 - 10 = 1000, so further icons
        // need no lookup.
        if (sum > 100) break;
    }
    // The lower bound matters when no icon is owned, where the formula gives -10. One icon also
    // gives 0.
    return static_cast<int32_t>(std::clamp<int64_t>(10 * sum - 10, 0, 1000));
}

}  // namespace morvane
