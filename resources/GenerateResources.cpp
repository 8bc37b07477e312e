// Draws the packaged placeholder pictures into a folder: the 34 tile faces (and the red fives) with
// their characters, a tile back, playing cards and a card back, digit pictures, a generic
// placeholder, the collection's season plates and member photos, the rankings' medals, point icons and
// panel, the screen kit's frames, the item pictures of rewards, goods and currencies and the glow sticks
// with their lit pictures. Run at build time;
// nothing here is copied from anywhere.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "match/ingame/CyalumeInfo.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextPainter.h"
#include "platform/sdl/SdlFont.h"
#include "platform/sdl/SdlPictures.h"
#include "ui/kit/ThemePicture.h"

namespace {

using platform::Color;
using platform::DrawVertex;
using platform::SoftwareRenderer;
using platform::TextPainter;

void Rect(SoftwareRenderer& r, float x, float y, float w, float h, Color c) {
    const DrawVertex tl{x, y, 0, 0, c}, tr{x + w, y, 0, 0, c}, br{x + w, y + h, 0, 0, c},
        bl{x, y + h, 0, 0, c};
    r.DrawTriangles({tl, tr, br, tl, br, bl}, nullptr, nullptr, nullptr);
}

// A framed panel: border colour, then the face inset by `border` pixels.
void Panel(SoftwareRenderer& r, int w, int h, Color edge, Color face, float border) {
    r.BeginFrame(w, h, Color::Clear());
    Rect(r, 0, 0, static_cast<float>(w), static_cast<float>(h), edge);
    Rect(r, border, border, w - 2 * border, h - 2 * border, face);
}

void Centered(SoftwareRenderer& r, TextPainter& text, const std::string& s, float centerX, float top,
              int size, Color c) {
    text.Draw(r, s, centerX - text.Measure(s, size) / 2.0f, top, size, c);
}

class Writer {
public:
    explicit Writer(std::filesystem::path folder) : folder_(std::move(folder)) {}
    bool Save(const SoftwareRenderer& r, const std::string& name) {
        const bool saved = platform::SavePng(r.Target(), folder_ / (name + ".png"));
        if (!saved) std::fprintf(stderr, "zep52-resources: could not write %s\n", name.c_str());
        ok_ = ok_ && saved;
        return saved;
    }
    bool Ok() const { return ok_; }

private:
    std::filesystem::path folder_;
    bool ok_ = true;
};

const Color kIvory{0.97f, 0.95f, 0.88f, 1}, kEdge{0.55f, 0.5f, 0.4f, 1}, kInk{0.1f, 0.1f, 0.1f, 1};
const Color kRed{0.8f, 0.1f, 0.1f, 1}, kGreen{0.1f, 0.55f, 0.2f, 1}, kBlue{0.15f, 0.3f, 0.75f, 1};

void Tiles(SoftwareRenderer& r, TextPainter& text, Writer& out) {
    constexpr int W = 96, H = 128;
    const char* numbers[] = {"一", "二", "三", "四", "五", "六", "七", "八", "九"};
    struct Suit {
        int base;
        const char* mark;
        Color color;
    };
    // Tile codes: suit base + number (man 0, pin 16, sou 32), honours 49-55.
    const Suit suits[] = {{0, "萬", kRed}, {16, "筒", kBlue}, {32, "索", kGreen}};
    for (const Suit& s : suits) {
        for (int n = 1; n <= 9; ++n) {
            for (bool red : {false, true}) {
                if (red && n != 5) continue;
                Panel(r, W, H, kEdge, kIvory, 4);
                Centered(r, text, numbers[n - 1], W / 2.0f, 10, 44, red ? kRed : kInk);
                Centered(r, text, s.mark, W / 2.0f, 62, 44, s.color);
                out.Save(r, "tile_" + std::to_string(s.base + n) + (red ? "_red" : ""));
            }
        }
    }
    const char* honours[] = {"東", "南", "西", "北", "白", "發", "中"};
    const Color honourColors[] = {kInk, kInk, kInk, kInk, kBlue, kGreen, kRed};
    for (int i = 0; i < 7; ++i) {
        Panel(r, W, H, kEdge, kIvory, 4);
        if (i == 4) {
            // The white dragon is a blank face with a frame.
            Rect(r, 20, 24, W - 40, H - 48, kBlue);
            Rect(r, 25, 29, W - 50, H - 58, kIvory);
        } else {
            Centered(r, text, honours[i], W / 2.0f, 28, 60, honourColors[i]);
        }
        out.Save(r, "tile_" + std::to_string(49 + i));
    }
    Panel(r, W, H, kEdge, {0.95f, 0.6f, 0.15f, 1}, 4);
    out.Save(r, "tile_back");
}

constexpr int kCardW = 100, kCardH = 140;
struct CardSuit {
    const char* name;
    const char* mark;
    Color color;
};
const CardSuit kSpades{"s", "♠", kInk}, kHearts{"h", "♥", kRed}, kDiamonds{"d", "♦", kRed},
    kClubs{"c", "♣", kInk};

// A card face of rank 1-13 with its top-left corner at (x, y).
void CardFace(SoftwareRenderer& r, TextPainter& text, const CardSuit& s, int rank, float x, float y) {
    const char* ranks[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    Rect(r, x, y, kCardW, kCardH, {0.6f, 0.6f, 0.6f, 1});
    Rect(r, x + 2, y + 2, kCardW - 4, kCardH - 4, Color::White());
    text.Draw(r, ranks[rank - 1], x + 8, y + 4, 26, s.color);
    Centered(r, text, s.mark, x + kCardW / 2.0f, y + 42, 56, s.color);
}

void Cards(SoftwareRenderer& r, TextPainter& text, Writer& out) {
    constexpr int W = kCardW, H = kCardH;
    for (const CardSuit* s : {&kSpades, &kHearts, &kDiamonds, &kClubs}) {
        for (int rank = 1; rank <= 13; ++rank) {
            r.BeginFrame(W, H, Color::Clear());
            CardFace(r, text, *s, rank, 0, 0);
            out.Save(r, std::string("card_") + s->name + std::to_string(rank));
        }
    }
    Panel(r, W, H, {0.6f, 0.6f, 0.6f, 1}, Color::White(), 2);
    Centered(r, text, "JOKER", W / 2.0f, 54, 24, {0.5f, 0.1f, 0.6f, 1});
    out.Save(r, "card_joker");
    Panel(r, W, H, Color::White(), {0.2f, 0.25f, 0.6f, 1}, 6);
    out.Save(r, "card_back");
}

void Digits(SoftwareRenderer& r, TextPainter& text, Writer& out) {
    for (int d = 0; d <= 9; ++d) {
        r.BeginFrame(48, 72, Color::Clear());
        Centered(r, text, std::to_string(d), 24, 0, 56, Color::White());
        out.Save(r, "digit_" + std::to_string(d));
    }
    Panel(r, 128, 128, {0.5f, 0.5f, 0.5f, 1}, {0.8f, 0.8f, 0.8f, 1}, 4);
    Centered(r, text, "?", 64, 24, 64, {0.4f, 0.4f, 0.4f, 1});
    out.Save(r, "placeholder");
}

// The placeholders of downloadable pictures: idol cards in their three sizes (shown when a card has no
// picture or downloads are off) and the player and stamp icons.
void ContentPlaceholders(SoftwareRenderer& r, TextPainter& text, Writer& out) {
    struct Size {
        const char* suffix;
        int w, h;
    };
    const Color rim{0.93f, 0.42f, 0.60f, 1}, face{0.99f, 0.88f, 0.92f, 1}, figure{0.96f, 0.70f, 0.80f, 1};
    for (const Size& s : {Size{"s", 120, 160}, Size{"m", 240, 320}, Size{"l", 480, 640}}) {
        const float w = static_cast<float>(s.w), h = static_cast<float>(s.h), u = w / 24;
        Panel(r, s.w, s.h, rim, face, u);
        // A member's outline: head and shoulders.
        Rect(r, w * 0.38f, h * 0.22f, w * 0.24f, w * 0.24f, figure);
        Rect(r, w * 0.22f, h * 0.22f + w * 0.3f, w * 0.56f, h * 0.34f, figure);
        Centered(r, text, "NO IMAGE", w / 2, h * 0.80f, static_cast<int>(w / 8), rim);
        out.Save(r, std::string("000000000_") + s.suffix);
    }
    for (const char* name : {"icon_dummy", "icon_shutamp_dummy"}) {
        Panel(r, 128, 128, rim, face, 6);
        Rect(r, 44, 24, 40, 40, figure);
        Rect(r, 28, 72, 72, 44, figure);
        out.Save(r, name);
    }
}

// The collection's built-in pictures: the plates of the four seasons under a card not owned
// ("cardList/season1" to "season4"), and the small member photos of the collection rows
// ("iconMemberList/photo_main_text_01_s" and on, members 1 to 8), each in its own folder.
void CollectionPictures(SoftwareRenderer& r, TextPainter& text, Writer& seasons, Writer& members) {
    const Color plates[] = {{0.98f, 0.80f, 0.86f, 1},
                            {0.80f, 0.89f, 0.98f, 1},
                            {0.82f, 0.95f, 0.84f, 1},
                            {0.99f, 0.90f, 0.74f, 1}};
    for (int season = 1; season <= 4; ++season) {
        const Color& face = plates[season - 1];
        Panel(r, 120, 160, {face.r * 0.8f, face.g * 0.8f, face.b * 0.8f, 1}, face, 5);
        seasons.Save(r, "season" + std::to_string(season));
    }
    const Color rim{0.93f, 0.42f, 0.60f, 1}, face{0.99f, 0.92f, 0.95f, 1}, figure{0.96f, 0.70f, 0.80f, 1};
    for (int member = 1; member <= 8; ++member) {
        Panel(r, 160, 160, rim, face, 6);
        Rect(r, 60, 28, 40, 40, figure);
        Rect(r, 36, 76, 88, 52, figure);
        Centered(r, text, std::to_string(member), 80, 124, 28, rim);
        char name[32];
        std::snprintf(name, sizeof name, "photo_main_text_%02d_s", member);
        members.Save(r, name);
    }
}

// The rankings' pictures: the medals of ranks 1 to 3, the point icons of the two point kinds that have
// one, the two point titles of the member-only rankings and the built-in ranking panel.
void RankingPictures(SoftwareRenderer& r, TextPainter& text, Writer& out) {
    const Color medals[] = {{0.95f, 0.75f, 0.15f, 1}, {0.72f, 0.74f, 0.78f, 1}, {0.78f, 0.50f, 0.28f, 1}};
    const Color ink{0.3f, 0.2f, 0.1f, 1};
    for (int rank = 1; rank <= 3; ++rank) {
        const Color face = medals[rank - 1];
        Panel(r, 96, 96, {face.r * 0.7f, face.g * 0.7f, face.b * 0.7f, 1}, face, 6);
        Centered(r, text, std::to_string(rank), 48, 10, 64, ink);
        out.Save(r, "rank_icon_" + std::to_string(rank));
    }
    const struct {
        const char* name;
        const char* mark;
        Color face;
    } points[] = {{"ranking_pt_1", "pt", {0.93f, 0.42f, 0.60f, 1}},
                  {"ranking_pt_5", "★", {0.95f, 0.75f, 0.15f, 1}}};
    for (const auto& p : points) {
        Panel(r, 64, 64, Color::White(), p.face, 4);
        Centered(r, text, p.mark, 32, 8, 36, Color::White());
        out.Save(r, p.name);
    }
    const char* titles[] = {"獲得ポイント", "ファン投票数"};
    for (int i = 0; i < 2; ++i) {
        r.BeginFrame(240, 48, Color::Clear());
        Centered(r, text, titles[i], 120, 4, 34, {0.48f, 0.43f, 0.48f, 1});
        out.Save(r, "ranking_pt_title_" + std::to_string(i));
    }
    Panel(r, 160, 64, {0.93f, 0.42f, 0.60f, 1}, {0.99f, 0.88f, 0.92f, 1}, 4);
    Centered(r, text, "選抜", 80, 8, 40, {0.93f, 0.42f, 0.60f, 1});
    out.Save(r, "rankingPanel_0000");
}

// The prologue's pages: the story's lines on a framed panel.
void ProloguePages(SoftwareRenderer& r, TextPainter& text, Writer& out) {
    const char* pages[][4] = {
        {"ようこそ、ZEP52パーティへ！", "", "ここはアイドルたちと", "麻雀やババ抜きで遊べる場所。"},
        {"対局に勝つとコインや", "カードが手に入ります。", "推しメンのカードを集めて",
         "デッキを組みましょう。"},
        {"まずは無料ガチャを", "引いてみましょう！", "", ""},
    };
    const Color rim{0.93f, 0.42f, 0.60f, 1}, face{0.99f, 0.95f, 0.97f, 1}, ink{0.25f, 0.2f, 0.3f, 1};
    for (int page = 0; page < 3; ++page) {
        Panel(r, 880, 900, rim, face, 8);
        for (int line = 0; line < 4; ++line)
            Centered(r, text, pages[page][line], 440, 270.0f + line * 90.0f, 52, ink);
        out.Save(r, "prologue_" + std::to_string(page + 1));
    }
}

// The digit-picture numbers' glyphs in one strip (they draw as one mesh from one texture): 0-9, then
// the separator, dot, plus, minus, multiplication and percent signs, 48 x 72 each.
void NumberAtlas(SoftwareRenderer& r, TextPainter& text, Writer& out) {
    const char* glyphs[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", ",", ".", "+", "-", "×", "%"};
    r.BeginFrame(48 * 16, 72, Color::Clear());
    for (int i = 0; i < 16; ++i) {
        // A dark edge under the white figure, so numbers read on light and dark faces alike.
        Centered(r, text, glyphs[i], 48.0f * i + 26, 4, 56, {0.25f, 0.1f, 0.2f, 1});
        Centered(r, text, glyphs[i], 48.0f * i + 24, 2, 56, Color::White());
    }
    out.Save(r, "number_atlas");
}

// The item pictures of rewards, shop goods and exchange currencies: a framed round-cornered badge in the
// kind's colour with its mark, in the tiers and ids the reward pictures name ("iconItem/icon_coin_02").
void ItemIcons(SoftwareRenderer& r, TextPainter& text, Writer& items, Writer& exchange) {
    struct Kind {
        std::string name;
        const char* mark;
        Color face;
    };
    const Color gold{1.0f, 0.78f, 0.2f, 1}, pink{0.95f, 0.45f, 0.62f, 1}, topaz{0.98f, 0.62f, 0.2f, 1},
        ticket{0.45f, 0.62f, 0.95f, 1}, violet{0.7f, 0.5f, 0.95f, 1}, mint{0.35f, 0.8f, 0.65f, 1};
    std::vector<Kind> kinds;
    for (int tier = 1; tier <= 4; ++tier) kinds.push_back({"icon_heart_0" + std::to_string(tier), "♥", pink});
    for (int tier = 1; tier <= 3; ++tier) {
        const std::string n = "0" + std::to_string(tier);
        kinds.push_back({"icon_coin_" + n, "C", gold});
        kinds.push_back({"icon_topaz_" + n, "◆", topaz});
        kinds.push_back({"icon_gticket_1_" + n, "EXP", ticket});
        kinds.push_back({"icon_cticket_1_" + n, "×2", mint});
    }
    for (int id = 1; id <= 5; ++id) kinds.push_back({"icon_cyalume_0" + std::to_string(id), "|", violet});
    kinds.push_back({"icon_syougou_01", "称", violet});
    kinds.push_back({"icon_gacha_01", "券", ticket});
    kinds.push_back({"icon_diamond_01", "◇", ticket});
    kinds.push_back({"icon_shuffle_01", "⇄", mint});
    kinds.push_back({"icon_loupe_01", "◎", mint});
    const auto draw = [&](const Kind& k) {
        Panel(r, 128, 128, {0.35f, 0.25f, 0.35f, 1}, k.face, 6);
        Centered(r, text, k.mark, 64, k.name.find("ticket") != std::string::npos ? 38 : 24,
                 k.name.find("ticket") != std::string::npos ? 44 : 64, Color::White());
    };
    for (const Kind& k : kinds) {
        draw(k);
        items.Save(r, k.name);
    }
    // The exchange's currencies: 0 coins, 4 topaz.
    draw({"", "C", gold});
    exchange.Save(r, "icon_exchange_0000");
    draw({"", "◆", topaz});
    exchange.Save(r, "icon_exchange_0004");
}

// The high-and-low event's sheet of the 52 faces: ace to king in the columns, spades, hearts, clubs and
// diamonds in the rows from the top.
void CardSheet(SoftwareRenderer& r, TextPainter& text, Writer& out) {
    r.BeginFrame(13 * kCardW, 4 * kCardH, Color::Clear());
    int row = 0;
    for (const CardSuit* s : {&kSpades, &kHearts, &kClubs, &kDiamonds}) {
        for (int rank = 1; rank <= 13; ++rank)
            CardFace(r, text, *s, rank, static_cast<float>((rank - 1) * kCardW),
                     static_cast<float>(row * kCardH));
        ++row;
    }
    out.Save(r, "trump_sheet_hl");
}

// The screen kit's frames, as the kit draws them, so that packaged screens can load them by name.
bool ThemePictures(const std::filesystem::path& folder) {
    bool ok = true;
    for (int i = 0; i < static_cast<int>(morvane::ThemePicture::Count); ++i) {
        const auto picture = static_cast<morvane::ThemePicture>(i);
        const auto sprite = morvane::DrawThemePicture(picture);
        ok = platform::SavePng(*sprite->texture,
                               folder / (std::string(morvane::ThemePictureName(picture)) + ".png")) &&
             ok;
    }
    return ok;
}

// The glow sticks of ids 501 to 510 in their colours ("cyalume/cyalume_<id>"), each also lit, with its
// halo ("cyalume/cyalume_ef/cyalume_<id>_on"); both on the same frame, so that the lit picture lies
// exactly over the stick.
void GlowSticks(SoftwareRenderer& r, Writer& sticks, Writer& lit) {
    constexpr int kW = 96, kH = 200;
    const Color grip{0.32f, 0.32f, 0.36f, 1}, band{0.55f, 0.55f, 0.6f, 1};
    const auto Grip = [&] {
        Rect(r, 31, 150, 34, 44, grip);
        Rect(r, 31, 160, 34, 5, band);
    };
    for (size_t i = 0; i < morvane::kCyalumeColors.size(); ++i) {
        const Color c = morvane::kCyalumeColors[i];
        const std::string name = "cyalume_" + std::to_string(501 + i);
        // Unlit: the tube in a muted shade of its colour.
        r.BeginFrame(kW, kH, Color::Clear());
        Rect(r, 33, 12, 30, 140, {c.r * 0.6f + 0.2f, c.g * 0.6f + 0.2f, c.b * 0.6f + 0.2f, 1});
        Grip();
        sticks.Save(r, name);
        // Lit: a halo in three steps, the tube in full colour and a white core.
        r.BeginFrame(kW, kH, Color::Clear());
        Rect(r, 4, 0, 88, 196, {c.r, c.g, c.b, 0.12f});
        Rect(r, 14, 4, 68, 168, {c.r, c.g, c.b, 0.2f});
        Rect(r, 24, 8, 48, 152, {c.r, c.g, c.b, 0.35f});
        Rect(r, 33, 12, 30, 140, c);
        Rect(r, 42, 16, 12, 132, {1, 1, 1, 0.85f});
        Grip();
        lit.Save(r, name + "_on");
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: zep52-resources OUTPUT_FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = std::filesystem::path(argv[1]) / "defalut";
    const std::filesystem::path seasonFolder = std::filesystem::path(argv[1]) / "cardList";
    const std::filesystem::path memberFolder = std::filesystem::path(argv[1]) / "iconMemberList";
    std::error_code ec;
    for (const auto& f : {folder, seasonFolder, memberFolder}) std::filesystem::create_directories(f, ec);
    auto font = platform::SdlFont::Open(platform::SdlFont::DefaultFontPath());
    if (!font) {
        std::fprintf(stderr, "zep52-resources: the font %s is missing\n",
                     platform::SdlFont::DefaultFontPath().c_str());
        return 1;
    }
    SoftwareRenderer renderer;
    TextPainter text(*font);
    Writer out(folder);
    Tiles(renderer, text, out);
    Cards(renderer, text, out);
    Digits(renderer, text, out);
    ContentPlaceholders(renderer, text, out);
    ProloguePages(renderer, text, out);
    RankingPictures(renderer, text, out);
    NumberAtlas(renderer, text, out);
    Writer seasons(seasonFolder), members(memberFolder);
    CollectionPictures(renderer, text, seasons, members);
    const bool kit = ThemePictures(folder);
    const std::filesystem::path itemFolder = std::filesystem::path(argv[1]) / "iconItem",
                                exchangeFolder = std::filesystem::path(argv[1]) / "iconExchange";
    std::filesystem::create_directories(itemFolder, ec);
    std::filesystem::create_directories(exchangeFolder, ec);
    Writer items(itemFolder), exchange(exchangeFolder);
    ItemIcons(renderer, text, items, exchange);
    const std::filesystem::path stickFolder = std::filesystem::path(argv[1]) / "cyalume",
                                litFolder = stickFolder / "cyalume_ef";
    std::filesystem::create_directories(litFolder, ec);
    Writer sticks(stickFolder), lit(litFolder);
    GlowSticks(renderer, sticks, lit);
    const std::filesystem::path trumpFolder = std::filesystem::path(argv[1]) / "Trump";
    std::filesystem::create_directories(trumpFolder, ec);
    Writer trump(trumpFolder);
    CardSheet(renderer, text, trump);
    return out.Ok() && seasons.Ok() && members.Ok() && kit && items.Ok() && exchange.Ok() && sticks.Ok() &&
                   lit.Ok() && trump.Ok()
               ? 0
               : 1;
}
