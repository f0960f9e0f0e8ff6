/*
 * Checks how environment variables choose the user data folder: an override is taken as it is,
 * then an absolute XDG_DATA_HOME, then a default below HOME.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "storage/UserDataDirectory.hpp"

using vt::storage::UserDataDirectory;

namespace {

// Sets an environment variable for the test's duration.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : _name(name) {
        if (const char* old = std::getenv(name)) {
            // The value is copied because a later setenv may invalidate the pointer getenv
            // returned.
            _old = old;
        }
        if (value == nullptr) {
            ::unsetenv(name);
        } else {
            ::setenv(name, value, 1);
        }
    }
    ~ScopedVariable() {
        if (_old) {
            ::setenv(_name, _old->c_str(), 1);
        } else {
            ::unsetenv(_name);
        }
    }

private:
    // Only the pointer is kept, so the name must outlive this object; string literals do.
    const char* _name;
    std::optional<std::string> _old;
};

}  // namespace

TEST(UserDataDirectory, FollowsTheOverrideThenTheUsersDataDirectory) {
    {
        ScopedVariable chosen("VT_DATA_DIR", "/srv/vantorel-test");
        EXPECT_EQ(UserDataDirectory().Path(), "/srv/vantorel-test");
    }
    // Holds for the rest of the test, so an override set in the real environment cannot win.
    ScopedVariable noOverride("VT_DATA_DIR", nullptr);
    {
        ScopedVariable dataHome("XDG_DATA_HOME", "/home/player/.data");
        EXPECT_EQ(UserDataDirectory().Path(), "/home/player/.data/vantorel");
    }
    ScopedVariable relative("XDG_DATA_HOME", "relative/ignored");
    ScopedVariable home("HOME", "/home/player");
    EXPECT_EQ(UserDataDirectory().Path(), "/home/player/.local/share/vantorel");
}
