/*
 * Keeps the registered tables and their versions in step with the data folder. ParseJSON updates
 * both and notes which tables to write; Save turns those into text, writes them on a worker, then
 * returns to the main thread to write the version file. The gate shared with the job carries a
 * generation that Clear and destruction raise, which stops an outdated job before its next file.
 * One job runs at a time, and a Save requested meanwhile follows it.
 */
#include "data/MasterDataBase.h"

#include "core/JSONObject.h"
#include "core/Utility.h"
#include "platform/runtime/MainThread.h"

namespace morvane {

namespace {

constexpr std::string_view kVersionFile = "masterVerList";

std::unique_ptr<JSONObject> VersionArray(const std::vector<MasterDataBase::masterVer>& versions) {
    auto array = std::make_unique<JSONObject>(JSONObject::Type::ARRAY);
    for (const auto& entry : versions) {
        auto item = std::make_unique<JSONObject>(JSONObject::Type::OBJECT);
        item->AddField("tableName", entry.tableName);
        item->AddField("version", entry.version);
        array->Add(std::move(item));
    }
    return array;
}

}  // namespace

MasterDataBase::MasterDataBase() : gate_(std::make_shared<SaveGate>()) {
    gate_->owner = this;
}

// Taking the lock waits for a file being written. Jobs hold the gate by shared_ptr, so it outlives
// the store, and the null owner tells a late completion to do nothing.
MasterDataBase::~MasterDataBase() {
    std::lock_guard<std::mutex> lock(gate_->mutex);
    gate_->owner = nullptr;
    ++gate_->generation;
}

void MasterDataBase::Clear() {
    {
        std::lock_guard<std::mutex> lock(gate_->mutex);
        ++gate_->generation;
    }
    saveMstName.clear();
    masterVerList.clear();
    // The raw pointers go before ClearMaster destroys the tables behind them and registers new
    // ones.
    mstList.clear();
    ClearMaster();
}

void MasterDataBase::Load() {
    const std::string versionPath = localPath + "/" + std::string(kVersionFile);
    if (Utility::ExistsFile(versionPath)) {
        if (auto text = Utility::LoadCFile(versionPath, true)) {
            auto jo = JSONObject::Create(*text);
            GetVersionList(jo.get());
        }
    }
    bool failed = false;
    for (IJsonBasedObjectList* table : mstList) {
        // A failure does not end the loop, so the remaining tables are still loaded.
        if (!table->Load()) failed = true;
    }
    // One failed table resets all versions: 5 and 8 both become 0, even if only the first file was
    // missing.
    if (failed) ResetMasterVer();
}

void MasterDataBase::Delete() {
    // Clearing first raises the generation, so a running job cannot write a file again after it is
    // deleted below.
    Clear();
    if (auto files = Utility::GetFiles(localPath, "mst*")) {
        for (const auto& file : *files) Utility::DeleteFile(file);
    }
    // The "mst*" pattern does not match "masterVerList", so the version file is deleted by name.
    Utility::DeleteFile(localPath + "/" + std::string(kVersionFile));
}

void MasterDataBase::GetVersionList(const JSONObject* jo) {
    // Without the key the present versions stay, but a key whose value is not an array empties
    // them.
    if (!jo || !jo->HasField("masterVerList")) return;
    std::vector<masterVer> versions;
    const JSONObject* array = jo->GetField("masterVerList");
    if (array && array->IsArray()) {
        versions.reserve(array->list.size());
        for (const auto& element : array->list) {
            versions.push_back({element->GetString("tableName", ""), element->GetInt("version", 0)});
        }
    }
    masterVerList = std::move(versions);
}

void MasterDataBase::SetVersionList(JSONObject& jo) const {
    jo.AddField("masterVerList", VersionArray(masterVerList));
}

void MasterDataBase::ResetMasterVer() {
    for (auto& entry : masterVerList) entry.version = 0;
}

bool MasterDataBase::ParseJSON(const JSONObject* jo) {
    if (!jo) return true;
    GetVersionList(jo);
    const JSONObject* info = jo->GetField("masterDataInfo");
    if (!jo->HasField("masterDataInfo") || !info) return true;
    for (IJsonBasedObjectList* table : mstList) {
        if (const JSONObject* value = info->GetField(table->Name())) {
            table->ParseJSON(value);
            // A value the table refused is marked too, because the list keeps it as its JSON.
            // Tables absent from the data are left unmarked.
            AddSaveMstList(table->Name());
        }
    }
    return true;
}

IJsonBasedObjectList* MasterDataBase::Get(std::string_view name) const {
    for (IJsonBasedObjectList* table : mstList) {
        if (table->Name() == name) return table;
    }
    return nullptr;
}

void MasterDataBase::AddSaveMstList(std::string_view mstName) {
    for (const auto& name : saveMstName) {
        if (name == mstName) return;
    }
    saveMstName.emplace_back(mstName);
}

void MasterDataBase::Save() {
    if (saveMstName.empty()) return;
    if (saving_) {
        // The names stay in saveMstName, so the follow-up save started by FinishSave picks them
        // up.
        saveWanted_ = true;
        return;
    }
    struct Entry {
        std::string path;
        std::string text;
    };
    std::vector<Entry> snapshot;
    for (const auto& name : saveMstName) {
        const IJsonBasedObjectList* table = Get(name);
        if (!table || !table->JoList()) continue;
        // The text is made here because the tables belong to the main thread and may change while
        // the worker runs.
        snapshot.push_back({localPath + "/" + name, table->JoList()->ToString()});
    }
    // Copied together with the table texts, so a later parse cannot put newer versions beside
    // older tables.
    std::vector<masterVer> versions = masterVerList;
    saveMstName.clear();
    saving_ = true;

    std::shared_ptr<SaveGate> gate = gate_;
    uint64_t generation;
    {
        std::lock_guard<std::mutex> lock(gate->mutex);
        generation = gate->generation;
    }
    platform::RunOnWorker(
        [gate, generation, snapshot = std::move(snapshot), versions = std::move(versions)]() mutable {
            for (const Entry& entry : snapshot) {
                // Locking for each file lets Clear wait for one write at most; the generation
                // check then prevents the next.
                std::lock_guard<std::mutex> lock(gate->mutex);
                if (gate->generation != generation) break;
                Utility::SaveCFile(entry.path, entry.text, true);
            }
            // Posted even after an early break, since saving_ would otherwise stay set and block
            // later saves.
            platform::PostToMain([gate, generation, versions = std::move(versions)] {
                if (gate->owner) gate->owner->FinishSave(generation, versions);
            });
        });
}

void MasterDataBase::FinishSave(uint64_t generation, const std::vector<masterVer>& versions) {
    saving_ = false;
    // If the job started at generation 2 and Clear has made it 3, the versions are outdated and
    // are not written. Coming after the tables, this write also means an interrupted job leaves
    // the former versions on disk.
    if (generation == gate_->generation) WriteVersionFile(versions);
    if (saveWanted_) {
        saveWanted_ = false;
        Save();
    }
}

void MasterDataBase::WriteVersionFile(const std::vector<masterVer>& versions) const {
    JSONObject jo(JSONObject::Type::OBJECT);
    jo.AddField("masterVerList", VersionArray(versions));
    Utility::SaveCFile(localPath + "/" + std::string(kVersionFile), jo.ToString(), true);
}

}  // namespace morvane
