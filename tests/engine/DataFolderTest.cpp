/*
 * Checks which folder DataFolder::Path picks for given values of XDG_DATA_HOME and HOME. Each case
 * sets both variables through guards, which put the old values back when the test body ends.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/services/DataFolder.h"

namespace {

// Sets or clears one environment variable for the life of the guard.
class EnvGuard {
public:
    // The old value is copied because setenv may invalidate the pointer from getenv. An empty
    // previous_ means the variable was not set, so the destructor unsets it again. The name is
    // kept as a bare pointer and must outlive the guard.
    EnvGuard(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) previous_ = old;
        Set(value);
    }
    ~EnvGuard() { Set(previous_ ? previous_->c_str() : nullptr); }

private:
    void Set(const char* value) {
        if (value)
            setenv(name_, value, 1);
        else
            unsetenv(name_);
    }
    const char* name_;
    std::optional<std::string> previous_;
};

struct FolderCase {
    const char* xdg;
    const char* home;
    std::string expected;  // "<cwd>" stands for the working directory
};

class DataFolderTest : public ::testing::TestWithParam<FolderCase> {};

TEST_P(DataFolderTest, IsTheNamedFolderUnderTheUsersDataHome) {
    const FolderCase& c = GetParam();
    EnvGuard xdg("XDG_DATA_HOME", c.xdg);
    EnvGuard home("HOME", c.home);
    std::string expected = c.expected;
    // The marker is five characters long, so substr(5) keeps the rest, "/minigolf-data".
    if (expected.starts_with("<cwd>")) expected = std::filesystem::current_path().string() + expected.substr(5);
    EXPECT_EQ(eng::DataFolder::Path("minigolf"), std::filesystem::path(expected));
}

// A relative XDG_DATA_HOME is passed over in favour of HOME, just like an unset one.
INSTANTIATE_TEST_SUITE_P(Environments, DataFolderTest,
                         ::testing::Values(FolderCase{"/data", "/home/ann", "/data/minigolf"},
                                           FolderCase{"relative/data", "/home/ann", "/home/ann/.local/share/minigolf"},
                                           FolderCase{nullptr, "/home/ann", "/home/ann/.local/share/minigolf"},
                                           FolderCase{nullptr, nullptr, "<cwd>/minigolf-data"}));

}  // namespace
