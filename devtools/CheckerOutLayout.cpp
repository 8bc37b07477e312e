// The scene "Checker_Out" and its popups: the card picture over the menu of dropdowns and buttons, the
// card detail with its full-size viewer, the card list and the three browsers.
#include "devtools/CardCheckerInfo.h"
#include "devtools/CardCheckerList.h"
#include "devtools/CheckerIconSelect.h"
#include "devtools/CheckerLayout.h"
#include "devtools/CheckerOutGameMenu.h"
#include "devtools/CheckerOutScene.h"
#include "devtools/CheckerSyougouSelect.h"
#include "devtools/CheckerSyutampSelect.h"
#include "outgame/cards/CardsLayout.h"
#include "outgame/entry/EntryLayout.h"
#include "platform/ui/Canvas.h"
#include "ui/popup/MenuPopup.h"
#include "ui/widgets/Common_Card.h"
#include "ui/widgets/SceneChanger.h"
#include "ui/widgets/SyougouUI.h"

namespace morvane {
namespace {

using checker::Flagged;
using checker::Small;

// The height of a control row in the popups and the menu. Positions are derived from it too, such
// as the -kRow / 2 of the browsers' arrows, so a change moves controls as well as resizing them.
constexpr float kRow = 100;
// The large card's size, shared by the scene's picture, the detail's picture and the button over
// it. The detail also places its text and buttons from kCard.y, so a taller card pushes them down.
constexpr platform::Vec2 kCard{560, 784};

// Builds the detail popup with empty texts and an empty card node; the card and its values are set
// later by CardCheckerInfo. The menu and the card list each hold a template made here, so a change
// shows in both ways of opening a detail.
platform::Template InfoTemplate() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        platform::SceneObject* body = nullptr;
        // Popup sets body to the area for the contents, which is null until this call; everything
        // placed on *body has to come after it.
        auto* info =
            checker::Popup<CardCheckerInfo>(parent, "CardCheckerInfo", "カード詳細", {1000, 1700}, body);
        info->cardNode = Kit::Node(*body, "cardNode", Kit::Anchored({0.5f, 1}, {0, 0}, kCard));
        info->templateCard = Common_Card::Standard(Common_Card_Base::card_large);
        // Over the picture, a clear button opens it full size.
        auto* zoom = Kit::Node<platform::Button>(*body, "btnZoom", Kit::Anchored({0.5f, 1}, {0, 0}, kCard));
        // The picture below has to stay visible, so the button is given no colour of its own and
        // serves only to take the tap.
        zoom->SetColor(platform::Color::Clear());
        Kit::OnClick(*zoom, *info, &CardCheckerInfo::OnCardZoom);
        info->templateCardView = cards::CardView();
        const TextStyle line{Theme::kFontSmall, Theme::kInk, platform::TextAnchor::MiddleLeft};
        // Each line is 70 high (kRow / 2 + 20) and starts 70 below the one before: 804, 874, 944
        // and 1014 from the top. A taller line needs wider steps or the texts overlap.
        info->txtName = Kit::Label(*body, "txtName", "", Kit::Top(kRow / 2 + 20, kCard.y + 20), line);
        info->txtCardId = Kit::Label(*body, "txtCardId", "", Kit::Top(kRow / 2 + 20, kCard.y + 90), line);
        info->txtCardGet = Kit::Label(*body, "txtCardGet", "", Kit::Top(kRow / 2 + 20, kCard.y + 160), line);
        info->txtSkillPeriod =
            Kit::Label(*body, "txtSkillPeriod", "", Kit::Top(kRow / 2 + 20, kCard.y + 230), line);
        // One height for the paging and evolution buttons: 784 + 360 = 1144 down, below the last
        // text line, which ends at 1084.
        const float y = kCard.y + 360;
        // The last argument is handed to OnCardChange: false steps to the card before, true to the
        // one after.
        Flagged(*body, "btnPrev", "＜", Kit::Anchored({0, 1}, {90, -y}, {160, kRow}), *info,
                &CardCheckerInfo::OnCardChange, false);
        // btnBefore and btnAfter take the same place, so at most one may be active at a time.
        // OnCardBefore swaps them, and a card that evolved from none shows neither.
        info->btnBefore = Small(*body, "btnBefore", "進化前", Kit::Anchored({0.5f, 1}, {0, -y}, {300, kRow}),
                                *info, &CardCheckerInfo::OnCardBefore);
        info->btnAfter = Small(*body, "btnAfter", "進化後", Kit::Anchored({0.5f, 1}, {0, -y}, {300, kRow}),
                               *info, &CardCheckerInfo::OnCardAfter);
        info->btnAfter->SetActive(false);
        Flagged(*body, "btnNext", "＞", Kit::Anchored({1, 1}, {-90, -y}, {160, kRow}), *info,
                &CardCheckerInfo::OnCardChange, true);
        entry::Action(*body, "btnClose", "閉じる", entry::BottomButton(0), *info, &CardCheckerInfo::OnClose);
        // Made on the popup itself and after the body, so that it lies over all the detail's
        // controls. It starts hidden and is up while the full-size viewer is open.
        info->goDark = Kit::Blocker(*info, 0.3f);
        info->goDark->SetActive(false);
        return info;
    });
}

