/*
 * Show(true) builds the pages and dots, and OnFrame then slides them by moving one shared
 * `offset`. AUTO waits and picks the next page; SNAPPING eases `offset` to `offsetSnap` and on
 * arrival either goes back to AUTO or rests. A tap goes through TapButton, which sets a new target
 * at once, even in mid-slide. `page` is the page being headed for, and the arrows, dots and start
 * button are all derived from it.
 */
#include "ui/widgets/IntroductionBase.h"

#include <cmath>
#include <string>

#include "platform/runtime/Runtime.h"
#include "ui/audio/AudioManager.h"
#include "ui/widgets/PageCarousel.h"

namespace morvane {

void IntroductionBase::Show(bool active, OnClick click) {
    if (active) {
        onClick = std::move(click);
        isAuto = true;
        introductionItems.clear();
        introductionDispItems.clear();
        for (int n = 1; n <= page_max; ++n) {
            auto* item =
                platform::Instantiate<IntroductionItemBase>(pageTemplate, goParent ? goParent : this);
            if (!item) continue;
            item->Set(folderPath, fileName + std::to_string(n));
            introductionItems.push_back(item);
        }
        dots.clear();
        if (grid_dot && grid_dot->ChildCount() > 0 && !introductionItems.empty()) {
            dots.push_back(dynamic_cast<platform::Image*>(grid_dot->Child(0)));
            for (size_t i = 1; i < introductionItems.size(); ++i) {
                // A null entry keeps the dot's index equal to its page's index; OnFrame skips
                // nulls.
                dots.push_back(dotTemplate.Valid()
                                   ? platform::Instantiate<platform::Image>(dotTemplate, grid_dot)
                                   : nullptr);
            }
        }
        if (btn_start) btn_start->SetInteractable(false);
        if (btn_left) btn_left->SetInteractable(false);
        UpdateDispItems();
    }
    SetActive(active);
}

void IntroductionBase::UpdateDispItems() {
    offset = 0;
    introductionDispItems = introductionItems;
    SetAuto();
}

void IntroductionBase::SetAuto() {
    waitAuto = kAutoSeconds;
    move = AUTO;
}

void IntroductionBase::UpdateArrows() {
    if (btn_left) btn_left->SetInteractable(page > 0);
    if (btn_right) btn_right->SetInteractable(page < page_max - 1);
}

void IntroductionBase::OnFrame() {
    const float w = AD_WIDTH;
    const int n = static_cast<int>(introductionDispItems.size());
    const float dt = GetRuntime()->DeltaTime();
    if (n <= 1) {
        offset = 0;
    } else if (move == SNAPPING) {
        offset = PageCarousel::Ease(offset, offsetSnap, dt);
        // Easing covers only a share of the remaining way each frame, so arrival is taken as being
        // less than one unit away, and the assignment below removes the rest. At rest `move` stays
        // SNAPPING and this block repeats with the same result.
        if (std::abs(offset - offsetSnap) < 1) {
            UpdateArrows();
            offset = PageCarousel::Repeat(offsetSnap, w * static_cast<float>(n));
            // On the last page, or after a button tap, the popup stays at rest.
            if (page >= 0 && page < page_max - 1 && isAuto) SetAuto();
            // The button is only ever switched on here, so paging back from the last page leaves
            // it usable.
            if (btn_start && !btn_start->Interactable()) btn_start->SetInteractable(page >= page_max - 1);
        }
    } else if (move == AUTO) {
        waitAuto -= dt;
        if (waitAuto <= 0) {
            offset = PageCarousel::Repeat(offset, w * static_cast<float>(n));
            // With a width of 1080 and offset 1080 (second page), page becomes 2 and the target
            // 2160.
            page = static_cast<int>(offset / w) + 1;
            offsetSnap = w * static_cast<float>(page);
            move = SNAPPING;
        }
    }
    for (int i = 0; i < n; ++i) {
        introductionDispItems[static_cast<size_t>(i)]->Rect().anchoredPosition = {
            PageCarousel::PagePosition(i, w, n, offset), 0};
    }
    // `page` changes when a slide begins, so the dots switch then and not on arrival.
    for (size_t i = 0; i < dots.size(); ++i) {
        if (dots[i]) dots[i]->SetColor(static_cast<int>(i) == page ? color_dot_on : color_dot_off);
    }
}

void IntroductionBase::OnLeft() {
    if (page > 0) TapButton(true);
}

void IntroductionBase::OnRight() {
    if (page < page_max - 1) TapButton(false);
}

void IntroductionBase::TapButton(bool isLeft) {
    AudioManager::PlayButtonSE();
    isAuto = false;
    // Adding page_max before the modulo keeps the result from going negative: with 5 pages, left
    // from 0 gives 4. OnLeft and OnRight stop at the ends before this wrap is reached.
    page = isLeft ? (page + page_max - 1) % page_max : (page + 1) % page_max;
    offsetSnap = AD_WIDTH * static_cast<float>(page);
    UpdateArrows();
    move = SNAPPING;
}

void IntroductionBase::OnClose() {
    AudioManager::PlayButtonSE();
    // Answers once, also for a second tap in the frame before the popup goes.
    OnClick click = std::move(onClick);
    Close();
    if (click) click();
}

}  // namespace morvane
