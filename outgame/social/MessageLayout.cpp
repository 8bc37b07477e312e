// The member's message composer with its confirmation and examples, and the message panel of the home
// screen's header with the whole-text popup. Rects placed with an anchor of (0, 1) are placed by their
// upper left corner.
#include "outgame/entry/EntryLayout.h"
#include "outgame/social/Message.h"
#include "outgame/social/MessageExample.h"
#include "outgame/social/MessageInfo.h"
#include "outgame/social/SocialLayout.h"
#include "platform/ui/GridLayoutGroup.h"

namespace morvane {
namespace {

// Shared by the tabs, the arrows and the strip's clip, and also part of the offset at which the
// word pages begin, so a change moves them together.
constexpr float kTabHeight = 70;

// Builds one tab for Message::Show, which then sets its place, title and state through SetToggle.
platform::Template Tab() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        // Tabs are placed 120 apart but made 114 wide, which leaves a gap of 6 between neighbours.
        auto* tab = Kit::Node<MessageToggle>(parent, "MessageToggle",
                                             Kit::Centered(0, 0, {Message::toggle_w - 6, kTabHeight}));
        tab->toggle = Kit::Node<platform::Toggle>(*tab, "Toggle", Kit::Fill());
        tab->toggle->SetSprite(Theme::Picture(ThemePicture::Tab));
        tab->toggle->type = platform::Image::Type::Sliced;
        auto* on =
            Kit::Picture(*tab->toggle, "On", Theme::Picture(ThemePicture::TabActive), Kit::Fill(), false);
        on->type = platform::Image::Type::Sliced;
        // The toggle gets the active picture as its graphic; the title's colour is handled
        // separately by MessageToggle.
        tab->toggle->graphic = on->RefAs<platform::Graphic>();
        tab->txtTitle = Kit::Label(*tab, "txtTitle", "", Kit::Fill(), {Theme::kFontCaption, Theme::kInk});
        // Replaces the class's default colours. It has to happen before SetToggle, which picks one
        // of the two for the title.
        tab->colorOn = Theme::kInkOnDark;
        tab->colorOff = Theme::kInkMuted;
        return tab;
    });
}

// Builds one word tile without text. The click goes to the tile itself, which passes its word on
// through the callback that SetData stores.
platform::Template Tile() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        auto* tile =
            Kit::Node<MessageItem>(parent, "MessageItem", Kit::Centered(0, 0, {280, Message::kTileHeight}));
        auto* button = Kit::LabelledButton(*tile, "Button", "", Kit::Fill(), Kit::ButtonStyle::Secondary);
        Kit::OnClick(*button, *tile, &MessageItem::OnMessageSelect);
        // The label is looked up by name inside the button. If it is not found or is no text,
        // txtMessage stays null and the tile works without a caption, as SetData checks for that.
        tile->txtMessage = dynamic_cast<platform::Text*>(button->Find("Label"));
        if (tile->txtMessage) tile->txtMessage->fontSize = Theme::kFontSmall;
        return tile;
    });
}

// Returns the scroll object, not the content: Message::Show keeps it to switch pages and finds the
// content below it by the path "Viewport/Content".
platform::Template WordPage() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        auto list = Kit::ListWith<platform::GridLayoutGroup>(parent, "WordPage", Kit::Fill());
        // Cell height plus spacing is 120, the same row step that Message::Show uses for the
        // content's height. Columns and sizes come from the shared constants so that the two
        // agree. Three cells of 280 with two gaps of 20 take 880 across.
        list.content->cellSize = {280, Message::kTileHeight};
        list.content->spacing = {Message::kTileGap, Message::kTileGap};
        list.content->constraint = platform::GridLayoutGroup::Constraint::FixedColumnCount;
        list.content->constraintCount = Message::kColumns;
        list.content->childAlignment = platform::TextAnchor::UpperCenter;
        return list.scroll;
    });
}

// Builds the question asked before posting. The label starts empty and is filled by
// MessageConfirm::Show.
platform::Template Confirm() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        platform::SceneObject* body = nullptr;
        // Dialog sets body to the area for the contents, so it has to run before anything is added
        // there.
        auto* dialog = entry::Dialog<MessageConfirm>(parent, "MessageConfirm", "この内容で投稿しますか？",
                                                     {900, 760}, body);
        auto* frame =
            Kit::Panel(*body, "Frame", Kit::Inset(0, social::kAboveButtons, 0, 0), ThemePicture::Slot);
        frame->raycastTarget = false;
        dialog->txtMessage = Kit::Label(*frame, "txtMessage", "",
                                        Kit::Inset(Theme::kGap, Theme::kGap, Theme::kGap, Theme::kGap));
        entry::Action(*body, "btnOk", "投稿する", entry::BottomButton(200), *dialog, &MessageConfirm::OnOk);
        entry::Action(*body, "btnCancel", "やめる", entry::BottomButton(-200), *dialog,
                      &MessageConfirm::OnCancel, Kit::ButtonStyle::Secondary);
        return dialog;
    });
}

