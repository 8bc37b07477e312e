#pragma once

#include <mutex>
#include <string>

namespace platform {

// The launch-link activity: the link that started or resumed the program (on the desktop, given on the
// command line), until the system forgets it.
class LaunchLink {
public:
    static std::string getUrl();
    static void clearUrl();
    static void Record(std::string url);

private:
    static std::mutex& Mutex();
    static std::string& Url();
};

}  // namespace platform
