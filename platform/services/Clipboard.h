#pragma once

#include <string>

namespace platform {

// The system clipboard. The program installs the SDL form; without it the text is kept in this process
// only. Texts put here may be secrets the player asked to copy: they are never logged.
class Clipboard {
public:
    virtual ~Clipboard() = default;
    // False when the platform refused the text.
    virtual bool SetText(const std::string& text) = 0;

    static Clipboard& Current();
    // Null restores the in-process form. The clipboard must outlive its installation.
    static void Install(Clipboard* clipboard);
};

// Keeps the last text in this process; also what tests read.
class MemoryClipboard : public Clipboard {
public:
    bool SetText(const std::string& value) override {
        text = value;
        ++writes;
        return true;
    }
    std::string text;
    int writes = 0;
};

}  // namespace platform
