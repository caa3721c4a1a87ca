#include "engine/store/SqliteSettingsStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <climits>
#include <ctime>

#include "engine/core/Log.h"

namespace eng {
namespace {

std::string Describe(sqlite3* db, int code) {
    std::string text = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    return text + " (code " + std::to_string(code) + ")";
}

std::string UtcStamp() {
    std::time_t now = std::time(nullptr);
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &parts);
    return text;
}

// Runs statements that return nothing we need; empty on success, else the error.
std::string Exec(sqlite3* db, const char* sql) {
    char* message = nullptr;
    int code = sqlite3_exec(db, sql, nullptr, nullptr, &message);
    if (code == SQLITE_OK) return {};
    std::string text = message ? message : sqlite3_errstr(code);
    sqlite3_free(message);
    return text + " (code " + std::to_string(code) + ")";
}

}  // namespace

// Tries the file, then, unless it is merely locked, moves it aside and tries once more. Each
// failed attempt ends in Close, which leaves db_ null, and that is what marks the store as
// memory-only.
SqliteSettingsStore::SqliteSettingsStore(std::filesystem::path file, Options options)
    : file_(std::move(file)), options_(options) {
    std::error_code error;
    // The error is ignored here because a folder that can't be made shows up as a failed open just
    // below.
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), error);
    std::string problem = TryOpen();
    if (problem.empty()) return;
    // The handle is released before the file may be renamed. Busy still works afterwards, since
    // Close leaves lastOpenCode_ alone.
    Close();
    if (Busy()) {
        // Another process holds the file: never move a healthy profile aside for that.
        Log::Error("Settings store " + file_.string() + " is in use by another process (" + problem +
                   "); keeping settings in memory for this run");
        return;
    }
    Log::Error("Settings store " + file_.string() + " is unreadable: " + problem + "; starting an empty store");
    MoveAside();
    problem = TryOpen();
    if (problem.empty()) return;
    Close();
    Log::Error("Settings store " + file_.string() + " cannot be created: " + problem +
               "; keeping settings in memory for this run");
}

SqliteSettingsStore::~SqliteSettingsStore() {
    Flush();
    Close();
}

bool SqliteSettingsStore::Busy() const { return lastOpenCode_ == SQLITE_BUSY || lastOpenCode_ == SQLITE_LOCKED; }

