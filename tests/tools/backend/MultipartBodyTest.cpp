/*
 * Writes parts as a multipart body and reads them back, then checks that damaged or mislabelled
 * input gives no result instead of some of the parts.
 */
#include "backend/MultipartBody.hpp"

#include <gtest/gtest.h>

namespace vt::backend {
namespace {

TEST(MultipartBody, PartsComeBackInOrderWithTheirHeaders) {
    // The file part has bytes that are not text and a line that starts like a boundary, neither of
    // which may end it early. Its length is given as 4 + 16 + 2 = 22 bytes. One name occurs twice
    // and the last part is empty, so parts may be neither merged nor dropped.
    const std::vector<ReceivedPart> parts = {
        {"payload_json", "", "", R"({"embeds":[]})"},
        {"file", "screen_shot.jpg", "Image/jpeg", std::string("\xFF\xD8\r\n--not-a-boundary\xFF\xD9", 22)},
        {"payload_json", "", "", ""},
    };
    const std::string body = WriteMultipart(parts, "b0und4ry");
    const auto read = ReadMultipart("multipart/form-data; boundary=b0und4ry", body);
    ASSERT_TRUE(read.has_value());
    // Must stop the test on a mismatch, as the loop indexes both lists by the same i.
    ASSERT_EQ(read->size(), parts.size());
    for (std::size_t i = 0; i < parts.size(); ++i) {
        EXPECT_EQ((*read)[i].name, parts[i].name);
        EXPECT_EQ((*read)[i].fileName, parts[i].fileName);
        EXPECT_EQ((*read)[i].contentType, parts[i].contentType);
        EXPECT_EQ((*read)[i].data, parts[i].data);
    }
}

TEST(MultipartBody, WhatIsNoMultipartBodyReadsAsNone) {
    const std::string good = WriteMultipart({{"a", "", "", "x"}}, "B");
    // The first four cases start from a good body and spoil one thing, either the header or the
    // end of the body.
    const struct {
        const char* name;
        std::string contentType;
        std::string body;
    } cases[] = {
        {"no boundary", "multipart/form-data", good},
        {"not multipart", "application/json; boundary=B", good},
        {"another boundary", "multipart/form-data; boundary=C", good},
        {"cut short", "multipart/form-data; boundary=B", good.substr(0, good.size() - 8)},
        {"no part headers end", "multipart/form-data; boundary=B", "--B\r\nContent-Disposition: x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(ReadMultipart(c.contentType, c.body).has_value());
    }
    // The quotes are not part of the boundary, and the parameter after it is left out.
    EXPECT_EQ(MultipartBoundary(R"(multipart/form-data; boundary="quoted"; charset=x)"), "quoted");
}

}  // namespace
}  // namespace vt::backend
