/*
 * Turns a player's records of one game into the rows and the graph of a page. SetRecordData
 * empties the list, adds a row per figure through AddRow and hands the past placings to the graph
 * where the page has one; for mahjong it goes through SetYakuData, which also fills the second
 * list. Filling is independent of which list is visible: that depends on recordType alone, which
 * the tabs change. Pointers a page was built without stay null and are skipped.
 */
#include "outgame/social/RecordPage.h"

#include "data/userGameRecord.h"
#include "data/userOldMaidRecord.h"
#include "mahjong/rules/YakuCounter.h"
#include "outgame/social/ListRows.h"
#include "outgame/social/PageTabs.h"
#include "outgame/social/RecordGraph.h"
#include "platform/runtime/Runtime.h"
#include "ui/audio/AudioManager.h"

namespace morvane {
namespace {

constexpr float kRowHeight = 90;

// The pages that show a row: the overall page is 0, single play 1, online play 2.
enum Pages : int { kAll = 7, kSingle = 2, kOnline = 4 };

}  // namespace

// The unit is appended without a space: "12" and "回" are shown as "12回".
void RecordItem::SetData(const std::string& title, const std::string& number, const std::string& unit) {
    if (txtTitle) txtTitle->SetText(title);
    if (txtNumber) {
        // The figures come as the server's display texts.
        txtNumber->richText = false;
        txtNumber->SetText(number + unit);
    }
}

void RecordPageBase::ClearRows(platform::ScrollRect* scroll) {
    ListRows::Clear(scroll ? scroll->content.Get() : nullptr);
}

void RecordPageBase::AddRow(platform::ScrollRect* scroll, const std::string& title, const std::string& number,
                            const std::string& unit) {
    platform::SceneObject* content = scroll ? scroll->content.Get() : nullptr;
    if (!content) return;
    auto* row = platform::Instantiate<RecordItem>(itemTemplate, content);
    if (!row) return;
    // The new row takes the place after the live rows. Rows being destroyed may still be among the
    // children, so they are not counted; the new row itself is, hence the minus one. With 21 old
    // rows on their way out and one new row, the count is 1 and the index 0, the top of the list.
    int index = 0;
    for (size_t i = 0; i < content->ChildCount(); ++i) index += !content->Child(i)->IsDestroying();
    ListRows::Place(*row, *content, index - 1, kRowHeight, 0);
    row->SetData(title, number, unit);
}

// The toggles have to be set by the time this runs, as their pointers are handed to Wire here. The
// first tab is marked without notifying, so opening a page plays no button sound, and
// ShowRecordType then brings the lists in line with recordType.
void RecordPageMajongBase::OnCreate() {
    PageTabs::Wire({toggleStatistics, toggleYaku},
                   platform::Guard(RefAs<RecordPageMajongBase>(), [](RecordPageMajongBase& self, int type) {
                       self.OnToggleRecordType(type);
                   }));
    if (toggleStatistics) toggleStatistics->SetIsOnWithoutNotify(true);
    ShowRecordType();
}

void RecordPageMajongBase::SetRecordData(const userGameRecord& r, int type) {
    ClearRows(scrollRecord);
    pageType = type;
    // The page index becomes a bit to test against a row's pages. Index 2 gives 4: a row with kAll
    // (7) or kOnline (4) shares that bit and is shown, one with kSingle (2) is left out. An added
    // row needs the bits of all the pages it belongs on.
    const int page = 1 << type;
    struct Row {
        const char* title;
        const std::string& value;
        const std::string& unit;
        int pages;
    };
    // Row keeps references to its texts, so the counts are first turned into strings that live as
    // long as the table.
    const std::string playCnt = std::to_string(r.playCnt), maxDora = std::to_string(r.maxDoraCnt),
                      yakuman = std::to_string(r.yakumanCnt),
                      straight = std::to_string(r.maxStraightRank1Cnt);
    const Row rows[] = {
        {"対戦数", playCnt, unitCount, kAll},
        {"平均得点", r.avePoint, unitPoint, kSingle},
        {"平均得点（1500点持ち）", r.avePointHeart1, unitPoint, kOnline},
        {"平均得点（20000点持ち）", r.avePointHeart2, unitPoint, kOnline},
        {"１位率", r.ave1st, unitPercent, kAll},
        {"２位率", r.ave2nd, unitPercent, kAll},
        {"３位率", r.ave3rd, unitPercent, kAll},
        {"４位率", r.ave4th, unitPercent, kAll},
        {"平均順位", r.aveRank, unitRank, kAll},
        {"アガリ率", r.aveWinCnt, unitPercent, kAll},
        {"リーチアガリ率", r.aveReachWinCnt, unitPercent, kAll},
        {"ツモアガリ率", r.aveTsumoWinCnt, unitPercent, kAll},
        {"ロンアガリ率", r.aveRonWinCnt, unitPercent, kAll},
        {"平均アガリドラ数", r.aveAgariDoraCnt, unitMai, kAll},
        {"平均アガリ翻数", r.aveAgariHanCnt, unitHan, kAll},
        {"平均アガリ巡目", r.aveAgariJunmeCnt, unitJunme, kAll},
        {"振込み率", r.aveHoujuCnt, unitPercent, kAll},
        {"立直率", r.aveRearchCnt, unitPercent, kAll},
        {"トビ率", r.aveTobiCnt, unitPercent, kAll},
        {"副露率", r.aveFuroCnt, unitPercent, kAll},
        {"流局率", r.aveRyukokuCnt, unitPercent, kAll},
        {"最高ドラ枚数", maxDora, unitMai, kAll},
        {"役満回数", yakuman, unitCount, kAll},
        {"連続1位回数", straight, unitCount, kAll},
    };
    for (const Row& row : rows) {
        if (row.pages & page) AddRow(scrollRecord, row.title, row.value, row.unit);
    }
    SetYakuData(r);
}

void RecordPageMajongBase::SetYakuData(const userGameRecord& record) {
    // The overall page has no yaku rows and no graph.
    if (!scrollYaku) return;
    ClearRows(scrollYaku);
    if (record.yakuList) {
        for (const userGameRecord::yaku& entry : *record.yakuList) {
            // An id the yaku table does not know gives no row, since there is no name to show for
            // it.
            const mahjong::YakuData* data = mahjong::YakuCounter::Instance()->GetYakuData(entry.id);
            if (data)
                AddRow(scrollYaku, std::string(data->name), std::to_string(record.GetYakuCnt(entry.id)),
                       unitCount);
        }
    }
    if (recordGraph) recordGraph->SetRank(&record.pastRankList);
}

// Choosing the tab already shown returns before the sound. Otherwise recordType is set first,
// because ShowRecordType reads it.
void RecordPageMajongBase::OnToggleRecordType(int type) {
    if (type == recordType) return;
    recordType = type;
    AudioManager::PlayButtonSE();
    ShowRecordType();
}

void RecordPageMajongBase::ShowRecordType() {
    if (scrollRecord) scrollRecord->SetActive(recordType == statistics);
    if (scrollYaku) scrollYaku->SetActive(recordType == yaku);
}

// All ten rows are shown whatever the type, which is only kept in pageType. The rows own their
// value strings here, so converted counts and the record's texts can stand side by side.
void RecordPageBabanukiBase::SetRecordData(const userOldMaidRecord& r, int type) {
    ClearRows(scrollRecord);
    pageType = type;
    const struct {
        const char* title;
        std::string value;
        const std::string& unit;
    } rows[] = {
        {"対戦数", std::to_string(r.playCnt), unitCount},
        {"1位", r.ave1st, unitPercent},
        {"2位", r.ave2nd, unitPercent},
        {"3位", r.ave3rd, unitPercent},
        {"4位", r.ave4th, unitPercent},
        {"平均順位", r.aveRank, unitRank},
        {"連続1位回数", std::to_string(r.maxStraightRank1Cnt), unitCount},
        {"ジョーカー引き数", std::to_string(r.jokerCnt), unitCount},
        {"シャッフルタイム使用回数", std::to_string(r.shuffleCnt), unitCount},
        {"ジョーカールーペ使用回数", std::to_string(r.jokerGlassesCnt), unitCount},
    };
    for (const auto& row : rows) AddRow(scrollRecord, row.title, row.value, row.unit);
    if (recordGraph) recordGraph->SetRank(&r.pastRankList);
}

}  // namespace morvane
