// The title choice and the new-title notice: the tabs by attribute, choosing and taking off a title, what
// closing sends (and that a failure keeps the choice open), and the notice raised by the home screen.
#include "outgame/social/SyougouSelect.h"

#include <gtest/gtest.h>

#include "outgame/social/GetSyougou.h"
#include "outgame/social/SocialTestWorld.h"
#include "ui/widgets/SyougouBase.h"

namespace morvane {
namespace {

class SyougouSelectTest : public testing::SocialTestWorld {
protected:
    void SetUp() override {
        SocialTestWorld::SetUp();
        // Titles 1 and 2 of the world are of attribute 0; 3 and 4 of attribute 1, 5 of 2, 6 of none.
        const int attributes[][2] = {{3, 1}, {4, 1}, {5, 2}, {6, 7}};
        for (const auto& [id, attribute] : attributes) {
            MstSyogo title;
            title.syogoId = id;
            title.syogoName = "称号" + std::to_string(id);
            title.syogoAttributeType = attribute;
            MasterData::Instance().mstSyogoList->push_back(title);
        }
        auto list = std::make_shared<userSyogoList>();
        // 9 has no record.
        for (int id : {1, 2, 3, 4, 5, 6, 9}) {
            userSyogo own;
            own.syogoId = id;
            own.achieveCnt = id;
            list->push_back(own);
        }
        GameData::Instance()._userInfo->userSyogoList = list;
        User().syogoId = 2;
        for (const char* command : {"changeSyogo", "resetNewFlg"})
            server->On(command, [](const nlohmann::json&) { return nlohmann::json::object(); });
    }
    SyougouSelect& Open() {
        popups->ShowSyougouSelect();
        auto* select = Newest<SyougouSelect>();
        EXPECT_NE(select, nullptr);
        // The list builds its rows over its first frames.
        harness->Step(4);
        return *select;
    }
    // The rows shown, by title id.
    std::map<int, SyougouSelectElement*> Rows(SyougouSelect& select) {
        std::map<int, SyougouSelectElement*> rows;
        for (const auto& [index, cell] : select.grid->ShownCells()) {
            if (auto* row = cell->FindInChildren<SyougouSelectElement>()) rows[row->userSyogo.syogoId] = row;
        }
        return rows;
    }
    bool Closed(SyougouSelect& select) {
        harness->Step(1);
        return std::none_of(popups->baseLayerItems.begin(), popups->baseLayerItems.end(),
                            [&](const auto& entry) { return entry.Get() == &select; });
    }
};

TEST_F(SyougouSelectTest, TabsHoldThePlayersTitlesByAttribute) {
    SyougouSelect& select = Open();
    EXPECT_EQ(select.selectId, 2);
    EXPECT_EQ(select.selectIdBuf, 2);
    auto rows = Rows(select);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_TRUE(rows[2]->selected);
    EXPECT_TRUE(rows[2]->selectFrame->ActiveSelf());
    EXPECT_FALSE(rows[1]->selectFrame->ActiveSelf());
    EXPECT_FALSE(rows[1]->badge->ActiveSelf());
    EXPECT_EQ(rows[1]->syougouUI->achieveCnt, 1);

    select.OnClickSyogoType(1);
    harness->Step(3);
    EXPECT_EQ(select.searchType, 1);
    rows = Rows(select);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_TRUE(rows.count(3) && rows.count(4));
    select.OnClickSyogoType(2);
    harness->Step(3);
    EXPECT_EQ(Rows(select).size(), 1u);
    EXPECT_EQ(select.grid->listItemCount(), 1);
}

TEST_F(SyougouSelectTest, ClosingSendsTheChoiceOnlyWhenItChanged) {
    struct Case {
        std::vector<int> taps;  // rows tapped, by title id
        int sent;               // the title sent; -1: nothing
    };
    const Case cases[] = {
        {{1}, 1},      // another title
        {{2}, 0},      // the title shown: taken off
        {{1, 2}, -1},  // back to the title shown at opening
        {{}, -1},      // nothing chosen
        {{1, 1}, 0},   // chosen, then taken off again
    };
    size_t sent = 0;
    for (const Case& c : cases) {
        SyougouSelect& select = Open();
        for (int id : c.taps) Rows(select)[id]->OnSelect();
        select.OnClose();
        if (c.sent >= 0) {
            ASSERT_TRUE(WaitForReply("changeSyogo", ++sent));
            EXPECT_EQ(Sent("changeSyogo").back().value("syogoId", -1), c.sent);
        }
        EXPECT_TRUE(Closed(select));
        EXPECT_EQ(Sent("changeSyogo").size(), sent);
        EXPECT_TRUE(Sent("resetNewFlg").empty());  // no title was new
    }
}

TEST_F(SyougouSelectTest, NewMarksAreClearedOnCloseAndAFailureKeepsTheChoiceOpen) {
    (*GameData::Instance()._userInfo->userSyogoList)[3].isNew = true;
    server->On("changeSyogo", [](const nlohmann::json&) {
        return nlohmann::json{{"resultType", 1}, {"resultCode", 1}, {"dialogMsg", "称号がありません。"}};
    });
    SyougouSelect& select = Open();
    select.OnClickSyogoType(1);
    harness->Step(3);
    EXPECT_TRUE(Rows(select)[4]->badge->ActiveSelf());
    Rows(select)[4]->OnSelect();
    select.OnClose();
    ASSERT_TRUE(WaitForReply("changeSyogo"));
    EXPECT_FALSE(Closed(select));
    EXPECT_TRUE(Sent("resetNewFlg").empty());
    EXPECT_TRUE(Shows("称号がありません。"));

    // Closing again repeats the change, then clears the titles' marks once.
    server->On("changeSyogo", [](const nlohmann::json&) { return nlohmann::json::object(); });
    select.OnClose();
    ASSERT_TRUE(WaitForReply("resetNewFlg"));
    ASSERT_EQ(Sent("changeSyogo").size(), 2u);
    EXPECT_EQ(Sent("resetNewFlg")[0].value("targetTypes", ""), "3");
    EXPECT_EQ(Sent("resetNewFlg")[0].value("targetIds", ""), "0");
    EXPECT_TRUE(Closed(select));
}

TEST_F(SyougouSelectTest, TheHomeAnnouncesANewTitleAndItsChangeButtonOpensTheChoice) {
    (*GameData::Instance()._userInfo->userSyogoList)[4].isNew = true;
    User().isDispSyogoDialog = true;
    ASSERT_TRUE(harness->StepUntil([&] { return Newest<GetSyougou>() != nullptr; }));
    GetSyougou& notice = *Newest<GetSyougou>();
    EXPECT_TRUE(popups->isShowDispDialog);
    EXPECT_FALSE(User().isDispSyogoDialog);
    EXPECT_EQ(notice.syougous[0]->achieveCnt, 5);
    EXPECT_TRUE(notice.syougous[0]->ActiveSelf());
    EXPECT_FALSE(notice.syougous[1]->ActiveSelf());

    notice.OnChangeSyougou();
    EXPECT_FALSE(popups->isShowDispDialog);
    harness->Step(1);
    EXPECT_NE(Newest<SyougouSelect>(), nullptr);
}

}  // namespace
}  // namespace morvane