// Builds the example popup with an empty list; the rows come later from
// MessageExample::SetExamples.
platform::Template Examples() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        platform::SceneObject* body = nullptr;
        auto* popup = entry::Dialog<MessageExample>(parent, "MessageExample", "例文", {950, 1400}, body);
        auto list = Kit::List(*body, "List", Kit::Inset(0, social::kAboveButtons, 0, 0));
        popup->goParent = list.content;
        // This inner template is run once for each example shown, not when the popup is built.
        popup->itemTemplate = platform::Template([](platform::SceneObject& p) -> platform::SceneObject* {
            // The size here is only a start: ListRows::Place replaces the whole rect with its own.
            // Its row height is the 110 set in the example list's code, so keep the two alike.
            auto* row =
                Kit::Node<MessageExampleItem>(p, "MessageExampleItem", Kit::Centered(0, 0, {820, 110}));
            Kit::Panel(*row, "Frame", Kit::Fill(), ThemePicture::Slot)->raycastTarget = false;
            row->txtMsg =
                Kit::Label(*row, "txtMsg", "", Kit::Inset(Theme::kGap, 0, Theme::kGap, 0), Theme::Small());
            return row;
        });
        entry::Action(*body, "btnClose", "閉じる", entry::BottomButton(0), *popup, &MessageExample::OnCloce,
                      Kit::ButtonStyle::Secondary);
        return popup;
    });
}

// Builds the popup from a bare root with its own blocker and titled panel.
platform::Template All() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        auto* popup = Kit::Root<MessageAll>(parent, "MessageAll");
        Kit::Blocker(*popup);
        auto* panel = Kit::TitledPanel(*popup, "Panel", Kit::Centered(0, 0, {940, 1000}), "メッセージ").body;
        // ShowAllMessage stretches this node over the panel's full height. The label inside leaves
        // room at the bottom for the button, so it follows when the node is resized.
        popup->rect = Kit::Node(*panel, "rect", Kit::Fill());
        popup->txtMessage =
            Kit::Label(*popup->rect, "txtMessage", "", Kit::Inset(0, social::kAboveButtons, 0, 0),
                       {Theme::kFontBody, Theme::kInk, platform::TextAnchor::UpperLeft});
        entry::Action(*panel, "btnClose", "閉じる", entry::BottomButton(0), *popup, &MessageAll::OnCloce,
                      Kit::ButtonStyle::Secondary);
        return popup;
    });
}

}  // namespace

// Builds the composer's fixed parts and stores the pointers and templates its methods use. Tabs,
// pages and tiles are left to Message::Show, which has to run after this.
platform::Template Message::Layout() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        platform::SceneObject* body = nullptr;
        auto* popup = entry::Dialog<Message>(parent, "Message", "メッセージ投稿", {1000, 1650}, body);
        auto* input = Kit::Panel(*body, "Input", Kit::Top(220), ThemePicture::Slot);
        input->raycastTarget = false;
        popup->txtInput =
            Kit::Label(*input, "txtInput", "", Kit::Inset(Theme::kGap, Theme::kGap, Theme::kGap, Theme::kGap),
                       {Theme::kFontBody, Theme::kInk, platform::TextAnchor::UpperLeft});
        // A markup label, unlike the input text above it, because OnFrame writes colour tags into
        // the count.
        popup->txtWordCount = Kit::MarkupLabel(*body, "txtWordCount", "", Kit::Top(60, 230), Theme::Small());
        entry::Action(*body, "btnExample", "例文", Kit::Anchored({0, 1}, {0, -300}, Theme::kSmallButtonSize),
                      *popup, &Message::OnExample, Kit::ButtonStyle::Secondary);
        entry::Action(*body, "btnDelete", "1つ消す",
                      Kit::Anchored({1, 1}, {0, -300}, Theme::kSmallButtonSize), *popup,
                      &Message::OnDeleteMessage, Kit::ButtonStyle::Secondary);
        // The tab strip: four tabs show between the arrows; the strip moves under its clip.
        const float stripTop = 420;
        // The arrows are 100 wide and centred 310 either side of the middle, so their inner edges
        // lie at 260. The clip ends at 240, which leaves 20 between.
        popup->btnLeft = entry::Action(*body, "btnLeft", "◀",
                                       Kit::Anchored({0.5f, 1}, {-310, -stripTop}, {100, kTabHeight}), *popup,
                                       &Message::OnLeft, Kit::ButtonStyle::Secondary);
        popup->btnRight = entry::Action(*body, "btnRight", "▶",
                                        Kit::Anchored({0.5f, 1}, {310, -stripTop}, {100, kTabHeight}), *popup,
                                        &Message::OnRight, Kit::ButtonStyle::Secondary);
        // Its width of 480 is exactly four tabs of 120, so at rest no tab is cut in half.
        auto* clip = Kit::Node<platform::RectMask>(
            *body, "TabClip", Kit::Anchored({0.5f, 1}, {0, -stripTop}, {kStripWidth, kTabHeight}));
        // A node without size in the clip's centre, so tab positions count from the middle: the
        // first tab at -180 spans -237 to -123. OnLeft and OnRight move this node and the tabs go
        // with it.
        popup->tsGroup = Kit::Node(*clip, "tsGroup", Kit::Centered(0, 0, {0, 0}));
        // Tabs join this group in SetToggle. It sits under the strip but has no part in placing
        // the tabs.
        popup->toggleGroup = Kit::Node<platform::ToggleGroup>(*popup->tsGroup, "ToggleGroup", Kit::Fill());
        // The pages share this area, one shown at a time. It starts below the tabs, at 420 + 70
        // plus a gap, and ends above the bottom buttons.
        popup->goScrollParent =
            Kit::Node(*body, "goScrollParent",
                      Kit::Inset(0, social::kAboveButtons, 0, stripTop + kTabHeight + Theme::kGap));
        // Set before Message::Show needs them: it uses the page, tile and tab templates at once,
        // while the confirmation and the examples wait for their buttons.
        popup->pageTemplate = WordPage();
        popup->itemTemplate = Tile();
        popup->toggleTemplate = Tab();
        popup->confirmTemplate = Confirm();
        popup->exampleTemplate = Examples();
        // Kept in a field because OnFrame enables it only while words are chosen; the close button
        // needs no such handling.
        popup->btnSend = entry::Action(*body, "btnSend", "投稿", entry::BottomButton(200), *popup,
                                       &Message::OnSendMessage);
        entry::Action(*body, "btnClose", "閉じる", entry::BottomButton(-200), *popup, &Message::OnClose,
                      Kit::ButtonStyle::Secondary);
        return popup;
    });
}

