// The play records: the game drop-down and the page tabs over the two games' panels, each with its
// three pages of rows and, for single and online play, the graph of the last placings.
#include "outgame/entry/EntryLayout.h"
#include "outgame/social/Record.h"
#include "outgame/social/RecordGraph.h"
#include "outgame/social/RecordPage.h"
#include "outgame/social/SocialLayout.h"

namespace morvane {
namespace {

// GamePanel adds these heights up to find where a page's lists begin, so a change here moves the
// lists along with the graph and the tabs.
constexpr float kGraphHeight = 300;
constexpr float kTabHeight = 90;

// The texts stay empty until RecordItem::SetData fills them. The title ends 360 from the right
// edge of the 880 wide row, at x 520, which is where the number's box begins, so the two do not
// overlap.
platform::Template Row() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        auto* row = Kit::Node<RecordItem>(parent, "RecordItem", Kit::Centered(0, 0, {880, 90}));
        auto* rule = Kit::Node<platform::Image>(*row, "Rule", Kit::Bottom(2));
        rule->SetColor({0.85f, 0.78f, 0.82f, 1});
        rule->raycastTarget = false;
        row->txtTitle = Kit::Label(*row, "txtTitle", "", Kit::Inset(20, 0, 360, 0),
                                   {Theme::kFontSmall, Theme::kInk, platform::TextAnchor::MiddleLeft});
        row->txtNumber = Kit::Label(*row, "txtNumber", "", Kit::Inset(520, 0, 20, 0),
                                    {Theme::kFontBody, Theme::kInk, platform::TextAnchor::MiddleRight});
        return row;
    });
}

// The size is captured by value because the template runs its function later, when SetRank
// instantiates it, long after this call's parameter is gone.
platform::Template Dot(platform::Vec2 size) {
    return platform::Template([size](platform::SceneObject& parent) -> platform::SceneObject* {
        auto* dot = Kit::Node<platform::Image>(parent, "Dot", Kit::Centered(0, 0, size));
        dot->SetColor(Theme::kAccent);
        dot->raycastTarget = false;
        return dot;
    });
}

// The graph: a guide line and its label per placing, the games from the oldest at the left.
RecordGraph* Graph(platform::SceneObject& page) {
    auto* graph = Kit::Node<RecordGraph>(page, "RecordGraph", Kit::Top(kGraphHeight));
    Kit::Panel(*graph, "Frame", Kit::Fill(), ThemePicture::Slot)->raycastTarget = false;
    Kit::Label(*graph, "Caption", "直近10戦の順位", Kit::Anchored({0, 1}, {20, -8}, {400, 40}),
               {Theme::kFontCaption, Theme::kInkMuted, platform::TextAnchor::MiddleLeft});
    // The ten games stand 80 apart from x -330 to x 390. The middle of that span is 30, which is
    // why the guides below are centred there; at 760 wide they reach 20 past the first and the
    // last point.
    for (int i = 0; i < RecordGraph::kGames; ++i) graph->line_x[static_cast<size_t>(i)] = -330.0f + 80.0f * i;
    // Indexed by placing minus one and falling by 55 a step, so first place is the highest.
    // SetRank takes its upper limit for a placing from this array's size.
    graph->line_y = {75, 20, -35, -90};
    for (size_t r = 0; r < graph->line_y.size(); ++r) {
        auto* guide =
            Kit::Node<platform::Image>(*graph, "Guide", Kit::Centered(30, graph->line_y[r], {760, 2}));
        guide->SetColor({0.85f, 0.78f, 0.82f, 1});
        guide->raycastTarget = false;
        Kit::Label(*graph, "Placing", std::to_string(r + 1) + "位",
                   Kit::Centered(-390, graph->line_y[r], {90, 44}), Theme::Caption());
    }
    // The positions in line_x and line_y are local to this node. It is centred without offset so
    // that they share the origin the guides and labels were placed from; moving it would shift the
    // points off their guides.
    graph->linesParent = Kit::Node(*graph, "Lines", Kit::Centered(0, 0, {0, 0}));
    graph->pointTemplate = Dot({22, 22});
    // The width of 10 is only a start value: SetRank replaces it with the distance between the two
    // points.
    graph->lineTemplate = Dot({10, RecordGraph::kLineHeight});
    return graph;
}

platform::ScrollRect* Rows(platform::SceneObject& page, const char* name, float top) {
    return Kit::List(page, name, Kit::Inset(0, 0, 0, top)).scroll;
}

