// The standard stamp and glow-stick panel: a strip with five stamp buttons and, in their place once the
// mode button swaps the rows, five glow-stick buttons, with the two help bubbles above them.
#include "match/ingame/CyalumeSelectItem.h"
#include "match/ingame/ShutampSelect.h"
#include "match/ingame/ShutampSelectItem.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "ui/kit/Kit.h"
#include "ui/widgets/TouchInput.h"

namespace morvane {
namespace {

constexpr int kSlots = 5;
constexpr float kSlotWidth = 150;
constexpr float kFirstX = -360;

// The stick and its lit picture share one frame.
constexpr platform::Vec2 kStickSize{58, 120};

// The lit picture rises out of a flash as the stick switches on, fades as it switches off; a lit stick
// shown again (the row coming back) is lit at once.
void AddStickAnimator(CyalumeSelectItem& item) {
    auto still = [](const char* name, bool lit) {
        auto c = std::make_shared<platform::AnimationClip>(name, 0.0f);
        c->Active("cyalume_ef", {{0, lit}})
            .Alpha("cyalume_ef", {{0, 1}})
            .Scale("cyalume_ef", {{0, {1, 1, 1}}});
        return c;
    };
    auto on = std::make_shared<platform::AnimationClip>(CyalumeSelectItem::kStateOn, 0.3f);
    on->Active("cyalume_ef", {{0, true}})
        .Alpha("cyalume_ef", {{0, 0}, {0.3f, 1}})
        .Scale("cyalume_ef", {{0, {1.5f, 1.5f, 1}}, {0.3f, {1, 1, 1}}});
    auto off = std::make_shared<platform::AnimationClip>(CyalumeSelectItem::kStateOff, 0.25f);
    off->Active("cyalume_ef", {{0, true}, {0.25f, false}}).Alpha("cyalume_ef", {{0, 1}, {0.25f, 0}});
    auto* animator = item.AddChild<platform::Animator>("mainAnimator");
    animator->AddState("off", still("off", false));
    animator->AddState("on", still("on", true));
    animator->AddState(CyalumeSelectItem::kStateOn, on);
    animator->AddState(CyalumeSelectItem::kStateOff, off);
    animator->AddTransition({"off", "on", {{CyalumeSelectItem::kFlagActive}}});
    animator->AddTransition({CyalumeSelectItem::kStateOn, "on", {}, true, 1});
    animator->AddTransition({CyalumeSelectItem::kStateOff, "off", {}, true, 1});
    item.mainAnimator = animator;
}

float SlotX(int i) {
    return kFirstX + static_cast<float>(i) * (kSlotWidth + Theme::kGap);
}

ShutampSelectItem* AddStamp(platform::SceneObject& strip, int i) {
    auto* item = Kit::Node<ShutampSelectItem>(strip, "ShutampSelectItem" + std::to_string(i),
                                              Kit::Centered(0, 0, kSlotWidth, kSlotWidth));
    item->SetLocalPosition({SlotX(i), 0, 0});
    item->bg = Kit::Picture(*item, "bg", Theme::Picture(ThemePicture::Slot), Kit::Fill(), false);
    item->shutamp = Kit::Picture(*item, "shutamp", nullptr, Kit::Inset(16, 16, 16, 16));
    // The button is only the tap surface: drawn, it would hide the stamp.
    item->button = Kit::Node<platform::Button>(*item, "button", Kit::Fill());
    item->button->SetColor({1, 1, 1, 0});
    Kit::OnClick(*item->button, *item, &ShutampSelectItem::OnTap);
    return item;
}

CyalumeSelectItem* AddStick(platform::SceneObject& strip, int i) {
    auto* item = Kit::Node<CyalumeSelectItem>(strip, "CyalumeSelectItem" + std::to_string(i),
                                              Kit::Centered(0, 0, kSlotWidth, kSlotWidth));
    item->SetLocalPosition({SlotX(i), 0, 0});
    item->cyalume_bg =
        Kit::Picture(*item, "cyalume_bg", Theme::Picture(ThemePicture::Slot), Kit::Fill(), false);
    item->cyalume = Kit::Node<platform::Image>(*item, "cyalume", Kit::Centered(0, 14, kStickSize));
    item->cyalume->raycastTarget = false;
    item->cyalume_ef = Kit::Node<platform::Image>(*item, "cyalume_ef", Kit::Centered(0, 14, kStickSize));
    item->cyalume_ef->raycastTarget = false;
    item->cyalume_ef->SetActive(false);
    // The glow around the stick: full while it is on, faint once it was used, growing while pressed.
    item->dark = Kit::Node<platform::Image>(*item, "dark", Kit::Centered(0, 18, 76, 114));
    item->dark->SetColor({1, 1, 1, 0});
    item->dark->raycastTarget = false;
    item->dark->SetAsFirstSibling();
    item->cyalume_bg->SetAsFirstSibling();
    item->text_count = Kit::Label(*item, "text_count", "", Kit::Bottom(44, 4), Theme::Caption());
    item->touchInput = Kit::Node<TouchInput>(*item, "touchInput", Kit::Fill());
    AddStickAnimator(*item);
    return item;
}

}  // namespace

platform::Template ShutampSelect::Standard() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        auto* panel = Kit::Node<ShutampSelect>(parent, "ShutampSelect", Kit::Bottom(260));
        Kit::Panel(*panel, "Frame", Kit::Fill());
        auto* strip = Kit::Node(*panel, "Items", Kit::Centered(-60, 0, 900, 200));
        for (int i = 0; i < kSlots; ++i) panel->ShutampSelectItems.push_back(AddStamp(*strip, i));
        for (int i = 0; i < kSlots; ++i) panel->CyalumeSelectItems.push_back(AddStick(*strip, i));
        auto* modeButton =
            Kit::LabelledButton(*panel, "btn_mode", "切替", Kit::Anchored({1, 0.5f}, {-110, 0}, {180, 150}));
        Kit::OnClick(*modeButton, *panel, &ShutampSelect::OnButtonMode);
        auto help1 =
            Kit::Badge(*panel, "helpSyalume1", "サイリウム", Kit::Anchored({1, 1}, {-110, 40}, {220, 64}));
        panel->helpSyalume1 = help1.badge;
        auto help2 = Kit::Badge(*strip, "helpSyalume2", "長押し", Kit::Centered(0, 130, 180, 60));
        panel->helpSyalume2 = help2.badge;
        return panel;
    });
}

}  // namespace morvane
