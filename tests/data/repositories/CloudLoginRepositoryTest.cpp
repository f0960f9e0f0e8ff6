/*
 * Drives CloudLoginRepository over the in-memory login store to check how it passes on the
 * maintenance notice, the first-start answer and failed-login messages. Tests set the store's
 * public fields, call the repository, then read the account's request log to see whether a login
 * took place.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "FakeCloudStores.hpp"
#include "data/repositories/CloudLoginRepository.hpp"

namespace {

// The order of the members matters: the store keeps a reference to `account`, and the repository
// is built from `store`.
struct Login {
    vt::fakes::FakeCloudAccount account;
    std::shared_ptr<vt::fakes::FakeCloudLoginDataStore> store =
        std::make_shared<vt::fakes::FakeCloudLoginDataStore>(account);
    vt::CloudLoginRepository repository{store};
};

}  // namespace

TEST(CloudLoginRepository, PassesTheMaintenanceNoticeOn) {
    struct Case {
        const char* name;
        vt::PlayFabLoginStatus status;
        std::optional<std::string> notice;
        std::string answer;
    };
    const Case cases[] = {
        {"a notice", vt::PlayFabLoginStatus::Succeed, "Back at 18:00", "Back at 18:00"},
        {"an empty notice", vt::PlayFabLoginStatus::Succeed, "", ""},
        {"no notice at all", vt::PlayFabLoginStatus::Succeed, std::nullopt, ""},
        {"offline", vt::PlayFabLoginStatus::TryAgain, "Back at 18:00", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Login login;
        login.store->Status = c.status;
        login.store->Maintenance = c.notice;
        EXPECT_EQ(login.repository.CheckMaintenanceAsync().Result(), c.answer);
        EXPECT_EQ(login.account.Requests, std::vector<std::string>{"Login"});
    }
}

TEST(CloudLoginRepository, AsksTheStoreWhetherThisIsTheFirstStartWithoutLoggingIn) {
    Login login;
    login.store->FirstTime = true;
    EXPECT_TRUE(login.repository.IsFirstTimeAsync().Result());
    login.store->FirstTime = false;
    EXPECT_FALSE(login.repository.IsFirstTimeAsync().Result());
    EXPECT_TRUE(login.account.Requests.empty());
}

TEST(CloudLoginRepository, RelaysFailedLoginMessagesUntilDisposed) {
    Login login;
    std::vector<std::string> messages;
    auto subscription = login.repository.FailedLoginObservable().Subscribe(
        [&](const std::string& message) { messages.push_back(message); });
    login.store->FailedLoginSubject.OnNext("first");
    login.repository.Dispose();
    // The store's subject still emits after Dispose; the repository has stopped relaying it.
    login.store->FailedLoginSubject.OnNext("second");
    EXPECT_EQ(messages, std::vector<std::string>{"first"});
}