platform::Template MessageInfo::Layout() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        // Over the lower half of the header (the message area sits 80 below the header's bottom edge),
        // so that the home screen's buttons stay free.
        auto* info = Kit::Node<MessageInfo>(parent, "MessageInfoPanel",
                                            Kit::Anchored({0.5f, 0}, {0, 84}, {1060, 128}));
        Kit::Panel(*info, "Frame", Kit::Fill(), ThemePicture::Slot);
        // The bottom inset of 42 clears the line with time and likes, which reaches up to 4 + 36 =
        // 40. The right inset of 200 clears the buttons, which take 16 + 170 = 186. Of the panel's
        // 128, a height of 128 - 42 - 8 = 78 is left for the text.
        info->txtMessage = Kit::Label(*info, "txtMessage", "", Kit::Inset(Theme::kGap, 42, 200, 8),
                                      {Theme::kFontCaption, Theme::kInk, platform::TextAnchor::UpperLeft});
        // The text is cut to its box: what does not fit is left for the read-all popup.
        info->txtMessage->verticalOverflow = platform::Text::VerticalOverflow::Truncate;
        info->txtTime = Kit::Label(*info, "txtTime", "", Kit::Anchored({0, 0}, {Theme::kGap, 4}, {380, 36}),
                                   {Theme::kFontCaption, Theme::kInkMuted, platform::TextAnchor::MiddleLeft});
        // The caption runs from x 420 to 530, just where the number of likes begins.
        Kit::Label(*info, "GoodLabel", "いいね", Kit::Anchored({0, 0}, {420, 4}, {110, 36}),
                   Theme::Caption());
        info->txtGoogCount =
            Kit::Label(*info, "txtGoogCount", "", Kit::Anchored({0, 0}, {530, 4}, {120, 36}),
                       {Theme::kFontCaption, Theme::kAccent, platform::TextAnchor::MiddleLeft});
        // Reaches from 6 to 58 above the panel's bottom edge. The button over it starts at 128 - 8
        // - 60 = 60, so the two stay 2 apart.
        info->goMessageAll =
            entry::Action(*info, "goMessageAll", "全文", Kit::Anchored({1, 0}, {-16, 6}, {170, 52}), *info,
                          &MessageInfo::OnMessageAll, Kit::ButtonStyle::Secondary);
        info->btnGood = entry::Action(*info, "btnGood", "いいね", Kit::Anchored({1, 1}, {-16, -8}, {170, 60}),
                                      *info, &MessageInfo::OnGood);
        // Takes the same place as the like button. SetMessageInfo shows one of them at most, so
        // they do not overlap on screen.
        info->btnTweet = entry::Action(*info, "btnTweet", "投稿", Kit::Anchored({1, 1}, {-16, -8}, {170, 60}),
                                       *info, &MessageInfo::OnTweet);
        // Only stored here; OnMessageAll makes the popup from it when the whole text is asked for.
        info->messageAllTemplate = All();
        return info;
    });
}

}  // namespace morvane
