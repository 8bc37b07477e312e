/*
 * Holds the guide comments in a constant table and finds one by id with a scan from the first row.
 */
#include "babanuki/model/GuideData.h"

namespace morvane::babanuki {

// The comment table, one row per id constant. The space in the shuffle texts is U+3000.
const std::vector<GuideData::Guide> GuideData::guideTable = {
    {INTRODUCTION, 1, "よーし、がんばろ～！"},
    {AUTOPLAY, 3, "私に任せて！"},
    {ACTION_SHUFFLE_A, 1, "シャッフル　右！"},
    {ACTION_SHUFFLE_B, 1, "シャッフル　左！"},
    {ACTION_SHUFFLE_C, 1, "シャッフル　対面！"},
    {ACTION_SHUFFLE_D, 1, "シャッフル失敗"},
    {ACTION_SHUFFLE_OTHER, 2, "嘘！"},
    {ACTION_TAKE_JOKER, 2, "うわっ"},
    {ACTION_GIVE_JOKER, 3, "やった～"},
    {TIMER_A, 1, "考え中？"},
    {TIMER_B, 4, "うーん、悩むね～"},
    {TIMER_C, 4, "大丈夫？"},
    {TIMER_D, 4, "もう時間ないよ！"},
    {ACTION_AGARI, 3, "あがり！"},
    {ACTION_LOSE, 4, "残念…"},
    {GAMESTART_A, 1, "あがっちゃうんだからね～！"},
    {GAMESTART_B, 3, "メンバーとの対戦！楽しもうっ！"},
    {REMAIN_A, 1, "焦らず慎重にいこう"},
    {REMAIN_B, 1, "まだまだ油断はできない"},
    {REMAIN_C, 1, "あがりを目指していこう～！！"},
    {REMAIN_D, 1, "君ならきっと大丈夫！"},
    {REMAIN_E, 1, "この調子ならいけるかも！？"},
    {REMAIN_F, 1, "あと一息！がんばろ！"},
};

// Ids have gaps, for example 20002 is followed by 21001, so an id cannot serve as an index. The
// pointer leads into the constant table, so it stays valid after the call and the caller must not
// delete it.
const GuideData::Guide* GuideData::Get(int32_t guideId) {
    for (const Guide& g : guideTable) {
        if (g.id == guideId) return &g;
    }
    return nullptr;
}

}  // namespace morvane::babanuki
