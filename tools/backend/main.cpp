// vt-backend: the local backend as a program, for `scripts/play` and the tests
// that run it as a separate process. It runs until SIGTERM or SIGINT.
#include <csignal>
#include <iostream>
#include <pthread.h>
#include <string>
#include <vector>

#include "backend/LocalBackend.hpp"

int main(int argc, char** argv) {
    // The signals are taken by sigwait below, never by a handler on another thread.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    std::signal(SIGPIPE, SIG_IGN);

    try {
        const vt::backend::BackendOptions options =
            vt::backend::BackendOptions::Parse(std::vector<std::string>(argv + 1, argv + argc));
        vt::backend::LocalBackend backend(options);
        backend.Start();
        int received = 0;
        sigwait(&signals, &received);
        backend.Stop();
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "vt-backend: " << error.what() << '\n';
        return 1;
    }
}
