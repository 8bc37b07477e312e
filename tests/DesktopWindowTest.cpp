// The real window: under a virtual X server (Xvfb), `zep52 --local` starts, its first frames are read
// back from the X server, and the picture must be the program's start screen (the one a headless run
// of the same program draws) and not empty. The captured picture is kept as desktop-window.png beside
// the test for a look.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "platform/render/Texture.h"
#include "platform/sdl/SdlPictures.h"
#include "standin/TestFolder.h"

// Last: Xlib defines macros (None, Bool, Status) that other headers use as names.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kWidth = 540, kHeight = 960;  // the client's frame

// A child process, ended (TERM, then KILL) when it goes out of scope.
class Child {
public:
    Child(const std::vector<std::string>& args, const std::vector<std::string>& env) {
        std::vector<char*> argv, envp;
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        for (const auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
        envp.push_back(nullptr);
        if (posix_spawnp(&pid_, args[0].c_str(), nullptr, nullptr, argv.data(), envp.data()) != 0) pid_ = -1;
    }
    ~Child() { Stop(); }
    bool Running() const { return pid_ > 0; }
    // Asks it to end and answers its exit status (-1 when it had to be killed).
    int Stop() {
        if (pid_ <= 0) return status_;
        kill(pid_, SIGTERM);
        const auto deadline = Clock::now() + std::chrono::seconds(10);
        int status = 0;
        while (waitpid(pid_, &status, WNOHANG) == 0) {
            if (Clock::now() > deadline) {
                kill(pid_, SIGKILL);
                waitpid(pid_, &status, 0);
                pid_ = 0;
                return status_ = -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        pid_ = 0;
        return status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t pid_ = -1;
    int status_ = -1;
};

std::vector<std::string> Environment(const standin::TestFolder& dir, const std::string& display) {
    // The test's own folders and display replace the caller's.
    auto replaced = [](const std::string& entry) {
        for (const char* name : {"DISPLAY=", "WAYLAND_DISPLAY=", "XDG_DATA_HOME=", "XDG_CONFIG_HOME=",
                                 "HOME=", "SDL_", "ASAN_OPTIONS="}) {
            if (entry.rfind(name, 0) == 0) return true;
        }
        return false;
    };
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        if (!replaced(*e)) env.push_back(*e);
    }
    env.push_back("HOME=" + dir.Path());
    env.push_back("XDG_DATA_HOME=" + dir.File("data"));
    env.push_back("XDG_CONFIG_HOME=" + dir.File("config"));
    env.push_back("SDL_AUDIODRIVER=dummy");  // no sound card here
    if (!display.empty()) env.push_back("DISPLAY=" + display);
    return env;
}

// The viewable top-level window of the frame's size, or 0.
Window FindClientWindow(Display* x) {
    Window root = DefaultRootWindow(x), parent = 0, *children = nullptr;
    unsigned int count = 0;
    Window found = 0;
    if (XQueryTree(x, root, &root, &parent, &children, &count) == 0) return 0;
    for (unsigned int i = 0; i < count && !found; ++i) {
        XWindowAttributes a;
        if (XGetWindowAttributes(x, children[i], &a) && a.map_state == IsViewable && a.width == kWidth &&
            a.height == kHeight)
            found = children[i];
    }
    if (children) XFree(children);
    return found;
}

std::shared_ptr<platform::Texture> Capture(Display* x, Window w) {
    XImage* image = XGetImage(x, w, 0, 0, kWidth, kHeight, AllPlanes, ZPixmap);
    if (!image) return nullptr;
    auto texture = std::make_shared<platform::Texture>("window", kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y) {
        for (int px = 0; px < kWidth; ++px) {
            const unsigned long p = XGetPixel(image, px, y);
            const uint32_t r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
            texture->Set(px, y, r | g << 8 | b << 16 | 0xffu << 24);
        }
    }
    XDestroyImage(image);
    return texture;
}

// Empty: fewer than 16 colours, or one colour over 98 % of the picture.
bool IsEmpty(const platform::Texture& t) {
    std::map<uint32_t, int> colours;
    for (uint32_t p : t.Pixels()) ++colours[p];
    int most = 0;
    for (const auto& [c, n] : colours) most = std::max(most, n);
    return colours.size() < 16 || most > static_cast<int>(t.Pixels().size() * 98 / 100);
}

// Mean difference per channel, 0 to 255.
double Difference(const platform::Texture& a, const platform::Texture& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height()) return 255;
    double sum = 0;
    for (size_t i = 0; i < a.Pixels().size(); ++i) {
        for (int shift : {0, 8, 16}) {
            sum += std::abs(static_cast<int>((a.Pixels()[i] >> shift) & 0xff) -
                            static_cast<int>((b.Pixels()[i] >> shift) & 0xff));
        }
    }
    return sum / (a.Pixels().size() * 3.0);
}

// Starts Xvfb on a free display of the frame's size; the display name, or empty.
std::string StartXvfb(std::unique_ptr<Child>& server, const standin::TestFolder& dir) {
    for (int n = 90 + static_cast<int>(getpid() % 400);; ++n) {
        const std::string display = ":" + std::to_string(n);
        if (access(("/tmp/.X11-unix/X" + std::to_string(n)).c_str(), F_OK) == 0) continue;
        server =
            std::make_unique<Child>(std::vector<std::string>{"Xvfb", display, "-screen", "0", "540x960x24",
                                                             "-nolisten", "tcp", "-noreset"},
                                    Environment(dir, ""));
        if (!server->Running()) return {};
        const auto deadline = Clock::now() + std::chrono::seconds(10);
        while (Clock::now() < deadline) {
            if (Display* x = XOpenDisplay(display.c_str())) {
                XCloseDisplay(x);
                return display;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return {};
    }
}

TEST(DesktopWindow, TheFirstFramesOfTheWindowShowTheStartScreen) {
    standin::TestFolder dir;
    std::unique_ptr<Child> xvfb;
    const std::string display = StartXvfb(xvfb, dir);
    ASSERT_FALSE(display.empty()) << "Xvfb does not start (scripts/setup installs it)";

    // What the same program draws headless at its first frame and a little later: the start screen.
    std::vector<std::shared_ptr<platform::Texture>> references;
    for (int frames : {1, 30}) {
        const std::string shot = dir.File("headless-" + std::to_string(frames) + ".png");
        Child headless({ZEP52_PROGRAM, "--local", "--headless", "--frames", std::to_string(frames),
                        "--screenshot", shot},
                       Environment(dir, ""));
        // Ends by itself after its frames; Stop only reaps it.
        const auto deadline = Clock::now() + std::chrono::seconds(60);
        while (access(shot.c_str(), F_OK) != 0 && Clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        auto reference = platform::LoadPng(shot);
        ASSERT_TRUE(reference) << shot;
        references.push_back(reference);
    }

    std::vector<std::string> env = Environment(dir, display);
    // The system's display and bus libraries that SDL loads keep a few allocations to the end; the
    // sanitizer build would report them as leaks of the program.
    env.push_back("ASAN_OPTIONS=detect_leaks=0");
    Child client({ZEP52_PROGRAM, "--local", "--frames", "1200"}, env);
    ASSERT_TRUE(client.Running());
    // A window can vanish between listing it and reading it (the program's own start-up windows do);
    // Xlib's default handler would end this process and leave the children running.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    Display* x = XOpenDisplay(display.c_str());
    ASSERT_NE(x, nullptr);
    std::shared_ptr<platform::Texture> picture, previous;
    const auto deadline = Clock::now() + std::chrono::seconds(60);
    while (Clock::now() < deadline) {
        if (const Window w = FindClientWindow(x)) {
            picture = Capture(x, w);
            // The first picture that is drawn and stays the same for two looks.
            if (picture && !IsEmpty(*picture) && previous && Difference(*picture, *previous) < 1) break;
            previous = picture;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
    }
    XCloseDisplay(x);
    ASSERT_TRUE(picture) << "no window of " << kWidth << " x " << kHeight << " appeared";
    platform::SavePng(*picture, DESKTOP_SHOT);
    EXPECT_FALSE(IsEmpty(*picture));
    double best = 255;
    for (const auto& reference : references) best = std::min(best, Difference(*picture, *reference));
    EXPECT_LT(best, 6.0) << "the window does not show the start screen; see " << DESKTOP_SHOT;
    EXPECT_EQ(client.Stop(), 0);
}

}  // namespace
