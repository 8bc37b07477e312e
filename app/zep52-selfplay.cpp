// zep52-selfplay: plays offline matches headless between the computer players (the local seat by its
// guide) and prints a summary; --log prints one line per hand, --trace one line per action.
//
// The trace: after "match N (seed S)", one line per action, fields separated by single spaces. Seats are
// 0-3; tiles are written as in the tests' tile notation ("1m"-"9m", "1p"-"9p", "1s"-"9s", "1z"-"7z" for
// East, South, West, North, white, green, red; "0m", "0p", "0s" a red five; "-" an empty slot).
//   hand H kyoku K honba B sticks T dealer D    a hand begins (H counts the match's hands from 1)
//   deal SEAT TILE...                            the seat's dealt tiles, in hand-slot order (the dealer 14)
//   deadwall TILE x14                            replacement tiles 0-3, then each dora indicator and its ura
//   dora TILE                                    the first dora indicator
//   draw SEAT TILE / replacement SEAT TILE       a draw from the wall / from the dead wall after a kan
//   kandora TILE                                 a kan dora indicator turned over
//   discard SEAT TILE [drawn]                    a discard ("drawn": the tile just drawn)
//   riichi SEAT TILE [drawn] / riichi-accepted SEAT    a riichi discard / its stick paid
//   chi|pon|open-kan SEAT from SEAT TILE...      a call on a discard, with the meld's tiles
//   closed-kan|added-kan SEAT TILE...            a kan from the hand, with the meld's tiles
//   north SEAT                                   a North extracted
//   tsumo SEAT han H fu F yaku ID:HAN... pays P0 P1 P2 P3          a self-drawn win
//   ron SEAT from SEAT han H fu F yaku ID:HAN... pays P0 P1 P2 P3  a win on a discard, one line per winner
//   drawn KIND ready R0 R1 R2 R3 pays P0 P1 P2 P3                  a drawn hand: its kind, who is ready
// A win lists its yaku by id with their han; "pays" is every seat's score change by the win or the drawn
// hand, the riichi sticks the winner takes included.
//   scores S0 S1 S2 S3 sticks T                  the scores after a hand's end
#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdint>
#include <cstdio>

#include "mahjong/testing/OfflineMatch.h"

int main(int argc, char** argv) {
    CLI::App app{"Plays offline mahjong matches between computer seats."};
    uint64_t seed = 1;
    int matches = 1;
    bool log = false;
    bool trace = false;
    app.add_option("--seed", seed, "seed of the first match; match i plays seed + i");
    app.add_option("--matches", matches, "number of matches")->check(CLI::PositiveNumber);
    app.add_flag("--log", log, "one line per hand: wins with yaku, han, fu and points; draws; scores");
    app.add_flag("--trace", trace,
                 "one line per action of every hand (the format is described in the source)");
    CLI11_PARSE(app, argc, argv);

    morvane::OfflineMatch::Totals sum;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < matches; ++i) {
        morvane::OfflineMatch match(seed + static_cast<uint64_t>(i));
        if (trace) match.EnableTrace();
        const bool ok = match.Play();
        if (log || trace)
            std::printf("match %d (seed %llu)\n", i + 1, static_cast<unsigned long long>(seed + i));
        if (log) {
            for (const std::string& line : match.log()) std::printf("  %s\n", line.c_str());
        }
        if (trace) {
            for (const std::string& line : match.trace()) std::printf("%s\n", line.c_str());
        }
        if (!ok) {
            std::fprintf(stderr, "match %d (seed %llu) failed: %s\n", i + 1,
                         static_cast<unsigned long long>(seed + i), match.failure().c_str());
            return 1;
        }
        const auto& t = match.totals();
        sum.matches += t.matches;
        sum.hands += t.hands;
        sum.tsumoWins += t.tsumoWins;
        sum.ronWins += t.ronWins;
        sum.draws += t.draws;
        sum.abortiveDraws += t.abortiveDraws;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("matches %d, hands %d, tsumo wins %d, ron wins %d, exhaustive draws %d, abortive draws %d\n",
                sum.matches, sum.hands, sum.tsumoWins, sum.ronWins, sum.draws, sum.abortiveDraws);
    std::printf("average hands per match %.2f, %.1f matches per second\n",
                sum.matches > 0 ? static_cast<double>(sum.hands) / sum.matches : 0.0,
                seconds > 0 ? sum.matches / seconds : 0.0);
    return 0;
}
