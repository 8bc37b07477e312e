#pragma once

#include <cstdint>

#include "mahjong/rules/MJArray.h"
#include "mahjong/rules/MJLogicRule.h"
#include "mahjong/rules/MJLogicYaku.h"

namespace morvane::mahjong {

// The static rules engine: every seat's tile state in fixed arrays indexed by seat, the dead wall, the
// round counters, the rule record and the evaluation routines. Main thread only; an evaluation is not
// re-entrant (its work areas are shared). WHO and OYA are implicit inputs of every evaluation: a caller
// that evaluates another seat sets WHO and restores it on every return path.
class MJLogicSys {
public:
    MJLogicSys() {}

    static constexpr int LEN_TEHAI = 14, LEN_SUTEHAI = 25, LEN_WAMPAI = 14, LEN_FURO_HAI = 20,
                         LEN_FURO_TYPE = 4, LEN_AGARI_HAI = 16, LEN_REACH_HAI = 16, LEN_HAI_COUNT = 64,
                         LEN_YAKU_LIST = 32;
    static constexpr int AKA_BIT = 0x8000;
    static constexpr int HAI_MANZU1 = 1, HAI_MANZU9 = 9, HAI_PINZU1 = 17, HAI_PINZU9 = 25, HAI_SOUZU1 = 33,
                         HAI_SOUZU9 = 41, HAI_TON = 49, HAI_NAN = 50, HAI_SHA = 51, HAI_PEI = 52,
                         HAI_HAKU = 53, HAI_HATSU = 54, HAI_CHUN = 55;
    // The decomposition stack: M_STACK_Y entries of M_STACK_X ints (head 2, four groups of 4).
    static constexpr int M_STACK_Y = 32, M_STACK_X = 18;
    static constexpr int MAX_HAI_STACK_LEVEL = 4;

    // Yaku ids (30 and 34 are not assigned). Ids from YAKUMAN_MIN_ID on are yakuman.
    static constexpr int YAKU_DOUBLE_REACH = 1, YAKU_REACH = 2, YAKU_IPPATSU = 3, YAKU_HAITEI_TSUMO = 4,
                         YAKU_HAITEI_RON = 5, YAKU_MENZEN_TSUMO = 6, YAKU_RINSHANKAIHO = 7, YAKU_CHANKAN = 8,
                         YAKU_TANYAO = 9, YAKU_PINFU = 10, YAKU_IIPEIKO = 11, YAKU_SANSHOKU_DOUJUN = 12,
                         YAKU_SANSHOKU_DOUKOU = 13, YAKU_IKKITSUUKAN = 14, YAKU_SAN_ANKO = 15,
                         YAKU_SAN_KANTSU = 16, YAKU_TOITOI = 17, YAKU_CHITOITU = 18, YAKU_SHOSANGENN = 19,
                         YAKU_HONITSU = 20, YAKU_HONROUTOU = 21, YAKU_CHANTA = 22, YAKU_JUNCHAN = 23,
                         YAKU_RYANPEIKOU = 24, YAKU_CHINITSU = 25, YAKU_RENFONPAI = 26, YAKU_FANPAI = 27,
                         YAKU_DORA = 28, YAKU_NAGACHI_MANGAN = 29, YAKU_RENHO = 31, YAKU_TENHO = 32,
                         YAKU_CHIHO = 33, YAKU_KOKUSHIMUSO = 35, YAKU_DAISANGEN = 36, YAKU_SHOSUSHI = 37,
                         YAKU_DAISUSHI = 38, YAKU_CHINROUTOU = 39, YAKU_SUANKO = 40, YAKU_SUKANTSU = 41,
                         YAKU_TSUUIISOU = 42, YAKU_RYUUIISOU = 43, YAKU_CHURENPOUTOU = 44,
                         YAKU_KOKUSHIMUSO_13MEN = 45, YAKU_SUANKO_TANKI = 46, YAKU_CHURENPOUTOU_9MEN = 47;
    static constexpr int YAKUMAN_MIN_ID = 32;

