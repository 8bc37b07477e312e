// zep52-selfplay: plays offline matches headless between the computer players (the local seat by its
// guide) and prints a summary; --log prints one line per hand.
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
    app.add_option("--seed", seed, "seed of the first match; match i plays seed + i");
    app.add_option("--matches", matches, "number of matches")->check(CLI::PositiveNumber);
    app.add_flag("--log", log, "one line per hand: wins with yaku, han, fu and points; draws; scores");
    CLI11_PARSE(app, argc, argv);

    morvane::OfflineMatch::Totals sum;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < matches; ++i) {
        morvane::OfflineMatch match(seed + static_cast<uint64_t>(i));
        const bool ok = match.Play();
        if (log) {
            std::printf("match %d (seed %llu)\n", i + 1, static_cast<unsigned long long>(seed + i));
            for (const std::string& line : match.log()) std::printf("  %s\n", line.c_str());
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