// One cell of the card list. The lowest 90 units are kept for the value band and the node above
// takes the rest: in the list's 220 by 400 cell the card gets 220 by 310.
platform::Template ElementTemplate() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        auto* element = parent.AddChild<CardCheckerListElement>("CardCheckerListElement");
        element->node = Kit::Node(*element, "node", Kit::Inset(0, 90, 0, 0));
        element->templateCard = Common_Card::Standard(Common_Card_Base::card_small);
        // The values are written in white: they stand on a dark band.
        Kit::Node<platform::Image>(*element, "Band", Kit::Bottom(90))->SetColor({0.3f, 0.24f, 0.3f, 0.9f});
        // Made after the band so that the text is drawn over it, and as a markup label, so that
        // tags in the text are read as styling.
        element->txtData =
            Kit::MarkupLabel(*element, "txtData", "", Kit::Bottom(90),
                             {Theme::kFontCaption, {1, 0.8f, 0.9f, 1}, platform::TextAnchor::MiddleCenter});
        return element;
    });
}

// The list carries its own element and detail templates, so it can fill its grid and open a tapped
// card's detail without going through the menu.
platform::Template ListTemplate() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        platform::SceneObject* body = nullptr;
        auto* list =
            checker::Popup<CardCheckerList>(parent, "CardCheckerList", "カードリスト", {1000, 1700}, body);
        list->dropFilter = checker::Choice(*body, "dropFilter", Kit::Top(kRow));
        // The listener captures nothing and reaches the list through the reference given to Guard,
        // not through a raw pointer. The other dropdown listeners here follow the same pattern.
        list->dropFilter->onValueChanged.AddListener(
            platform::Guard(list->RefAs<CardCheckerList>(),
                            [](CardCheckerList& self, int value) { self.OnRefineCards(value); }));
        // The grid leaves 160 at the bottom for the close button and a row plus a gap at the top
        // for the period dropdown. Four columns of 220 take 880 of the popup's 1000 width.
        list->content = checker::Grid(*body, Kit::Inset(0, 160, 0, kRow + Theme::kGap), {220, 400}, 4);
        list->templateElement = ElementTemplate();
        list->templateCardInfo = InfoTemplate();
        entry::Action(*body, "btnClose", "閉じる", entry::BottomButton(0), *list, &CardCheckerList::OnClose);
        return list;
    });
}

// One icon with its id below. The 50 units kept for the id turn the browser's 170 by 220 cell into
// a square of 170 for the picture.
platform::Template IconItemTemplate() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        auto* item = parent.AddChild<CheckerIconSelectItem>("CheckerIconSelectItem");
        auto* button = Kit::Node<platform::Button>(*item, "Button", Kit::Inset(0, 50, 0, 0));
        // The button only takes the tap, which puts the icon's name into the browser's label; what
        // is seen is icon_face, its child.
        button->SetColor(platform::Color::Clear());
        Kit::OnClick(*button, *item, &CheckerIconSelectItem::OnClick);
        item->icon_face = Kit::Picture(*button, "icon_face", nullptr, Kit::Fill());
        item->txtId = Kit::Label(*item, "txtId", "", Kit::Bottom(50), Theme::Caption());
        return item;
    });
}

