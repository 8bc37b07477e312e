// The item deck editor: the two page tabs, and on each page the deck arrows, the five slots and the
// owned items in rows; the close button.
#include "outgame/cards/CardsLayout.h"
#include "outgame/cards/ChangeItemSelect.h"
#include "platform/ui/Image.h"

namespace morvane {
namespace {

// The pitch is the 160 by 180 cell that Item makes plus a gap of 20 each way, so a new cell size
// needs a new pitch here too.
constexpr float kItemPitchX = 180;
constexpr float kItemPitchY = 200;
constexpr int kItemsPerRow = 5;

// Makes the template for one owned item. With counted set, the button gives up 36 at its bottom
// edge for the 34 high count line, and the set badge moves up by the same 36. The count node is
// built in both cases, so item->have is filled on both pages and merely holds empty text where
// nothing is counted.
platform::Template Item(bool counted) {
    return platform::Template([counted](platform::SceneObject& parent) -> platform::SceneObject* {
        auto* item = Kit::Node<ChangeItem>(parent, "ChangeItem", Kit::Anchored({0, 1}, {0, 0}, {160, 180}));
        auto* button = Kit::Node<platform::Button>(*item, "Button", Kit::Inset(0, counted ? 36 : 0, 0, 0));
        button->SetSprite(Theme::Picture(ThemePicture::Slot));
        button->type = platform::Image::Type::Sliced;
        Kit::OnClick(*button, *item, &ChangeItem::OnSelect);
        item->imgItem = Kit::Picture(*button, "imgItem", nullptr, Kit::Inset(14, 14, 14, 14));
        // The picture is made without a sprite, so it starts hidden.
        item->imgItem->SetActive(false);
        item->imgSet = Kit::Badge(*item, "imgSet", "セット中",
                                  Kit::Anchored({0.5f, 0}, {0, counted ? 36.0f : 0.0f}, {150, 40}))
                           .badge;
        item->imgNew = Kit::Badge(*item, "imgNew", "NEW", Kit::Anchored({0, 1}, {-4, 4}, {86, 40})).badge;
        item->have.goParent = Kit::Node(*item, "have", Kit::Bottom(34));
        item->have.txtCount = Kit::Label(*item->have.goParent, "txtCount", "", Kit::Fill(), Theme::Caption());
        return item;
    });
}

// Puts the page's items in rows of five as they are made.
class ItemRows : public platform::SceneObject {
public:
    using SceneObject::SceneObject;

protected:
    // Works out the whole grid again in each late frame from the children present, so items can be
    // added or removed without telling this class. The eighth live item has shown = 7, which gives
    // column 2 and row 1, and so x = 20 + 2 * 180 = 380 and y = -200.
    void OnLateFrame() override {
        size_t shown = 0;
        for (size_t i = 0; i < ChildCount(); ++i) {
            platform::SceneObject* item = Child(i);
            // A child being destroyed is still in the child list; skipping it without raising
            // shown lets the items after it close the gap at once.
            if (item->IsDestroying()) continue;
            const auto column = static_cast<float>(shown % kItemsPerRow),
                       row = static_cast<float>(shown / kItemsPerRow);
            const platform::Vec2 at{20 + column * kItemPitchX, -row * kItemPitchY};
            if (item->Rect().anchoredPosition != at) item->Rect().anchoredPosition = at;
            ++shown;
        }
        // Rounds up to whole rows: 0 items give height 0, 5 give 200, and 6 give (6 + 4) / 5 = 2
        // rows, or 400.
        const float height = kItemPitchY * static_cast<float>((shown + kItemsPerRow - 1) / kItemsPerRow);
        // The comparison reads through the const Rect(), and the mutable one is asked for when the
        // height differs.
        if (static_cast<const SceneObject&>(*this).Rect().sizeDelta.y != height) Rect().sizeDelta.y = height;
    }
};

// Builds one page and fills in the pointers that the page code works through. Page has to derive
// from ChangeItemPageBase, whose OnLeft and OnRight the arrows call, and has to offer
// OnDeckItemChange. The counted flag goes on to Item and also decides whether the page gets its
// "nothing" label.
template <class Page>
Page* BuildPage(platform::SceneObject& parent, const char* name, bool counted) {
    // The insets keep 130 free at the top for the 110 high tabs and 160 at the bottom for the
    // close button, both of which belong to the dialog body and not to the page.
    auto* page = Kit::Node<Page>(parent, name, Kit::Inset(0, 160, 0, 130));
    auto* previous = Kit::LabelledButton(*page, "Left", "◀", Kit::Anchored({0, 1}, {20, -10}, {130, 100}),
                                         Kit::ButtonStyle::Secondary);
    Kit::OnClick(*previous, *page, &ChangeItemPageBase::OnLeft);
    auto* next = Kit::LabelledButton(*page, "Right", "▶", Kit::Anchored({1, 1}, {-20, -10}, {130, 100}),
                                     Kit::ButtonStyle::Secondary);
    Kit::OnClick(*next, *page, &ChangeItemPageBase::OnRight);
    Kit::Label(*page, "DeckCaption", "デッキ", Kit::Anchored({0.5f, 1}, {-120, -20}, {160, 80}),
               Theme::Body());
    page->txtDeckNow = Kit::Label(*page, "txtDeckNow", "", Kit::Anchored({0.5f, 1}, {-10, -20}, {70, 80}),
                                  {Theme::kFontTitle, Theme::kInk});
    Kit::Label(*page, "Slash", "/", Kit::Anchored({0.5f, 1}, {40, -20}, {40, 80}), Theme::Body());
    page->txtDeckMax = Kit::Label(*page, "txtDeckMax", "", Kit::Anchored({0.5f, 1}, {90, -20}, {70, 80}),
                                  {Theme::kFontTitle, Theme::kInk});
    for (int i = 0; i < ChangeItemPageBase::kSlots; ++i) {
        // Centres the five slots on the middle one: i = 0 to 4 gives x = -352, -176, 0, 176 and
        // 352, which leaves 16 between slots 160 wide. The 2 is the middle index and has to follow
        // kSlots.
        const float x = (static_cast<float>(i) - 2) * 176;
        auto* slot = Kit::Node<ChangeItemDeckElement>(*page, "Slot" + std::to_string(i),
                                                      Kit::Anchored({0.5f, 1}, {x, -140}, {160, 160}));
        // The frame reaches 8 beyond the slot on all sides and is made before the button, so the
        // later siblings cover its middle and a coloured rim remains.
        slot->selectFrame = Kit::Node<platform::Image>(*slot, "selectFrame", Kit::Inset(-8, -8, -8, -8));
        static_cast<platform::Image*>(slot->selectFrame)->SetColor(Theme::kAccent);
        static_cast<platform::Image*>(slot->selectFrame)->raycastTarget = false;
        slot->selectFrame->SetActive(false);
        auto* button = Kit::Node<platform::Button>(*slot, "Button", Kit::Fill());
        button->SetSprite(Theme::Picture(ThemePicture::Slot));
        button->type = platform::Image::Type::Sliced;
        // The slot index is captured by value because the loop variable is gone when a tap
        // arrives. The word template is required since the type of page depends on the template
        // parameter.
        button->onClick.AddListener(
            platform::Guard(page->template RefAs<Page>(), [i](Page& self) { self.OnDeckItemChange(i); }));
        slot->imgBack = Kit::Node<platform::Image>(*slot, "imgBack", Kit::Inset(8, 8, 8, 8));
        static_cast<platform::Image*>(slot->imgBack)->SetColor({1, 0.93f, 0.96f, 1});
        // This picture is made after the button and covers most of it, so it must not take the
        // taps meant for the button.
        static_cast<platform::Image*>(slot->imgBack)->raycastTarget = false;
        slot->imgItem = Kit::Picture(*slot, "imgItem", nullptr, Kit::Inset(16, 16, 16, 16));
        slot->imgItem->SetActive(false);
        slot->goCount = Kit::Node(*slot, "goCount", Kit::Bottom(30));
        slot->txtCount = Kit::Label(*slot->goCount, "txtCount", "", Kit::Fill(), Theme::Caption());
        slot->goCount->SetActive(false);
        // The array position has to equal the index i given to the listener above, since that
        // index is how a tap names its slot.
        page->changeItemDecks[static_cast<size_t>(i)] = slot;
    }
    Kit::Label(*page, "Hint", "枠を選んでから、セットするアイテムをタップ",
               Kit::Anchored({0.5f, 1}, {0, -320}, {900, 60}), Theme::Caption());
    // The 400 at the top clears the arrows, the slots and the hint, which starts at 320 and is 60
    // high. The "nothing" label below uses the same inset and so takes the place of the list.
    auto list = Kit::ListWith<ItemRows>(*page, "Items", Kit::Inset(0, 0, 0, 400));
    page->goParent = list.content;
    page->itemTemplate = Item(counted);
    if (counted) {
        page->nothing = Kit::Label(*page, "nothing", "サイリウムを所持していません", Kit::Inset(0, 0, 0, 400),
                                   {Theme::kFontBody, Theme::kInkMuted});
    }
    return page;
}

}  // namespace

// The dialog is made first because it hands back body, the parent of all that follows. Both pages
// are built up front and stored under their page constants, so the tab handlers find them there
// and have nothing to create.
platform::Template ChangeItemSelect::Layout() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        platform::SceneObject* body = nullptr;
        auto* popup =
            cards::Dialog<ChangeItemSelect>(parent, "ChangeItemSelect", "アイテム編成", {1000, 1700}, body);
        cards::Action(*body, "TabShutamp", "シュタンプ", Kit::Anchored({0.5f, 1}, {-225, 0}, {430, 110}),
                      *popup, &ChangeItemSelect::OnStampPage);
        cards::Action(*body, "TabCyalume", "サイリウム", Kit::Anchored({0.5f, 1}, {225, 0}, {430, 110}),
                      *popup, &ChangeItemSelect::OnCyalumePage);
        popup->changeItemPageBases[page_shutamp] = BuildPage<ShutampPage>(*body, "ShutampPage", false);
        popup->changeItemPageBases[page_cyalume] = BuildPage<CyalumePage>(*body, "CyalumePage", true);
        cards::Action(*body, "Close", "閉じる", Kit::Anchored({0.5f, 0}, {0, 10}, Theme::kButtonSize), *popup,
                      &ChangeItemSelect::OnClose, Kit::ButtonStyle::Secondary);
        return popup;
    });
}

}  // namespace morvane
