/*
 * Keeps the world's data in one SQLite database and wraps the C interface in objects that clean up
 * after themselves. Open sets up the connection and brings the schema up to date before anyone
 * gets the store. Prepare lends out a Statement, whose destructor puts the compiled statement back
 * into cache_ for the next use of the same SQL; Begin lends out a Transaction, which rolls back
 * unless Commit succeeded. Both hold a plain pointer to the store, so they must be gone before it
 * is destroyed.
 */
#include "standin/WorldStore.h"

#include <sqlite3.h>

namespace standin {
namespace {

// Migrations by the version they lead to: entry i takes a database from version i to i + 1. A new
// version appends an entry and never edits one that has shipped.
const char* const kMigrations[] = {
    // 1: devices, players with their owned things, cards, matches, presents, friends and messages.
    R"sql(
    CREATE TABLE device (
        deviceKey TEXT PRIMARY KEY,
        clientDeviceKey TEXT NOT NULL
    );
    CREATE TABLE player (
        userId INTEGER PRIMARY KEY,
        encryptUserId TEXT NOT NULL UNIQUE,
        deviceKey TEXT NOT NULL,
        token TEXT NOT NULL DEFAULT '',
        playerName TEXT NOT NULL,
        isStandin INTEGER NOT NULL DEFAULT 0,
        playerRank INTEGER NOT NULL DEFAULT 1,
        playerExp INTEGER NOT NULL DEFAULT 0,
        heart INTEGER NOT NULL,
        heartAt INTEGER NOT NULL,
        heartItemCnt INTEGER NOT NULL DEFAULT 0,
        coin INTEGER NOT NULL DEFAULT 0,
        kiramekiPt INTEGER NOT NULL DEFAULT 0,
        iconId INTEGER NOT NULL DEFAULT 0,
        syogoId INTEGER NOT NULL DEFAULT 0,
        memberId INTEGER NOT NULL DEFAULT 0,
        oshiCardSerialNo INTEGER NOT NULL DEFAULT 0,
        homeLockSerialNo INTEGER NOT NULL DEFAULT 0,
        cardDeckId INTEGER NOT NULL DEFAULT 1,
        gpCardDeckId INTEGER NOT NULL DEFAULT 1,
        stampDeckId INTEGER NOT NULL DEFAULT 1,
        cyalumeDeckId INTEGER NOT NULL DEFAULT 1,
        ageType INTEGER NOT NULL DEFAULT 0,
        isEndTutorialGacha INTEGER NOT NULL DEFAULT 0,
        mailAddress TEXT NOT NULL DEFAULT '',
        passwordHash TEXT NOT NULL DEFAULT '',
        lastLoginDay INTEGER NOT NULL DEFAULT 0
    );
    CREATE TABLE owned (
        userId INTEGER NOT NULL,
        kind INTEGER NOT NULL,
        itemId INTEGER NOT NULL,
        cnt INTEGER NOT NULL DEFAULT 1,
        isNew INTEGER NOT NULL DEFAULT 1,
        PRIMARY KEY (userId, kind, itemId)
    );
    CREATE TABLE itemDeck (
        userId INTEGER NOT NULL,
        kind INTEGER NOT NULL,
        deckId INTEGER NOT NULL,
        slot INTEGER NOT NULL,
        itemId INTEGER NOT NULL,
        PRIMARY KEY (userId, kind, deckId, slot)
    );
    CREATE TABLE card (
        cardSerialNo INTEGER PRIMARY KEY AUTOINCREMENT,
        userId INTEGER NOT NULL,
        cardId INTEGER NOT NULL,
        level INTEGER NOT NULL DEFAULT 1,
        exp INTEGER NOT NULL DEFAULT 0,
        isNew INTEGER NOT NULL DEFAULT 1
    );
    CREATE INDEX cardByUser ON card (userId);
    CREATE TABLE cardDeck (
        userId INTEGER NOT NULL,
        cardDeckId INTEGER NOT NULL,
        oshiCardSerialNo INTEGER NOT NULL DEFAULT 0,
        slot INTEGER NOT NULL,
        cardSerialNo INTEGER NOT NULL,
        PRIMARY KEY (userId, cardDeckId, slot)
    );
    CREATE TABLE game (
        gameTransactionId INTEGER PRIMARY KEY AUTOINCREMENT,
        userId INTEGER NOT NULL,
        gameType INTEGER NOT NULL,
        heartCnt INTEGER NOT NULL,
        coinUpPctg INTEGER NOT NULL DEFAULT 0,
        expUpPctg INTEGER NOT NULL DEFAULT 0,
        ended INTEGER NOT NULL DEFAULT 0,
        result TEXT NOT NULL DEFAULT ''
    );
    CREATE TABLE record (
        userId INTEGER NOT NULL,
        gameType INTEGER NOT NULL,
        playCnt INTEGER NOT NULL DEFAULT 0,
        rank1 INTEGER NOT NULL DEFAULT 0,
        rank2 INTEGER NOT NULL DEFAULT 0,
        rank3 INTEGER NOT NULL DEFAULT 0,
        rank4 INTEGER NOT NULL DEFAULT 0,
        pointSum INTEGER NOT NULL DEFAULT 0,
        rankingPoint INTEGER NOT NULL DEFAULT 0,
        PRIMARY KEY (userId, gameType)
    );
    CREATE TABLE present (
        presentSeq INTEGER PRIMARY KEY AUTOINCREMENT,
        userId INTEGER NOT NULL,
        boxType INTEGER NOT NULL,
        rewardType INTEGER NOT NULL,
        rewardId INTEGER NOT NULL,
        rewardCnt INTEGER NOT NULL,
        title TEXT NOT NULL,
        body TEXT NOT NULL,
        received INTEGER NOT NULL DEFAULT 0
    );
    CREATE TABLE mission (
        userId INTEGER NOT NULL,
        missionId INTEGER NOT NULL,
        received INTEGER NOT NULL DEFAULT 0,
        PRIMARY KEY (userId, missionId)
    );
    CREATE TABLE friendship (
        userId INTEGER NOT NULL,
        otherId INTEGER NOT NULL,
        state INTEGER NOT NULL,
        heartDay INTEGER NOT NULL DEFAULT 0,
        PRIMARY KEY (userId, otherId)
    );
    CREATE TABLE message (
        messageId INTEGER PRIMARY KEY AUTOINCREMENT,
        userId INTEGER NOT NULL,
        wordIds TEXT NOT NULL,
        goodCnt INTEGER NOT NULL DEFAULT 0
    );
    CREATE TABLE counter (
        userId INTEGER NOT NULL,
        name TEXT NOT NULL,
        value INTEGER NOT NULL,
        PRIMARY KEY (userId, name)
    );
    )sql",
};
// Stops the build if a migration is appended without raising kSchemaVersion, or the other way
// round; Migrate relies on this to index the array.
static_assert(std::size(kMigrations) == WorldStore::kSchemaVersion);

}  // namespace

