// The vt-backend program itself: it writes its port file once it listens, ends
// cleanly on SIGTERM, and keeps the player's data in its database across a
// restart.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include "cloud/CloudClient.hpp"
#include "http/CurlHttpClient.hpp"
#include "support/net/PumpUntil.hpp"

namespace vt::backend {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// Owns one child process. _pid is above 0 while there is a child still to be reaped, and -1 after
// Terminate has reaped it or when fork failed.
class BackendProcess {
public:
    BackendProcess(const fs::path& folder, const std::string& name) : _portFile(folder / name) {
        // Removes an old port file before the start, so that WaitForPort can't return a port from
        // an earlier process.
        fs::remove(_portFile);
        // Both strings are made before the fork, so the child has nothing left to do but call
        // execl.
        const std::string db = (folder / "backend.sqlite").string();
        const std::string port = _portFile.string();
        _pid = fork();
        if (_pid == 0) {
            // Port 0 lets the system choose a free port, which is why the port has to come back
            // through a file. The list of arguments is variadic, so its end must be a null of
            // pointer type.
            execl(VT_BACKEND_PROGRAM, VT_BACKEND_PROGRAM, "--port", "0", "--port-file", port.c_str(),
                  "--db", db.c_str(), "--control", static_cast<char*>(nullptr));
            // Reached only if execl fails. _exit skips the exit handlers and output buffers that
            // the child copied from the test process; 127 is the shell's status for a command that
            // can't be found.
            _exit(127);
        }
    }
    ~BackendProcess() {
        // Covers a test that stopped early at a failed ASSERT. The check matters because kill with
        // -1 would signal every process this user may signal. Waiting afterwards leaves no zombie.
        if (_pid > 0) {
            kill(_pid, SIGKILL);
            waitpid(_pid, nullptr, 0);
        }
    }
    // The port from the port file; 0 when it did not come within the limit.
    int WaitForPort() {
        // 2000 tries 10 ms apart make a limit of about 20 seconds.
        for (int i = 0; i < 2000; ++i) {
            std::ifstream in(_portFile);
            int port = 0;
            // The file may exist before its number is in it. Reading then fails, and the next
            // round opens the file again.
            if (in >> port && port > 0) {
                return port;
            }
            std::this_thread::sleep_for(10ms);
        }
        return 0;
    }
    // The exit status after SIGTERM; -1 when it did not end within the limit.
    int Terminate() {
        kill(_pid, SIGTERM);
        for (int i = 0; i < 2000; ++i) {
            int status = 0;
            // With WNOHANG, waitpid returns 0 at once while the child still runs, so the loop
            // keeps its time limit.
            if (waitpid(_pid, &status, WNOHANG) == _pid) {
                _pid = -1;
                // A death by signal becomes 128 plus its number, such as 137 for SIGKILL (9), so
                // it can't be taken for a clean exit with 0.
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            std::this_thread::sleep_for(10ms);
        }
        // _pid keeps its value here, so the destructor still kills and reaps the child.
        return -1;
    }

private:
    fs::path _portFile;
    pid_t _pid = -1;
};

struct Client {
    tasks::ManualFrameScheduler scheduler;
    http::CurlHttpClient http{scheduler};
    cloud::CloudClient cloud;
    explicit Client(int port)
        : cloud(http, scheduler,
                settings::CloudSettings{"http://127.0.0.1:" + std::to_string(port), "LOCAL"}) {}
    template <typename T>
    T Pump(tasks::Task<T> task) {
        EXPECT_TRUE(testing::PumpUntil(scheduler, task));
        return task.Result();
    }
    bool LogIn() {
        // The device id is the same for each Client, so the login after the restart reaches the
        // player that stored the data.
        cloud::DeviceLogin device{settings::Secret("program-test-device"), "Desktop", "Linux"};
        auto result = Pump(cloud.LoginWithAndroidDeviceIdAsync(std::move(device)));
        return cloud::ErrorOf(result) == nullptr;
    }
};

TEST(VtBackendProgram, WritesItsPortEndsOnSigtermAndKeepsDataAcrossARestart) {
    const fs::path folder = fs::temp_directory_path() / ("vt-backend-program-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    {
        // Each run has its own port file but both use the same database in the folder, which is
        // what carries the data over.
        BackendProcess backend(folder, "port1");
        const int port = backend.WaitForPort();
        ASSERT_GT(port, 0);
        {
            // The inner scope destroys the client before the backend is told to stop, so the
            // client holds no connection during the shutdown.
            Client client(port);
            ASSERT_TRUE(client.LogIn());
            auto stored = client.Pump(client.cloud.UpdateUserDataAsync("System", "{\"kept\":1}"));
            ASSERT_EQ(cloud::ErrorOf(stored), nullptr);
        }
        // Waits until the first process has ended, so the second one does not open the database
        // while the first is still using it.
        EXPECT_EQ(backend.Terminate(), 0);
    }
    {
        BackendProcess backend(folder, "port2");
        const int port = backend.WaitForPort();
        ASSERT_GT(port, 0);
        {
            Client client(port);
            ASSERT_TRUE(client.LogIn());
            auto read = client.Pump(client.cloud.GetUserDataAsync());
            ASSERT_EQ(cloud::ErrorOf(read), nullptr);
            // Only the first process was sent this value, so the second must have read it from the
            // database file.
            EXPECT_EQ(std::get<cloud::UserDataResult>(read).data.at("System").value, "{\"kept\":1}");
        }
        EXPECT_EQ(backend.Terminate(), 0);
    }
    fs::remove_all(folder);
}

}  // namespace
}  // namespace vt::backend