    // Analysis words of a group, head or pair.
    static constexpr int MENTSU_MASK_NUMBER = 0xF000, MENTSU_MASK_AGARI = 0xC00, MENTSU_FLAG_KANTSU = 0x200,
                         MENTSU_FLAG_FURO = 0x100, MENTSU_MASK_SUIT = 0xC0, MENTSU_SUIT_MANZU = 0,
                         MENTSU_SUIT_PINZU = 0x40, MENTSU_SUIT_SOUZU = 0x80, MENTSU_SUIT_JIHAI = 0xC0,
                         MENTSU_FLAG_START_TGT = 0x20, MENTSU_FLAG_INCLUDE_SANGENPAI = 0x10,
                         MENTSU_FLAG_INCLUDE_19 = 4, MENTSU_FLAG_INCLUDE_28 = 8, MENTSU_MASK_JIHAI = 12,
                         MENTSU_FLAG_INCLUDE_TGT = 2, MENTSU_FLAG_SHUNTSU = 1;

    // Per-seat think record of the computer players.
    struct Think {
        MJArray<int, 3> ORDER{};
        int LEVEL = 0;
        MJArray<int16_t, 4> DANGER{};
        // Zeroes the three ORDER tiles, LEVEL and the four DANGER values.
        void Clear() { *this = Think(); }
    };
    // One group of a computer player's hand evaluation.
    struct Eval {
        int SCORE = 0;
        int TYPE = 0;
        MJArray<int, 3> HAI{};
        int MTYPE = 0;
        void Clear() { *this = Eval(); }
    };

    // Read-only tables.
    static const MJArray<uint8_t, 34> HAIDAT;                // the 34 kinds in evaluation order
    static const MJArray<uint8_t, 65> hc_stpad;              // 4 at every valid kind: the start of HAI_COUNT
    static const MJArray<MJArray<uint8_t, 2>, 45> yaku_han;  // han per yaku id: closed, open

    // Per-seat tile state.
    static MJArray<TehaiArray, 4> TEHAI;         // slots 0-12 the hand, 13 the tile just drawn
    static MJArray<SutehaiArray, 4> SUTEHAI;     // discards in order, 0-terminated
    static MJArray<FuroHaiArray, 4> FURO_HAI;    // four meld slots of 5 ints
    static MJArray<FuroTypeArray, 4> FURO_TYPE;  // kind of each meld slot
    static MJArray<HaiList16, 4> AGARI_HAI;      // current waits, ascending, 0-terminated
    static MJArray<HaiList16, 4> REACH_HAI;      // riichi discards, ascending, 0-terminated
    static MJArray<HaiCountArray, 4> HAI_COUNT;  // unseen copies of each kind
    static MJArray<MJLogicYaku, 4> YAKU_DATA;

    // Table-wide state.
    static int OYA, BA, KYOKU, WHO;
    static bool ronned;
    static int taku_ree, honba;
    // Dead wall: slots 0-3 replacement tiles (0 once drawn), 4 + 2k the k-th dora indicator, 5 + 2k its ura.
    static WampaiArray WAMPAI;
    static YakuListArray YAKU_LIST;  // 16 pairs (id, han) of the last evaluation
    static MJLogicRule MAH_RULE;
    static int member_num;

    // Computer-player state, reset here.
    static MJArray<int, 4> STATUS_SCORE;  // the score store of the whole table
    static MJArray<uint8_t, 4> STATUS_RANK;
    static MJArray<uint8_t, 4> STATUS_REACHPT, STATUS_ORI, STATUS_TYPE, STATUS_SOME;
    static MJArray<int, 4> STATUS_TEDASHI;
    static int STATUS_TEDASHISHA;
    static MJArray<Think, 4> THINK_BUFF;
    static MJArray<Eval, 16> HYOKA_BUFF;
    static MJArray<uint8_t, 4> ori_level;
    static MJArray<int16_t, 4> ori_reason, reach_reason, agari_reason;
    static MJArray<MJArray<int16_t, 14>, 4> safe_reason;
    static MJArray<MJArray<int, 14>, 4> mentsu_id, mentsu_score;
    static MJArray<MJArray<TehaiArray, 16>, 2> BUNKAI_WORK;
    static TehaiArray SUTE;
    static int16_t THINK_TYPE;
    static MJArray<int, 4> HAI_COLOR_COUNT;
    static int SOME_COLOR;
    static bool SOME;
    static MJArray<MJArray<MJArray<int, 2>, 35>, 3> ORI_HAI;
    static MJArray<MJArray<int, 2>, 34> SAFETY_HAI;

