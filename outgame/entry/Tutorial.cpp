/*
 * Runs the rule pages as a horizontal carousel that turns by itself until the last page or the
 * first arrow tap. Show picks the game and builds its pages; from then on OnFrame moves offset
 * towards offsetSnap and places pages and dots from it. The close button stays locked until the
 * last page has been reached, and closing hands control back through the callback given to Show.
 */
#include "outgame/entry/Tutorial.h"

#include <algorithm>
#include <cmath>

#include "data/MasterData.h"
#include "platform/runtime/Runtime.h"
#include "platform/services/UrlOpener.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "ui/audio/AudioManager.h"

namespace morvane {
namespace {

// Wraps a scroll position into [0, span].
float Wrap(float value, float span) {
    if (span <= 0) return 0;
    // fmod keeps the sign of its first argument: with a span of 3000, -200 stays -200 and needs
    // the span added to become 2800.
    float wrapped = std::fmod(value, span);
    if (wrapped < 0) wrapped += span;
    return wrapped;
}

}  // namespace

void Tutorial::Show(int gameType, bool active, OnClick click) {
    if (!active) {
        SetActive(false);
        return;
    }
    // An unknown game type leaves the current pages and the stored callback untouched.
    if (gameType != 1 && gameType != 2) return;
    onClick = std::move(click);
    tutorialType = gameType == 1 ? tutorial_mahjong : tutorial_babanuki;
    Build();
    SetActive(true);
}

void Tutorial::Build() {
    if (btn_help) btn_help->SetActive(true);
    isAuto = true;
    introductionItems.clear();
    const TutorialData& data = tutorialDatas[tutorialType];
    for (int i = 1; i <= data.pageCount && scrollNode && pageTemplate; ++i) {
        if (platform::SceneObject* item = pageTemplate(*scrollNode, tutorialType, i))
            introductionItems.push_back(item);
    }
    for (size_t i = 0; i < dots.size(); ++i) dots[i]->SetActive(static_cast<int>(i) < PageCount());
    for (const TutorialData& other : tutorialDatas) {
        if (other.btn) other.btn->SetActive(&other == &data);
    }
    // Locked so that the reader passes through all pages first; OnFrame unlocks it on the last
    // one. With one page or none OnFrame never snaps, so it is unlocked below.
    if (data.btn) data.btn->SetInteractable(false);
    if (btn_left) btn_left->SetInteractable(false);
    if (PageCount() <= 1) {
        if (btn_right) {
            btn_right->SetInteractable(false);
            btn_right->SetActive(false);
        }
        if (btn_left) btn_left->SetActive(false);
        if (data.btn) data.btn->SetInteractable(true);
    }
    page = 0;
    offset = 0;
    waitAuto = kAutoWait;
    move = AUTO;
}

void Tutorial::OnLeft() {
    if (page > 0) TapButton(true);
}

void Tutorial::OnRight() {
    if (page < PageCount() - 1) TapButton(false);
}

void Tutorial::TapButton(bool isLeft) {
    AudioManager::PlayButtonSE();
    // One tap ends the automatic turning until the next Build.
    isAuto = false;
    const int count = PageCount();
    if (count == 0) return;
    // Adding count before the modulo keeps the left step from going negative.
    page = isLeft ? (page - 1 + count) % count : (page + 1) % count;
    offsetSnap = tutorialDatas[tutorialType].width * static_cast<float>(page);
    EnableArrows();
    move = SNAPPING;
}

void Tutorial::EnableArrows() {
    if (btn_left) btn_left->SetInteractable(page > 0);
    if (btn_right) btn_right->SetInteractable(page < PageCount() - 1);
}

void Tutorial::OnFrame() {
    const float w = tutorialDatas[tutorialType].width;
    const int n = PageCount();
    const float span = w * static_cast<float>(n);
    const float dt = GetRuntime()->DeltaTime();
    if (n > 1) {
        switch (move) {
            case AUTO:
                waitAuto -= dt;
                if (waitAuto <= 0) {
                    offset = Wrap(offset, span);
                    // Takes the page after the current offset: with a width of 1000, offset 1000
                    // gives page 2 and a target of 2000.
                    page = static_cast<int>(offset / w) + 1;
                    offsetSnap = w * static_cast<float>(page);
                    move = SNAPPING;
                }
                break;
            case SNAPPING: {
                // Covers 10 * dt of the remaining distance, about a sixth per frame at 60 frames
                // per second; the clamp prevents overshooting when a frame takes longer than 0.1
                // seconds.
                offset += (offsetSnap - offset) * std::clamp(10 * dt, 0.0f, 1.0f);
                if (std::fabs(offsetSnap - offset) > 1) break;
                page = std::clamp(page, 0, n - 1);
                EnableArrows();
                offset = Wrap(offsetSnap, span);
                // On the last page or after a tap the state stays SNAPPING, with offset already on
                // its target, so nothing moves.
                if (isAuto && page < n - 1) {
                    waitAuto = kAutoWait;
                    move = AUTO;
                }
                platform::Button* close = tutorialDatas[tutorialType].btn;
                if (close && !close->Interactable() && page == n - 1) close->SetInteractable(true);
                break;
            }
            case DRAGING:
                offset = Wrap(offset, span);
                break;
        }
    } else {
        offset = 0;
    }
    for (int i = 0; i < n; ++i) {
        float x = w * static_cast<float>(i) - offset;
        // Pages far to the left reappear on the right: with width 1000, 3 pages and offset 2000,
        // page 0 goes from -2000 to 1000, ready to follow page 2.
        if (x < -w) x += span;
        platform::SceneObject* item = introductionItems[static_cast<size_t>(i)];
        item->Rect().anchoredPosition = {x, item->Rect().anchoredPosition.y};
    }
    for (size_t i = 0; i < dots.size(); ++i)
        dots[i]->SetColor(static_cast<int>(i) == page ? color_dot_on : color_dot_off);
}

void Tutorial::OnWeb() {
    AudioManager::PlayButtonSE();
    const std::string url = MasterData::Instance().mstUrlList->GetUrl(
        tutorialType == tutorial_mahjong ? MstUrl::RULE_MAHJONG : MstUrl::RULE_BABANUKI);
    if (!url.empty()) platform::UrlOpener::Current().Open(url);
}

void Tutorial::OnClose() {
    AudioManager::PlayButtonSE();
    // Taken into a local first, so the callback runs after closing and can call Show with a new
    // one.
    OnClick click = std::move(onClick);
    Close();
    if (click) click();
}

}  // namespace morvane
