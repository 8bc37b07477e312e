#include "outgame/events/HighAndLowSerifData.h"

namespace morvane {

// 1 ready without chips; 2, 3 ready with chips; 4-6 before a pick; 7, 8 a win while the streak goes on;
// 9, 10 a loss; 11 the fifth straight win; 12 a win that ended the streak.
const std::array<HighAndLowSerifData::Serif, 12> HighAndLowSerifData::serifs = {{
    {1,
     1,
     {"チップを集めよう！", "チップがないよ！", "チップがな～い", "チップを集めてきてね！",
      "チップが足りません。"}},
    {2, 3, {"応援してるよ！", "応援してるね♪", "君には私がついてる！", "応援してるね♪", "応援してます"}},
    {3,
     3,
     {"よし、がんばろう！", "頑張ろう！", "いっくぞ～！", "はりきって行ってみよう！", "ドキドキしますね"}},
    {4, 4, {"HIGHかな？", "HIGHな…気がする！", "HIGHっぽい？", "HIGHじゃない？", "HIGHなような…"}},
    {5, 4, {"LOWかな？", "LOWな…気がする！", "LOWっぽい？", "LOWじゃない？", "LOWなような…"}},
    {6, 4, {"うーん、どっちかな～", "どうする？", "うむむ…", "どうしよっか～", "悩みますね…"}},
    {7, 3, {"やった～！", "やったね！", "なかなかやるね！", "やった～♪", "素敵です！"}},
    {8, 3, {"いい感じ！", "いいんじゃない？", "おっ！いいじゃん！", "いいねいいねー！", "いい感じです"}},
    {9, 4, {"残念…", "んー…残念", "んんー！悔し～！", "負けちゃった…", "あぁ…残念。"}},
    {10, 4, {"うーんくやしー！", "つぎつぎ！", "次こそはー！", "またがんばろ？", "また頑張りましょう！"}},
    {11, 3, {"おめでとう！", "おめでとー！", "やったね～！", "わーい♪", "やりました！"}},
    {12,
     3,
     {"10連勝だよ！やったね！", "10連勝おめでと～！", "10連勝だ！すごーい！！", "10連勝だね！おめでとー！",
      "10連勝！すごいです！"}},
}};

const HighAndLowSerifData::Serif* HighAndLowSerifData::GetSerif(int id) {
    for (const Serif& serif : serifs) {
        if (serif.id == id) return &serif;
    }
    return nullptr;
}

}  // namespace morvane
