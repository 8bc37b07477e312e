// The prologue: a few pages of the story before the first gacha.
#include "outgame/entry/EntryLayout.h"
#include "outgame/entry/Prologue.h"

namespace morvane {
namespace {

constexpr const char* kPages[] = {
    "ようこそ、ZEP52パーティへ！\n\nここはアイドルたちと\n麻雀やババ抜きで遊べる場所。",
    "対局に勝つとコインやカードが\n手に入ります。\n\n推しメンのカードを集めて\nデッキを組みましょう。",
    "まずは無料ガチャを\n引いてみましょう！",
};

}  // namespace

platform::Template Prologue::Layout() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        platform::SceneObject* body = nullptr;
        auto* popup = entry::Dialog<Prologue>(parent, "Prologue", "プロローグ", {980, 1300}, body);
        for (const char* text : kPages) {
            auto* page = Kit::Panel(*body, "Page", Kit::Inset(0, Theme::kButtonSize.y + Theme::kGap, 0, 0),
                                    ThemePicture::Slot);
            Kit::Label(*page, "Text", text, Kit::Inset(Theme::kPad, Theme::kPad, Theme::kPad, Theme::kPad));
            popup->pages.push_back(page);
        }
        entry::Action(*body, "Next", "つぎへ", entry::BottomButton(0), *popup, &Prologue::OnNext);
        return popup;
    });
}

}  // namespace morvane