platform::Template IconTemplate() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        platform::SceneObject* body = nullptr;
        auto* browser =
            checker::Popup<CheckerIconSelect>(parent, "CheckerIconSelect", "アイコン", {1000, 1700}, body);
        Flagged(*body, "btnPrev", "＜", Kit::Anchored({0, 1}, {80, -kRow / 2}, {140, kRow}), *browser,
                &CheckerIconSelect::OnIconGroupChange, false);
        browser->ddIcon =
            checker::Choice(*body, "ddIcon", Kit::Anchored({0.5f, 1}, {0, -kRow / 2}, {560, kRow}));
        // The value is the option's index, not the group's number: option 0 shows all icons and
        // the groups follow from 1.
        browser->ddIcon->onValueChanged.AddListener(
            platform::Guard(browser->RefAs<CheckerIconSelect>(),
                            [](CheckerIconSelect& self, int value) { self.OnChangeIcon(value); }));
        Flagged(*body, "btnNext", "＞", Kit::Anchored({1, 1}, {-80, -kRow / 2}, {140, kRow}), *browser,
                &CheckerIconSelect::OnIconGroupChange, true);
        browser->txtIconName = Kit::Label(*body, "txtIconName", "", Kit::Top(70, kRow + 10));
        // The name label starts at 110 and is 70 high, so it ends at 180; the grid starts at 190
        // (kRow + 90). Moving the label means changing this inset too.
        browser->content = checker::Grid(*body, Kit::Inset(0, 160, 0, kRow + 90), {170, 220}, 5);
        browser->templateItem = IconItemTemplate();
        entry::Action(*body, "btnClose", "閉じる", entry::BottomButton(0), *browser,
                      &CheckerIconSelect::OnClose);
        return browser;
    });
}

platform::Template SyougouItemTemplate() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        auto* item = parent.AddChild<CheckerSyougouSelectItem>("CheckerSyougouSelectItem");
        // In the browser's 440 by 160 cell this node is 440 by 110 once the id has its 50, just
        // enough for the 400 by 100 title built from the template below.
        item->node = Kit::Node(*item, "node", Kit::Inset(0, 50, 0, 0));
        item->templateSyougou = SyougouUI::Standard({400, 100});
        item->txtId = Kit::Label(*item, "txtId", "", Kit::Bottom(50), Theme::Caption());
        return item;
    });
}

platform::Template SyougouTemplate() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        platform::SceneObject* body = nullptr;
        auto* browser =
            checker::Popup<CheckerSyougouSelect>(parent, "CheckerSyougouSelect", "称号", {1000, 1700}, body);
        Flagged(*body, "btnPrev", "＜", Kit::Anchored({0, 1}, {80, -kRow / 2}, {140, kRow}), *browser,
                &CheckerSyougouSelect::OnSyougouGroupChange, false);
        browser->ddSyougou =
            checker::Choice(*body, "ddSyougou", Kit::Anchored({0.5f, 1}, {0, -kRow / 2}, {560, kRow}));
        // OnChangeIcon is the title browser's own method despite its name; it gets the index of
        // the chosen title group.
        browser->ddSyougou->onValueChanged.AddListener(
            platform::Guard(browser->RefAs<CheckerSyougouSelect>(),
                            [](CheckerSyougouSelect& self, int value) { self.OnChangeIcon(value); }));
        Flagged(*body, "btnNext", "＞", Kit::Anchored({1, 1}, {-80, -kRow / 2}, {140, kRow}), *browser,
                &CheckerSyougouSelect::OnSyougouGroupChange, true);
        // There is no name label here, so the grid starts right under the dropdown row. Titles are
        // wide: two columns of 440 fill the same 880 as the card list's four.
        browser->content = checker::Grid(*body, Kit::Inset(0, 160, 0, kRow + Theme::kGap), {440, 160}, 2);
        browser->templateItem = SyougouItemTemplate();
        entry::Action(*body, "btnClose", "閉じる", entry::BottomButton(0), *browser,
                      &CheckerSyougouSelect::OnClose);
        return browser;
    });
}

