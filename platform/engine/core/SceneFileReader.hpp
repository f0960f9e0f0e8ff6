#pragma once
// Reads scene and template files (JSON) into descriptions. Malformed JSON, or a
// document that is not an object, fails the read (SceneFileError): the load of
// that scene fails. Every other fault gets one warning naming the file, the
// object and the member, and its fallback: an unknown or mistyped member is
// skipped, an object without a name is named after its id.

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/SceneDescription.hpp"

namespace vt::engine {

class SceneFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SceneFileReader {
public:
    static SceneDescription ReadScene(std::string_view text, const std::string& file);
    static SceneTemplate ReadTemplate(std::string_view text, const std::string& file);
};

}  // namespace vt::engine
