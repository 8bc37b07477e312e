// The out-game checker: its labels, the date filter and the list filter as pure rules, and the scene
// driven through its controls with master tables of its own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/MasterData.h"
#include "devtools/CardCheckerInfo.h"
#include "devtools/CardCheckerList.h"
#include "devtools/CheckerIconSelect.h"
#include "devtools/CheckerOutGameMenu.h"
#include "devtools/CheckerOutScene.h"
#include "devtools/CheckerSyougouSelect.h"
#include "outgame/cards/CardView.h"
#include "platform/testing/UiHarness.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "ui/popup/MenuPopup.h"
#include "ui/widgets/Common_Card.h"

namespace morvane {
namespace {

MstIdolCard Card(int id, int member, const std::string& name, int rarity, const std::string& period,
                 int before = 0) {
    MstIdolCard card;
    card.cardId = id;
    card.memberId = member;
    card.cardName = name;
    card.rarityType = rarity;
    card.sucidePeriod = period;
    card.beforeEvolveCardId = before;
    card.seasonId = 3;
    return card;
}

// Two members, the second graduated; the first has three cards of one name and two periods.
class CheckerOutTables : public ::testing::Test {
protected:
    void SetUp() override {
        MasterData& master = MasterData::Instance();
        master.mstIdolMemberList->clear();
        MstIdolMember a;
        a.memberId = 12;
        a.memberName = "星野 みらい";
        MstIdolMember b;
        b.memberId = 13;
        b.memberName = "海野 しずく";
        b.isGraduate = true;
        master.mstIdolMemberList->push_back(a);
        master.mstIdolMemberList->push_back(b);
        master.mstIdolCardList->clear();
        for (const MstIdolCard& card :
             {Card(101, 12, "はじまり", 1, "2020/01/31 13:59まで"),
              Card(102, 12, "はじまり", 2, "2020/02/01 23:59まで", 101), Card(103, 12, "はじまり", 3, "常設"),
              Card(104, 12, "夏", 5, "2020/02/01 23:59まで"), Card(201, 13, "卒業", 1, "常設")})
            master.mstIdolCardList->push_back(card);
        master.mstIconList->clear();
        for (int id : {10001, 20001, 10002}) {
            MstIcon icon;
            icon.iconId = id;
            icon.iconName = "icon" + std::to_string(id);
            master.mstIconList->push_back(icon);
        }
        master.mstSyogoList->clear();
    }
    void TearDown() override {
        MasterData& master = MasterData::Instance();
        master.mstIdolMemberList->clear();
        master.mstIdolCardList->clear();
        master.mstIconList->clear();
    }
};

TEST_F(CheckerOutTables, LabelsMembersAndCards) {
    const auto& members = *MasterData::Instance().mstIdolMemberList;
    EXPECT_EQ(CheckerOutGameMenu::MemberLabel(members[0]), "12_星野 みらい");
    EXPECT_EQ(CheckerOutGameMenu::MemberLabel(members[1]), "<color=red>(卒業)海野 しずく</color>");
    std::vector<std::string> labels;
    for (const auto& [label, card] : CheckerOutGameMenu::CardOptions(12)) labels.push_back(label);
    EXPECT_EQ(labels, (std::vector<std::string>{"はじまり", "はじまり : 0", "はじまり : 1", "夏"}));
    EXPECT_TRUE(CheckerOutGameMenu::CardOptions(99).empty());
}

TEST(CheckerOutFilter, TakesOnlyAnExactDate) {
    platform::testing::UiHarness h;
    auto* input = h.AddCanvas()->AddChild<platform::InputField>("input");
    CheckerOutGameMenu::CardListFilter filter;
    filter.input = input;
    struct Case {
        const char* typed;
        bool error;
        const char* message;
    };
    const Case cases[] = {
        {"", true, "期間を入力してください。"},
        {"2020010", true, "YYYYMMDDの8桁入力してください。\nex. 20200101"},
        {"20201301", true, "期間を確認してください。\nex. 20200101"},
        {"20210229", true, "期間を確認してください。\nex. 20200101"},
        {"2020010a", true, "期間を確認してください。\nex. 20200101"},
        {"202001011", true, "期間を確認してください。\nex. 20200101"},
        {"20200229", false, ""},
        {"20200101", false, ""},
    };
    for (const Case& c : cases) {
        input->SetText(c.typed);
        const auto [error, message] = filter.SetFilter();
        EXPECT_EQ(error, c.error) << c.typed;
        EXPECT_EQ(message, c.message) << c.typed;
    }
    EXPECT_EQ(filter.txt, "2020/01/01");
    filter.Initialize();
    EXPECT_EQ(filter.txt, "");
    EXPECT_EQ(input->GetText(), "");
}

TEST_F(CheckerOutTables, ListsCardsFromADate) {
    EXPECT_EQ(CardCheckerList::ParseString("2020.1.5まで"), "20200105");
    // Every digit of the third part counts: a time left in it makes the day longer.
    EXPECT_EQ(CardCheckerList::ParseString("2020.1.5 14:00"), "20200151400");
    EXPECT_EQ(CardCheckerList::ParseString("2020.01"), std::nullopt);
    EXPECT_EQ(CardCheckerList::ParseString("年.01.31"), std::nullopt);
    const std::vector<MstIdolCard> cards(MasterData::Instance().mstIdolCardList->begin(),
                                         MasterData::Instance().mstIdolCardList->end());
    EXPECT_EQ(CardCheckerList::FilterCards(cards, ""), std::nullopt);
    EXPECT_EQ(CardCheckerList::FilterCards(cards, "2020/01"), std::nullopt);
    const auto shown = CardCheckerList::FilterCards(cards, "2020/01/31");
    ASSERT_TRUE(shown);
    std::vector<int> ids;
    for (const MstIdolCard& card : *shown) ids.push_back(card.cardId);
    // The card of the filter's own day and those without a date are left out.
    EXPECT_EQ(ids, (std::vector<int>{102, 104}));
}

class CheckerOutSceneTest : public CheckerOutTables {
protected:
    void SetUp() override {
        CheckerOutTables::SetUp();
        CheckerOutScene::BuildScene(h.Scene());
        h.Step(2);
        scene = h.Find<CheckerOutScene>("Canvas/CheckerOutScene");
        ASSERT_NE(scene, nullptr);
        menu = scene->checkerOutGameMenu;
    }
    // The newest popup of the base layer.
    template <class T>
    T* Top() {
        MenuPopup* popups = MenuPopup::Instance();
        if (!popups || popups->baseLayerItems.empty()) return nullptr;
        return dynamic_cast<T*>(popups->baseLayerItems.back().Get());
    }

