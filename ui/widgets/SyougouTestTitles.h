#pragma once
// For tests: titles of every kind in the master data (plain, tiered, star, grand-prix and event
// numbers), and the title service with their colour table, so that badges draw with content
// downloads off.
//
//   testing::InstallTestTitles(h.GetRuntime().PersistentRoot());
//   ... seat.syogoId = testing::kTestTitleStars; ...
//   testing::RemoveTestTitles();

#include <memory>

#include "data/MasterData.h"
#include "ui/widgets/SyougouManager.h"

namespace morvane::testing {

constexpr int kTestTitlePlain = 1, kTestTitleTiered = 2, kTestTitleStars = 3, kTestTitleGrandPrix = 4,
              kTestTitleEvent = 5;

inline SyougouManager* InstallTestTitles(platform::SceneObject& root) {
    struct Row {
        int id, type, bg, event;
        const char* name;
    };
    const Row rows[] = {{kTestTitlePlain, 1, 10001, 0, "新人雀士"},
                        {kTestTitleTiered, 20, 100, 0, "連続トップ"},
                        {kTestTitleStars, 30, 30001, 0, "ババ抜き名人"},
                        {kTestTitleGrandPrix, 1, 40012, 7, "グランプリ入賞"},
                        {kTestTitleEvent, 1, 20013, 12, "イベント覇者"}};
    auto titles = std::make_unique<MstSyogoList>();
    ScriptableSyougou colours;
    for (const Row& r : rows) {
        MstSyogo syogo;
        syogo.syogoId = r.id, syogo.syogoType = r.type, syogo.bgId = r.bg, syogo.eventNumber = r.event;
        syogo.syogoName = r.name;
        titles->push_back(syogo);
        colours.lstInfo.push_back({r.bg, platform::Color::White(), {0.35f, 0.1f, 0.25f, 1}});
    }
    MasterData::Instance().mstSyogoList = std::move(titles);
    auto* manager = root.AddChild<SyougouManager>();
    manager->scriptable = colours;
    manager->loaded = true;
    return manager;
}

inline void RemoveTestTitles() {
    MasterData::Instance().mstSyogoList.reset();
}

}  // namespace morvane::testing
