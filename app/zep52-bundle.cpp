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
    CLI11_PARSE(cli, argc, argv);
    const std::string error = zep52::BuildBundleFromFolder(folder, output);
    if (!error.empty()) {
        std::fprintf(stderr, "zep52-bundle: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