    // Evaluation work areas.
    static int AGARIHAI;  // winning tile of the running evaluation, with its red flag
    static MJArray<int, M_STACK_Y * M_STACK_X> M_STACK;
    static int MENTSU_SP;
    // The dora of the running evaluation's hand, the same in every reading: -1 until the first reading
    // with a yaku counts it. Outside an evaluation kDoraPerReading, and yaku_main counts its own.
    static constexpr int kDoraPerReading = -2;
    static int HAND_DORA;
    static MJArray<int, 56> HAI_STACK;  // saved 14-slot hands by level

    // --- evaluation entry point ---
    // han << 8 | fu of the best reading (han 0: no win); the chosen reading's yaku stay in OUT_yaku_list.
    static int GetAgariYaku(const MJLogicYaku& IN_yaku_data, const TehaiArray& IN_array_tehai,
                            const FuroHaiArray& IN_array_furo_hai, const FuroTypeArray& IN_array_furo_type,
                            const WampaiArray& IN_array_wampai, YakuListArray& OUT_yaku_list,
                            const MJLogicRule& IN_rule);

    // --- clears ---
    static void ClearForPlayGame();
    static void clearBa();
    static void ClearCpu();
    static void ClearPlayers();
    static void StatusClear();
    static void ThinkClear();
    static void ThinkFlagClear();
    // Every static back to its start-up value (rule record included), so test cases are independent.
    static void ResetAll();

    // --- array utilities; false (nothing written) when len does not fit the arrays ---
    template <int N, int M>
    static bool hcopyn(const MJArray<int, N>& src, MJArray<int, M>& dst, int len) {
        if (len < 0 || len > N || len > M) {
            MJIndexFault(len, N < M ? N + 1 : M + 1);
            return false;
        }
        for (int i = 0; i < len; ++i) dst.v[i] = src.v[i];
        return true;
    }
    template <int N>
    static bool hclear(MJArray<int, N>& IN_array, int IN_len) {
        if (IN_len < 0 || IN_len > N) {
            MJIndexFault(IN_len, N + 1);
            return false;
        }
        for (int i = 0; i < IN_len; ++i) IN_array.v[i] = 0;
        return true;
    }
    // Stable bubble sort of the first len ints by kind, empty slots last.
    template <int N>
    static bool sort0(MJArray<int, N>& INOUT_array, int len) {
        if (len < 0 || len > N) {
            MJIndexFault(len, N + 1);
            return false;
        }
        SortKinds(INOUT_array.v, len);
        return true;
    }
    // Moves the non-empty tiles of the 14 slots to the front; returns their number.
    static int pack(TehaiArray& IN_array_tehai);
    static void yaku_buff_init(const MJLogicYaku& yaku_data, YakuListArray& OUT_yaku_list);

    // --- decomposition ---
    static void all_pattern_get(const TehaiArray& IN_array_tehai, const AtamaArray& IN_array_atama);
    static void mentsu_stack_clear();
    static void mentsu_stack(const AtamaArray& IN_array_atama, const MentsuArray& IN_array_mentu1,
                             const MentsuArray& IN_array_mentu2, const MentsuArray& IN_array_mentu3,
                             const MentsuArray& IN_array_mentu4);
    static bool mentsu_get(const MJLogicYaku& IN_yaku_data, const FuroHaiArray& IN_array_furo_hai,
                           const FuroTypeArray& IN_array_furo_type, int IN_stack_level, AtamaArray& OUT_atama,
                           MentsuArray& OUT_mentu1, MentsuArray& OUT_mentu2, MentsuArray& OUT_mentu3,
                           MentsuArray& OUT_mentu4);
    static void mentsu_check(MentsuArray& OUT_mentu, MJArray<int, 1>& INOUT_arrayFuroCount,
                             const MJLogicYaku& IN_yaku_data, const FuroHaiArray& IN_array_furo_hai,
                             const FuroTypeArray& IN_array_furo_type);
    static bool getanko2(TehaiArray& IN_tehai, MentsuArray& OUT_mentu);
    static bool getshuntsu2(TehaiArray& IN_tehai, MentsuArray& OUT_mentu);
    static void agarihai_init(AtamaArray& INOUT_array_atama, MentsuArray& INOUT_array_mentu1,
                              MentsuArray& INOUT_array_mentu2, MentsuArray& INOUT_array_mentu3,
                              MentsuArray& INOUT_array_mentu4);
    static bool agarihai_shift(AtamaArray& INOUT_array_atama, MentsuArray& INOUT_array_mentu1,
                               MentsuArray& INOUT_array_mentu2, MentsuArray& INOUT_array_mentu3,
                               MentsuArray& INOUT_array_mentu4);

