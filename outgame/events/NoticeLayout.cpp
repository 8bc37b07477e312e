// The news and event-notice popups: a titled panel over a scrolling column of entries or of one
// article, the entries' headers and the articles, the same for both kinds.
#include "outgame/events/EventNotice.h"
#include "outgame/events/Notice.h"
#include "ui/kit/Kit.h"

namespace morvane {
namespace {

// The column width, and through it the width at which articles wrap, follows from this size.
constexpr platform::Vec2 kPanelSize{980, 1560};
// The column inside the panel: the panel less its padding on both sides.
constexpr float kColumnWidth = kPanelSize.x - 2 * Theme::kPad;
// The insets in Notice::ItemLayout are worked out for this height; change them together.
constexpr float kHeaderHeight = 150;

platform::VerticalLayoutGroup* Column(platform::SceneObject& parent) {
    // The inset leaves a strip at the bottom as high as the close button plus a gap, so the list
    // does not run beneath it.
    auto list = Kit::ListWith<platform::VerticalLayoutGroup>(
        parent, "List", Kit::Inset(0, Theme::kButtonSize.y + Theme::kGap, 0, 0));
    // The content is as tall as its children ask, which gives the list its scrolling length;
    // without force-expand each child keeps its own height.
    list.content->verticalFit = platform::SizeFit::PreferredSize;
    list.content->childForceExpandHeight = false;
    list.content->spacing = Theme::kGap;
    return list.content;
}

// A popup of type T with its column as goParent and a close button.
template <class T>
T* Frame(platform::SceneObject& parent, const char* name, const char* title) {
    // T needs a goParent and an OnClose without arguments, which the boards and the detail popups
    // each declare for themselves.
    T* popup = Kit::Root<T>(parent, name);
    Kit::Blocker(*popup);
    platform::SceneObject* body =
        Kit::TitledPanel(*popup, "Panel", Kit::Centered(0, 0, kPanelSize), title).body;
    popup->goParent = Column(*body);
    auto* close = Kit::LabelledButton(
        *body, "Close", "閉じる", Kit::Anchored({0.5f, 0}, {0, Theme::kButtonSize.y / 2}, Theme::kButtonSize),
        Kit::ButtonStyle::Secondary);
    Kit::OnClick(*close, *popup, &T::OnClose);
    return popup;
}

// A banner picture of the column, hidden until its picture arrives.
platform::RawImage* Banner(platform::SceneObject& parent) {
    auto* banner = Kit::Node<platform::RawImage>(parent, "Banner", Kit::Fill());
    // Taps pass through the picture to the entry's button.
    banner->raycastTarget = false;
    // NoticeEntry::OnExpand takes an active banner to mean that a picture is there, so it has to
    // start hidden.
    banner->SetActive(false);
    return banner;
}

// An entry: the picture above a header of fixed height; the whole entry takes the tap.
template <class T>
T* Entry(platform::SceneObject& parent, const char* name, platform::Template detail) {
    auto* entry = Kit::Node<T>(parent, name, Kit::Fill());
    entry->childForceExpandHeight = false;
    entry->detailTemplate = std::move(detail);
    // Made before the header that the caller adds, because the column stacks its children in the
    // order they are made.
    entry->banner = Banner(*entry);
    auto* expand = Kit::Node<platform::Button>(*entry, "Expand", Kit::Fill());
    expand->SetColor(platform::Color::Clear());
    // Left out of the column's layout, the button covers the whole entry instead of taking a row
    // of its own.
    expand->layout.ignoreLayout = true;
    Kit::OnClick(*expand, *entry, &NoticeEntry::OnExpand);
    return entry;
}

platform::SceneObject* Header(platform::SceneObject& entry) {
    auto* header = Kit::Node<platform::LayoutElement>(entry, "Header", Kit::Fill());
    header->layout.preferredHeight = kHeaderHeight;
    return header;
}

// An article: title, date, picture and body in one column that grows with the body.
template <class T>
T* ArticleOf(platform::SceneObject& parent, const char* name, platform::Text* T::*dateText) {
    auto* article = Kit::Node<T>(parent, name, Kit::Fill());
    // The article is its own layout source, so the height Fill resets is that of this object.
    article->layoutElement = article;
    article->childForceExpandHeight = false;
    article->spacing = Theme::kGap / 2;
    article->padding = {Theme::kGap, Theme::kGap, Theme::kGap, Theme::kGap};
    const TextStyle left{Theme::kFontBody, Theme::kInk, platform::TextAnchor::UpperLeft};
    // The order of creation is the order on screen: title, date, picture, body.
    article->text_title = Kit::Label(*article, "Title", "", Kit::Fill(),
                                     {Theme::kFontTitle, Theme::kAccent, platform::TextAnchor::UpperLeft});
    // The date label sits in a different field of each article type, so the caller names it by
    // member pointer.
    article->*dateText = Kit::Label(*article, "Date", "", Kit::Fill(),
                                    {Theme::kFontCaption, Theme::kInkMuted, platform::TextAnchor::UpperLeft});
    article->banner = Banner(*article);
    article->text_body = Kit::Label(*article, "Body", "", Kit::Fill(), left);
    // The same width the padding leaves for the labels; if the two differed, the heights Fill
    // measures would not fit the wrapped lines.
    article->bodyWidth = kColumnWidth - 2 * Theme::kGap;
    return article;
}

}  // namespace

platform::Template Notice::Layout() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        auto* notice = Frame<Notice>(parent, "Notice", "お知らせ");
        // ItemLayout only returns a builder here; entries are built when the list arrives.
        notice->itemTemplate = ItemLayout();
        notice->articleTemplate = ArticleLayout();
        return notice;
    });
}

