#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "data/IJsonBasedObjectList.h"

namespace morvane {

class JSONObject;

// The local copy of the server's master tables and their versions: it tells the server on every
// request which versions it holds, applies the tables a reply brings, saves the changed ones
// enciphered (table files on a worker, the version file last) and loads them at start. A failed table
// load resets every version to 0, so the server sends every table again.
//
// Main thread only, except the file writes of a save, which work on a snapshot taken on the main
// thread. A Clear (and so Delete) while a save is writing wins: that save writes nothing more.
class MasterDataBase {
public:
    struct masterVer {
        std::string tableName;
        int32_t version = 0;
    };

    MasterDataBase();
    virtual ~MasterDataBase();
    MasterDataBase(const MasterDataBase&) = delete;
    MasterDataBase& operator=(const MasterDataBase&) = delete;

    // Forgets everything in memory and creates new empty tables; files stay.
    void Clear();
    // Reads the version file and every table's file.
    void Load();
    // Clear, then deletes every file of the data folder whose name begins with "mst" and the version
    // file.
    void Delete();
    // Takes the "masterVerList" of a reply (or of the version file) as the whole version list.
    void GetVersionList(const JSONObject* jo);
    // Adds "masterVerList" to a request.
    void SetVersionList(JSONObject& jo) const;
    void ResetMasterVer();
    // Applies a reply's version list and tables; always true.
    bool ParseJSON(const JSONObject* jo);
    // Starts a save of the marked tables when there are any.
    void Save();
    IJsonBasedObjectList* Get(std::string_view name) const;
    void AddSaveMstList(std::string_view mstName);

    std::vector<masterVer> masterVerList;
    // The table registry in registration order; the concrete store owns the tables.
    std::vector<IJsonBasedObjectList*> mstList;
    std::string localPath;
    // Tables changed since the last save, in the order first marked.
    std::vector<std::string> saveMstName;

protected:
    // Creates every table empty, keeps each in its field and registers it in mstList.
    virtual void ClearMaster() = 0;

private:
    // Shared with the save workers: a Clear moves the generation on, and a worker checks it under the
    // lock before each file it writes, so nothing of an older save lands after a Clear or Delete.
    struct SaveGate {
        std::mutex mutex;
        uint64_t generation = 0;
        MasterDataBase* owner = nullptr;  // main thread only; null once the store is gone
    };

    void FinishSave(uint64_t generation, const std::vector<masterVer>& versions);
    void WriteVersionFile(const std::vector<masterVer>& versions) const;

    std::shared_ptr<SaveGate> gate_;
    bool saving_ = false;
    bool saveWanted_ = false;
};

}  // namespace morvane
