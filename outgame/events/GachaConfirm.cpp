/*
 * Shows either the cost of a draw or the shortage message, in two parts of one popup of which one
 * is active at a time. Both Show methods clear isFinish, and the first button pressed sets it, so
 * later presses are ignored. OnOK and OnCancel answer through onFinish, whereas OnClose only
 * closes.
 */
#include "outgame/events/GachaConfirm.h"

#include "outgame/events/NodeHelpers.h"
#include "platform/text/Format.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/audio/AudioManager.h"

namespace morvane {
namespace {

// The index of a known unit, else -1.
int UnitIndex(int unitType) {
    // The result indexes arrays of two entries: kTicket, 2, gives 1. Any other unit must give -1,
    // which callers turn into an empty text and no picture.
    return unitType == GachaConfirm::kCoin || unitType == GachaConfirm::kTicket ? unitType - 1 : -1;
}

void SetPicture(platform::Image* image, std::shared_ptr<platform::Sprite> sprite) {
    if (!image) return;
    image->SetSprite(sprite);
    image->SetActive(sprite != nullptr);
}

}  // namespace

std::shared_ptr<platform::Sprite> GachaConfirm::UnitPicture(int unitType) const {
    const int index = UnitIndex(unitType);
    return index < 0 ? nullptr : spUnit[static_cast<size_t>(index)];
}

// With count 1200 and cost 300 the labels read "1,200" and "900". The two are not compared here,
// so the caller has to choose ShowError when the count is too small.
void GachaConfirm::ShowConfirm(int count, int cost, int lotCnt, int unitType,
                               std::function<void(bool ok)> onFinishDelegate) {
    onFinish = std::move(onFinishDelegate);
    isFinish = false;
    const int index = UnitIndex(unitType);
    SetPicture(imgIcon, UnitPicture(unitType));
    SetLabel(text_desc_a, index < 0 ? std::string() : platform::Format(costFormat[index], cost));
    SetLabel(text_desc_b, platform::Format(kAskFormat, lotCnt, LotMsg(lotCnt)));
    SetLabel(text_num_before, platform::Format("{0:#,0}", count));
    SetLabel(text_num_after, platform::Format("{0:#,0}", count - cost));
    if (obj_confirm) obj_confirm->SetActive(true);
    if (obj_error) obj_error->SetActive(false);
}

void GachaConfirm::ShowError(int unitType) {
    isFinish = false;
    const int index = UnitIndex(unitType);
    SetLabel(text_error, index < 0 ? std::string() : errorFormat[index]);
    if (obj_confirm) obj_confirm->SetActive(false);
    if (obj_error) obj_error->SetActive(true);
    SetPicture(imgIcon_error, UnitPicture(unitType));
    SetLabel(text_errorComment, index < 0 ? std::string() : errorCommentFormat[index]);
}

void GachaConfirm::OnOK() {
    if (isFinish) return;
    // Set before the callback runs, so a press that arrives during it cannot answer twice.
    isFinish = true;
    AudioManager::PlayButtonSE();
    if (onFinish) onFinish(true);
    Close();
}

void GachaConfirm::OnCancel() {
    if (isFinish) return;
    isFinish = true;
    AudioManager::PlayCancelSE();
    if (onFinish) onFinish(false);
    Close();
}

void GachaConfirm::OnClose() {
    if (isFinish) return;
    isFinish = true;
    AudioManager::PlayButtonSE();
    Close();
}

}  // namespace morvane
