#pragma once
// The device's settings store: one SQLite file in WAL mode. A set is committed when the call returns, or, with
// holdUntilFlush, at the next Commit or Flush, which write every held change in one transaction (the game commits
// at the end of every frame). A set that leaves the stored value as it is writes nothing.
// A commit is in the log before it returns, so an app crash never loses it. By default each commit also waits for
// the disk (synchronous=FULL). With syncEvery, commits skip that wait and the log is synced by the first commit
// that finds an unsynced one older than syncEvery, and by every Flush: a power cut can lose at most the commits
// since the last sync, and never damages the file (SQLite's synchronous=NORMAL guarantee).
// The whole table is also held in memory, so reads never touch the disk and a failed write (disk full, file
// gone read-only) leaves the game with a coherent view; such keys are written again at the next Flush.
// A file that cannot be opened or read as a store is logged, renamed to "<file>.corrupt-<UTC time>" and replaced
// by an empty store. If even that fails the store keeps working from memory for this run.
#include <chrono>
#include <filesystem>
#include <optional>
#include <set>

#include "engine/store/MemorySettingsStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

class SqliteSettingsStore final : public SettingsStore {
public:
    struct Options {
        int64_t maxBytes = 0;         // upper bound of the file's size; 0 for none
        bool holdUntilFlush = false;  // changes reach the disk together at Commit or Flush instead of one by one
        std::chrono::milliseconds syncEvery{0};  // 0: every commit waits for the disk
    };

    explicit SqliteSettingsStore(std::filesystem::path file) : SqliteSettingsStore(std::move(file), Options{}) {}
    SqliteSettingsStore(std::filesystem::path file, Options options);
    ~SqliteSettingsStore() override;
    SqliteSettingsStore(const SqliteSettingsStore&) = delete;
    SqliteSettingsStore& operator=(const SqliteSettingsStore&) = delete;

    const std::filesystem::path& File() const { return file_; }
    // False when the file could not be used at all and the store runs from memory only.
    bool OnDisk() const { return db_ != nullptr; }
    // Keys whose latest change has not reached the disk yet.
    size_t PendingWrites() const { return pending_.size(); }
    // True while a commit is in the log but the log has not been synced since.
    bool AwaitingSync() const { return unsyncedSince_.has_value(); }

    std::optional<SettingValue> Find(std::string_view key) const override { return view_.Find(key); }
    void Set(std::string_view key, SettingValue value) override;
    void DeleteKey(std::string_view key) override;
    void Flush() override;
    void Commit() override;
    SettingEntries Entries() const override { return view_.Entries(); }

private:
    std::string TryOpen();  // empty on success, else why the file is unusable
    bool Busy() const;
    void Close();
    void MoveAside();
    bool Write(std::string_view key, bool report);  // stores the view's current state of the key
    void Persist(std::string_view key);
    bool Unchanged(std::string_view key, const SettingValue* value) const;
    void WritePending();  // in one transaction
    void Committed();
    void SyncIfDue();
    void SyncLog();
    bool Checkpoint();
    static constexpr int kBusyMilliseconds = 2000;  // another process's transaction
    static int CountLogPages(void* store, sqlite3*, const char*, int pages);
    // A log this long is moved into the file at the next sync rather than read again by every open.
    static constexpr int kCheckpointPages = 64;

    std::filesystem::path file_;
    Options options_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* remove_ = nullptr;
    int lastOpenCode_ = 0;
    MemorySettingsStore view_;
    std::set<std::string, std::less<>> pending_;
    bool lastFlushFailed_ = false;  // its errors were logged; a run of failed flushes logs once
    std::optional<std::chrono::steady_clock::time_point> unsyncedSince_;  // the oldest commit not yet synced
    bool lastSyncFailed_ = false;
    int logPages_ = 0;  // in the log after the last commit (syncEvery only)
};

}  // namespace eng
