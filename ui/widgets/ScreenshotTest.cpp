// An out-game screen made only from the screen kit and the shared widgets: the header and footer bars,
// a grid of card pictures, a digit-picture number and a dialog over it all.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/GameData.h"
#include "data/MasterData.h"
#include "platform/content/PackagedResources.h"
#include "platform/sdl/SdlPictures.h"
#include "platform/ui/Camera.h"
#include "ui/content/ImageLoder.h"
#include "ui/content/LocalContent.h"
#include "ui/kit/Kit.h"
#include "ui/kit/ScreenshotFixture.h"
#include "ui/popup/DialogOKCancel.h"
#include "ui/popup/PopupTemplates.h"
#include "ui/services/DesktopAdNetwork.h"
#include "ui/widgets/AdArea.h"
#include "ui/widgets/Common_Card.h"
#include "ui/widgets/Common_footer.h"
#include "ui/widgets/Common_header.h"
#include "ui/widgets/ImageNumber.h"
#include "ui/widgets/OutgameScreens.h"
#include "ui/widgets/SyougouSprite.h"
#include "ui/widgets/SyougouUI.h"
#include "ui/widgets/UICustomGridLayoutGroup.h"

namespace morvane {
namespace {

// Adds packaged pictures and a sprite loader to the screenshot harness, so that the widgets find
// real pictures in these tests.
class WidgetsScreenshot : public testing::ScreenshotFixture {
protected:
    WidgetsScreenshot() : resources(ZEP52_RESOURCES_DIR) {
        LocalContent::Install(&resources, [](const std::vector<uint8_t>& bytes, std::string name) {
            return platform::DecodePicture(bytes, std::move(name));
        });
        loader = h.Scene().AddChild<ImageLoder>("ImageLoder");
    }
    ~WidgetsScreenshot() override {
        // Order matters: the cache is emptied while the loader still lives, and LocalContent lets
        // go of resources before that member is destroyed.
        loader->UnloadChache();
        LocalContent::Install(nullptr, nullptr);
    }
    platform::PackagedResources resources;
    ImageLoder* loader = nullptr;
};

// The digit glyphs of the packaged strip: 0-9, then separator, dot, plus, minus, times, percent.
void UseNumberAtlas(ImageNumber& number) {
    const auto atlas = LocalContent::LoadSprite("defalut/number_atlas");
    // A fatal assertion leaves only the function it stands in, so after a failure here the calling
    // test carries on.
    ASSERT_NE(atlas, nullptr);
    number.spr_numbers.clear();
    for (int i = 0; i < 16; ++i) {
        // Each glyph is its own copy of the atlas sprite, so narrowing its rect leaves the atlas
        // and the other glyphs alone.
        auto glyph = std::make_shared<platform::Sprite>(*atlas);
        // Glyphs are 48 wide and lie side by side: digit 7 starts at 336 and the separator, index
        // 10, at 480.
        glyph->rect[0] = 48.0f * static_cast<float>(i), glyph->rect[2] = 48;
        number.spr_numbers.push_back(glyph);
    }
    number.pitch = 36;
    number.digitBreak = true;
    // Points at the separator in spr_numbers, directly after the ten digits, so it depends on the
    // order of the strip.
    number.indexOfBreak = 10;
    number.pitchOfBreak = 16;
    number.Refresh();
}

TEST_F(WidgetsScreenshot, CollectionScreenWithADialog) {
    ASSERT_TRUE(HasFont());
    // With downloads off bundle pictures answer null and the widgets show placeholders, so the
    // picture does not depend on downloaded files.
    GameData::Instance().enableDownloadBundle = false;
    userData& user = *GameData::Instance()._userData;
    user.playerRank = 12, user.heart = 3, user.heartItemCnt = 2, user.coin = 1250;

    auto* screen = Kit::Node<platform::Image>(*canvas, "Screen", Kit::Fill());
    screen->SetColor(Theme::kScreen);
    auto slots = Kit::Slots(*screen);
    auto* header = platform::Instantiate<Common_header>(Common_header::Standard(), slots.header);
    auto* footer = platform::Instantiate<Common_footer>(Common_footer::Standard(), slots.footer);
    header->SetData(user);
    header->txtOshiMemberName->SetText("推し：ミサキ");
    header->subscription.goSubscription->SetActive(false);
    header->btnTweet->SetActive(false);
    footer->Show(true, 1, false);

    auto panel =
        Kit::TitledPanel(*slots.body, "Collection", Kit::Inset(30, 30, 30, 30), "カードコレクション");
    Kit::Label(*panel.body, "Caption", "所持カード", Kit::Anchored({0, 1}, {10, -10}, {300, 90}),
               {Theme::kFontSmall, Theme::kInk, platform::TextAnchor::MiddleLeft})
        ->Rect()
        .pivot = {0, 1};
    auto* total = Kit::Node<ImageNumber>(*panel.body, "Total", Kit::Anchored({1, 1}, {-10, -10}, {400, 90}));
    // Pivot and anchor are both the upper right corner, so (-10, -10) sets that corner 10 units in
    // from both edges.
    total->Rect().pivot = {1, 1};
    total->alignment = DigitOptions::RIGHT;
    total->color = Theme::kAccent;
    UseNumberAtlas(*total);
    total->value(12345);
    auto list = Kit::ListWith<UICustomGridLayoutGroup>(*panel.body, "Cards", Kit::Inset(0, 0, 0, 110));
    UICustomGridLayoutGroup& grid = *list.content;
    grid.cellTemplate = Common_Card::Standard(Common_Card_Base::card_middle);
    // Three columns of 280, two gaps of 20 and the left padding of 20 take 900 units across.
    grid.cellSize({280, 373});
    grid.cellSpacing({20, 20});
    grid.padding = {20, 0, 10, 20};
    grid.lineCount(3);
    grid.onVisibleListItem([](ListItemContent& cell, UICustomGridLayoutGroup::DoneDelegate done) {
        // The done callback is handed on to the card, because a cell counts as loading, and is not
        // reused, until it is called.
        if (auto* card = cell.FindInChildren<Common_Card>())
            card->SetCardData(0, nullptr, done, nullptr, true);
    });
    // Called once cell size, spacing, padding and handler are set; 30 cards at three to a row make
    // 10 rows.
    grid.ReSizeScrollArea(30);
    // A rebuilt grid needs three frames before its first cells are filled; the dialog is opened
    // after that.
    h.Step(4);

    auto* dialog = platform::Instantiate<DialogOKCancel>(PopupTemplates::DialogYesNo(), canvas);
    ASSERT_NE(dialog, nullptr);
    dialog->Show("", "このカードをデッキに\nセットしますか？", nullptr);
    Expect(ZEP52_WIDGETS_SCREENSHOT_DIR, "collection_screen_with_dialog");
}

}  // namespace
}  // namespace morvane