// Unlike an icon, a stamp has no button: the item only shows the picture and its id.
platform::Template SyutampItemTemplate() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        auto* item = parent.AddChild<CheckerSyutampSelectItem>("CheckerSyutampSelectItem");
        item->imgSyutamp = Kit::Picture(*item, "imgSyutamp", nullptr, Kit::Inset(0, 50, 0, 0));
        item->txtId = Kit::Label(*item, "txtId", "", Kit::Bottom(50), Theme::Caption());
        return item;
    });
}

platform::Template SyutampTemplate() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        platform::SceneObject* body = nullptr;
        auto* browser = checker::Popup<CheckerSyutampSelect>(parent, "CheckerSyutampSelect", "スタンプ",
                                                             {1000, 1700}, body);
        // Stamps have no group dropdown or arrows, hence the top inset of 0.
        browser->content = checker::Grid(*body, Kit::Inset(0, 160, 0, 0), {170, 220}, 5);
        browser->templateItem = SyutampItemTemplate();
        entry::Action(*body, "btnClose", "閉じる", entry::BottomButton(0), *browser,
                      &CheckerSyutampSelect::OnClose);
        return browser;
    });
}

// The menu: the member and card rows, the detail and lists, the browsers, the date filter, the scenes.
CheckerOutGameMenu* BuildMenu(platform::SceneObject& parent) {
    auto* menu = Kit::Node<CheckerOutGameMenu>(parent, "CheckerOutGameMenu", Kit::Bottom(820));
    Kit::Panel(*menu, "Panel", Kit::Fill());
    auto* rows = Kit::Node(*menu, "Rows", Kit::Inset(Theme::kGap, Theme::kGap, Theme::kGap, Theme::kGap));
    // The centre line of row i, measured down from the top and so negative: row 0 is at -50, row 1
    // at -166 and row 5 at -630. Rows are 116 apart, 100 of height and 16 of gap.
    const auto row = [](int i) { return -kRow / 2 - static_cast<float>(i) * (kRow + 16); };
    // x counts from the middle of the menu. Three buttons of 320 at -340, 0 and 340 leave 20
    // between them. The lambda holds row by reference, so it must not be kept beyond this
    // function.
    const auto cell = [&row](int i, float x, float width) {
        return Kit::Anchored({0.5f, 1}, {x, row(i)}, {width, kRow});
    };
    using M = CheckerOutGameMenu;
    Flagged(*rows, "btnMemberPrev", "＜", cell(0, -440, 140), *menu, &M::OnListMemberChange, false);
    // Only the control and its listener are made here; the options arrive when the scene's
    // Initialize calls SetMemberList.
    menu->ddnMember = checker::Choice(*rows, "ddnMember", cell(0, 0, 700));
    menu->ddnMember->onValueChanged.AddListener(
        platform::Guard(menu->RefAs<M>(), [](M& self, int value) { self.OnChangeMember(value); }));
    Flagged(*rows, "btnMemberNext", "＞", cell(0, 440, 140), *menu, &M::OnListMemberChange, true);
    Flagged(*rows, "btnCardPrev", "＜", cell(1, -440, 140), *menu, &M::OnChangeCard, false);
    menu->ddCard = checker::Choice(*rows, "ddCard", cell(1, 0, 700));
    // The option's index is dropped because OnSelectCard takes none; the menu finds the card from
    // the dropdown itself.
    menu->ddCard->onValueChanged.AddListener(
        platform::Guard(menu->RefAs<M>(), [](M& self, int) { self.OnSelectCard(); }));
    Flagged(*rows, "btnCardNext", "＞", cell(1, 440, 140), *menu, &M::OnChangeCard, true);
    Small(*rows, "btnCardInfo", "カード詳細", cell(2, -340, 320), *menu, &M::OnCardInfo);
    // Both list buttons call OnCardList and differ only in the flag: true lists rarities such as
    // 1, 3 and 5, false those such as 2.
    Flagged(*rows, "btnListNormal", "通常リスト", cell(2, 0, 320), *menu, &M::OnCardList, true);
    Flagged(*rows, "btnListPlus", "＋リスト", cell(2, 340, 320), *menu, &M::OnCardList, false);
    Small(*rows, "btnIcon", "アイコン", cell(3, -340, 320), *menu, &M::OnShowIcon);
    Small(*rows, "btnSyougou", "称号", cell(3, 0, 320), *menu, &M::OnShowSyougou);
    Small(*rows, "btnSyutamp", "スタンプ", cell(3, 340, 320), *menu, &M::OnShowSyutamp);
    // No listener is attached to the input, so typing alone filters nothing; the date counts once
    // the set button has run OnFilterSet.
    menu->filter.input = entry::Input(*rows, "inputFilter", "YYYYMMDD", cell(4, -250, 500));
    Small(*rows, "btnFilterSet", "セット", cell(4, 130, 220), *menu, &M::OnFilterSet);
    Small(*rows, "btnFilterClear", "クリア", cell(4, 370, 220), *menu, &M::OnFilterClear);
    Small(*rows, "btnTitle", "タイトル", cell(5, -340, 320), *menu, &M::OnTitle);
    Small(*rows, "btnInGame", "インゲーム", cell(5, 0, 320), *menu, &M::OnInGame);
    Small(*rows, "btnVoice", "ボイス", cell(5, 340, 320), *menu, &M::OnVoice);
    menu->templateCardList = ListTemplate();
    menu->templateCardInfo = InfoTemplate();
    menu->templateIcon = IconTemplate();
    menu->templateSyougou = SyougouTemplate();
    menu->templateSyutamp = SyutampTemplate();
    return menu;
}

}  // namespace

