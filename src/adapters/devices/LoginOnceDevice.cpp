/*
 * Watches both input fields, judges the pair by length alone after each change, and publishes
 * their current texts when the button is tapped.
 */
#include "adapters/devices/LoginOnceDevice.hpp"

#include <utf8cpp/utf8.h>

namespace vt {

namespace {

// Text that is not valid UTF-8 is counted in bytes, because utf8::distance throws on it.
std::size_t CharacterCount(const std::string& text) {
    return utf8::is_valid(text.begin(), text.end())
               ? static_cast<std::size_t>(utf8::distance(text.begin(), text.end()))
               : text.size();
}

}  // namespace

bool LoginOnceDevice::IsComplete(const std::string& userName, const std::string& password) {
    // The name needs at least 3 characters and the password exactly 8: "Bob" with 8 passes, "Bo"
    // or a ninth character fails.
    return CharacterCount(userName) > ShortestNameExcluded &&
           CharacterCount(password) == PasswordLength;
}

std::string LoginOnceDevice::Text(const engine::ComponentHandle<ui::InputField>& field) const {
    return field ? field->GetText() : std::string();
}

void LoginOnceDevice::OnStart() {
    // A change in either field judges both, so the order of filling them does not matter.
    for (const auto* field : {&userNameField, &passwordField}) {
        if (auto* live = field->Get()) {
            live->OnValueChangedObservable()
                .Subscribe([this] {
                    _updateButtonStatusSubject.OnNext(
                        IsComplete(Text(userNameField), Text(passwordField)));
                })
                .AddTo(Disposables());
        }
    }
}

void LoginOnceDevice::OnClickInherit() {
    _inheritSubject.OnNext({Text(userNameField), std::string(), Text(passwordField)});
}

}  // namespace vt
