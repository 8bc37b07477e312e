#pragma once

#include <string>

#include "platform/runtime/Template.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace morvane {

class RecordGraph;
class userGameRecord;
class userOldMaidRecord;

// A row of the play records: the figure's title and its value followed by its unit.
class RecordItem : public platform::SceneObject {
public:
    using SceneObject::SceneObject;

    platform::Text* txtTitle = nullptr;
    platform::Text* txtNumber = nullptr;

    void SetData(const std::string& title, const std::string& number, const std::string& unit);
};

// One page of a game's play records (overall, single play or online play): rows of figures and, on
// the single and online pages, the graph of the last placings.
class RecordPageBase : public platform::SceneObject {
public:
    using SceneObject::SceneObject;

    platform::ScrollRect* scrollRecord = nullptr;
    platform::Template itemTemplate;
    // Absent on the overall page.
    RecordGraph* recordGraph = nullptr;
    int pageType = 0;
    std::string unitRank = "位";
    std::string unitCount = "回";
    std::string unitPercent = "％";

protected:
    void ClearRows(platform::ScrollRect* scroll);
    void AddRow(platform::ScrollRect* scroll, const std::string& title, const std::string& number,
                const std::string& unit);
};

// A mahjong page; the single and online pages also count the yaku won, shown instead of the figures
// by their second tab.
class RecordPageMajongBase : public RecordPageBase {
public:
    enum RecordType : int { statistics = 0, yaku = 1 };

    using RecordPageBase::RecordPageBase;

    std::string unitPoint = "点";
    std::string unitMai = "枚";
    std::string unitHan = "翻";
    std::string unitJunme = "巡";
    // Absent on the overall page, with the two tabs.
    platform::ScrollRect* scrollYaku = nullptr;
    platform::Toggle* toggleStatistics = nullptr;
    platform::Toggle* toggleYaku = nullptr;
    int recordType = statistics;

    void SetRecordData(const userGameRecord& record, int type);
    void SetYakuData(const userGameRecord& record);
    void OnToggleRecordType(int type);

protected:
    void OnCreate() override;

private:
    void ShowRecordType();
};

// An Old Maid page.
class RecordPageBabanukiBase : public RecordPageBase {
public:
    using RecordPageBase::RecordPageBase;

    void SetRecordData(const userOldMaidRecord& record, int type);
};

}  // namespace morvane
