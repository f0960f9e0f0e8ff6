#pragma once
// The account hand-over form: a user name, a password and the hand-over
// button. No rule listens to it yet.

#include <string>

#include "rx/Observable.hpp"

namespace vt {

// What the player handed over. The password is passed on, never logged or shown.
struct AccountHandOver {
    std::string userName;
    std::string email;
    std::string password;
};

class ILoginOnceDevice {
public:
    virtual ~ILoginOnceDevice() = default;
    // After every change of either field: whether the form may be sent (a name
    // longer than 2 characters and a password of exactly 8).
    virtual rx::Observable<bool> UpdateButtonStatusObservable() const = 0;
    // The form as sent by the button, with an empty e-mail address.
    virtual rx::Observable<AccountHandOver> InheritObservable() const = 0;
};

}  // namespace vt
