#pragma once
// A facial-expression label of a character portrait, as the scenario scripts
// write it (Japanese). The named instances are the labels the portraits have.
// Equal when the labels are equal. Nothing in the game reads it yet.

#include <cstddef>
#include <functional>
#include <string>

namespace vt {

struct FaceExpression {
    std::string type;

    static const FaceExpression Normal;
    static const FaceExpression Smile;
    static const FaceExpression Happy;
    static const FaceExpression Angry;
    static const FaceExpression Ashamed;
    static const FaceExpression Unpleasant;
    static const FaceExpression Sad;
    static const FaceExpression Tired;
    static const FaceExpression Surprised;
    static const FaceExpression Questioning;
    static const FaceExpression EyesClosed;
    static const FaceExpression Puzzled;

    friend bool operator==(const FaceExpression&, const FaceExpression&) = default;
};

inline const FaceExpression FaceExpression::Normal{"通常"};
inline const FaceExpression FaceExpression::Smile{"笑顔"};
inline const FaceExpression FaceExpression::Happy{"幸福"};
inline const FaceExpression FaceExpression::Angry{"怒り"};
inline const FaceExpression FaceExpression::Ashamed{"照れ"};
inline const FaceExpression FaceExpression::Unpleasant{"不愉快"};
inline const FaceExpression FaceExpression::Sad{"悲哀"};
inline const FaceExpression FaceExpression::Tired{"呆れ"};
inline const FaceExpression FaceExpression::Surprised{"驚き"};
inline const FaceExpression FaceExpression::Questioning{"疑問"};
inline const FaceExpression FaceExpression::EyesClosed{"瞑目"};
inline const FaceExpression FaceExpression::Puzzled{"困惑"};

}  // namespace vt

template <>
struct std::hash<vt::FaceExpression> {
    std::size_t operator()(const vt::FaceExpression& face) const noexcept {
        return std::hash<std::string>{}(face.type);
    }
};
