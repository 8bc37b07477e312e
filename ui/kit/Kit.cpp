/*
 * Builds the widget subtrees that screens and popups share, taking pictures, sizes and text styles
 * from the theme. Rect helpers only compute anchors, pivot, position and size; the builders pass
 * such rects to Node, which adds the child and then sets its rect. Larger shapes are put together
 * from smaller ones, and the pointers handed back are to nodes already attached under the parent
 * given. Touch handling is decided here too: texts and decorations let touches through, so that
 * the panel or button behind them receives the tap.
 */
#include "ui/kit/Kit.h"

namespace morvane {
namespace {

using platform::Button;
using platform::Image;
using platform::SceneObject;
using platform::Text;

// Label and MarkupLabel both end here and differ only in the markup flag, so a change to text
// set-up reaches both.
Text* MakeText(SceneObject& parent, const std::string& name, std::string text, platform::RectData rect,
               TextStyle style, bool markup) {
    auto* label = Kit::Node<Text>(parent, name, rect, std::move(text));
    label->richText = markup;
    label->raycastTarget = false;
    label->fontSize = style.fontSize;
    label->alignment = style.alignment;
    // A short box never swallows the text: a line taller than its box still shows, centred on it.
    label->verticalOverflow = Text::VerticalOverflow::Overflow;
    label->SetColor(style.color);
    return label;
}

// Sliced drawing keeps the picture's borders at their own size and stretches the middle, so one
// theme picture serves rects of many sizes.
Image* Sliced(SceneObject& parent, const std::string& name, platform::RectData rect, ThemePicture picture) {
    auto* image = Kit::Node<Image>(parent, name, rect);
    image->SetSprite(Theme::Picture(picture));
    image->type = Image::Type::Sliced;
    return image;
}

// Pressed buttons dim and buttons that cannot be used grey out, whatever their picture.
void TintByState(Button& button) {
    // The guard ties the listener to the button itself, so the callback holds no bare pointer to
    // it. States other than Pressed and Disabled return the colour to white, which undoes an
    // earlier tint; a colour set on the button by hand is therefore lost at the next state change.
    button.onStateChanged.AddListener(platform::Guard(button.RefAs<Button>(), [](Button& self, auto state) {
        using State = platform::Selectable::State;
        self.SetColor(state == State::Pressed    ? platform::Color{0.85f, 0.85f, 0.85f, 1}
                      : state == State::Disabled ? platform::Color{0.7f, 0.7f, 0.7f, 0.75f}
                                                 : platform::Color::White());
    }));
}

}  // namespace

// Inset(10, 20, 30, 40) in a 1080 x 1920 parent gives position (-10, -10) and size delta (-40,
// -60): a 1040 x 1860 box centred at (530, 950), whose left edge is at 10 and bottom edge at 20.
platform::RectData Kit::Inset(float left, float bottom, float right, float top) {
    // With the anchors at the corners, the size delta is the (negative) sum of the margins and the
    // position moves the centre by half their difference.
    return {{0, 0},
            {1, 1},
            {0.5f, 0.5f},
            {(left - right) / 2, (bottom - top) / 2},
            {-(left + right), -(bottom + top)}};
}

// Both anchors are the same point, so the size delta is the size itself and does not follow the
// parent.
platform::RectData Kit::Centered(float x, float y, platform::Vec2 size) {
    return {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {x, y}, size};
}

// The pivot is on the strip's top edge and y points up, hence the negated offset: Top(100, 20) in
// a parent 1920 high spans 1800 to 1900. The zero width delta keeps the parent's full width.
platform::RectData Kit::Top(float height, float offset) {
    return {{0, 1}, {1, 1}, {0.5f, 1}, {0, -offset}, {0, height}};
}

// The mirror of Top, with the pivot on the bottom edge and the offset upward: Bottom(200, 10)
// spans 10 to 210.
platform::RectData Kit::Bottom(float height, float offset) {
    return {{0, 0}, {1, 0}, {0.5f, 0}, {0, offset}, {0, height}};
}

// The anchor doubles as the pivot, so {1, 0} pins the box's own bottom right corner. Moved by
// (-10, 10) in a parent 1080 wide, a box 50 wide ends at 1070 and starts at 1020.
platform::RectData Kit::Anchored(platform::Vec2 anchor, platform::Vec2 position, platform::Vec2 size) {
    return {anchor, anchor, anchor, position, size};
}

Image* Kit::Blocker(SceneObject& parent, float alpha) {
    auto* blocker = Node<Image>(parent, "Blocker", Fill());
    blocker->SetColor({0, 0, 0, alpha});
    return blocker;
}

Image* Kit::Panel(SceneObject& parent, const std::string& name, platform::RectData rect,
                  ThemePicture picture) {
    return Sliced(parent, name, rect, picture);
}

Kit::TitledPanelParts Kit::TitledPanel(SceneObject& parent, const std::string& name, platform::RectData rect,
                                       const std::string& title) {
    Image* panel = Panel(parent, name, rect);
    // The band runs across the top, half a padding in from the panel's rim on three sides.
    const platform::RectData bandRect{
        {0, 1}, {1, 1}, {0.5f, 1}, {0, -Theme::kPad / 2}, {-Theme::kPad, Theme::kTitleHeight}};
    Image* band = Sliced(*panel, "TitleBand", bandRect, ThemePicture::TitleBand);
    band->raycastTarget = false;
    Text* text = Label(*band, "Title", title, Fill(), Theme::Title());
    // The band ends half a padding plus the title height below the panel's top, so this top margin
    // leaves another half padding between band and body.
    SceneObject* body =
        Node(*panel, "Body", Inset(Theme::kPad, Theme::kPad, Theme::kPad, Theme::kPad + Theme::kTitleHeight));
    return {panel, text, body};
}

Image* Kit::Bar(SceneObject& parent, const std::string& name, platform::RectData rect) {
    return Sliced(parent, name, rect, ThemePicture::Bar);
}

Image* Kit::Picture(SceneObject& parent, const std::string& name, std::shared_ptr<platform::Sprite> sprite,
                    platform::RectData rect, bool preserveAspect) {
    auto* image = Node<Image>(parent, name, rect);
    image->SetSprite(std::move(sprite));
    image->preserveAspect = preserveAspect;
    image->raycastTarget = false;
    return image;
}

Text* Kit::Label(SceneObject& parent, const std::string& name, std::string text, platform::RectData rect,
                 TextStyle style) {
    return MakeText(parent, name, std::move(text), rect, style, false);
}

Text* Kit::MarkupLabel(SceneObject& parent, const std::string& name, std::string text,
                       platform::RectData rect, TextStyle style) {
    return MakeText(parent, name, std::move(text), rect, style, true);
}

// The bottom margin of 10 against a top margin of 0 raises the label's centre by 5. The label
// ignores touches, so a tap on the words still reaches the button.
Button* Kit::LabelledButton(SceneObject& parent, const std::string& name, std::string label,
                            platform::RectData rect, ButtonStyle style) {
    auto* button = Node<Button>(parent, name, rect);
    const bool primary = style == ButtonStyle::Primary;
    button->SetSprite(Theme::Picture(primary ? ThemePicture::ButtonPrimary : ThemePicture::ButtonSecondary));
    button->type = Image::Type::Sliced;
    // The label sits a little above the centre, clear of the button's lip.
    Label(*button, "Label", std::move(label), Inset(Theme::kGap / 2, 10, Theme::kGap / 2, 0),
          primary ? Theme::ButtonLabel() : Theme::SecondaryButtonLabel());
    TintByState(*button);
    return button;
}

Button* Kit::IconButton(SceneObject& parent, const std::string& name, std::shared_ptr<platform::Sprite> icon,
                        platform::RectData rect) {
    auto* button = Node<Button>(parent, name, rect);
    button->SetSprite(std::move(icon));
    button->preserveAspect = true;
    TintByState(*button);
    return button;
}

Kit::BadgeParts Kit::Badge(SceneObject& parent, const std::string& name, std::string text,
                           platform::RectData rect) {
    // Neither the badge nor its text takes touches, so a badge laid over a button does not block
    // it.
    Image* badge = Sliced(parent, name, rect, ThemePicture::Badge);
    badge->raycastTarget = false;
    Text* label = Label(*badge, "Text", std::move(text), Fill(), {Theme::kFontCaption, Theme::kInkOnDark});
    return {badge, label};
}

Kit::ListParts Kit::List(SceneObject& parent, const std::string& name, platform::RectData rect,
                         bool vertical) {
    const ListOf<SceneObject> list = ListWith<SceneObject>(parent, name, rect, vertical);
    return {list.scroll, list.viewport, list.content};
}

// The content comes back null; ListWith adds it afterwards, above the drag area, and then binds it
// to the scroll rect.
Kit::ListParts Kit::ListFrame(SceneObject& parent, const std::string& name, platform::RectData rect,
                              bool vertical) {
    auto* scroll = Node<platform::ScrollRect>(parent, name, rect);
    auto* viewport = Node<platform::RectMask>(*scroll, "Viewport", Fill());
    // A clear image under the cells: drags that start between cells still move the list.
    Node<Image>(*viewport, "DragArea", Fill())->SetColor(platform::Color::Clear());
    scroll->horizontal = !vertical;
    scroll->vertical = vertical;
    return {scroll, viewport, nullptr};
}

// The content starts with no length along the scrolling axis, and whoever fills the list must give
// it one. It grows down from the top edge, or right from the left edge.
platform::RectData Kit::ListContentRect(bool vertical) {
    return vertical ? Top(0) : platform::RectData{{0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {0, 0}};
}

void Kit::BindList(platform::ScrollRect& scroll, platform::RectMask& viewport, SceneObject& content) {
    scroll.content = content.RefAs<SceneObject>();
    scroll.viewport = viewport.RefAs<SceneObject>();
}

// The body's margins equal the header and footer heights, so the three slots meet without overlap
// whatever the root's height beyond those two.
Kit::ScreenSlots Kit::Slots(SceneObject& root) {
    return {Node(root, "Header", Top(Theme::kHeaderHeight)),
            Node(root, "Body", Inset(0, Theme::kFooterHeight, 0, Theme::kHeaderHeight)),
            Node(root, "Footer", Bottom(Theme::kFooterHeight))};
}

}  // namespace morvane
