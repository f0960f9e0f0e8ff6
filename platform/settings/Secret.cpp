/*
 * Describes a secret by its length in bytes, never its content.
 */
#include "settings/Secret.hpp"

namespace vt::settings {

std::string Secret::Describe() const {
    if (_value.empty()) {
        return "not set";
    }
    return "set, " + std::to_string(_value.size()) + " chars";
}

}  // namespace vt::settings