platform::Template Notice::ItemLayout() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        auto* item = Entry<NoticeItem>(parent, "NoticeItem", NoticeSub::Layout());
        platform::SceneObject* header = Header(*item);
        // Two faces share one place, and SetData shows one of them by whether the record has a
        // picture address.
        item->goHeader = Kit::Panel(*header, "Header", Kit::Fill(), ThemePicture::Slot);
        item->goBannerHeader = Kit::Panel(*header, "BannerHeader", Kit::Fill(), ThemePicture::TitleBand);
        for (auto* face : {item->goHeader, item->goBannerHeader}) face->SetActive(false);
        // Within the height of 150 the title takes 56 to 142 from the bottom and the date 8 to 56,
        // so they meet without overlapping. The 140 on the right keeps both clear of the badge.
        item->text_title = Kit::Label(*header, "Title", "", Kit::Inset(Theme::kGap, 56, 140, 8),
                                      {Theme::kFontSmall, Theme::kInk, platform::TextAnchor::MiddleLeft});
        item->text_postingDate =
            Kit::Label(*header, "PostingDate", "", Kit::Inset(Theme::kGap, 8, 140, 94),
                       {Theme::kFontCaption, Theme::kInkMuted, platform::TextAnchor::MiddleLeft});
        // Centred 70 from the right edge and 110 wide, the badge spans 15 to 125, inside the 140
        // left free.
        item->goNew = Kit::Badge(*header, "New", "NEW", Kit::Anchored({1, 0.5f}, {-70, 0}, {110, 56})).badge;
        item->goNew->SetActive(false);
        return item;
    });
}

platform::Template Notice::ArticleLayout() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        return ArticleOf<NoticeItemSub>(parent, "NoticeItemSub", &NoticeItemSub::text_postingDate);
    });
}

platform::Template NoticeSub::Layout() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        auto* sub = Frame<NoticeSub>(parent, "NoticeSub", "お知らせ");
        // The same article template as the detail mode, so both show an article alike.
        sub->articleTemplate = Notice::ArticleLayout();
        return sub;
    });
}

platform::Template EventNotice::Layout() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        auto* notice = Frame<EventNotice>(parent, "EventNotice", "イベントのお知らせ");
        notice->itemTemplate = ItemLayout();
        notice->articleTemplate = ArticleLayout();
        return notice;
    });
}

platform::Template EventNotice::ItemLayout() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        auto* item = Entry<EventNoticeItem>(parent, "EventNoticeItem", EventNoticeSub::Layout());
        platform::SceneObject* header = Header(*item);
        // One face is enough: nothing here switches by picture, so no pointer is kept.
        Kit::Panel(*header, "Header", Kit::Fill(), ThemePicture::Slot);
        item->text_dispDt = Kit::Label(*header, "DispDt", "", Kit::Inset(Theme::kGap, 0, Theme::kGap, 0),
                                       {Theme::kFontSmall, Theme::kInk, platform::TextAnchor::MiddleLeft});
        return item;
    });
}

platform::Template EventNotice::ArticleLayout() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        return ArticleOf<EventNoticeItemSub>(parent, "EventNoticeItemSub", &EventNoticeItemSub::text_dispDt);
    });
}

platform::Template EventNoticeSub::Layout() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        auto* sub = Frame<EventNoticeSub>(parent, "EventNoticeSub", "イベントのお知らせ");
        sub->articleTemplate = EventNotice::ArticleLayout();
        return sub;
    });
}

}  // namespace morvane
