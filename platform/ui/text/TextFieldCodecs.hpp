/*
 * Reads a text's alignment and vertical overflow from scene files, where they stand as the enum
 * member's name. Each specialization keeps a static table of name and value pairs and passes it to
 * ReadEnumByName along with the reader. A member added to either enum in TextLayout.hpp has no
 * name here until its table gets a row.
 */
#pragma once
// Scene-file codecs of the text settings, shared by the widgets that name them.

#include <array>
#include <utility>

#include "engine/core/FieldCodec.hpp"
#include "ui/text/TextLayout.hpp"

namespace vt::engine {

// Text alignment and overflow by member name in scene files.
template <>
struct FieldCodec<ui::TextAnchor> {
    static void Read(const nlohmann::json& value, ui::TextAnchor& out, FieldReader& reader) {
        using ui::TextAnchor;
        // The row count is part of the type: a tenth row fails to compile until the 9 is raised.
        static const std::array<std::pair<const char*, TextAnchor>, 9> names{{
            {"UpperLeft", TextAnchor::UpperLeft},
            {"UpperCenter", TextAnchor::UpperCenter},
            {"UpperRight", TextAnchor::UpperRight},
            {"MiddleLeft", TextAnchor::MiddleLeft},
            {"MiddleCenter", TextAnchor::MiddleCenter},
            {"MiddleRight", TextAnchor::MiddleRight},
            {"LowerLeft", TextAnchor::LowerLeft},
            {"LowerCenter", TextAnchor::LowerCenter},
            {"LowerRight", TextAnchor::LowerRight},
        }};
        ReadEnumByName(value, out, reader, names);
    }
};
template <>
struct FieldCodec<ui::VerticalOverflow> {
    static void Read(const nlohmann::json& value, ui::VerticalOverflow& out, FieldReader& reader) {
        static const std::array<std::pair<const char*, ui::VerticalOverflow>, 2> names{{
            {"Overflow", ui::VerticalOverflow::Overflow},
            {"Truncate", ui::VerticalOverflow::Truncate},
        }};
        ReadEnumByName(value, out, reader, names);
    }
};
}  // namespace vt::engine
