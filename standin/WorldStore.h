#pragma once
// The local world's lasting player state: one SQLite database file. The schema is created and migrated
// by version when the store opens (PRAGMA user_version); every command's changes run in one
// transaction; every statement is prepared with its values bound, so no request text ever becomes SQL.
//
// Statements end before their store.
//
// Usage:
//   auto store = standin::WorldStore::Open(dir + "/world.sqlite");
//   if (!store) ...;
//   auto tx = store->Begin();                         // rolled back unless committed
//   auto st = store->Prepare("SELECT name FROM player WHERE userId = ?1");
//   st.Bind(1, userId);
//   if (st.Step()) name = st.Text(0);
//   tx.Commit();
//
// One thread at a time: the game server runs its handlers one at a time.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace standin {

class WorldStore {
public:
    // The schema version this build writes; an older database is migrated up to it when it opens.
    static constexpr int kSchemaVersion = 1;

    class Statement {
    public:
        Statement(Statement&& other) noexcept;
        ~Statement();
        Statement& Bind(int index, int64_t value);
        Statement& Bind(int index, const std::string& value);
        // True while a row is available; false at the end or on an error (Ok tells which).
        bool Step();
        bool Ok() const { return ok_; }
        int64_t Int(int column) const;
        std::string Text(int column) const;

    private:
        friend class WorldStore;
        Statement(WorldStore* store, std::string sql, sqlite3_stmt* stmt)
            : store_(store), sql_(std::move(sql)), stmt_(stmt), ok_(stmt != nullptr) {}
        WorldStore* store_;
        std::string sql_;
        sqlite3_stmt* stmt_;
        bool ok_;
    };

    class Transaction {
    public:
        Transaction(Transaction&& other) noexcept;
        ~Transaction();  // rolls back when not committed
        bool Commit();

    private:
        friend class WorldStore;
        explicit Transaction(WorldStore* store) : store_(store) {}
        WorldStore* store_;
    };

    // Null when the file cannot be opened, is not a database, or holds a newer schema than this build's.
    static std::unique_ptr<WorldStore> Open(const std::string& path);
    ~WorldStore();
    WorldStore(const WorldStore&) = delete;
    WorldStore& operator=(const WorldStore&) = delete;

    Transaction Begin();
    // A statement that failed to prepare steps to false with Ok() false.
    Statement Prepare(const std::string& sql);
    // Runs a statement with the given values; false on an error.
    bool Run(const std::string& sql, std::initializer_list<int64_t> values = {});
    // The single integer a query answers, or nullopt for no row.
    std::optional<int64_t> QueryInt(const std::string& sql, std::initializer_list<int64_t> values = {});
    int64_t LastInsertId() const;
    int SchemaVersion();

private:
    WorldStore() = default;
    bool Migrate();
    sqlite3* db_ = nullptr;
    // Prepared statements by their text, kept for reuse once their Statement ends (a command runs a few
    // dozen; preparing them anew each time would be most of its cost).
    std::map<std::string, std::vector<sqlite3_stmt*>> cache_;
};

}  // namespace standin
