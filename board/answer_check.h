#pragma once

#include "toolkit/control_operations.h"

#include <span>

namespace toolkit {
class Window;
}

namespace board {

// One answer button and the question cell it answers.
struct AnswerBinding {
    const char* button;
    int row, column;
    const char* box;
    const char* label;
    const char* document;
};

std::span<const AnswerBinding> answerBindings();

inline constexpr const char* kVerdictLabel = "Label17";
inline constexpr const char* kRight = "Верно";
inline constexpr const char* kWrong = "Не верно";

// One press of an answer button. Its bound box ticked: the cell is
// uncovered and the verdict is right. Otherwise the verdict is wrong and
// every other box is cleared. A failed operation is fatal.
void pressAnswer(toolkit::ControlOperations& board, const AnswerBinding& binding);

// Connects the Click handlers of the sixteen answer buttons.
void connectAnswerButtons(toolkit::Window& board);

} // namespace board