// Builds one game's panel with its three pages. The index p is the page index: page 0 gets neither
// graph nor tabs, and its pointers to them stay null, which the page code checks for. The variable
// top gathers the height already taken: 0 on page 0, 300 and a gap under a graph, and a further 90
// and a gap under the yaku tabs.
template <class Panel, class Page>
Panel* GamePanel(platform::SceneObject& parent, const char* name, RecordGame::GameType type, bool yaku) {
    auto* panel = Kit::Root<Panel>(parent, name);
    panel->gameType = type;
    for (int p = 0; p < 3; ++p) {
        auto* page = Kit::Root<Page>(*panel, "Page" + std::to_string(p));
        page->itemTemplate = Row();
        float top = 0;
        if (p > 0) {
            page->recordGraph = Graph(*page);
            top = kGraphHeight + Theme::kGap;
        }
        // This has to be decided at compile time, since the Old Maid page has no toggles and no
        // scrollYaku and the body would not compile for it.
        if constexpr (std::is_same_v<Page, RecordPageMajongBase>) {
            if (p > 0 && yaku) {
                page->toggleStatistics =
                    entry::Switch(*page, "toggleStatistics", "統計",
                                  Kit::Anchored({0.5f, 1}, {-220, -top}, {420, kTabHeight}));
                page->toggleYaku = entry::Switch(*page, "toggleYaku", "役",
                                                 Kit::Anchored({0.5f, 1}, {220, -top}, {420, kTabHeight}));
                top += kTabHeight + Theme::kGap;
                page->scrollYaku = Rows(*page, "scrollYaku", top);
            }
        }
        // On a page with yaku tabs this list gets the same top as scrollYaku. The two cover the
        // same area, and ShowRecordType keeps one of them active.
        page->scrollRecord = Rows(*page, "scrollRecord", top);
        panel->recordPages[static_cast<size_t>(p)] = page;
    }
    return panel;
}

}  // namespace

platform::Template Record::Layout() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        platform::SceneObject* body = nullptr;
        auto* popup = entry::Dialog<Record>(parent, "Record", "戦績", {1000, 1700}, body);
        auto* dropdown =
            Kit::Node<platform::Dropdown>(*body, "dropdownGame", Kit::Anchored({0, 1}, {0, 0}, {360, 90}));
        dropdown->SetSprite(Theme::Picture(ThemePicture::Slot));
        dropdown->type = platform::Image::Type::Sliced;
        dropdown->captionText =
            Kit::Label(*dropdown, "Label", "", Kit::Inset(Theme::kGap, 0, Theme::kGap, 0), Theme::Body())
                ->RefAs<platform::Text>();
        popup->dropdownGame = dropdown;
        const char* pages[] = {"総合", "シングル", "オンライン"};
        // The captions follow the page indices: overall, single play, online play. The tabs stand
        // 300 apart and are 290 wide, which leaves 10 between neighbours.
        for (int p = 0; p < 3; ++p) {
            popup->pageToggles[static_cast<size_t>(p)] =
                entry::Switch(*body, std::string("Page") + std::to_string(p), pages[p],
                              Kit::Anchored({0.5f, 1}, {-300.0f + 300.0f * p, -110}, {290, kTabHeight}));
        }
        // The 220 at the top clears the drop-down, 90 high, and the tabs, which start at 110 and
        // end at 200. The game panels' templates below are only stored here, not instantiated.
        popup->recordNode = Kit::Node(*body, "recordNode", Kit::Inset(0, social::kAboveButtons, 0, 220));
        popup->recordMahjongTemplate =
            platform::Template([](platform::SceneObject& node) -> platform::SceneObject* {
                return GamePanel<RecordMahjong, RecordPageMajongBase>(node, "RecordMahjong",
                                                                      RecordGame::game_Mahjong, true);
            });
        popup->recordBabanukiTemplate =
            platform::Template([](platform::SceneObject& node) -> platform::SceneObject* {
                return GamePanel<RecordBabanuki, RecordPageBabanukiBase>(node, "RecordBabanuki",
                                                                         RecordGame::game_Babanuki, false);
            });
        entry::Action(*body, "btnClose", "閉じる", entry::BottomButton(0), *popup, &Record::OnClose,
                      Kit::ButtonStyle::Secondary);
        return popup;
    });
}

}  // namespace morvane