    // --- analysis words ---
    static int mentsu_kaiseki(const MentsuArray& IN_mentu, int IN_hai);
    static int atama_kaiseki(const AtamaArray& IN_mentu, int IN_hai);
    static int toitsu_kaiseki(int IN_hai);

    // --- yaku ---
    static int yaku_main(const MJLogicYaku& IN_yaku_data, const TehaiArray& IN_array_tehai,
                         const FuroHaiArray& IN_array_furo_hai, const FuroTypeArray& IN_array_furo_type,
                         const WampaiArray& IN_array_wampai, YakuListArray& OUT_yaku_list,
                         const MJLogicRule& IN_rule, const AtamaArray& IN_array_atama,
                         const MentsuArray& IN_array_mentu1, const MentsuArray& IN_array_mentu2,
                         const MentsuArray& IN_array_mentu3, const MentsuArray& IN_array_mentu4);
    static int yaku_main_7toi(const MJLogicYaku& IN_yaku_data, const TehaiArray& IN_array_tehai,
                              const FuroHaiArray& IN_array_furo_hai, const FuroTypeArray& IN_array_furo_type,
                              const WampaiArray& IN_array_wampai, YakuListArray& OUT_yaku_list);
    static uint8_t entry_yaku(const MJLogicYaku& IN_yaku_data, YakuListArray& OUT_yaku_list, int IN_yakuid,
                              bool IN_isNaki);
    static int16_t entry_dora(const MJLogicYaku& IN_yaku_data, YakuListArray& INOUT_yaku_list, int doracnt);
    static int han(const MJLogicYaku& IN_yaku_data, YakuListArray& INOUT_yaku_list);
    static bool kokushi(const TehaiArray& IN_array_tehai);

    // --- fu ---
    // Fu of one group from its analysis word, wait fu included.
    static int16_t fu_calc(int mentu_kaiseki, int ronhai);

