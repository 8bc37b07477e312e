/*
 * Drives toggles, input fields, a slider, a dropdown, an image and a mesh graphic inside a
 * UiHarness and checks the state and events that result. Input goes in as taps, presses, drags and
 * posted text or keys, and posted input is followed by a Step before its effect is checked.
 * Listeners append to vectors, so a comparison covers the order and number of events as well as
 * their values. The toggle and text tests build their scenes through two small fixtures, while the
 * others set up a canvas of their own.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/MeshGraphic.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/UiTestHelpers.h"

namespace platform {
namespace {

using testing::UiHarness;
using Log = std::vector<std::string>;

// The tabs sit side by side, 100 units wide, so a tap lands on just one of them. Listeners hold
// the fixture's address, so it must not be copied or moved once built.
struct TabsFixture {
    UiHarness h;
    Log log;
    ToggleGroup* group = nullptr;
    std::vector<Toggle*> tabs;

    explicit TabsFixture(int count) {
        auto* canvas = h.AddCanvas();
        group = canvas->AddChild<ToggleGroup>("Tabs");
        for (int i = 0; i < count; ++i) {
            auto* t = canvas->AddChild<Toggle>("Tab" + std::to_string(i));
            Place(*t, 100.0f * i, 0, 100, 100);
            t->SetGroup(group);
            // The index is captured by value because the loop variable is gone by the time the
            // event fires.
            t->onValueChanged.AddListener(
                [this, i](bool on) { log.push_back(std::to_string(i) + (on ? " on" : " off")); });
            tabs.push_back(t);
        }
        h.Step();
    }
    std::vector<bool> States() const {
        std::vector<bool> out;
        for (const Toggle* t : tabs) out.push_back(t->IsOn());
        return out;
    }
};

TEST(Toggles, AGroupKeepsOneOn) {
    TabsFixture f(3);
    EXPECT_EQ(f.States(), (std::vector<bool>{true, false, false}));  // the group turned the first one on
    // Drops whatever the setup logged, so the next comparison holds the tap's events alone.
    f.log.clear();
    f.h.Tap(*f.tabs[2]);
    EXPECT_EQ(f.States(), (std::vector<bool>{false, false, true}));
    // The tab that loses its place reports before the one that gains it.
    EXPECT_EQ(f.log, (Log{"0 off", "2 on"}));
    f.log.clear();
    f.h.Tap(*f.tabs[2]);  // clicking the one that is on leaves it on
    // Code can't switch the last tab off either: the group refuses it and no event is raised.
    f.tabs[2]->SetIsOn(false);
    EXPECT_EQ(f.States(), (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(f.log.empty());

    // The silent setter still obeys the group: tab 2 goes off as tab 1 comes on, and neither
    // reports.
    f.tabs[1]->SetIsOnWithoutNotify(true);
    EXPECT_EQ(f.States(), (std::vector<bool>{false, true, false}));
    EXPECT_TRUE(f.log.empty());

    // With this set, a tap on the lit tab may leave the group with none on.
    f.group->allowSwitchOff = true;
    f.h.Tap(*f.tabs[1]);
    EXPECT_EQ(f.States(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(f.log, (Log{"1 off"}));
}

TEST(Toggles, ListenersSettingTogglesDoNotLoop) {
    TabsFixture f(2);
    // Each tab's listener turns the other one on when it goes off: in a group this could ping-pong.
    int calls = 0;
    f.tabs[0]->onValueChanged.AddListener([&](bool on) {
        ++calls;
        if (!on) f.tabs[1]->SetIsOn(true);
    });
    f.tabs[1]->onValueChanged.AddListener([&](bool on) {
        ++calls;
        if (!on) f.tabs[0]->SetIsOn(true);
    });
    // The group turns tab 0 off, whose listener asks for tab 1 again while this call is still
    // running.
    f.tabs[1]->SetIsOn(true);
    EXPECT_EQ(f.States(), (std::vector<bool>{false, true}));
    // One "off" and one "on" are needed; the bound leaves room for one extra call but not for a
    // loop.
    EXPECT_LE(calls, 3);
}

struct FieldFixture {
    UiHarness h;
    InputField* field = nullptr;
    Text* label = nullptr;
    Log log;

    FieldFixture() {
        auto* canvas = h.AddCanvas();
        field = canvas->AddChild<InputField>("Field");
        Place(*field, 0, 0, 400, 80);
        label = field->AddChild<Text>("Label");
        Stretch(*label);
        // The label covers the whole field, so it must let presses through for a tap to focus the
        // field.
        label->raycastTarget = false;
        field->textComponent = Ref<Text>(label);
        field->onEndEdit.AddListener([this](const std::string& t) { log.push_back("end " + t); });
        h.Step();
    }
    // The text goes to whichever field has the focus, so tap the field first.
    void Type(const std::string& text) {
        h.Ui().PostText(text);
        h.Step();
    }
};

TEST(InputFields, AHandlerThatRewritesTheTextSeesItsChangeOnce) {
    FieldFixture f;
    std::vector<std::string> seen;
    f.field->onValueChanged.AddListener([&](const std::string& t) {
        seen.push_back(t);
        std::string upper = t;
        // The cast to unsigned char matters: toupper is undefined for negative values, which bytes
        // above 127 can be.
        for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        f.field->SetText(upper + "!");  // never settles on its own
    });
    EXPECT_TRUE(f.h.Tap(*f.field));
    EXPECT_TRUE(f.field->IsFocused());
    f.Type("ab");
    // Typing reports "ab"; the handler's SetText reports "AB!" once; the SetText made during that
    // second call stores "AB!!" without reporting.
    EXPECT_EQ(seen, (std::vector<std::string>{"ab", "AB!"}));
    EXPECT_EQ(f.field->GetText(), "AB!!");
    EXPECT_EQ(f.label->GetText(), "AB!!");
}

TEST(InputFields, LimitMaskAndEndOfEdit) {
    FieldFixture f;
    f.field->characterLimit = 5;
    f.field->contentType = InputField::ContentType::Password;
    f.Type("x");  // not focused: ignored
    EXPECT_EQ(f.field->GetText(), "");
    f.h.Tap(*f.field);
    // The literal is split before "cd" because c and d are hex digits and would otherwise extend
    // the \x80 escape.
    f.Type(
        "ab\xE3\x81\x82\xF0\x9F\x98\x80"
        "cd");  // a, b, あ, an emoji (two UTF-16 units), c, d
    // The limit counts UTF-16 units: a, b and あ take three and the emoji two, which fills all
    // five, so c and d are dropped.
    EXPECT_EQ(f.field->GetText(), "ab\xE3\x81\x82\xF0\x9F\x98\x80");
    // The mask has one star per character, so the emoji counts once here.
    EXPECT_EQ(f.label->GetText(), "****");
    f.h.Ui().PostKey(UiKey::Backspace);
    f.h.Step();
    // Backspace removes the emoji whole, all four bytes of it.
    EXPECT_EQ(f.field->GetText(), "ab\xE3\x81\x82");
    f.field->SetText("<color=#FF0000>x</color>");  // longer than the limit: cut
    EXPECT_EQ(f.field->GetText(), "<colo");
    f.field->contentType = InputField::ContentType::Standard;
    f.field->SetText("<b>");
    // Text from the user is shown literally, not read as markup.
    EXPECT_EQ(f.label->ShownText(), "<b>");
    f.h.Ui().PostKey(UiKey::Enter);
    f.h.Step();
    EXPECT_FALSE(f.field->IsFocused());
    EXPECT_EQ(f.log, (Log{"end <b>"}));
    // A press elsewhere also ends the edit.
    f.h.Tap(*f.field);
    f.h.Press({1000, 1800});
    f.h.Release({1000, 1800});
    EXPECT_EQ(f.log, (Log{"end <b>", "end <b>"}));
}

TEST(InputFields, ContentTypesFilterTypedCharacters) {
    // A minus counts only at the front, and a second decimal point is dropped while the digits
    // after it stay.
    const struct {
        InputField::ContentType type;
        const char* typed;
        const char* kept;
    } cases[] = {
        {InputField::ContentType::IntegerNumber, "-12a-3", "-123"},
        {InputField::ContentType::DecimalNumber, "1.2.3", "1.23"},
        {InputField::ContentType::Alphanumeric, "a b_1\xE3\x81\x82", "ab1"},
        {InputField::ContentType::Standard, "a\x01\nb",
         "ab"},  // controls and, single-line, line breaks dropped
    };
    for (const auto& c : cases) {
        // A new fixture for each case, so the field starts empty and unfocused.
        FieldFixture f;
        f.field->contentType = c.type;
        f.h.Tap(*f.field);
        f.Type(c.typed);
        EXPECT_EQ(f.field->GetText(), c.kept) << c.typed;
    }
}

TEST(Sliders, PressAndDragSetTheValue) {
    UiHarness h;
    auto* slider = h.AddCanvas()->AddChild<Slider>("Slider");
    Place(*slider, 100, 100, 400, 40);
    slider->minValue = 0;
    slider->maxValue = 10;
    slider->wholeNumbers = true;
    auto* fill = slider->AddChild<SceneObject>("Fill");
    slider->fillRect = Ref<SceneObject>(fill);
    std::vector<float> values;
    slider->onValueChanged.AddListener([&](float v) { values.push_back(v); });
    h.Press({200, 120});  // a quarter of the way
    h.Drag({480, 120});
    h.Drag({900, 120});
    h.Release({900, 120});
    // The track runs from x = 100 to 500: 200 gives 0.25 * 10 = 2.5 and 480 gives 9.5. The drag to
    // 900 is clamped to 10, which is no change and so no event.
    EXPECT_EQ(values,
              (std::vector<float>{3, 10}));  // 2.5 rounds to 3; 9.5 rounds to 10 and so does past the end
    EXPECT_EQ(fill->Rect().anchorMax.x, 1);
    // The fill's right anchor follows the value as a fraction of the range, 5 / 10 = 0.5, even
    // when listeners are not told.
    slider->SetValueWithoutNotify(5);
    EXPECT_EQ(fill->Rect().anchorMax.x, 0.5f);
    EXPECT_EQ(values.size(), 2u);
    // Measured from the right end, x = 200 is three quarters of the way, and without whole numbers
    // 7.5 is kept.
    slider->direction = Slider::Direction::RightToLeft;
    slider->wholeNumbers = false;
    h.Press({200, 120});
    h.Release({200, 120});
    EXPECT_NEAR(slider->Value(), 7.5f, 1e-4);
}

TEST(Dropdowns, ChoosingAnOptionSetsTheValue) {
    UiHarness h;
    auto* canvas = h.AddCanvas();
    auto* dropdown = canvas->AddChild<Dropdown>("Dropdown");
    Place(*dropdown, 100, 1000, 300, 60);
    auto* caption = dropdown->AddChild<Text>("Caption");
    caption->raycastTarget = false;
    dropdown->captionText = Ref<Text>(caption);
    dropdown->options = {{"東", nullptr}, {"南", nullptr}, {"西", nullptr}};
    // The options were assigned directly, so the caption is refreshed before it is checked.
    dropdown->RefreshShownValue();
    std::vector<int> values;
    dropdown->onValueChanged.AddListener([&](int v) { values.push_back(v); });
    EXPECT_EQ(caption->GetText(), "東");

    EXPECT_TRUE(h.Tap(*dropdown));
    ASSERT_TRUE(dropdown->IsExpanded());
    // The caption still shows 東, so this match can only come from the open list; its parent is the
    // row to tap.
    Text* west = h.FindText("西");
    ASSERT_NE(west, nullptr);
    EXPECT_TRUE(h.Tap(*west->Parent()));
    h.Step();
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(values, (std::vector<int>{2}));
    EXPECT_EQ(caption->GetText(), "西");
    EXPECT_EQ(h.FindText("南"), nullptr);  // the list is gone

    // A press outside the open list closes it without a choice.
    h.Tap(*dropdown);
    h.Press({900, 100});
    h.Release({900, 100});
    h.Step();
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(values.size(), 1u);
    dropdown->SetValue(9);  // clamped to the last option: no change
    EXPECT_EQ(values.size(), 1u);
}

TEST(Images, FillAmountAndNativeSize) {
    UiHarness h;
    auto* canvas = h.AddCanvas();
    auto* image = canvas->AddChild<Image>("Image");
    image->SetFillAmount(1.5f);
    EXPECT_EQ(image->FillAmount(), 1);
    image->SetFillAmount(-1);
    EXPECT_EQ(image->FillAmount(), 0);
    // Stretched anchors, so that a later change to them would show.
    image->Rect() = {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}};
    image->SetNativeSize();  // no sprite: nothing changes
    EXPECT_EQ(image->Rect().anchorMax.x, 1);
    auto sprite = std::make_shared<Sprite>();
    // Width and height in pixels. At 200 pixels per unit they come out halved, 64 x 32, and the
    // centred pivot on the corner puts the left edge at -32 and the bottom at -16.
    sprite->rect[2] = 128;
    sprite->rect[3] = 64;
    sprite->pixelsPerUnit = 200;  // a picture drawn at twice the density
    image->SetSprite(sprite);
    image->SetNativeSize();
    // Anchors drawn together at their minimum (the bottom-left corner), the pivot still centred.
    EXPECT_TRUE(RectNear(ScreenRect(*image), {-32, -16, 64, 32}));
}

TEST(MeshGraphics, RebuildOnlyWhenMarkedDirty) {
    // Counts how often the mesh is really built, and makes one quad per digit so that the size
    // shows which build is being read.
    struct Counting : MeshGraphic {
        using MeshGraphic::MeshGraphic;
        int builds = 0;
        void PopulateMesh(std::vector<MeshQuad>& quads) override {
            ++builds;
            quads.resize(static_cast<size_t>(digits));
        }
        int digits = 3;
    };
    UiHarness h;
    auto* mesh = h.AddCanvas()->AddChild<Counting>("Number");
    EXPECT_EQ(mesh->Mesh().size(), 3u);
    mesh->Mesh();
    EXPECT_EQ(mesh->builds, 1);
    // A plain field the base class doesn't watch: without SetVerticesDirty the old three quads
    // would be returned.
    mesh->digits = 5;
    mesh->SetVerticesDirty();
    EXPECT_EQ(mesh->Mesh().size(), 5u);
    EXPECT_EQ(mesh->builds, 2);
    mesh->SetColor({1, 0, 0, 1});  // a colour change marks the vertices too
    mesh->Mesh();
    EXPECT_EQ(mesh->builds, 3);
}

}  // namespace
}  // namespace platform