std::string SqliteSettingsStore::TryOpen() {
    lastOpenCode_ =
        sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (lastOpenCode_ != SQLITE_OK) return Describe(db_, lastOpenCode_);
    sqlite3_extended_result_codes(db_, 0);
    // Closing syncs the log (Flush); it need not copy it into the main file as well.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_busy_timeout(db_, kBusyMilliseconds);
    // With syncEvery the store copies the log into the file itself, at a sync (which SQLite's own checkpoint
    // would otherwise add to a commit on the hot path); the hook, which replaces SQLite's, counts its pages.
    if (options_.syncEvery.count() > 0) sqlite3_wal_hook(db_, CountLogPages, this);
    auto fail = [&](std::string text) {
        lastOpenCode_ = sqlite3_errcode(db_);
        return text;
    };
    for (const char* sql :
         {"PRAGMA journal_mode=WAL",
          options_.syncEvery.count() > 0 ? "PRAGMA synchronous=NORMAL" : "PRAGMA synchronous=FULL",
          "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID"}) {
        if (auto problem = Exec(db_, sql); !problem.empty()) return fail(problem);
    }
    if (options_.syncEvery.count() > 0) {
        // A log restarted after a checkpoint that a reader kept from emptying it is cut back to this.
        std::string sql = "PRAGMA journal_size_limit=" + std::to_string(kCheckpointPages * 4096);
        if (auto problem = Exec(db_, sql.c_str()); !problem.empty()) return fail(problem);
    }
    if (options_.maxBytes > 0) {
        // SQLite's default page is 4 KiB.
        std::string sql = "PRAGMA max_page_count=" + std::to_string(std::max<int64_t>(2, options_.maxBytes / 4096));
        if (auto problem = Exec(db_, sql.c_str()); !problem.empty()) return fail(problem);
    }

    // A file that opens can still be damaged further in; check it before trusting any of it.
    sqlite3_stmt* check = nullptr;
    if (sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr) != SQLITE_OK)
        return fail(Describe(db_, sqlite3_errcode(db_)));
    std::string verdict;
    while (sqlite3_step(check) == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(check, 0);
        if (verdict.empty() && text) verdict = reinterpret_cast<const char*>(text);
    }
    int code = sqlite3_finalize(check);
    if (code != SQLITE_OK) return fail(Describe(db_, code));
    if (verdict != "ok") {
        lastOpenCode_ = SQLITE_CORRUPT;
        return "integrity check failed: " + verdict;
    }

    sqlite3_stmt* all = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT key, value FROM settings", -1, &all, nullptr) != SQLITE_OK)
        return fail(Describe(db_, sqlite3_errcode(db_)));
    SettingEntries loaded;
    int step;
    while ((step = sqlite3_step(all)) == SQLITE_ROW) {
        std::string key(reinterpret_cast<const char*>(sqlite3_column_text(all, 0)), sqlite3_column_bytes(all, 0));
        switch (sqlite3_column_type(all, 1)) {
            case SQLITE_INTEGER: {
                sqlite3_int64 number = sqlite3_column_int64(all, 1);
                if (number < INT32_MIN || number > INT32_MAX) {
                    Log::Warning("Settings store: ignoring out-of-range integer under \"" + key + "\"");
                    continue;
                }
                loaded[key] = int32_t(number);
                break;
            }
            case SQLITE_TEXT:
                loaded[key] = std::string(reinterpret_cast<const char*>(sqlite3_column_text(all, 1)),
                                          sqlite3_column_bytes(all, 1));
                break;
            default:
                Log::Warning("Settings store: ignoring a value of unknown type under \"" + key + "\"");
        }
    }
    code = sqlite3_finalize(all);
    if (step != SQLITE_DONE || code != SQLITE_OK) return fail(Describe(db_, code != SQLITE_OK ? code : step));

    if (sqlite3_prepare_v2(db_,
                           "INSERT INTO settings(key, value) VALUES(?1, ?2) "
                           "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                           -1, &upsert_, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db_, "DELETE FROM settings WHERE key = ?1", -1, &remove_, nullptr) != SQLITE_OK)
        return fail(Describe(db_, sqlite3_errcode(db_)));

    // Keys changed while memory-only stay pending over the loaded file.
    for (auto& [key, value] : view_.Entries()) loaded[key] = value;
    view_ = MemorySettingsStore(std::move(loaded));
    return {};
}

// Works after a partly completed TryOpen too, as finalizing a null statement does nothing.
// Clearing the pointers makes a second call harmless.
void SqliteSettingsStore::Close() {
    sqlite3_finalize(upsert_);
    sqlite3_finalize(remove_);
    upsert_ = remove_ = nullptr;
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

void SqliteSettingsStore::MoveAside() {
    std::string base = file_.string() + ".corrupt-" + UtcStamp();
    std::filesystem::path target = base;
    std::error_code error;
    // The stamp counts whole seconds, so a name already taken gets "-1", then "-2". symlink_status
    // also counts a dangling link as taken.
    for (int n = 1; std::filesystem::exists(std::filesystem::symlink_status(target, error)); ++n)
        target = base + "-" + std::to_string(n);
    std::filesystem::rename(file_, target, error);
    if (error) {
        Log::Error("Settings store: could not move " + file_.string() + " aside: " + error.message());
        return;
    }
    Log::Error("Settings store: moved the unreadable file to " + target.string());
    // Journal files belong to the damaged file; they must not be replayed onto the new one.
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        std::filesystem::path side = file_.string() + suffix;
        if (std::filesystem::exists(side, error)) std::filesystem::rename(side, target.string() + suffix, error);
    }
}

bool SqliteSettingsStore::Write(std::string_view key, bool report) {
    if (!db_) return false;
    auto value = view_.Find(key);
    // A key missing from the view was deleted, so its row is removed instead.
    sqlite3_stmt* statement = value ? upsert_ : remove_;
    sqlite3_bind_text(statement, 1, key.data(), int(key.size()), SQLITE_TRANSIENT);
    if (value) {
        if (const auto* number = std::get_if<int32_t>(&*value))
            sqlite3_bind_int64(statement, 2, *number);
        else {
            const auto& text = std::get<std::string>(*value);
            sqlite3_bind_text(statement, 2, text.data(), int(text.size()), SQLITE_TRANSIENT);
        }
    }
    int code = sqlite3_step(statement);
    // Resetting and unbinding after success and failure alike leaves the shared statement ready
    // for the next key.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (code == SQLITE_DONE) return true;
    if (!report) return false;
    Log::Error("Settings store could not save \"" + std::string(key) + "\": " + Describe(db_, code) +
               "; kept in memory and tried again at the next flush");
    return false;
}

void SqliteSettingsStore::Persist(std::string_view key) {
    if (options_.holdUntilFlush) {
        pending_.emplace(key);
        return;
    }
    if (Write(key, true)) {
        if (auto it = pending_.find(key); it != pending_.end()) pending_.erase(it);
        Committed();
        SyncIfDue();
    } else {
        pending_.emplace(key);
    }
}

// The file already holds this state of the key when its last change reached the disk.
bool SqliteSettingsStore::Unchanged(std::string_view key, const SettingValue* value) const {
    // For a pending key the view is ahead of the file: after 5 is changed to 6 on a failed write,
    // setting 6 again must still try to write.
    if (pending_.find(key) != pending_.end()) return false;
    auto now = view_.Find(key);
    // The variants compare by kind as well as content, so 5 and "5" differ. A null value asks
    // whether the key is already absent.
    return value ? now && *now == *value : !now;
}

void SqliteSettingsStore::Set(std::string_view key, SettingValue value) {
    if (Unchanged(key, &value)) return;
    // The view changes before Persist, because Write reads the new state from it.
    view_.Set(key, std::move(value));
    Persist(key);
}

void SqliteSettingsStore::DeleteKey(std::string_view key) {
    if (Unchanged(key, nullptr)) return;
    view_.DeleteKey(key);
    Persist(key);
}

void SqliteSettingsStore::WritePending() {
    if (!db_ || pending_.empty()) return;
    if (!Exec(db_, "BEGIN IMMEDIATE").empty()) return;
    bool ok = true;
    for (const auto& key : pending_) ok = ok && Write(key, !lastFlushFailed_);
    if (ok && Exec(db_, "COMMIT").empty()) {
        pending_.clear();
        lastFlushFailed_ = false;
        Committed();
        return;
    }
    Exec(db_, "ROLLBACK");
    lastFlushFailed_ = true;
}

void SqliteSettingsStore::Committed() {
    if (options_.syncEvery.count() > 0 && !unsyncedSince_) unsyncedSince_ = std::chrono::steady_clock::now();
}

int SqliteSettingsStore::CountLogPages(void* store, sqlite3*, const char*, int pages) {
    static_cast<SqliteSettingsStore*>(store)->logPages_ = pages;
    return SQLITE_OK;
}

// Syncs the log, moves it into the file and empties it, so the next open has no log to read. Another
// connection reading the log makes it fail at once rather than stall a frame; a later sync tries again.
bool SqliteSettingsStore::Checkpoint() {
    sqlite3_busy_timeout(db_, 0);
    int code = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    sqlite3_busy_timeout(db_, kBusyMilliseconds);
    if (code != SQLITE_OK) return false;
    logPages_ = 0;
    return true;
}

void SqliteSettingsStore::SyncLog() {
    if (!db_ || !unsyncedSince_) return;
    int code = SQLITE_OK;
    if (logPages_ < kCheckpointPages || !Checkpoint()) {
        // The log holds every commit since the last sync; one sync of it makes them all durable.
        sqlite3_file* log = nullptr;
        code = sqlite3_file_control(db_, "main", SQLITE_FCNTL_JOURNAL_POINTER, &log);
        if (code == SQLITE_OK && log && log->pMethods) code = log->pMethods->xSync(log, SQLITE_SYNC_NORMAL);
    }
    if (code == SQLITE_OK) {
        unsyncedSince_.reset();
        lastSyncFailed_ = false;
        return;
    }
    if (!lastSyncFailed_)
        Log::Error("Settings store " + file_.string() + " could not sync its log: " + Describe(db_, code) +
                   "; tried again at the next commit");
    lastSyncFailed_ = true;
}

void SqliteSettingsStore::SyncIfDue() {
    if (unsyncedSince_ && std::chrono::steady_clock::now() - *unsyncedSince_ >= options_.syncEvery) SyncLog();
}

void SqliteSettingsStore::Commit() {
    WritePending();
    SyncIfDue();
}

void SqliteSettingsStore::Flush() {
    WritePending();
    SyncLog();
}

}  // namespace eng
