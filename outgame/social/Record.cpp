/*
 * Shows the player's game records with a dropdown for the game and three tabs for the page.
 * OnFirstFrame fills the dropdown, creates the game panels and has Initialize hand each its
 * records from GameData. From then on gameType and page are the state: OnChangeGame and OnToggle
 * each alter one of them and call ActiveGameRecord to bring panels and tabs in line.
 */
#include "outgame/social/Record.h"

#include "core/GameData.h"
#include "outgame/social/PageTabs.h"
#include "outgame/social/RecordPage.h"
#include "ui/audio/AudioManager.h"

namespace morvane {
namespace {

// The record of each page (recordType 1 overall, 2 single, 3 online) given to the page; a missing
// record leaves its page empty.
template <class List, class Pages>
void FillPages(const List* list, Pages& pages) {
    // Record ids start at 1 and pages at 0, so record 2 goes to page 1. pages must hold at least
    // three entries.
    for (int i = 0; i < 3; ++i) {
        const auto* record = list ? list->FindById(i + 1) : nullptr;
        if (record && pages[static_cast<size_t>(i)]) pages[static_cast<size_t>(i)]->SetRecordData(*record, i);
    }
}

template <class Pages>
void ShowPage(Pages& pages, int page) {
    for (size_t i = 0; i < pages.size(); ++i) {
        if (pages[i]) pages[i]->SetActive(static_cast<int>(i) == page);
    }
}

}  // namespace

void RecordMahjong::Initialize() {
    const userInfo* info = GameData::Instance()._userInfo.get();
    FillPages(info ? info->userGameRecordList.get() : nullptr, recordPages);
    // Panels start hidden; ActiveGameRecord shows the one that matches gameType.
    Active(false);
}

void RecordMahjong::UpdatePage(int page) {
    ShowPage(recordPages, page);
}

void RecordBabanuki::Initialize() {
    const userInfo* info = GameData::Instance()._userInfo.get();
    FillPages(info ? info->userOldMaidRecordList.get() : nullptr, recordPages);
    Active(false);
}

void RecordBabanuki::UpdatePage(int page) {
    ShowPage(recordPages, page);
}

void Record::OnCreate() {
    PageTabs::Wire({pageToggles[0], pageToggles[1], pageToggles[2]},
                   platform::Guard(RefAs<Record>(), [](Record& self, int p) { self.OnToggle(p); }));
    if (dropdownGame) {
        dropdownGame->onValueChanged.AddListener(
            platform::Guard(RefAs<Record>(), [](Record& self, int value) { self.OnChangeGame(value); }));
    }
}

void Record::OnFirstFrame() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayMemberVoice(voiceId);
    if (dropdownGame) {
        dropdownGame->options.clear();
        for (const std::string& game : recordGames) dropdownGame->options.push_back({game, nullptr});
        // Set after the options exist, and without notifying, so that OnChangeGame does not run
        // before the panels are created.
        dropdownGame->SetValueWithoutNotify(0);
        dropdownGame->RefreshShownValue();
    }
    gameType = 0;
    page = page_synthesis;
    for (const platform::Template* tmpl : {&recordMahjongTemplate, &recordBabanukiTemplate}) {
        auto* panel = recordNode ? platform::Instantiate<RecordGame>(*tmpl, recordNode) : nullptr;
        // A panel that could not be created is left out, so recordGameList holds no null and
        // ActiveGameRecord need not check for one.
        if (!panel) continue;
        panel->Initialize();
        recordGameList.push_back(panel);
    }
    ActiveGameRecord();
}

void Record::ActiveGameRecord() {
    for (RecordGame* panel : recordGameList) {
        const bool shown = panel->FindByGameType(gameType);
        panel->Active(shown);
        // The page is kept when the game changes, so the newly shown panel has to be told it; a
        // hidden panel may hold an older page until then.
        if (shown) panel->UpdatePage(page);
    }
    for (size_t i = 0; i < pageToggles.size(); ++i) {
        if (pageToggles[i]) pageToggles[i]->SetIsOnWithoutNotify(static_cast<int>(i) == page);
    }
}

void Record::OnToggle(int newPage) {
    if (newPage == page) return;
    page = newPage;
    AudioManager::PlayButtonSE();
    ActiveGameRecord();
}

void Record::OnChangeGame(int value) {
    if (value == gameType) return;
    gameType = value;
    AudioManager::PlayButtonSE();
    ActiveGameRecord();
}

void Record::OnClose() {
    AudioManager::PlayButtonSE();
    Close();
}

}  // namespace morvane