    platform::testing::UiHarness h;
    CheckerOutScene* scene = nullptr;
    CheckerOutGameMenu* menu = nullptr;
};

// The first member and its first card are shown at the start; the arrows step through members and
// cards, the picture following the card.
TEST_F(CheckerOutSceneTest, StepsThroughMembersAndCards) {
    ASSERT_EQ(menu->ddnMember->options.size(), 2u);
    EXPECT_EQ(menu->ddnMember->options[1].text, "<color=red>(卒業)海野 しずく</color>");
    ASSERT_EQ(menu->ddCard->options.size(), 4u);
    ASSERT_NE(scene->common_card->mst(), nullptr);
    EXPECT_EQ(scene->common_card->mst()->cardId, 101);
    menu->OnChangeCard(true);
    menu->OnChangeCard(true);
    EXPECT_EQ(scene->common_card->mst()->cardId, 103);
    menu->OnListMemberChange(true);
    EXPECT_EQ(menu->ddnMember->Value(), 1);
    ASSERT_EQ(menu->ddCard->options.size(), 1u);
    EXPECT_EQ(menu->ddCard->Value(), 0);
    EXPECT_EQ(scene->common_card->mst()->cardId, 201);
    // No member beyond the last.
    menu->OnListMemberChange(true);
    EXPECT_EQ(menu->ddnMember->Value(), 1);
    scene->OnShowMenu();
    EXPECT_FALSE(menu->ActiveSelf());
}

// The normal list holds the odd rarities; choosing a period shows exactly its cards; a tapped card opens
// its detail over the cards shown, which pages and shows the card it evolved from.
TEST_F(CheckerOutSceneTest, TheListOpensTheDetailOfACard) {
    menu->OnCardList(true);
    h.Step();
    CardCheckerList* list = Top<CardCheckerList>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->cardItems.size(), 3u);
    ASSERT_EQ(list->dropFilter->options.size(), 4u);
    EXPECT_EQ(list->dropFilter->options[0].text, "全て表示");
    list->dropFilter->SetValue(2);
    h.Step();
    ASSERT_EQ(list->cardItems.size(), 1u);
    EXPECT_EQ(list->cardItems[0]->mstCard.cardId, 103);
    list->dropFilter->SetValue(0);
    h.Step();
    ASSERT_EQ(list->cardItems.size(), 3u);
    list->ShowCardInfo(list->cardItems[1]->mstCard);
    h.Step();
    CardCheckerInfo* info = Top<CardCheckerInfo>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->txtCardId->GetText(), "103");
    EXPECT_EQ(info->mstIndex, 1);
    EXPECT_FALSE(info->btnBefore->ActiveSelf());
    info->OnCardChange(true);
    EXPECT_EQ(info->txtName->GetText(), "夏");
    info->OnCardChange(true);
    EXPECT_EQ(info->mstIndex, 2) << "no card beyond the list";
    info->OnClose();
    h.Step();

    // The plus list: an evolved card offers the picture it evolved from.
    menu->OnCardList(false);
    h.Step();
    list = Top<CardCheckerList>();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->cardItems.size(), 1u);
    list->ShowCardInfo(list->cardItems[0]->mstCard);
    h.Step();
    info = Top<CardCheckerInfo>();
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->btnBefore->ActiveSelf());
    info->OnCardBefore();
    EXPECT_FALSE(info->btnBefore->ActiveSelf());
    EXPECT_TRUE(info->btnAfter->ActiveSelf());
    // The widget stays bound to the card shown.
    EXPECT_EQ(info->common_card->mst()->cardId, 102);
}

