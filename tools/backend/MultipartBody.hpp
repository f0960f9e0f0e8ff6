#pragma once
// The multipart/form-data bodies the chat webhook keeps: written from the parts
// as they arrived (cpp-httplib hands a route its parts in order, not the bytes
// on the wire, so each part's headers are written again in their standard
// form), and read back into parts for the control route and the tests.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/LocalBackend.hpp"

namespace vt::backend {

// The boundary of a "multipart/form-data; boundary=..." content type; none
// when it has none.
std::optional<std::string> MultipartBoundary(std::string_view contentType);

// The body of these parts with this boundary.
std::string WriteMultipart(const std::vector<ReceivedPart>& parts, std::string_view boundary);

// The parts of a body, in order; none when it is no well-formed multipart body.
std::optional<std::vector<ReceivedPart>> ReadMultipart(std::string_view contentType,
                                                       std::string_view body);

}  // namespace vt::backend
