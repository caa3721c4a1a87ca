#pragma once
// The device's settings store: one SQLite file (WAL, synchronous=FULL). A set is durable when the call returns, or,
// with holdUntilFlush, at the next Flush, which writes every held change in one transaction (the game flushes at
// the end of every frame). A set that leaves the stored value as it is writes nothing.
// The whole table is also held in memory, so reads never touch the disk and a failed write (disk full, file
// gone read-only) leaves the game with a coherent view; such keys are written again at the next Flush.
// A file that cannot be opened or read as a store is logged, renamed to "<file>.corrupt-<UTC time>" and replaced
// by an empty store. If even that fails the store keeps working from memory for this run.
#include <filesystem>
#include <set>

#include "engine/store/MemorySettingsStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

class SqliteSettingsStore final : public SettingsStore {
public:
    struct Options {
        int64_t maxBytes = 0;         // upper bound of the file's size; 0 for none
        bool holdUntilFlush = false;  // changes reach the disk together at Flush instead of one by one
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

    std::optional<SettingValue> Find(std::string_view key) const override { return view_.Find(key); }
    void Set(std::string_view key, SettingValue value) override;
    void DeleteKey(std::string_view key) override;
    void Flush() override;
    SettingEntries Entries() const override { return view_.Entries(); }

private:
    std::string TryOpen();  // empty on success, else why the file is unusable
    bool Busy() const;
    void Close();
    void MoveAside();
    bool Write(std::string_view key, bool report);  // stores the view's current state of the key
    void Persist(std::string_view key);
    bool Unchanged(std::string_view key, const SettingValue* value) const;

    std::filesystem::path file_;
    Options options_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* remove_ = nullptr;
    int lastOpenCode_ = 0;
    MemorySettingsStore view_;
    std::set<std::string, std::less<>> pending_;
    bool lastFlushFailed_ = false;  // its errors were logged; a run of failed flushes logs once
};

}  // namespace eng
