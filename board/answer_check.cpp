#include "board/answer_check.h"

#include "toolkit/window.h"

namespace board {

void pressAnswer(toolkit::ControlOperations& board, const content::QuestionCell& cell)
{
    using toolkit::require;
    bool ticked = false;
    require(board.readCheckBox(cell.checkBox, ticked));
    if (ticked) {
        require(board.hideControl(cell.label));
        require(board.hideControl(cell.checkBox));
        require(board.hideControl(cell.document));
        require(board.setLabelCaption(kVerdictLabel, QString::fromUtf8(kRight)));
        return;
    }
    require(board.setLabelCaption(kVerdictLabel, QString::fromUtf8(kWrong)));
    // In ascending order of their numbers, as the cells stand; hidden boxes
    // of uncovered cells are cleared too.
    for (const auto& other : content::questionCells())
        if (other.checkBox != cell.checkBox)
            require(board.setCheckBox(other.checkBox, false));
}

void connectAnswerButtons(toolkit::Window& board)
{
    for (const auto& cell : content::questionCells())
        board.onClick(cell.button, [&board, &cell] { pressAnswer(board, cell); });
}

} // namespace board
