#pragma once
// The licence notices page of the settings screen: before its first frame the
// text shows the whole notices file (a text asset of the content), or stays as
// the scene wrote it, with a warning, when the file cannot be read.

#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/ComponentHandle.hpp"
#include "engine/core/ComponentType.hpp"

namespace vt::ui {
class Text;
}

namespace vt {

class LicenseView final : public engine::Component {
public:
    static void Describe(engine::ComponentType<LicenseView>& type);

protected:
    void OnStart() override;

private:
    engine::ComponentHandle<ui::Text> _view;
    std::string _licenseText;
};

}  // namespace vt
