// zep52-selfplay-babanuki: plays offline Old Maid matches headless through the referee and the controller,
// checking the invariants after every notice, and prints a summary with matches per second.
#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <ctime>

#include "babanuki/model/OfflineMatch.h"

int main(int argc, char** argv) {
    CLI::App app{"Plays offline Old Maid matches between computer seats."};
    uint64_t seed = 1;
    int matches = 1;
    app.add_option("--seed", seed, "seed of the first match; match i plays seed + i");
    app.add_option("--matches", matches, "number of matches")->check(CLI::PositiveNumber);
    CLI11_PARSE(app, argc, argv);

    morvane::babanuki::OfflineMatch::Totals sum;
    const auto start = std::chrono::steady_clock::now();
    const std::clock_t cpuStart = std::clock();
    for (int i = 0; i < matches; ++i) {
        morvane::babanuki::OfflineMatch match(seed + static_cast<uint64_t>(i));
        if (!match.Play()) {
            std::fprintf(stderr, "match %d (seed %llu) failed: %s\n", i + 1,
                         static_cast<unsigned long long>(seed + i), match.failure().c_str());
            return 1;
        }
        const auto& t = match.totals();
        sum.matches += t.matches;
        sum.notices += t.notices;
        sum.takes += t.takes;
        sum.shuffles += t.shuffles;
        sum.jokerGlasses += t.jokerGlasses;
        sum.localLosses += t.localLosses;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The processor time of this program alone, so a busy machine does not hide the speed of one core.
    const double cpuSeconds = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    std::printf("matches %d, notices %d, takes %d, shuffle items %d, joker glasses %d, local seat lost %d\n",
                sum.matches, sum.notices, sum.takes, sum.shuffles, sum.jokerGlasses, sum.localLosses);
    std::printf("average takes per match %.2f, %.1f matches per second (%.1f per processor second)\n",
                sum.matches > 0 ? static_cast<double>(sum.takes) / sum.matches : 0.0,
                seconds > 0 ? sum.matches / seconds : 0.0, cpuSeconds > 0 ? sum.matches / cpuSeconds : 0.0);
    return 0;
}
