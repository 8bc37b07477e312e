/*
 * Shows one stamp slot and fetches its picture by polling: Init stores the id and hides the
 * picture, then OnFrame asks the shared cache until it arrives.
 */
#include "match/ingame/ShutampSelectItem.h"

#include "match/ingame/IngameAssetsBase.h"

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace morvane {

void ShutampSelectItem::Init(int stampId, OnClick click) {
    shutampId = stampId;
    onClick = std::move(click);
    isLoaded = false;
    // Hidden before the id is checked, so a slot reused with id 0 disappears.
    SceneObject::SetActive(false);
    if (stampId == 0) return;
    if (shutamp) shutamp->SetActive(false);
    SceneObject::SetActive(true);
}

void ShutampSelectItem::SetActive(bool b) {
    // An empty slot stays hidden even when the whole row is shown through In.
    SceneObject::SetActive(b && shutampId != 0);
}

void ShutampSelectItem::SetEnable(bool b) {
    const platform::Color tint = b ? platform::Color::White() : color_disable;
    if (bg) bg->SetColor(tint);
    if (shutamp) shutamp->SetColor(tint);
    if (button) button->SetInteractable(b);
}

void ShutampSelectItem::In() {
    SetActive(true);
}

void ShutampSelectItem::Out() {
    if (shutampId != 0) SceneObject::SetActive(false);
}

void ShutampSelectItem::OnFrame() {
    if (isLoaded || shutampId == 0 || !shutamp) return;
    const IngameAssetsBase* assets = IngameAssetsBase::Instance();
    auto picture = assets ? assets->GetShutamp(shutampId) : nullptr;
    // Null covers both a missing cache and a picture still loading, so the next frame tries again.
    if (!picture) return;
    shutamp->SetSprite(std::move(picture));
    shutamp->SetActive(true);
    // Ends the polling until Init clears it for a new stamp.
    isLoaded = true;
}

void ShutampSelectItem::OnTap() {
    if (onClick) onClick(shutampId);
}

}  // namespace morvane
