// Builds a content bundle from a folder of files, for the stand-in content server and tests.
#include <CLI/CLI.hpp>

#include <cstdio>

#include "app/BundleBuilder.h"

int main(int argc, char** argv) {
    std::string folder, output;
    CLI::App cli{"zep52-bundle: builds a content bundle from the files of a folder"};
    cli.add_option("folder", folder, "the folder whose files become the assets")
        ->required()
        ->check(CLI::ExistingDirectory);
    cli.add_option("-o,--output", output, "the bundle file to write")->required();
    // On bad arguments or a help request the macro returns from main with the parser's exit code.
    CLI11_PARSE(cli, argc, argv);
    const zep52::BundleBuildResult result = zep52::BuildBundleFromFolder(folder, output);
    // Skipped entries go to the error stream but leave the exit code at 0. After a refusal this
    // list is empty, so the error is the one line printed.
    for (const std::string& line : result.skipped)
        std::fprintf(stderr, "zep52-bundle: skipped %s\n", line.c_str());
    if (!result.error.empty()) {
        std::fprintf(stderr, "zep52-bundle: %s\n", result.error.c_str());
        return 1;
    }
    return 0;
}
