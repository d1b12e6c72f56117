#pragma once

#include "content/board_content.h"
#include "toolkit/control_operations.h"

namespace toolkit {
class Window;
}

namespace board {

inline constexpr const char* kVerdictLabel = "Label17";
inline constexpr const char* kRight = "Верно";
inline constexpr const char* kWrong = "Не верно";

// One press of the answer button bound to `cell`. The cell's box ticked: the
// cell is uncovered and the verdict is right. Otherwise the verdict is wrong
// and every other box is cleared. A failed operation is fatal.
void pressAnswer(toolkit::ControlOperations& board, const content::QuestionCell& cell);

// Connects the Click handlers of the sixteen answer buttons.
void connectAnswerButtons(toolkit::Window& board);

} // namespace board
