/*
 * Answers GET requests for the files of one folder and breaks chosen replies on purpose. Serve
 * handles a request from start to end: it checks the name, looks up a fault, reads the file and
 * records what was answered. Faults, counts and log are shared between the serving threads and the
 * caller, so they are touched only under the listener's mutex. A stalled reply waits for the
 * listener's stop signal.
 */
#include "standin/ContentServer.h"

#include "standin/LoopbackListener.h"

#include <httplib.h>

#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <thread>

namespace standin {
namespace {

// A name stays inside the folder: allowed characters only, relative, no empty, "." or ".." segment.
bool IsSafeName(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.back() == '/') return false;
    for (char c : name) {
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                        c == '.' || c == '_' || c == '/' || c == '-';
        if (!ok) return false;
    }
    // getline yields nothing for an empty name and drops an empty last segment, so the first check
    // has to refuse those. "android//b1" splits into "android", "" and "b1" and is refused here.
    std::stringstream segments(name);
    std::string segment;
    while (std::getline(segments, segment, '/')) {
        if (segment.empty() || segment == "." || segment == "..") return false;
    }
    return true;
}

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream body;
    body << in.rdbuf();
    // An empty file sets the fail bit on body, not the bad bit on in, so it is served with an
    // empty body and not taken for a missing one.
    if (in.bad()) return std::nullopt;
    return body.str();
}

}  // namespace

struct ContentServer::Impl : LoopbackListener {
    std::filesystem::path folder;
    std::map<std::string, Fault> faults;
    std::map<std::string, int> counts;
    std::vector<ContentRequest> log;

    void Serve(const httplib::Request& req, httplib::Response& res);
    void Record(ContentRequest entry);
};

void ContentServer::Impl::Record(ContentRequest entry) {
    std::lock_guard lock(mutex);
    ++counts[entry.name];
    log.push_back(std::move(entry));
}

void ContentServer::Impl::Serve(const httplib::Request& req, httplib::Response& res) {
    ContentRequest entry{req.matches[1], req.get_param_value("t"), 0};
    std::optional<Fault> fault;
    {
        // The lock must end with this block, because answer calls Record, which takes the same
        // mutex. The fault is copied, so a later SetFault or ClearFault does not change a request
        // already under way.
        std::lock_guard lock(mutex);
        auto it = faults.find(entry.name);
        if (it != faults.end()) fault = it->second;
    }
    auto answer = [&](int status, std::string body) {
        res.status = status;
        res.set_content(std::move(body), "application/octet-stream");
        entry.status = status;
        Record(entry);
    };
    if (!IsSafeName(entry.name)) return answer(400, "bad name");
    // Decided before the file is read, so an injected status works for a name without a file.
    // Reset and Stall need a real file and end in 404 without one.
    if (fault && fault->kind == Fault::Kind::Status) return answer(fault->status, "injected status");
    auto body = ReadFile(folder / entry.name);
    if (!body) return answer(404, "not found");
    if (!fault) return answer(200, std::move(*body));

    // Reset and Stall: the headers promise the whole file; half of it goes out, then the fault.
    entry.status = 200;
    // Recorded before the body goes out, so a stalled request is already counted while it hangs.
    Record(entry);
    // The provider runs after Serve has returned, so it shares ownership of the data.
    auto data = std::make_shared<std::string>(std::move(*body));
    const bool stall = fault->kind == Fault::Kind::Stall;
    res.set_content_provider(data->size(), "application/octet-stream",
                             [this, data, stall](size_t offset, size_t, httplib::DataSink& sink) {
                                 // With 10000 bytes, the call at offset 0 sends 5000; the next one
                                 // comes with offset 5000 and goes on to the fault.
                                 const size_t half = data->size() / 2;
                                 if (offset < half) return sink.write(data->data(), half);
                                 if (stall) {
                                     std::unique_lock lock(mutex);
                                     // Waiting releases the mutex, so other requests are still
                                     // served meanwhile.
                                     stopCv.wait(lock, [this] { return stopping; });
                                 }
                                 return false;  // ends the connection with the body incomplete
                             });
}

ContentServer::ContentServer(std::string folder) : impl_(std::make_unique<Impl>()) {
    impl_->folder = std::move(folder);
}

ContentServer::~ContentServer() {
    // The route handler and stalled providers use Impl, so serving has to end before it is
    // destroyed.
    Stop();
}

bool ContentServer::Start() {
    Impl& d = *impl_;
    if (d.server) return false;
    d.server = std::make_unique<httplib::Server>();
    d.server->Get(R"(/(.*))",
                  [this](const httplib::Request& req, httplib::Response& res) { impl_->Serve(req, res); });
    return d.Listen();
}

void ContentServer::Stop() {
    impl_->Stop();
}

uint16_t ContentServer::Port() const {
    return static_cast<uint16_t>(impl_->port);
}
std::string ContentServer::Base() const {
    return "http://127.0.0.1:" + std::to_string(impl_->port) + "/";
}

void ContentServer::SetFault(const std::string& name, Fault fault) {
    std::lock_guard lock(impl_->mutex);
    impl_->faults.insert_or_assign(name, fault);
}
void ContentServer::ClearFault(const std::string& name) {
    std::lock_guard lock(impl_->mutex);
    impl_->faults.erase(name);
}
int ContentServer::RequestCount(const std::string& name) const {
    std::lock_guard lock(impl_->mutex);
    auto it = impl_->counts.find(name);
    return it == impl_->counts.end() ? 0 : it->second;
}
std::vector<ContentRequest> ContentServer::Requests() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->log;
}

}  // namespace standin