    // --- waits, riichi discards, dora ---
    // Waits of slots 0-12 (a tile in slot 13 counts only towards a kind's four copies); with quick_test
    // stops at the first and returns 1.
    static int CalcTempai(const TehaiArray& IN_array_tehai, HaiList16& OUT_array_agari_hai,
                          const FuroHaiArray& IN_furo, bool quick_test);
    // CalcTempai by the search alone, trying all 34 kinds, where CalcTempai reads the completing kinds
    // from the counts (SuitCompleteTable): the same answer, slower; the reference the fast path is
    // checked against.
    static int CalcTempaiEveryKind(const TehaiArray& IN_array_tehai, HaiList16& OUT_array_agari_hai,
                                   const FuroHaiArray& IN_furo, bool quick_test);
    static bool pre_tempai(const TehaiArray& In_array_tehai);
    static bool jihaikantsu(const TehaiArray& In_array_tehai);
    static bool Noten4HaiCheck(int hai, const TehaiArray& IN_array_tehai, const FuroHaiArray& IN_array_furo);
    static int hai_count(const TehaiArray& IN_array_tehai, int hai);
    static bool entry_agari(HaiList16& OUT_array, int IN_hai);
    static bool getanko(TehaiArray& IN_array_tehai);
    static bool getshuntsu(TehaiArray& IN_array_tehai);
    // Saves / restores the 14 slots of a hand at HAI_STACK level 0-2; false (ignored) for another level.
    static bool hpush(const TehaiArray& inArrayTehai, int stack_level);
    static bool hpop(TehaiArray& outArrayTehai, int stack_level);
    // A seat's waits (CalcTempai of its TEHAI and FURO_HAI rows) and riichi discards (CalcReach of them),
    // kept per seat: worked out again only when the seat's concealed tiles or melds differ from the last
    // ask. The turn, the controller's checks and the seat's queries all ask about the same hand, so each
    // change of it is searched once.
    static int SeatWaits(int seat, HaiList16& OUT_array_agari_hai);
    static int SeatReach(int seat, HaiList16& OUT_array_reach_hai);
    // Kinds whose discard from the 14-tile hand leaves it ready; returns their number.
    static int CalcReach(const TehaiArray& IN_array_tehai, HaiList16& OUT_array_reach_hai,
                         const FuroHaiArray& IN_array_furo_hai);
    static bool entry_reach(HaiList16& OUT_array, int IN_hai);
    static int DoraHai(int hai);
    static int16_t dora_count(const MJLogicYaku& IN_yaku_data, const WampaiArray& IN_array_wampai,
                              int IN_hai);
    static int16_t dora_count2(const MJLogicYaku& IN_yaku_data, const WampaiArray& IN_array_wampai,
                               const MentsuArray& IN_array_mentu);
    // How many of the indicators dora_count reads point at each kind, so a tile's dora are its red flag
    // plus its kind's entry.
    static void dora_table(const MJLogicYaku& IN_yaku_data, const WampaiArray& IN_array_wampai,
                           MJArray<int8_t, 64>& OUT_table);

    // --- the computer players' half: engine routines and tables defined in mahjong/cpu (MJLogicSys*.cpp) ---

    // --- packed action codes ---
    static constexpr int TK_MASK = 0xF0000;
    // On the own turn.
    static constexpr int TK_REACH = 0x10000, TK_TSUMO = 0x20000, TK_ANKAN = 0x30000;
    // On another seat's discard.
    static constexpr int TK_RON = 0x10000, TK_PON = 0x20000, TK_CHI = 0x30000, TK_MINKAN = 0x40000;

    // --- reason codes of the judgements (no screen shows them) ---
    static constexpr int16_t AR_OYADAMA = 2001, AR_KODAMA = 2002, AR_OYA = 2003, AR_LSMANGAN = 2005,
                             AR_TARGET = 2006, AR_LSREV = 2007, AR_LSRANKUP = 2008, AR_LSLOSE = 2009,
                             AR_LSTOP = 2010, AR_TARGET_LOW = 2011;
    static constexpr int16_t RR_ANYTIME = 1007;
    static constexpr int16_t SR_3KIRE = 4001, SR_LSTEDASHI = 4002, SR_2KIRE = 4003, SR_RGENBUTSU = 4004,
                             SR_4WALL = 4005, SR_OTA1 = 4006, SR_LSTEDASHI_S = 4007, SR_RGENGUTSU_S = 4008,
                             SR_OTA0 = 4009, SR_JI1 = 4010, SR_3WALL = 4011, SR_JI = 4012,
                             SR_RLS_TEDASHI_O = 4013;

    // --- think tables ---
    // Fold level by fold profile (row) and situation (see GetOriLevel).
    static const MJArray<MJArray<uint8_t, 324>, 3> OriTbl;
    // Group catalogue: key 0-2, useful tiles 3-5, 0, pattern id; ended by a zero row.
    static const MJArray<MJArray<int16_t, 8>, 100> Mentsu_pattern;
    // Group value by pattern id and live useful tiles (0-10).
    static const MJArray<MJArray<int16_t, 11>, 57> Mentsu_score_anko;
    // The value table of think level 0; it holds the same values as Mentsu_score_anko.
    static const MJArray<MJArray<int16_t, 11>, 57>& Mentsu_score;
    // Early cut: three shape codes, the candidate code's upper and lower byte; ended by a zero row.
    static const MJArray<MJArray<int16_t, 5>, 195> Mentsu_code_table_syntsu;
    // The triplet counterpart of the early-cut table, in the same shape; it holds only the ending zero rows,
    // since no think of this engine searches it.
    static const MJArray<MJArray<int16_t, 5>, 195> Mentsu_code_table_anko;
    // Win values in hundreds, index (han - 1) * 16 + fu column; non-dealer and dealer.
    static const MJArray<uint8_t, 64> ScoreK1, ScoreO1;
    // Limit hands in hundreds: mangan, haneman, baiman, sanbaiman, yakuman, ...
    static const MJArray<int, 10> ScoreK2, ScoreO2;

