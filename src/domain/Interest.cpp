/*
 * Maps an interest value to its rank by testing the band floors from the top down, and a rank to
 * its display colour. The two steps are separate, so a caller holding only a rank can ask for the
 * colour without an interest value.
 */
#include "domain/Interest.hpp"

#include <stdexcept>
#include <string>

#include "domain/ColorUtil.hpp"

namespace vt {

RelationshipRank Interest::GetRelationshipRank() const {
    // 100 also passes the Red test below, so this has to come first.
    if (_value == BlackValue) {
        return RelationshipRank::Black;
    }
    // Each floor relies on the higher ones having failed: 45 misses 70, 60 and 50 and stops at
    // Green.
    if (_value >= RedValue) {
        return RelationshipRank::Red;
    }
    if (_value >= OrangeValue) {
        return RelationshipRank::Orange;
    }
    if (_value >= YellowValue) {
        return RelationshipRank::Yellow;
    }
    if (_value >= GreenValue) {
        return RelationshipRank::Green;
    }
    if (_value >= BlueValue) {
        return RelationshipRank::Blue;
    }
    if (_value >= IndigoValue) {
        return RelationshipRank::Indigo;
    }
    if (_value >= PurpleValue) {
        return RelationshipRank::Purple;
    }
    if (_value >= WhiteValue) {
        return RelationshipRank::White;
    }
    // Only 0 to 4 get here.
    return RelationshipRank::Transparent;
}

engine::Color Interest::GetColorFromRelationship(RelationshipRank rank) {
    switch (rank) {
        case RelationshipRank::Black:
            return engine::Color{0, 0, 0, 1};
        case RelationshipRank::Red:
            return HtmlColor("#991D13");
        case RelationshipRank::Orange:
            return HtmlColor("#A8572B");
        case RelationshipRank::Yellow:
            return HtmlColor("#D4B100");
        case RelationshipRank::Green:
            return HtmlColor("#5A800D");
        case RelationshipRank::Blue:
            return HtmlColor("#2AC3F8");
        case RelationshipRank::Indigo:
            return HtmlColor("#2257E5");
        case RelationshipRank::Purple:
            return HtmlColor("#7E61DB");
        case RelationshipRank::White:
            return HtmlColor("#F7F6F5");
        case RelationshipRank::Transparent:
            return HtmlColor("#8B8B8B");
    }
    // Reached only by a number cast to the enum that names no member.
    throw std::out_of_range("relationshipRank: " + std::to_string(ToInt(rank)) +
                            " is no relationship rank");
}

}  // namespace vt