// A tap on the detail's picture opens the picture shown full size once it has loaded, the detail dimmed
// and out of reach behind it; closing it brings the detail back. With the picture it evolved from up, that
// card is the one opened.
TEST_F(CheckerOutSceneTest, TheDetailZoomsToTheFullSizeCard) {
    // Past the opening of the transition mask.
    h.Step(150);
    menu->OnChangeCard(true);
    ASSERT_TRUE(h.Tap(*menu->FindInChildren<platform::Button>("btnCardInfo")));
    h.Step();
    CardCheckerInfo* info = Top<CardCheckerInfo>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->mstIdolCard.cardId, 102);
    auto* zoom = info->FindInChildren<platform::Button>("btnZoom");
    ASSERT_NE(zoom, nullptr);
    ASSERT_TRUE(h.Tap(*zoom));
    // A second tap before the picture is there, the viewer not shown yet, opens no second viewer.
    info->OnCardZoom();
    CardView* view = nullptr;
    ASSERT_TRUE(
        h.StepUntil([&] { return (view = h.Find<CardView>("Canvas/MenuPopup/CardView")) && view->loaded; }));
    EXPECT_TRUE(view->ActiveInHierarchy());
    int viewers = 0;
    for (size_t i = 0; i < MenuPopup::Instance()->ChildCount(); ++i)
        viewers += dynamic_cast<CardView*>(MenuPopup::Instance()->Child(i)) != nullptr;
    EXPECT_EQ(viewers, 1);
    EXPECT_EQ(view->common_card->mst()->cardId, 102);
    EXPECT_TRUE(info->goDark->ActiveSelf());
    EXPECT_FALSE(h.Tap(*info->FindInChildren<platform::Button>("btnNext"))) << "the viewer covers the detail";
    EXPECT_EQ(info->mstIdolCard.cardId, 102);
    ASSERT_TRUE(h.Tap(*view->goZooOut));
    h.Step();
    EXPECT_EQ(h.Find<CardView>("Canvas/MenuPopup/CardView"), nullptr);
    EXPECT_FALSE(info->goDark->ActiveSelf());
    EXPECT_EQ(Top<CardCheckerInfo>(), info);

    ASSERT_TRUE(h.Tap(*info->btnBefore));
    ASSERT_TRUE(h.Tap(*zoom));
    ASSERT_TRUE(
        h.StepUntil([&] { return (view = h.Find<CardView>("Canvas/MenuPopup/CardView")) && view->loaded; }));
    EXPECT_EQ(view->common_card->mst()->cardId, 101);
}

// A date filter keeps the list to the cards whose period ends after it; a refused input keeps the date
// accepted before, and clearing shows every card again.
TEST_F(CheckerOutSceneTest, TheDateFilterNarrowsTheLists) {
    menu->filter.input->SetText("20200131");
    menu->OnFilterSet();
    EXPECT_EQ(menu->filter.txt, "2020/01/31");
    menu->filter.input->SetText("2020");
    menu->OnFilterSet();
    EXPECT_EQ(menu->filter.txt, "2020/01/31");
    h.Step();
    menu->OnCardList(true);
    h.Step();
    CardCheckerList* list = Top<CardCheckerList>();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->cardItems.size(), 1u) << "101 ends on the day itself, 103 has no date";
    EXPECT_EQ(list->cardItems[0]->mstCard.cardId, 104);
    list->OnClose();
    menu->OnFilterClear();
    EXPECT_EQ(menu->filter.txt, "");
}

// Icons group by their id's ten-thousands in the order the table first uses them; the grid fills when a
// group is chosen, and a tapped icon is named.
TEST_F(CheckerOutSceneTest, TheIconBrowserGroupsTheIcons) {
    menu->OnShowIcon();
    h.Step(2);
    auto* browser = Top<CheckerIconSelect>();
    ASSERT_NE(browser, nullptr);
    ASSERT_EQ(browser->ddIcon->options.size(), 3u);
    EXPECT_EQ(browser->ddIcon->options[1].text, "1");
    EXPECT_EQ(browser->ddIcon->options[2].text, "2");
    EXPECT_EQ(browser->content->ChildCount(), 0u);
    browser->OnIconGroupChange(true);
    h.Step();
    ASSERT_EQ(browser->content->ChildCount(), 2u);
    auto* item = dynamic_cast<CheckerIconSelectItem*>(browser->content->Child(1));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->txtId->GetText(), "10002");
    item->OnClick();
    EXPECT_EQ(browser->txtIconName->GetText(), "icon10002");
    browser->ddIcon->SetValue(0);
    h.Step();
    EXPECT_EQ(browser->content->ChildCount(), 3u);
    EXPECT_EQ(browser->txtIconName->GetText(), "");
}

}  // namespace
}  // namespace morvane
