// The title screen: the logo over the member rows, the tap area and the account buttons.
#include "outgame/entry/EntryLayout.h"
#include "outgame/entry/Title.h"
#include "outgame/entry/TitleAnimation.h"
#include "ui/content/DownLoadBundleManager.h"

namespace morvane {
namespace {

// The team colours of the member rows, team types 0 to 3.
constexpr platform::Color kTeamColours[] = {
    {0.55f, 0.78f, 0.98f, 1}, {0.45f, 0.85f, 0.80f, 1}, {0.99f, 0.80f, 0.45f, 1}, {0.85f, 0.65f, 0.95f, 1}};
// Slots in one member row; the centring of the row and the length of its picture list both follow
// from it.
constexpr int kSlots = 5;

// Builds one row per team under a single TitleAnimation node. The slots start without a sprite and
// get theirs on the animation's first frame. kTeamColours is indexed by team, so it needs an entry
// for every team up to kTeams.
void MemberRows(platform::SceneObject& parent) {
    auto* rows = Kit::Node<TitleAnimation>(parent, "TitleAnimation", Kit::Inset(0, 560, 0, 760));
    for (int team = 0; team < TitleAnimation::kTeams; ++team) {
        TitleAnimation::Team& row = rows->teams[static_cast<size_t>(team)];
        row.pictures.assign(kSlots + 2, Theme::Picture(ThemePicture::Slot));
        for (int i = 0; i < kSlots; ++i) {
            // Centres the row on the parent: with 5 slots, x runs -410, -205, 0, 205, 410, and a
            // width of 185 leaves gaps of 20. Rows sit 150 apart at a height of 130, so y goes
            // -40, -190, -340, -490.
            const platform::RectData rect =
                Kit::Anchored({0.5f, 1}, {(i - (kSlots - 1) / 2.0f) * 205, -40.0f - team * 150}, {185, 130});
            auto* back = Kit::Picture(*rows, "Back", nullptr, rect, false);
            back->type = platform::Image::Type::Sliced;
            back->SetColor(kTeamColours[team]);
            auto* front = Kit::Picture(*back, "Front", nullptr, Kit::Inset(12, 12, 12, 12), false);
            front->type = platform::Image::Type::Sliced;
            front->SetColor({1, 1, 1, 0.6f});
            // Slots are stored from left to right, the order in which the animation deals
            // pictures. The pointers do not own the images, which belong to the node tree.
            row.slots.push_back({back, front});
        }
    }
}

}  // namespace

Title* Title::Build(platform::SceneObject& parent) {
    auto* title = Kit::Root<Title>(parent, "Title");
    title->bgm = "BGM_00";
    title->defaultTitleCall = {1, 2, 3, 4, 5, 6, 7, 8};
    Kit::Node<platform::Image>(*title, "Background", Kit::Fill())->SetColor(Theme::kScreen);
    Kit::Label(*title, "Logo", "ZEP52", Kit::Top(220, 170), {150, Theme::kAccent});
    Kit::Label(*title, "SubTitle", "麻雀パーティ", Kit::Top(110, 400), {Theme::kFontLarge, Theme::kInk});
    MemberRows(*title);

    auto* group = Kit::Node(*title, "title_btn_group", Kit::Fill());
    title->title_btn_group = group;
    // The whole screen is the tap area; the buttons above it take their own taps.
    auto* tap = Kit::Node<platform::Button>(*group, "TapArea", Kit::Fill());
    // Fully transparent, so the area covers the screen without hiding the logo and the member
    // rows.
    tap->SetColor(platform::Color::Clear());
    Kit::OnClick(*tap, *title, &Title::OnTouchTitle);
    Kit::Label(*group, "TapToStart", "TAP TO START", Kit::Bottom(140, 420),
               {Theme::kFontLarge, Theme::kAccent});
    struct Account {
        const char* name;
        const char* label;
        void (Title::*handler)();
    };
    const Account accounts[] = {{"AccountTrans", "データ引き継ぎ", &Title::OnAccountTrans},
                                {"ClearCache", "キャッシュクリア", &Title::OnClearCache},
                                {"AccountClear", "アカウント削除", &Title::OnAccountClear}};
    // The account buttons join the group after TapArea, which puts them above it.
    for (int i = 0; i < 3; ++i) {
        // Button centres fall at x -345, 0 and 345; a width of 325 leaves gaps of 20.
        const platform::RectData rect =
            Kit::Anchored({0.5f, 0}, {(i - 1) * 345.0f, 250}, {325, Theme::kSmallButtonSize.y});
        platform::Button* button = entry::Action(*group, accounts[i].name, accounts[i].label, rect, *title,
                                                 accounts[i].handler, Kit::ButtonStyle::Secondary);
        if (auto* label = dynamic_cast<platform::Text*>(button->Find("Label")))
            label->fontSize = Theme::kFontSmall;
        // Index 2 is the AccountClear entry of the table; reordering accounts means changing this
        // test too, or the title would hold another button.
        if (i == 2) title->btnAccountClear = button;
    }

    auto* loading = Kit::Panel(*title, "panel_loadtime", Kit::Centered(0, -300, 800, 220));
    auto* update = Kit::Node<DownLoadBundleManager>(*loading, "DownLoadBundle", Kit::Fill());
    update->textDownloadProgress =
        Kit::Label(*update, "textDownloadProgress", "データを確認しています…", Kit::Top(90, 30));
    auto* track =
        Kit::Node<platform::Image>(*update, "GaugeBack", Kit::Anchored({0.5f, 0}, {0, 60}, {680, 36}));
    track->SetColor({0.85f, 0.8f, 0.83f, 1});
    auto* gauge = Kit::Node<platform::Image>(*track, "guageDownloadProgress", Kit::Fill());
    gauge->SetColor(Theme::kAccent);
    gauge->type = platform::Image::Type::Filled;
    update->guageDownloadProgress = gauge;
    // The title keeps both the panel and the content check inside it, because the road reaches
    // them separately.
    title->downLoadBundle = update;
    title->panel_loadtime = loading;
    // Starts hidden, and the content check inside it with it.
    loading->SetActive(false);

    const TextStyle note{Theme::kFontSmall, Theme::kInkMuted, platform::TextAnchor::MiddleLeft};
    title->text_app_ver =
        Kit::Label(*title, "text_app_ver", "", Kit::Anchored({0, 0}, {260, 80}, {460, 60}), note);
    // The label is a child of goUserId, so deactivating that node hides the user id text as well.
    title->goUserId = Kit::Node(*title, "goUserId", Kit::Anchored({1, 0}, {-290, 80}, {520, 60}));
    title->text_userid = Kit::Label(*title->goUserId, "text_userid", "", Kit::Fill(),
                                    {Theme::kFontSmall, Theme::kInkMuted, platform::TextAnchor::MiddleRight});
    return title;
}

}  // namespace morvane
