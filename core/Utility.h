#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/Math.h"
#include "platform/runtime/Runtime.h"

namespace platform {
class Clock;
class DataFolder;
class SceneObject;
}  // namespace platform

namespace morvane {

// Small services shared by every subsystem: files of the app's private data folder, enciphered text
// files, objects built from templates, time stamps and date texts.
//
// Every file helper goes through the data folder, so a path outside it is refused (the helper then
// does nothing or gives none). Paths are either relative to the folder or absolute paths inside it
// (LocalPath() + "/" + name).
class Utility {
public:
    // Settings, given by the program at start (tests give their own). The data folder, the local-file
    // password and the clock are read by worker tasks too, so they are kept behind a lock.
    static void SetDataFolder(std::shared_ptr<const platform::DataFolder> folder);
    static std::shared_ptr<const platform::DataFolder> DataFolder();
    // The data folder of a store that cannot work without its files. The start sets the folder before
    // any store is made; a store made earlier stops the program with a message naming it, in every
    // build, rather than run without its files.
    static std::shared_ptr<const platform::DataFolder> RequiredDataFolder(const char* store);
    // The data folder's path as text; empty when none is set.
    static std::string LocalPath();
    static void SetPassKey(std::string_view passKey);
    static void SetClock(std::shared_ptr<const platform::Clock> clock);

    static bool ExistsFile(std::string_view path);
    // Writes the text (enciphered with the local-file password when `encrypt` is set) as the file's
    // only line: a temporary file renamed over the target. On any failure no file is left at the path.
    static void SaveCFile(std::string_view path, std::string_view text, bool encrypt);
    // The file's text (deciphered when `decrypt` is set) without its final line feed; none on any
    // failure (missing, unreadable, not Base64, does not decipher).
    static std::optional<std::string> LoadCFile(std::string_view path, bool decrypt);
    static void DeleteFile(std::string_view path);
    static std::optional<std::string> Decrypt(std::string_view text, std::string_view passPhrase);

    static void ClrateDirectory(std::string_view folder);
    static void DeleteDirectory(std::string_view folder);
    static bool ExistsDirectory(std::string_view folder);
    // The full paths of the files directly in the folder that match the pattern ("*" when empty);
    // none when the folder does not exist.
    static std::optional<std::vector<std::string>> GetFiles(std::string_view folder,
                                                            std::string_view pattern);
    static std::string GetFileName(std::string_view path);
    static void SaveFileForBytes(std::string_view path, const std::vector<uint8_t>& bytes);
    static std::optional<std::vector<uint8_t>> LoadFileForBytes(std::string_view path);
    // Free space of the data folder's file system in MiB; 0 when unknown.
    static int AvailableStorageMB();

    // A copy of the template under the parent, at the template's own local position or at `position`
    // (rotation and scale stay the template's). Null when no copy was made.
    static platform::SceneObject* Instantiate(const platform::Template& tmpl, platform::SceneObject* parent);
    static platform::SceneObject* Instantiate(const platform::Template& tmpl, platform::SceneObject* parent,
                                              platform::Vec3 position);
    template <class T>
    static T* Instantiate(const platform::Template& tmpl, platform::SceneObject* parent) {
        return platform::Instantiate<T>(tmpl, parent);
    }
    template <class T>
    static T* Instantiate(const platform::Template& tmpl, platform::SceneObject* parent,
                          platform::Vec3 position);

    // Sets the layer of the object (only when it is on the default layer 0 with onlyDefault) and,
    // with children, of every descendant.
    static void UpdateLayer(platform::SceneObject* object, int layer, bool withChildren, bool onlyDefault);

    // Appends "t=" and the local time as yyyyMMddHHmmss, after "&" when the address has a query.
    static std::string UrlAddTimeStamp(std::string_view url);
    // Platform services: the browser, the mail composer ("mailto:" + address + "?subject=" + subject +
    // "&body=" + body, both percent-encoded as URI data), the store page of this application (the
    // argument is not used) and a short vibration where the device has one.
    static bool OpenWeb(const std::string& url);
    static bool OpenMailer(const std::string& mailAddress, const std::string& subject,
                           const std::string& body);
    static bool OpenReviewPage(const std::string& applicationId);
    static void Vibrate();
    // Percent-encoding of URI data: everything but letters, digits and "-_.~".
    static std::string EscapeUriData(std::string_view text);
    // Every ASCII space as a no-break space, so that a legal text never breaks a line inside a phrase;
    // nothing else of the text changes.
    static std::string WithNoBreakSpaces(std::string_view text);
    using DateTime = std::chrono::time_point<std::chrono::system_clock, std::chrono::milliseconds>;
    static DateTime ServerTimeToDateTime(int64_t milliseconds);
    // The time in local time as "yyyy.MM.dd HH:mm.ss".
    static std::string DateTimeToString(DateTime time);
    static std::string ServerTimeToString(int64_t milliseconds);
    // Sign-in with Apple is off on this platform.
    static bool EnableSiwa() { return false; }

    // Materials are property bags that the renderer's fixed shader functions read every frame, so
    // there is no compiled shader to look up again: the object is left as it is.
    static void UpdateShader(platform::SceneObject* object) { (void)object; }
    // Nothing is written to a log file on this platform.
    static void SaveLog() {}
    // A stopwatch for timing a step while developing, on the real-time clock; its reading is shown
    // nowhere. StopStopWach gives the seconds since the last StartStopWatch (0 without one).
    static void StartStopWatch();
    static double StopStopWach();
};

template <class T>
T* Utility::Instantiate(const platform::Template& tmpl, platform::SceneObject* parent,
                        platform::Vec3 position) {
    T* copy = platform::Instantiate<T>(tmpl, parent);
    if (copy) copy->SetLocalPosition(position);
    return copy;
}

}  // namespace morvane
