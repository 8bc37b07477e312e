/*
 * Holds the guide's fixed hint table and builds the sentence that opens a hand. The table is made
 * once, on first use, and lookups hand out pointers into it. The opening sentence instead depends
 * on the current round held in MJLogicSys, so that state has to be set before the text is
 * requested.
 */
#include "mahjong/match/views/GuideData.h"

#include "mahjong/rules/MJLogicSys.h"

namespace morvane::mahjong {

// Both wind arrays and the hand names are indexed 0-3, and the masking in GetStartKyokuText relies
// on each having exactly four entries.
const std::array<const char*, 4> GuideData::guide_ba{"東", "南", "西", "北"};
const std::array<const char*, 4> GuideData::guide_kaze{"東", "南", "西", "北"};
const std::array<const char*, 4> GuideData::guide_kyoku{"一局", "二局", "三局", "四局"};

// The static local is initialised on the first call and never changes afterwards, so references
// and pointers into it stay valid while the program runs its normal course.
const std::vector<GuideData::Guide>& GuideData::guideTablle() {
    // Every hint's voice line has its own number.
    static const std::vector<Guide> table = [] {
        // A compact form of Guide for the literal rows. Its fields stand in another order, with
        // priority and always ahead of the text, so a new row must follow this struct and not
        // Guide.
        struct Row {
            int id, imageId, priority;
            bool always;
            const char* text;
        };
        static const Row rows[] = {
            {0, 0, 100, false, ""},
            {11001, 2, 3, true, "対戦よろしくお願いします！"},
            {11002, 2, 1, true, "メンバーとの対戦！楽しもうっ！"},
            {11003, 2, 2, true, "どんな戦いになるか、楽しみだね！"},
            {13001, 0, 3, true, "誰よりも早くアガることを目指そう！"},
            {13002, 0, 1, true, "序盤は高めの手をねらっていこう！"},
            {13003, 0, 1, false, "ツモ牌の状況をみて、狙う手を決めよ！\nまずは、要らない牌を切っていくよ。"},
            {13004, 0, 1, false, "アガりにむけてアドバイスするね！"},
            {13005, 2, 1, false, "めっちゃいい配牌だね！すぐにテンパイだよ！"},
            {13006, 2, 1, false, "リーチをすればダブリーだね！"},
            {13007, 3, 1, false,
             "ちょっと、アガるのは難しいかも。\nキュウシュキュウ牌を選べば、やり直すことができるよ。"},
            {13008, 1, 1, false, "あ・・・、アガってる・・・（ ゜Д ゜"},
            {14001, 0, 2, true, "おっ？　いい牌を引いてきたね！！"},
            {14002, 2, 2, true, "キター！"},
            {14003, 2, 3, true, "高めを引いたね！"},
            {14004, 0, 2, true, "安めを引いたね。。。"},
            {14005, 2, 2, true, "ずっぽし！"},
            {14006, 3, 2, false, "待ち牌がゼロだからリーチせず、打ちまわそう。"},
            {14007, 0, 1, false, "リーチをしよう！"},
            {14008, 3, 1, false, "リーチしてもいいけど、\n待ち牌が少なくてアガれないかも…。"},
            {14009, 0, 1, false, "点数は低いけどアガりやすいし、リーチをしてみよう。"},
            {14010, 3, 1, false,
             "あがっても点数低いからリーチせずに、\nいい待ちになるまで待った方がいいかも。"},
            {14011, 0, 1, false, "ジゴク待ちだから、リーチせずに、いらない牌を捨てよう。"},
            {14012, 0, 1, false, "アタリ牌がくるまで、いらない牌を捨てて待とう。"},
            {14013, 3, 1, false,
             "テンパイしたけど、役が無いとアガれないから、\nいい牌がきたら、そろってる牌でも捨てていこう。"},
            {14014, 3, 1, false,
             "テンパイしてるけど、待ち牌がゼロだから、\nいい牌がきたら、そろってる牌でも捨てていこう。"},
            {14015, 0, 1, false, "狙う役に影響ないから、カンすることもできるよ？"},
            {14016, 0, 1, false, "狙う役が変わっちゃうから、カンせず捨てた方がいいかも。"},
            {14017, 0, 1, false, "狙う役が変わらないし、カンしてもいいよ？"},
            {14018, 2, 0, true, "引いた！！ツモでアガろう！"},
            {14019, 2, 0, true, "ツモ！これは高いよ～～！？"},
            {15001, 0, 3, false, "マークのついてる要らない牌（不要牌）の中から\n捨てる牌を選んでね"},
            {16001, 0, 1, false, "チーしよう！"},
            {16002, 0, 1, false, "チーしよう！\nマークのついてる組み合わせが、オススメの組み合わせだよ。"},
            {16003, 0, 1, false, "ポンしよう！"},
            {16004, 0, 1, false, "カンしよう！"},
            {16005, 0, 1, false, "チーは、しない方がいいと思う。"},
            {16006, 0, 1, false, "ポンは、しない方がいいと思う。"},
            {16007, 0, 1, false, "カンは、しない方がいいと思う。"},
            {17001, 2, 0, true, "出たー！！ロンしてアガろう！"},
            {17002, 2, 0, true, "ロン！これは、高いよ！"},
            {17003, 0, 1, false, "この手だと1位になれないよ。どうする？ロンでアガる？？"},
            {17004, 3, 1, false, "フリテンじゃなければアガれたのに・・・。\nツモで引くのを待とう！"},
            {18001, 3, 1, true, "危険ハイは、なるべく捨てないようにしよう。"},
            {18002, 0, 1, true, "こっちもテンパイしてるから、危険ハイであっても捨てていこう。"},
            {18003, 0, 1, true, "次のツモで、追っかけリーチしよう。"},
            {18004, 0, 1, true, "こっちの待ちが悪いから、危険ハイ以外を捨てよう。"},
            {19001, 0, 1, true, "考え中～"},
            {19002, 0, 1, true, "なやんだ時は直感にしたがおう"},
            {19003, 1, 1, true, "もう時間が無いよ。"},
            {19004, 1, 1, true, "起きて～～？？"},
        };
        std::vector<Guide> out;
        // The id is passed twice, as the hint's id and as its voiceId. Row 11001, for example,
        // becomes a Guide with id 11001, picture 2, voice 11001 and Priority 3.
        for (const Row& r : rows) out.push_back({r.id, r.imageId, r.id, r.text, r.priority, r.always});
        return out;
    }();
    return table;
}

// A linear scan that returns a pointer the caller must not free. Id 0 is a real entry with an
// empty text and priority 100, so asking for it gives a blank hint and not null.
const GuideData::Guide* GuideData::Get(int id) {
    for (const Guide& g : guideTablle()) {
        if (g.id == id) return &g;
    }
    return nullptr;
}

std::string GuideData::GetStartKyokuText(int kaze) {
    // The mask keeps each index within 0-3, so a value of 4 wraps to the first name instead of
    // reading past the array. With BA 1, KYOKU 2 and kaze 0 the text is "南三局", a line break, then
    // "あなたの風は東。親だよ。".
    std::string text = std::string(guide_ba[MJLogicSys::BA & 3]) + guide_kyoku[MJLogicSys::KYOKU & 3] + "\n" +
                       "あなたの風は" + guide_kaze[kaze & 3] + "。";
    if (kaze == 0) text += "親だよ。";
    return text;
}

}  // namespace morvane::mahjong
