#include "board/answer_check.h"

#include "toolkit/window.h"

#include <array>
#include <string>

namespace board {

namespace {

// Which cell each answer button answers.
constexpr std::array<AnswerBinding, 16> kBindings{{
    {"Command1", 3, 3, "Check11", "Label9", "OLE11"},
    {"Command2", 2, 3, "Check7", "Label3", "OLE7"},
    {"Command3", 1, 4, "Check4", "Label13", "OLE4"},
    {"Command4", 1, 1, "Check1", "Label1", "OLE2"},
    {"Command5", 2, 4, "Check8", "Label14", "OLE8"},
    {"Command6", 2, 1, "Check5", "Label4", "OLE5"},
    {"Command7", 4, 2, "Check14", "Label11", "OLE26"},
    {"Command8", 4, 4, "Check16", "Label16", "OLE28"},
    {"Command9", 2, 2, "Check6", "Label5", "OLE6"},
    {"Command10", 3, 2, "Check10", "Label8", "OLE10"},
    {"Command11", 4, 3, "Check15", "Label12", "OLE27"},
    {"Command12", 3, 4, "Check12", "Label15", "OLE12"},
    {"Command13", 1, 2, "Check2", "Label2", "OLE3"},
    {"Command14", 1, 3, "Check3", "Label6", "OLE34"},
    {"Command15", 4, 1, "Check13", "Label10", "OLE25"},
    {"Command16", 3, 1, "Check9", "Label7", "OLE9"},
}};

constexpr int kBoxes = 16;

} // namespace

std::span<const AnswerBinding> answerBindings() { return kBindings; }

void pressAnswer(toolkit::ControlOperations& board, const AnswerBinding& b)
{
    using toolkit::require;
    bool ticked = false;
    require(board.readCheckBox(b.box, ticked));
    if (ticked) {
        require(board.hideControl(b.label));
        require(board.hideControl(b.box));
        require(board.hideControl(b.document));
        require(board.setLabelCaption(kVerdictLabel, QString::fromUtf8(kRight)));
        return;
    }
    require(board.setLabelCaption(kVerdictLabel, QString::fromUtf8(kWrong)));
    // Hidden boxes of uncovered cells are cleared too.
    for (int i = 1; i <= kBoxes; ++i) {
        const std::string box = "Check" + std::to_string(i);
        if (box != b.box)
            require(board.setCheckBox(box, false));
    }
}

void connectAnswerButtons(toolkit::Window& board)
{
    for (const auto& b : kBindings)
        board.onClick(b.button, [&board, &b] { pressAnswer(board, b); });
}

} // namespace board