    // --- turn decision ---
    static int TebanThink(Think& IN_think_buf, const MJLogicYaku& IN_yaku_data,
                          const TehaiArray& IN_array_tehai, const FuroHaiArray& IN_array_furo_hai,
                          const FuroTypeArray& IN_array_furo_type, const WampaiArray& IN_array_wampai,
                          YakuListArray& IN_yaku_list, const MJLogicRule& IN_rule);
    static int search_sutehai_index(const MJLogicYaku& IN_yaku_data, const TehaiArray& IN_array_tehai,
                                    const FuroHaiArray& IN_array_furo_hai,
                                    const FuroTypeArray& IN_array_furo_type,
                                    const WampaiArray& IN_array_wampai, const YakuListArray& IN_yaku_list,
                                    int IN_hai);
    static void SutehaiEntry(int hai, int ack);
    static bool cut_hai(TehaiArray& array_tehai, int hai);

    // --- call decision ---
    static int FuroThink(Think& IN_think_buf, const MJLogicYaku& IN_yaku_data,
                         const TehaiArray& IN_array_tehai, const FuroHaiArray& IN_array_furo_hai,
                         const FuroTypeArray& IN_array_furo_type, const WampaiArray& IN_array_wampai,
                         YakuListArray& IN_yaku_list, const MJLogicRule& IN_rule);
    static bool HaiFound(const MJArray<int, 4>& IN_array_search, const TehaiArray& IN_array_tehai);

    // --- win acceptance ---
    static uint8_t If_agari(const MJLogicYaku& IN_yaku_data, const TehaiArray& IN_array_tehai,
                            const FuroHaiArray& IN_array_furo_hai, const FuroTypeArray& IN_array_furo_type,
                            const WampaiArray& IN_array_wampai, YakuListArray& IN_yaku_list,
                            const MJLogicRule& IN_rule);
    static int HanchanSwitch(const MJLogicYaku& paramYAKU);
    static int TopScore();
    static int Top_pl();
    static int YakuScore(int hanfu);
    static bool RankUpCheck(const MJLogicYaku& IN_yaku, int bias);

    // --- riichi judgement and defence ---
    static uint8_t If_Reach(const MJLogicYaku& IN_yaku_data, const TehaiArray& IN_array_tehai,
                            const FuroHaiArray& IN_array_furo_hai, const FuroTypeArray& IN_array_furo_type,
                            const WampaiArray& IN_array_wampai, YakuListArray& OUT_yaku_list,
                            const MJLogicRule& IN_rule, int agari_hai_num, int agari_hai_zan,
                            int agari_han_fu, int agari_hai);
    static void AmpaiSearch(const Think& paramTHINK, const MJLogicYaku& paramYAKU);
    static void OriEntry(int16_t target, int hai, int reason);
    static int16_t GetOriLevel(const MJLogicYaku& paramYAKU);
    static int OriHaiSearch(const MJLogicYaku& paramYAKU, const TehaiArray& IN_array_tehai, int level);