namespace morvane {
namespace {

// A banner picture: a coloured face with a caption, as the operator's banners are.
std::shared_ptr<platform::Texture> BannerPicture(platform::Color face) {
    // 100 x 40 keeps the 5:2 shape of the 1000 x 400 area the banner is shown in.
    auto texture = std::make_shared<platform::Texture>("banner", 100, 40);
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 100; ++x) {
            const float shade = 0.75f + 0.25f * static_cast<float>(y) / 40;
            texture->Set(x, y, platform::Texture::Pack({face.r * shade, face.g * shade, face.b * shade, 1}));
        }
    }
    return texture;
}

TEST_F(WidgetsScreenshot, HomeBannerCarouselMidTurn) {
    ASSERT_TRUE(HasFont());
    auto& user = *GameData::Instance()._userData;
    user.mstBannerList = std::make_shared<MstBannerList>();
    for (int i = 0; i < 3; ++i) {
        MstBanner banner;
        banner.bannerId = i;
        banner.bannerUrl = "https://banners.example/" + std::to_string(i) + ".png";
        user.mstBannerList->push_back(banner);
    }
    const platform::Color faces[] = {
        {0.95f, 0.45f, 0.6f, 1}, {0.35f, 0.6f, 0.95f, 1}, {0.95f, 0.75f, 0.3f, 1}};
    AdAreaBase::SetPictureGet([&faces](const std::string& url) {
        auto request = std::make_shared<AdAreaBase::PictureRequest>();
        // The address ends in a digit and ".png", so the fifth character from the end is the
        // banner's index; this works for single digits only.
        request->texture = BannerPicture(faces[url[url.size() - 5] - '0']);
        request->done = true;
        return request;
    });
    auto* screen = Kit::Node<platform::Image>(*canvas, "Screen", Kit::Fill());
    screen->SetColor(Theme::kScreen);
    auto* area = platform::Instantiate<AdArea>(AdArea::Standard({1000, 400}), screen);
    area->Rect().anchoredPosition = {0, 400};
    area->Show(true);
    h.Step(4);
    // Half way through a drag to the next banner.
    area->touchInput->onBeginDrag({0, 0});
    // 450 of the 1000 unit page width has gone by, so two banners share the area.
    area->touchInput->onDragingDelta({-450, 0});
    Expect(ZEP52_WIDGETS_SCREENSHOT_DIR, "home_banner_carousel");
    // The getter refers to the local faces array, so it must be removed before the test returns.
    AdAreaBase::SetPictureGet(nullptr);
}

