#include "mahjong/match/views/HandResultView.h"

#include <utility>

#include "ui/audio/AudioManager.h"
#include "ui/kit/Kit.h"

namespace morvane::mahjong {
namespace {

constexpr float kLine = 56;

std::string Signed(int value) {
    return (value > 0 ? "+" : "") + std::to_string(value);
}

}  // namespace

std::vector<std::string> HandResultView::AgariLines(const AgariResult& result, const std::string& winner) {
    std::vector<std::string> lines;
    lines.push_back(winner);
    for (const YakuData& yaku : result.yakuList)
        lines.push_back(std::string(yaku.name) + "  " + std::to_string(yaku.han) + "飜");
    lines.push_back(std::to_string(result.fu) + "符 " + std::to_string(result.han) + "飜");
    lines.push_back(std::to_string(result.RealGainPoints()) + "点");
    return lines;
}

std::vector<std::string> HandResultView::RyukyokuLines(const RyukyokuResult& result,
                                                       const std::vector<std::string>& names) {
    std::vector<std::string> lines;
    for (size_t seat = 0; seat < 4 && seat < names.size(); ++seat) {
        const int i = static_cast<int>(seat);
        lines.push_back(names[seat] + "  " + (result.isTempai[i] ? "聴牌" : "不聴") + "  " +
                        Signed(result.scorePlus[i]));
    }
    return lines;
}

void HandResultView::Show(const std::string& title, const std::vector<std::string>& lines,
                          std::function<void()> onFinish) {
    onFinish_ = std::move(onFinish);
    Kit::Blocker(*this, 0.35f);
    // Room for the title band, the lines and the button under them.
    const float height = 400 + kLine * static_cast<float>(lines.size());
    auto parts = Kit::TitledPanel(*this, "Panel", Kit::Centered(0, 60, 820, height), title);
    for (size_t i = 0; i < lines.size(); ++i) {
        Kit::Label(*parts.body, "Line" + std::to_string(i), lines[i],
                   Kit::Anchored({0.5f, 1}, {0, -kLine / 2 - kLine * static_cast<float>(i)}, {760, kLine}));
    }
    buttonNext = Kit::LabelledButton(*parts.panel, "Next", "次へ",
                                     Kit::Anchored({0.5f, 0}, {0, 80}, Theme::kButtonSize));
    Kit::OnClick(*buttonNext, *this, &HandResultView::OnNext);
}

void HandResultView::OnNext() {
    AudioManager::PlayButtonSE();
    if (!onFinish_) return;
    // Runs once: a second tap while the view closes does nothing.
    auto finish = std::move(onFinish_);
    onFinish_ = nullptr;
    finish();
}

}  // namespace morvane::mahjong
