#include "platform/ui/LineBreak.h"

#include <string_view>

namespace platform {

namespace {

// Closing brackets, then punctuation, prolonged-sound and iteration marks, in full and half width.
constexpr std::u32string_view kNoStart =
    U")]}）］｝〕〉》」』】〙〗〟’”｣"
    U"、。，．,.：；:;！？!?‼⁇⁈⁉・･｡､ー…‥々ゝゞヽヾ〻";
// Opening brackets.
constexpr std::u32string_view kNoEnd = U"([{（［｛〔〈《「『【〘〖〝‘“｢";

}  // namespace

bool NoLineStart(char32_t codePoint) {
    return kNoStart.find(codePoint) != std::u32string_view::npos;
}

bool NoLineEnd(char32_t codePoint) {
    return kNoEnd.find(codePoint) != std::u32string_view::npos;
}

}  // namespace platform