TEST_F(WidgetsScreenshot, DesktopAdvertVideo) {
    ASSERT_TRUE(HasFont());
    DesktopAdNetwork network(h.GetRuntime());
    network.PlayVideo(nullptr);
    // The network was given the harness's runtime, so the advert moves on by simulated time and
    // the picture falls 1.5 s into it.
    h.Advance(1.5);
    Expect(ZEP52_WIDGETS_SCREENSHOT_DIR, "desktop_advert_video");
}

}  // namespace
}  // namespace morvane

namespace morvane {
namespace {

// A title background as the titles' bundle brings it: a plate shading from the face colour to a
// lighter rim, 320 x 80.
void CacheTitleBackground(ImageLoder& loader, int bgId, platform::Color face) {
    const std::string name = "syougou_icon_" + std::to_string(bgId);
    auto texture = std::make_shared<platform::Texture>(name, 320, 80);
    for (int y = 0; y < 80; ++y) {
        for (int x = 0; x < 320; ++x) {
            const bool rim = x < 5 || y < 5 || x >= 315 || y >= 75;
            // Inside the rim the shade falls from 1.0 at row 0 to about 0.8 towards row 79.
            const float shade = rim ? 1.25f : 0.8f + 0.2f * static_cast<float>(80 - y) / 80;
            // The rim factor of 1.25 can pass full brightness: 0.95 x 1.25 is 1.19 and is cut to 1
            // before packing.
            texture->Set(
                x, y,
                platform::Texture::Pack({std::min(face.r * shade, 1.0f), std::min(face.g * shade, 1.0f),
                                         std::min(face.b * shade, 1.0f), 1}));
        }
    }
    auto cache = std::make_shared<ImageLoder::Cache>();
    cache->assetName = name;
    cache->sprite = platform::Sprite::Whole(texture, name);
    // Marked as loaded, so the entry counts as finished without fetching a bundle.
    cache->loaded = true;
    loader.cacheList.Add(cache);
}

TEST_F(WidgetsScreenshot, TitleBadges) {
    ASSERT_TRUE(HasFont());
    auto& master = MasterData::Instance();
    // The title list belongs to the shared MasterData, so a new one is filled here and an empty
    // one is put in its place at the end.
    master.mstSyogoList = std::make_unique<MstSyogoList>();
    struct Title {
        int id, type, bg, event;
        const char* name;
    };
    // The fields are id, type, bg, event and name. Title 6 has a background picture but no colour
    // entry, and title 7 has neither; titles 2 and 3 are shown below with several counts.
    const Title titles[] = {{1, 1, 10001, 0, "新人雀士"},      {2, 20, 100, 0, "連続トップ"},
                            {3, 30, 30001, 0, "ババ抜き名人"}, {4, 1, 40012, 7, "グランプリ入賞"},
                            {5, 1, 20013, 12, "イベント覇者"}, {6, 1, 55555, 0, "色なし称号"},
                            {7, 1, 77777, 0, "絵のない称号"}};
    for (const Title& t : titles) {
        MstSyogo syogo;
        syogo.syogoId = t.id, syogo.syogoType = t.type, syogo.bgId = t.bg, syogo.eventNumber = t.event;
        syogo.syogoName = t.name;
        master.mstSyogoList->push_back(syogo);
    }
    GameData::Instance().enableDownloadBundle = true;
    auto* manager = h.Scene().AddChild<SyougouManager>();
    ScriptableSyougou colours;
    const platform::Color white = platform::Color::White(), ink{0.2f, 0.1f, 0.2f, 1};
    // Each entry starts with a background number from the titles above; 55555 and 77777 are left
    // out.
    colours.lstInfo = {{10001, white, {0.1f, 0.3f, 0.2f, 1}},
                       {100, white, {0.4f, 0.2f, 0.1f, 1}},
                       {30001, {1, 0.95f, 0.6f, 1}, {0.1f, 0.1f, 0.3f, 1}},
                       {40012, ink, {1, 1, 1, 1}},
                       {20013, white, {0.5f, 0.1f, 0.3f, 1}}};
    manager->scriptable = colours;
    manager->loaded = true;
    CacheTitleBackground(*loader, 10001, {0.3f, 0.65f, 0.45f, 1});
    const platform::Color tiers[] = {{0.6f, 0.4f, 0.3f, 1},
                                     {0.7f, 0.45f, 0.25f, 1},
                                     {0.6f, 0.6f, 0.65f, 1},
                                     {0.8f, 0.65f, 0.2f, 1},
                                     {0.7f, 0.3f, 0.7f, 1}};
    // Title 2 has bgId 100; the five pictures fill 100 to 104, and the panel shows that title with
    // five counts from 0 to 15.
    for (int i = 0; i < 5; ++i) CacheTitleBackground(*loader, 100 + i, tiers[i]);
    CacheTitleBackground(*loader, 30001, {0.25f, 0.3f, 0.6f, 1});
    CacheTitleBackground(*loader, 40012, {0.95f, 0.85f, 0.55f, 1});
    CacheTitleBackground(*loader, 20013, {0.8f, 0.35f, 0.5f, 1});
    CacheTitleBackground(*loader, 55555, {0.5f, 0.5f, 0.5f, 1});

    // The interface badges on a panel over the upper part; the sprite badges below it.
    auto* panel = Kit::Panel(*canvas, "Panel", Kit::Anchored({0.5f, 1}, {0, -20}, {1040, 1400}));
    panel->Rect().pivot = {0.5f, 1};
    struct Placed {
        int id, count;
        float x, y;
    };
    // Positions count from the panel's centre. Badges of 440 x 110 in columns at -250 and 250
    // leave a gap of 60, and rows 160 apart leave 50. The place at (250, -360) stays free for the
    // title without a picture.
    const Placed shown[] = {{1, 0, -250, 600},  {6, 0, 250, 600},   {2, 0, -250, 440},    {2, 5, 250, 440},
                            {2, 7, -250, 280},  {2, 10, 250, 280},  {2, 15, -250, 120},   {3, 30, 250, 120},
                            {3, 80, -250, -40}, {3, 200, 250, -40}, {3, 320, -250, -200}, {4, 0, 250, -200},
                            {5, 0, -250, -360}};
    for (const Placed& p : shown) {
        auto* slot = Kit::Node(*panel, "Slot", Kit::Centered(p.x, p.y, 440, 110));
        auto* badge = platform::Instantiate<SyougouUI>(SyougouUI::Standard({440, 110}), slot);
        badge->SetData(p.id, p.count);
    }
    // With downloads off a title without a picture stands on the kit's plate.
    GameData::Instance().enableDownloadBundle = false;
    h.Step();
    auto* plain = platform::Instantiate<SyougouUI>(
        SyougouUI::Standard({440, 110}), Kit::Node(*panel, "Slot", Kit::Centered(250, -360, 440, 110)));
    // The data is set and a frame run while downloads are off; the flag is global, so it goes back
    // on before the sprite badges are made.
    plain->SetData(7, 0);
    h.Step();
    GameData::Instance().enableDownloadBundle = true;

    auto* camera = h.Scene().AddChild<platform::Camera>("Camera");
    camera->orthographicSize = 9.6f;
    camera->SetLocalPosition({0, 0, -10});
    // Here x and y are scene units, not canvas units: a badge of 4.4 x 1.1 is a hundredth of the
    // 440 x 110 above.
    const Placed sprites[] = {
        {2, 10, -2.6f, -6.6f}, {3, 200, 2.6f, -6.6f}, {5, 0, -2.6f, -8.4f}, {1, 0, 2.6f, -8.4f}};
    for (const Placed& p : sprites) {
        auto* badge = platform::Instantiate<SyougouSprite>(SyougouSprite::Standard({4.4f, 1.1f}), &h.Scene());
        badge->SetLocalPosition({p.x, p.y, 0});
        badge->SetData(p.id, p.count);
    }
    h.Step(2);
    Expect(ZEP52_WIDGETS_SCREENSHOT_DIR, "title_badges");
    master.mstSyogoList = std::make_unique<MstSyogoList>();
    GameData::Instance().enableDownloadBundle = false;
}

}  // namespace
}  // namespace morvane
