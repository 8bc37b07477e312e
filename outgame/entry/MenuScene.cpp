/*
 * Assembles the menu scene. Build first registers the popup templates, then creates the canvas,
 * the TitleScene with its screens and shared bars, and last the popup manager, indicator and scene
 * changer. Popups listed in the table are not created here: they are registered by name, and the
 * menu handlers reach them later through the popup manager. The screens are created at once, and
 * TitleScene keeps the pointers to them.
 */
#include "outgame/entry/MenuScene.h"

#include "outgame/cards/ChangeItemSelect.h"
#include "outgame/cards/Collection.h"
#include "outgame/cards/IconSelect.h"
#include "outgame/entry/AccountChangeName.h"
#include "outgame/entry/AccountRegistration.h"
#include "outgame/entry/AccountRegistrationEntrance.h"
#include "outgame/entry/AccountTransfer.h"
#include "outgame/entry/DialogAccountClear.h"
#include "outgame/entry/Home.h"
#include "outgame/entry/MenuMenu.h"
#include "outgame/entry/MenuOption.h"
#include "outgame/entry/OchimodoriView.h"
#include "outgame/entry/OshimenSelect.h"
#include "outgame/entry/PlayerNameInput.h"
#include "outgame/entry/Prologue.h"
#include "outgame/entry/Terms.h"
#include "outgame/entry/Title.h"
#include "outgame/entry/TitleScene.h"
#include "outgame/events/Bingo.h"
#include "outgame/events/EventNotice.h"
#include "outgame/events/Exchange.h"
#include "outgame/events/GachaDiaInfo.h"
#include "outgame/events/GachaSelect.h"
#include "outgame/events/GrandPrix.h"
#include "outgame/events/HighAndLow.h"
#include "outgame/events/Jigsaw.h"
#include "outgame/events/LoginBonus.h"
#include "outgame/events/Mission.h"
#include "outgame/events/Notice.h"
#include "outgame/events/PresentBox.h"
#include "outgame/events/Roulette.h"
#include "outgame/events/Shop.h"
#include "outgame/events/SpeclalLoginBonus.h"
#include "outgame/events/Support.h"
#include "outgame/social/SocialPopups.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Canvas.h"
#include "ui/kit/Kit.h"
#include "ui/popup/MenuPopup.h"
#include "ui/widgets/Common_footer.h"
#include "ui/widgets/Common_header.h"
#include "ui/widgets/Indicator.h"
#include "ui/widgets/SceneChanger.h"

namespace morvane {
namespace {

// Holds a pointer to the layout function instead of a finished template, which lets the table be
// constexpr and delays each Layout call until registration.
struct Named {
    const char* name;
    platform::Template (*layout)();
};

// The popups opened by kind name, as the popup manager's kinds name them.
constexpr Named kPopups[] = {
    {"MenuMenu", &MenuMenu::Layout},
    {"MenuOption", &MenuOption::Layout},
    {"Riyoukiyaku", &Riyoukiyaku::Layout},
    {"PrivacyPolicy", &PrivacyPolicy::Layout},
    {"AccountChangeName", &AccountChangeName::Layout},
    {"AccountRegistration", &AccountRegistration::Layout},
    {"AccountRegistrationAttention", &AccountRegistrationAttention::Layout},
    {"AccountRegistrationComp", &AccountRegistrationComp::Layout},
    {"AccountRegistrationEntrance", &AccountRegistrationEntrance::Layout},
    {"AccountTransferEntrance", &AccountTransferEntrance::Layout},
    {"AccountTransfer", &AccountTransfer::Layout},
    {"AccountTransferComp", &AccountTransferComp::Layout},
    {"DialogAccountClear", &DialogAccountClear::Layout},
    {"DialogAccountClearConfirm", &DialogAccountClearConfirm::Layout},
    {"DialogAccountClearComp", &DialogAccountClearComp::Layout},
    {"OchimodoriView", &OchimodoriView::Layout},
    {"IconSelect", &IconSelect::Layout},
    {"ChangeItemSelect", &ChangeItemSelect::Layout},
    {"GachaDiaInfo", &GachaDiaInfo::Layout},
    {"Notice", &Notice::Layout},
    {"EventNotice", &EventNotice::Layout},
    {"Mission", &Mission::Layout},
    {"GrandPrix", &GrandPrix::Layout},
    {"Bingo", &Bingo::Layout},
    {"PresentBox", &PresentBox::Layout},
    {"LoginBonus", &LoginBonus::Layout},
    {"SubscriptionLoginBonus", &SubscriptionLoginBonus::Layout},
    {"SpeclalLoginBonus", &SpeclalLoginBonus::Layout},
    {"Support", &Support::Layout},
    {"HighAndLow", &HighAndLow::Layout},
    {"Roulette", &Roulette::Layout},
    {"Jigsaw", &Jigsaw::Layout},
};

}  // namespace

// Makes the popups available by name. A new popup needs an entry in the table whose name matches
// the kind name exactly, since the text is the only link between the two.
void MenuScene::RegisterTemplates(platform::TemplateRegistry& registry) {
    // Calling layout() yields a template, not a live popup. MenuOption's, for example, only wraps
    // a function that builds the nodes once it is given a parent.
    for (const Named& popup : kPopups) registry.Register(popup.name, popup.layout());
    SocialPopups::RegisterTemplates(registry);
}

void MenuScene::Build(platform::SceneObject& root) {
    // Registration comes before any node is added, so the names are already known to whatever runs
    // while the scene is being built.
    RegisterTemplates(root.GetRuntime()->Templates());
    auto* canvas = root.AddChild<platform::Canvas>("Canvas");
    // The screens, the header and the footer all go under this node, whose fields are filled in
    // step by step below.
    auto* scene = Kit::Root<TitleScene>(*canvas, "TitleScene");
    scene->title = Title::Build(*scene);
    // These three are handed to the title screen directly as templates and have no entry in the
    // popup table. The assignments must follow Title::Build, because they write through the
    // pointer it returned.
    scene->title->playerNameInput = PlayerNameInput::Layout();
    scene->title->oshimenSelect = OshimenSelect::Layout();
    scene->title->prologue = Prologue::Layout();
    scene->home = Home::Build(*scene);
    // Home is built but switched off, so it exists from the start without being active beside the
    // title screen. This function sets the active state of no other screen.
    scene->home->SetActive(false);
    scene->gacha = GachaSelect::Build(*scene);
    scene->collection = Collection::Build(*scene);
    scene->shop = Shop::Build(*scene);
    scene->exchange = Exchange::Build(*scene);
    // The shared header and footer bars in their slots.
    scene->header = platform::Instantiate<Common_header>(
        Common_header::Standard(), Kit::Node(*scene, "Header", Kit::Top(Theme::kHeaderHeight)));
    // As with the header, Kit::Node first makes a slot of the fixed bar height, and the bar is
    // instantiated inside it. The scene keeps the pointer to the bar, not to the slot.
    scene->footer = platform::Instantiate<Common_footer>(
        Common_footer::Standard(), Kit::Node(*scene, "Footer", Kit::Bottom(Theme::kFooterHeight)));
    // The manager is a child of the canvas, not of TitleScene, so switching a screen off does not
    // switch off the popups.
    Kit::Root<MenuPopup>(*canvas, "MenuPopup");
    // The indicator and then the scene changer are added after the screens and the popup manager.
    // Keep this order, as it places the overlay and the mask later among the canvas's children
    // than the things they have to cover.
    platform::Instantiate(Indicator::Standard(), canvas);
    platform::Instantiate(SceneChanger::Standard(), canvas);
}

}  // namespace morvane
