/*
 * Builds the messages of three errors, two from fixed texts and one around the rejected name.
 */
#include "data/json/JsonErrors.hpp"

#include <utility>

namespace vt::json {

JsonEnumTokenError::JsonEnumTokenError() : JsonError(std::string(Message)) {}

JsonValueTypeNullError::JsonValueTypeNullError() : JsonError(std::string(Message)) {}

// The base is initialised before the member, so the message copies the name before it is moved.
JsonUndefinedNameError::JsonUndefinedNameError(std::string name)
    : std::invalid_argument("Requested value '" + name + "' was not found."),
      _name(std::move(name)) {}

}  // namespace vt::json