WorldStore::Statement::Statement(Statement&& other) noexcept
    : store_(other.store_), sql_(std::move(other.sql_)), stmt_(other.stmt_), ok_(other.ok_) {
    // Leaves the source empty, so that one destructor alone returns the compiled statement to the
    // cache. Otherwise two later users could be given the same one.
    other.stmt_ = nullptr;
}
WorldStore::Statement::~Statement() {
    if (!stmt_) return;
    // The reset ends a read that was stopped before its last row; left open, it could hold back
    // checkpoints of the log. Clearing the bindings keeps old values from showing up in the next
    // use.
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
    store_->cache_[sql_].push_back(stmt_);
}
// Parameters count from 1. The first failed bind clears ok_, which skips the later ones and makes
// Step return false, so a chain of calls needs just one check at the end.
WorldStore::Statement& WorldStore::Statement::Bind(int index, int64_t value) {
    ok_ = ok_ && sqlite3_bind_int64(stmt_, index, value) == SQLITE_OK;
    return *this;
}
WorldStore::Statement& WorldStore::Statement::Bind(int index, const std::string& value) {
    // SQLITE_TRANSIENT makes SQLite copy the text at once, so a temporary string may be passed.
    // The explicit length lets text with zero bytes through.
    ok_ = ok_ && sqlite3_bind_text(stmt_, index, value.data(), static_cast<int>(value.size()),
                                   SQLITE_TRANSIENT) == SQLITE_OK;
    return *this;
}
// True means a row is ready to read. False means either the end or an error, and Ok tells them
// apart. Stop at the first false: stepping again after a normal end would run the statement anew.
bool WorldStore::Statement::Step() {
    if (!ok_) return false;
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    ok_ = rc == SQLITE_DONE;
    return false;
}
int64_t WorldStore::Statement::Int(int column) const {
    return sqlite3_column_int64(stmt_, column);
}
std::string WorldStore::Statement::Text(int column) const {
    // The text is fetched before its size, because the fetch may convert the value and so change
    // the byte count. SQL NULL comes back as an empty string. The copy is needed since the pointer
    // dies with the next step.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt_, column))) : std::string();
}