    // --- hand shape evaluation ---
    static int mentsu_bunkai(const TehaiArray& IN_array_tehai);
    static void B_stack(const TehaiArray& IN_array_tehai, int side);
    static bool B_get_anko(TehaiArray& IN_array_tehai, int index);
    static bool B_get_syntsu(TehaiArray& IN_array_tehai, int index);
    static int hai_hyoka(const MJLogicYaku& IN_yaku, const TehaiArray& IN_array_tehai,
                         const WampaiArray& IN_array_wampai, const Think& IN_think,
                         const TehaiArray& IN_array_bunkai_work, bool IN_unknown_bool);
    static int check_all(const MJLogicYaku& IN_yaku, const WampaiArray& IN_array_wampai,
                         const Think& IN_think_buf, TehaiArray& IN_array_tehai, int IN_index_tehai,
                         bool paramFlag, Eval& INOUT_eval, bool IN_unknown_bool, int16_t paramShort4);
    // One shape check at a position: its value goes to IN_array_score[IN_index_score] (0 when absent); with
    // IN_do_remove the shape's tiles are cleared. Returns the shape code or 0.
    using ShapeScores = MJArray<int, 10>;
    static int check_112(const MJLogicYaku& IN_yaku, const WampaiArray& IN_array_wampai,
                         const Think& IN_think_buf, TehaiArray& IN_array_tehai, int IN_index_tehai,
                         ShapeScores& IN_array_score, int IN_index_score, bool IN_do_remove, Eval& IN_eval);
    static int check_122(const MJLogicYaku& IN_yaku, const WampaiArray& IN_array_wampai,
                         const Think& IN_think_buf, TehaiArray& IN_array_tehai, int IN_index_tehai,
                         ShapeScores& IN_array_score, int IN_index_score, bool IN_do_remove, Eval& IN_eval);
    static int check_113(const MJLogicYaku& IN_yaku, const WampaiArray& IN_array_wampai,
                         const Think& IN_think_buf, TehaiArray& IN_array_tehai, int IN_index_tehai,
                         ShapeScores& IN_array_score, int IN_index_score, bool IN_do_remove, Eval& IN_eval);
    static int check_133(const MJLogicYaku& IN_yaku, const WampaiArray& IN_array_wampai,
                         const Think& IN_think_buf, TehaiArray& IN_array_tehai, int IN_index_tehai,
                         ShapeScores& IN_array_score, int IN_index_score, bool IN_do_remove, Eval& IN_eval);
    static int check_135(const MJLogicYaku& IN_yaku, const WampaiArray& IN_array_wampai,
                         const Think& IN_think_buf, TehaiArray& IN_array_tehai, int IN_index_tehai,
                         ShapeScores& IN_array_score, int IN_index_score, bool IN_do_remove, Eval& IN_eval);
    static int check_11(const MJLogicYaku& IN_yaku, const WampaiArray& IN_array_wampai,
                        const Think& IN_think_buf, TehaiArray& IN_array_tehai, int IN_index_tehai,
                        ShapeScores& IN_array_score, int IN_index_score, bool IN_do_remove, Eval& IN_eval);
    static int check_12(const MJLogicYaku& IN_yaku, const WampaiArray& IN_array_wampai,
                        const Think& IN_think_buf, TehaiArray& IN_array_tehai, int IN_index_tehai,
                        ShapeScores& IN_array_score, int IN_index_score, bool IN_do_remove, Eval& IN_eval);
    static int check_13(const MJLogicYaku& IN_yaku, const WampaiArray& IN_array_wampai,
                        const Think& IN_think_buf, TehaiArray& IN_array_tehai, int IN_index_tehai,
                        ShapeScores& IN_array_score, int IN_index_score, bool IN_do_remove, Eval& IN_eval);
    static int check_1(const MJLogicYaku& IN_yaku, const WampaiArray& IN_array_wampai,
                       const Think& IN_think_buf, TehaiArray& IN_array_tehai, int IN_index_tehai,
                       ShapeScores& IN_array_score, int IN_index_score, bool IN_do_remove, Eval& IN_eval,
                       bool IN_unknown_bool);
    static int score_calc(const MJLogicYaku& IN_yaku, const WampaiArray& IN_array_wampai,
                          const Think& IN_think, int IN_hai0, int IN_hai1, int IN_hai2, Eval& INOUT_hyouka);
    static int sakigiri(const MJLogicYaku& IN_yaku, const WampaiArray& IN_array_wampai, const Think& IN_think,
                        const TehaiArray& IN_array_bunkai_work);

private:
    static void SortKinds(int* a, int len);
    static int TempaiSearch(const TehaiArray& IN_array_tehai, HaiList16& OUT_array_agari_hai,
                            const FuroHaiArray& IN_furo, bool quick_test, bool countTest);
};

}  // namespace morvane::mahjong
