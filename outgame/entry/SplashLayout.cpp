// The start scene: the maker's and the game's pictures between two bars.
#include "outgame/entry/Splash.h"
#include "platform/ui/Canvas.h"
#include "ui/kit/Kit.h"

namespace morvane {

void Splash::BuildScene(platform::SceneObject& root) {
    auto* canvas = root.AddChild<platform::Canvas>("Canvas");
    // The white background is not among the graphics Splash fades, so the pictures and bars fade
    // out to white.
    Kit::Node<platform::Image>(*canvas, "Background", Kit::Fill())->SetColor(platform::Color::White());
    auto* splash = Kit::Root<Splash>(*canvas, "Splash");
    splash->imgPaddingTop = Kit::Node<platform::Image>(*splash, "imgPaddingTop", Kit::Top(240));
    splash->imgPaddingBottom = Kit::Node<platform::Image>(*splash, "imgPaddingBottom", Kit::Bottom(240));
    for (platform::Image* bar : {splash->imgPaddingTop, splash->imgPaddingBottom})
        bar->SetColor(Theme::kAccent);
    // Created without a sprite; ShowPicture sets it, with the caption, on the first frame.
    splash->imgSplash = Kit::Picture(*splash, "imgSplash", nullptr, Kit::Centered(0, 0, 900, 900), false);
    splash->imgSplash->type = platform::Image::Type::Sliced;
    splash->txtSplash = Kit::Label(*splash, "txtSplash", "", Kit::Centered(0, 0, 860, 500),
                                   {Theme::kFontLarge, Theme::kAccent});
    const auto panel = Theme::Picture(ThemePicture::Panel);
    // Both entries share one panel sprite and differ only in caption. Two pictures take about 3.5
    // seconds: hold 1, out 0.5, in 0.5, hold 1, out 0.5.
    splash->spSplashs = {{panel, "MORVANE\nGAMES"}, {panel, "ZEP52\n麻雀パーティ"}};
}

}  // namespace morvane