WorldStore::Transaction::Transaction(Transaction&& other) noexcept : store_(other.store_) {
    // The emptied source does nothing in its destructor; otherwise it would roll back the
    // transaction that has just been moved.
    other.store_ = nullptr;
}
WorldStore::Transaction::~Transaction() {
    if (store_) sqlite3_exec(store_->db_, "ROLLBACK", nullptr, nullptr, nullptr);
}
bool WorldStore::Transaction::Commit() {
    if (!store_) return false;
    const bool ok = sqlite3_exec(store_->db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    // Only a successful commit disarms the destructor. If the commit fails, store_ stays set, so
    // the caller may try again or let the rollback happen.
    if (ok) store_ = nullptr;
    return ok;
}

std::unique_ptr<WorldStore> WorldStore::Open(const std::string& path) {
    std::unique_ptr<WorldStore> store(new WorldStore());
    // NOFOLLOW makes the open fail when the path is a symbolic link, and FULLMUTEX has SQLite
    // serialise calls on this connection.
    const int flags =
        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW | SQLITE_OPEN_FULLMUTEX;
    // SQLite may hand back a connection even when opening fails; it is already stored in db_, so
    // the store's destructor closes it.
    if (sqlite3_open_v2(path.c_str(), &store->db_, flags, nullptr) != SQLITE_OK) return nullptr;
    // Waits up to two seconds for a lock held by another connection before a call fails as busy.
    sqlite3_busy_timeout(store->db_, 2000);
    // The write-ahead log: a committed transaction is in the log before the command answers, so killing
    // the process at any moment loses at most the transaction in flight (a power cut may lose the last
    // few, which normal syncs accept for speed).
    if (!store->Run("PRAGMA journal_mode = WAL") || !store->Run("PRAGMA synchronous = NORMAL") ||
        !store->Run("PRAGMA foreign_keys = ON") || !store->Migrate()) {
        return nullptr;
    }
    return store;
}

WorldStore::~WorldStore() {
    // Cached statements are finalized before the close, since sqlite3_close_v2 keeps the
    // connection alive for as long as statements on it remain.
    for (auto& [sql, statements] : cache_) {
        for (sqlite3_stmt* stmt : statements) sqlite3_finalize(stmt);
    }
    sqlite3_close_v2(db_);
}

bool WorldStore::Migrate() {
    const int version = SchemaVersion();
    // A negative version means it could not be read. A higher one means the database has a schema
    // this code does not know, so it is refused and left unchanged.
    if (version < 0 || version > kSchemaVersion) return false;
    // A new database reports version 0, so entry 0 runs and the version becomes 1; a database
    // already at kSchemaVersion skips the loop.
    for (int v = version; v < kSchemaVersion; ++v) {
        // One transaction per step joins the schema change to its version number. If the process
        // dies before the commit, the database is still at version v and the step runs again at
        // the next open.
        Transaction tx = Begin();
        if (sqlite3_exec(db_, kMigrations[v], nullptr, nullptr, nullptr) != SQLITE_OK) return false;
        // The version is a number this build chose, never outside text.
        const std::string set = "PRAGMA user_version = " + std::to_string(v + 1);
        if (sqlite3_exec(db_, set.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK || !tx.Commit())
            return false;
    }
    return true;
}

int WorldStore::SchemaVersion() {
    // The version lives in the database file's header and is 0 until set, so -1 is free to mean
    // that the query failed.
    return static_cast<int>(QueryInt("PRAGMA user_version").value_or(-1));
}

WorldStore::Transaction WorldStore::Begin() {
    // IMMEDIATE takes the write lock at the start, so waiting for another writer happens here and
    // not midway through the work. SQLite does not nest BEGIN: a second call while one is open
    // fails and gives an empty Transaction, whose Commit returns false and whose destructor leaves
    // the outer one alone.
    const bool ok = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    return Transaction(ok ? this : nullptr);
}

// Looks the statement up by its full SQL text. Values belong in Bind and not in the text, because
// each distinct text gets its own cache entry.
WorldStore::Statement WorldStore::Prepare(const std::string& sql) {
    if (auto it = cache_.find(sql); it != cache_.end() && !it->second.empty()) {
        sqlite3_stmt* stmt = it->second.back();
        // Taken off the list while in use, so the same SQL prepared again in the meantime, as in a
        // nested loop, gets a separate statement with its own position and bindings.
        it->second.pop_back();
        return Statement(this, sql, stmt);
    }
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v3(db_, sql.c_str(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &stmt,
                           nullptr) != SQLITE_OK) {
        sqlite3_finalize(stmt);
        stmt = nullptr;
    }
    return Statement(this, sql, stmt);
}

bool WorldStore::Run(const std::string& sql, std::initializer_list<int64_t> values) {
    Statement st = Prepare(sql);
    int i = 1;
    for (int64_t v : values) st.Bind(i++, v);
    while (st.Step()) {
    }
    return st.Ok();
}

// Reads the first column of the first row. No row and a failed query both give nullopt, while SQL
// NULL gives 0, as for a SUM over no rows.
std::optional<int64_t> WorldStore::QueryInt(const std::string& sql, std::initializer_list<int64_t> values) {
    Statement st = Prepare(sql);
    int i = 1;
    for (int64_t v : values) st.Bind(i++, v);
    if (!st.Step()) return std::nullopt;
    return st.Int(0);
}

int64_t WorldStore::LastInsertId() const {
    // Belongs to the connection, not to a statement, so read it before the next insert. For tables
    // such as card or game it is the newly assigned key.
    return sqlite3_last_insert_rowid(db_);
}

}  // namespace standin
