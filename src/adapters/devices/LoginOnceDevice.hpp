#pragma once
// The account hand-over form (`OnClickInherit` bound to its button): it says
// after every keystroke whether the form is complete, and hands the name and
// password over when the button is tapped. Characters are counted as the
// player sees them (code points), so a Japanese name counts its letters.

#include <cstddef>
#include <string>

#include "adapters/controllers/ILoginOnceDevice.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/ComponentHandle.hpp"
#include "engine/core/ComponentType.hpp"
#include "rx/Subject.hpp"
#include "ui/widgets/InputField.hpp"

namespace vt {

class LoginOnceDevice final : public engine::Component, public ILoginOnceDevice {
public:
    static constexpr std::size_t ShortestNameExcluded = 2;
    static constexpr std::size_t PasswordLength = 8;

    rx::Observable<bool> UpdateButtonStatusObservable() const override {
        return _updateButtonStatusSubject.AsObservable();
    }
    rx::Observable<AccountHandOver> InheritObservable() const override {
        return _inheritSubject.AsObservable();
    }
    void OnClickInherit();

    // Whether a name and a password make a complete form.
    static bool IsComplete(const std::string& userName, const std::string& password);

    static void Describe(engine::ComponentType<LoginOnceDevice>& type) {
        type.Exposes<ILoginOnceDevice>()
            .Field("userNameField", &LoginOnceDevice::userNameField)
            .Field("passwordField", &LoginOnceDevice::passwordField)
            .Handler<&LoginOnceDevice::OnClickInherit>("OnClickInherit");
    }

protected:
    void OnStart() override;

private:
    std::string Text(const engine::ComponentHandle<ui::InputField>& field) const;

    engine::ComponentHandle<ui::InputField> userNameField;
    engine::ComponentHandle<ui::InputField> passwordField;
    rx::Subject<bool> _updateButtonStatusSubject;
    rx::Subject<AccountHandOver> _inheritSubject;
};

}  // namespace vt
