#pragma once
// The error of the key-value settings store: a message text and nothing else.
// Its three own messages are "No data stored: " + path, "Data is null: " + path
// and "Could not store value"; any other failure of a read reaches the caller as
// this error with the failure's own message.

#include <stdexcept>
#include <string_view>

namespace vt {

class SaveTupleException : public std::runtime_error {
public:
    static constexpr std::string_view NoDataStored = "No data stored: ";
    static constexpr std::string_view DataIsNull = "Data is null: ";
    static constexpr std::string_view CouldNotStoreValue = "Could not store value";

    using std::runtime_error::runtime_error;
};

}  // namespace vt
