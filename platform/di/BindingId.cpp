#include "di/BindingId.hpp"

#include "di/TypeName.hpp"

namespace vt::di {

// Joins the enumeration's readable name and the member's number.
std::string BindingId::ToString() const {
    return DemangledName(_enumType) + "(" + std::to_string(_value) + ")";
}

}  // namespace vt::di
