#pragma once
// What the localised text and the localised picture of the screens share: a
// view of the language adapters (LocalizeTextView, LocalizeImageView) does
// the drawing, and the component drives it by its life: drawn again each time
// its object is enabled and whenever its screen asks (ResetDisplay), let go
// when the object is destroyed. The component makes the view when it is
// injected; before that, and without a view, nothing is drawn.

#include <memory>

#include "engine/core/Component.hpp"
#include "engine/core/ComponentHandle.hpp"
#include "engine/core/GameObject.hpp"

namespace vt {

template <class View>
class LocalizedComponent : public engine::Component {
public:
    void ResetDisplay() {
        if (_view) {
            _view->ResetDisplay();
        }
    }

protected:
    void OnEnable() override {
        if (_view) {
            _view->OnEnable();
        }
    }
    void OnDestroy() override {
        if (_view) {
            _view->Dispose();
        }
    }

    // The widget the scene names, else the object's own.
    template <class Widget>
    engine::ComponentHandle<Widget> OwnIfUnset(engine::ComponentHandle<Widget> handle) {
        if (!handle) {
            if (Widget* own = Owner().template Get<Widget>()) {
                return engine::ComponentHandle<Widget>(own->template Self<Widget>());
            }
        }
        return handle;
    }

    std::shared_ptr<View> _view;
};

}  // namespace vt
