#pragma once
// The failures of reading and writing JSON. The file bank tells them apart: an
// undefined enumeration name is an argument error (`std::invalid_argument`) whose
// message names the missing member, so the bank can drop that name from a stored
// file and read it again; every other failure derives from `JsonError` and costs
// the file. The messages of the undefined-name, enumeration-token and value-type
// null errors are fixed texts that stored data and the repair rely on.

#include <stdexcept>
#include <string>
#include <string_view>

namespace vt::json {

// Every JSON failure except the undefined-name error.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Broken syntax, a value of the wrong kind, a number out of range, text that ends
// early, nesting deeper than the limit.
class JsonParseError : public JsonError {
public:
    using JsonError::JsonError;
};

// An enumeration value that is neither a JSON string nor a JSON number (null
// included).
class JsonEnumTokenError : public JsonError {
public:
    static constexpr std::string_view Message = "Can't parse JSON to Enum format.";
    JsonEnumTokenError();
};

// JSON null where a value type (or a 2-D vector) is expected.
class JsonValueTypeNullError : public JsonError {
public:
    static constexpr std::string_view Message = "typecode is null, struct not supported";
    JsonValueTypeNullError();
};

// A value that has no JSON text (a float that is not finite): nothing is written.
class JsonEncodeError : public JsonError {
public:
    using JsonError::JsonError;
};

// A value of a type that has no JSON form at run time (the picture of a month
// sprite): nothing is written or read.
class JsonNoFormError : public JsonError {
public:
    using JsonError::JsonError;
};

// An enumeration text that is neither a member name nor the decimal value of a
// member, for example an event of an older build.
class JsonUndefinedNameError : public std::invalid_argument {
public:
    // The format of the message; "{0}" is the text as it stood.
    static constexpr std::string_view MessageFormat = "Requested value '{0}' was not found.";

    explicit JsonUndefinedNameError(std::string name);

    // The text that named no member.
    const std::string& Name() const { return _name; }

private:
    std::string _name;
};

}  // namespace vt::json
