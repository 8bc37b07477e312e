#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/runtime/Template.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Toggle.h"
#include "ui/popup/AbstractPopup.h"

namespace morvane {

class RecordPageMajongBase;
class RecordPageBabanukiBase;

// A game's panel of the play records: its three pages, one shown at a time.
class RecordGame : public platform::SceneObject {
public:
    enum GameType : int { game_none = -1, game_Mahjong = 0, game_Babanuki = 1 };

    using SceneObject::SceneObject;

    GameType gameType = game_none;

    // Fills the pages from the player's records of the game.
    virtual void Initialize() = 0;
    // Shows exactly the page of that index (0 overall, 1 single play, 2 online play).
    virtual void UpdatePage(int page) = 0;
    void Active(bool active) { SetActive(active); }
    bool FindByGameType(int type) const { return type == gameType; }
};

class RecordMahjong : public RecordGame {
public:
    using RecordGame::RecordGame;
    std::array<RecordPageMajongBase*, 3> recordPages{};
    void Initialize() override;
    void UpdatePage(int page) override;
};

class RecordBabanuki : public RecordGame {
public:
    using RecordGame::RecordGame;
    std::array<RecordPageBabanukiBase*, 3> recordPages{};
    void Initialize() override;
    void UpdatePage(int page) override;
};

// The play records of both games as the server keeps them: a game chosen in the drop-down, one of its
// three pages chosen by the tabs.
class Record : public AbstractPopup {
public:
    enum PAGE_TYPE : int { page_synthesis = 0, page_single = 1, page_multi = 2 };
    // The member's line played on opening.
    static constexpr int voiceId = 169;

    using AbstractPopup::AbstractPopup;
    static platform::Template Layout();

    std::vector<std::string> recordGames{"麻雀", "ババ抜き"};
    platform::Dropdown* dropdownGame = nullptr;
    std::array<platform::Toggle*, 3> pageToggles{};
    platform::SceneObject* recordNode = nullptr;
    platform::Template recordMahjongTemplate;
    platform::Template recordBabanukiTemplate;
    std::vector<RecordGame*> recordGameList;
    int gameType = 0;
    int page = page_synthesis;

    void OnToggle(int newPage);
    void OnChangeGame(int value);
    void OnClose();

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    void ActiveGameRecord();
};

}  // namespace morvane