// The order of creation is the order of drawing: the scene with its menu first, then the popup
// layer, then the transition mask over everything.
void CheckerOutScene::BuildScene(platform::SceneObject& root) {
    auto* canvas = root.AddChild<platform::Canvas>("Canvas");
    auto* scene = Kit::Root<CheckerOutScene>(*canvas, "CheckerOutScene");
    Kit::Node<platform::Image>(*scene, "Background", Kit::Fill())->SetColor(Theme::kScreen);
    auto* cardNode = Kit::Node(*scene, "CardNode", Kit::Anchored({0.5f, 1}, {0, -220}, kCard));
    // The picture is created at once but without a card; LoadMemberImage gives it one when the
    // menu selects a card.
    scene->common_card =
        platform::Instantiate<Common_Card>(Common_Card::Standard(Common_Card_Base::card_large), cardNode);
    // The button belongs to the scene, not to the menu it toggles; inside the menu it would vanish
    // with it and nothing could bring the menu back.
    Small(*scene, "btnShowMenu", "メニュー", Kit::Anchored({1, 1}, {-180, -100}, {300, kRow}), *scene,
          &CheckerOutScene::OnShowMenu);
    scene->checkerOutGameMenu = BuildMenu(*scene);
    checker::UsageButton(
        *scene, Kit::Anchored({0, 1}, {180, -100}, {300, kRow}),
        "メンバーとカードはプルダウンか＜＞で選びます。選んだカードの絵が上に出ます。\n\n"
        "カード詳細：選んだカードの詳細。進化前の絵も見られます。絵をタップすると大きく出ます。\n"
        "通常リスト／＋リスト：メンバーのカードの一覧。期間で絞り込めます。\n"
        "日付（YYYYMMDD）をセットすると、一覧はその日より後まで使えるカードだけになります。\n"
        "アイコン・称号・スタンプ：すべての絵の一覧。\n"
        "メニュー：メニューを隠す／出す。");
    auto* popups = canvas->AddChild<MenuPopup>("MenuPopup");
    popups->Rect() = SceneChanger::kFullScreen;
    platform::Instantiate(SceneChanger::Standard(), canvas);
}

}  // namespace morvane
