#pragma once
// Stand-in content server: plain HTTP GET of the files of one folder on 127.0.0.1 and a free port.
// A request names a file by its path below the folder ("android/AssetVersion.json"); the query ("t=...")
// is recorded and otherwise ignored.
//
// Usage:
//   standin::ContentServer content(dir);
//   ASSERT_TRUE(content.Start());
//   content.SetFault("android/b1", standin::ContentServer::Fault::Stall());
//   // client base address: content.Base() ("http://127.0.0.1:PORT/", trailing separator included)
//   EXPECT_EQ(content.RequestCount("android/AssetVersion.json"), 1);
//
// 400 for a name that leaves the folder or has characters outside [A-Za-z0-9._/-], 404 for a missing file.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace standin {

struct ContentRequest {
    std::string name;
    std::string t;   // the "t" query value, empty when absent
    int status = 0;  // the status answered
};

class ContentServer {
public:
    struct Fault {
        enum class Kind { Status, Reset, Stall };
        static Fault Status(int status) { return {Kind::Status, status}; }
        // Headers and the first half of the body, then the connection is dropped.
        static Fault Reset() { return {Kind::Reset, 0}; }
        // Headers and the first half of the body, then nothing more until the server stops.
        static Fault Stall() { return {Kind::Stall, 0}; }
        Kind kind;
        int status;
    };

    explicit ContentServer(std::string folder);
    ~ContentServer();
    ContentServer(const ContentServer&) = delete;
    ContentServer& operator=(const ContentServer&) = delete;

    bool Start();
    void Stop();
    uint16_t Port() const;
    std::string Base() const;

    void SetFault(const std::string& name, Fault fault);
    void ClearFault(const std::string& name);
    int RequestCount(const std::string& name) const;
    std::vector<ContentRequest> Requests() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace standin
