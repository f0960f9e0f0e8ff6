#pragma once
// The errors with which waits end early. A flow that is cancelled resumes with
// OperationCanceledException at the wait it was in; a Timeout that runs out
// fails with TimeoutException. Both are ordinary exceptions, so a flow's
// clean-up runs in its scope guards and catch blocks as for any other failure.

#include <exception>

namespace vt::tasks {

class OperationCanceledException : public std::exception {
public:
    const char* what() const noexcept override { return "The operation was canceled."; }
};

class TimeoutException : public std::exception {
public:
    const char* what() const noexcept override { return "The operation has timed out."; }
};

}  // namespace vt::tasks
