/*
 * Shows one page at a time, advancing by timer or tap; each page change restarts the wait, the
 * timer stops at the last page, and a tap there closes the popup before calling back.
 */
#include "outgame/entry/Prologue.h"

#include "platform/runtime/Runtime.h"
#include "ui/audio/AudioManager.h"

namespace morvane {

void Prologue::Show(bool active, OnClick onClick) {
    if (!active) {
        SetActive(false);
        return;
    }
    onClick_ = std::move(onClick);
    page = 0;
    ShowPage();
    SetActive(true);
}

void Prologue::ShowPage() {
    waitAuto = kAutoAdvance;
    for (size_t i = 0; i < pages.size(); ++i) pages[i]->SetActive(i == page);
}

void Prologue::OnFrame() {
    // Adding to page, rather than subtracting from size, also holds for an empty list.
    if (page + 1 >= pages.size()) return;
    waitAuto -= GetRuntime()->DeltaTime();
    if (waitAuto > 0) return;
    ++page;
    ShowPage();
}

void Prologue::OnNext() {
    AudioManager::PlayButtonSE();
    if (page + 1 < pages.size()) {
        ++page;
        ShowPage();
        return;
    }
    OnClick finish = std::move(onClick_);
    Close();
    if (finish) finish();
}

}  // namespace morvane
