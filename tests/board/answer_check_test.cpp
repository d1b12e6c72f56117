/*
 * Tests what pressing an answer button does, first as an exact sequence of control operations on a
 * recorder, then on a real window. The real board is played alongside a small model that receives
 * the same clicks and presses, and the two are compared cell by cell. Other tests check the table
 * that binds buttons to cells, the exit on a failed operation, and the pixels seen after
 * uncovering a cell or giving a verdict.
 */
#include "board/answer_check.h"
#include "board/layout.h"
#include "documents/pictures.h"
#include "tests/support/case_names.h"
#include "tests/support/qt_printers.h"
#include "toolkit/window.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QImage>
#include <QtTest/QTest>
#include <gtest/gtest.h>
#include <random>
#include <set>

namespace {

using content::QuestionCell;

// Throws on an unknown button, so a misspelt name fails the test with a message instead of
// dereferencing null.
const QuestionCell& cellOf(const std::string& button)
{
    if (const auto* cell = content::findCellOf(button))
        return *cell;
    throw std::runtime_error("no cell for " + button);
}

// Records every operation, in order.
class Recorder : public toolkit::ControlOperations {
public:
    // Set by the test and left alone by setCheckBox: the recorder logs changes but does not act
    // them out.
    std::set<std::string> ticked;
    // Mutable because readCheckBox is const and still has to be logged.
    mutable std::vector<std::string> log;

    toolkit::Result hideControl(std::string_view n) override { return note("hide " + std::string(n)); }
    toolkit::Result readCheckBox(std::string_view n, bool& t) const override
    {
        t = ticked.count(std::string(n)) > 0;
        return note("read " + std::string(n));
    }
    toolkit::Result setCheckBox(std::string_view n, bool t) override
    {
        return note((t ? "tick " : "clear ") + std::string(n));
    }
    toolkit::Result setLabelCaption(std::string_view n, const QString& c) override
    {
        return note("text " + std::string(n) + " " + c.toStdString());
    }

private:
    toolkit::Result note(std::string s) const
    {
        // Each operation is logged and reported as successful, so the log shows the full sequence
        // without an early stop.
        log.push_back(std::move(s));
        return toolkit::Result::success();
    }
};

TEST(AnswerCheck, RightAnswerHidesLabelBoxDocumentThenSaysSo)
{
    Recorder r;
    // Check2 is ticked as well to show that a right answer leaves other boxes alone; comparing the
    // whole log would expose an extra clear.
    r.ticked = {"Check15", "Check2"};
    board::pressAnswer(r, cellOf("Command11"));
    const std::vector<std::string> want = {"read Check15", "hide Label12", "hide Check15", "hide OLE27",
                                           "text Label17 Верно"};
    EXPECT_EQ(r.log, want);
}

TEST(AnswerCheck, WrongAnswerSaysSoThenClearsEveryOtherBoxInOrder)
{
    Recorder r;
    r.ticked = {"Check2"};
    board::pressAnswer(r, cellOf("Command11"));
    std::vector<std::string> want = {"read Check15", "text Label17 Не верно"};
    // Boxes are cleared whether or not they were ticked, so 15 clears are expected though only
    // Check2 is on. The cell's own box, 15, is left out.
    for (int i = 1; i <= 16; ++i)
        if (i != 15)
            want.push_back("clear Check" + std::to_string(i));
    EXPECT_EQ(r.log, want);
}

// Each button answers one cell; the box, label and document are that cell's.
TEST(AnswerCheck, BindingCoversEveryCellOnce)
{
    const auto& design = board::form1Design();
    std::set<std::pair<int, int>> cells;
    std::set<std::string_view> buttons;
    for (const auto& b : content::questionCells()) {
        SCOPED_TRACE(b.button);
        EXPECT_TRUE(cells.insert({b.row, b.column}).second);
        EXPECT_TRUE(buttons.insert(b.button).second);
        // Rows and columns count from 1, four cells to a row: row 4, column 3 gives 4 * 3 + 3 =
        // 15, hence Check15.
        EXPECT_EQ(std::string(b.checkBox), "Check" + std::to_string(4 * (b.row - 1) + b.column));
        const auto label = toolkit::findControl(design, b.label)->rect;
        const auto box = toolkit::findControl(design, b.checkBox)->rect;
        const auto doc = toolkit::findControl(design, b.document)->rect;
        EXPECT_TRUE(box.left >= label.left && box.right() <= label.right() && box.top >= label.top &&
                    box.bottom() <= label.bottom());
        EXPECT_EQ(doc.left, label.left);
        EXPECT_EQ(doc.width, label.width);
        // Document and label tops may differ by up to 30 twips, which is 2 pixels.
        EXPECT_LE(std::abs(doc.top - label.top), 30);
    }
    EXPECT_EQ(cells.size(), 16u);
    // With 16 distinct cells and no button repeated, finding each of Command1 to Command16 makes
    // the binding one to one.
    for (int i = 1; i <= 16; ++i)
        EXPECT_TRUE(buttons.count("Command" + std::to_string(i))) << "Command" << i << " answers a cell";
}

TEST(AnswerCheckDeathTest, AFailedOperationIsFatal)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            toolkit::Window w(board::form1Design());
            toolkit::injectFault(toolkit::Operation::ReadCheckBox, QStringLiteral("Check1"));
            board::pressAnswer(w, cellOf("Command4"));
        },
        ::testing::ExitedWithCode(EXIT_FAILURE), "fatal error: cannot read Check1");
    // No box is ticked in the new window, so the press takes the wrong-answer path and reaches the
    // fault while clearing the other boxes.
    EXPECT_EXIT(
        {
            toolkit::Window w(board::form1Design());
            toolkit::injectFault(toolkit::Operation::SetCheckBox, QStringLiteral("Check9"));
            board::pressAnswer(w, cellOf("Command4"));
        },
        ::testing::ExitedWithCode(EXIT_FAILURE), "fatal error: cannot set Check9");
}

// An independent model of the board: per cell covered and ticked, and the verdict.
struct Model {
    // Seventeen entries let box numbers 1 to 16 serve directly as indices; entry 0 is unused.
    std::array<bool, 17> covered{}, ticked{};
    QString verdict;
    Model() { covered.fill(true); }
    void clickBox(int n) { ticked[n] = !ticked[n]; }
    void press(int cellBox)
    {
        // A right press leaves the tick in place, so pressing the same button again is still
        // right. Nothing ever sets covered back to true.
        if (ticked[cellBox]) {
            covered[cellBox] = false;
            verdict = QStringLiteral("Верно");
            return;
        }
        verdict = QStringLiteral("Не верно");
        for (int i = 1; i <= 16; ++i)
            if (i != cellBox)
                ticked[i] = false;
    }
};

int boxNumber(const QuestionCell& b) { return 4 * (b.row - 1) + b.column; }

class BoardPlay : public ::testing::Test {
protected:
    toolkit::Window w{board::form1Design(), documents::picturesOf("Form1")};
    Model model;

    // Buttons are connected before the window is shown. A failed assertion here keeps the test
    // body from running.
    void SetUp() override
    {
        board::connectAnswerButtons(w);
        ASSERT_TRUE(w.show().ok);
    }

    QCheckBox* box(int n) { return qobject_cast<QCheckBox*>(w.widgetOf("Check" + std::to_string(n))); }

    // A click as the user makes it; a hidden box cannot be clicked.
    void clickBox(int n)
    {
        // Returning before the model is touched keeps both sides in step: neither registers the
        // click.
        if (box(n)->isHidden())
            return;
        QTest::mouseClick(box(n), Qt::LeftButton, {}, box(n)->rect().center());
        model.clickBox(n);
    }

    void press(const std::string& button)
    {
        auto* b = w.widgetOf(button);
        QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
        model.press(boxNumber(cellOf(button)));
    }

    // Box, label and document must be visible or hidden together. Ticks are compared for hidden
    // boxes too, since a hidden box still decides whether its cell's button is right. Before the
    // first press the model's verdict is a null string, which Qt compares as equal to an empty
    // one.
    void expectAgreement()
    {
        for (const auto& b : content::questionCells()) {
            const int n = boxNumber(b);
            SCOPED_TRACE(b.checkBox);
            EXPECT_EQ(w.isControlVisible(b.checkBox), model.covered[n]);
            EXPECT_EQ(w.isControlVisible(b.label), model.covered[n]);
            EXPECT_EQ(w.isControlVisible(b.document), model.covered[n]);
            EXPECT_EQ(box(n)->isChecked(), model.ticked[n]);
        }
        EXPECT_EQ(w.labelCaption(board::kVerdictLabel), model.verdict);
    }
};

struct Play {
    const char* name;
    std::vector<int> boxes;            // clicked first, in order
    std::vector<std::string> presses;  // then pressed, in order
};
void PrintTo(const Play& p, std::ostream* os) { *os << p.name; }

class BoardPlays : public BoardPlay, public ::testing::WithParamInterface<Play> {};

TEST_P(BoardPlays, AgreeWithTheModel)
{
    for (int n : GetParam().boxes)
        clickBox(n);
    for (const auto& p : GetParam().presses) {
        press(p);
        expectAgreement();
    }
}

// In UncoveredCellIsWrongForGoodOnceCleared, box 1 is ticked and Command4 uncovers its cell.
// Command1 belongs to another cell whose box is clear, so it is wrong and clears the now hidden
// box 1. Command4 is then wrong each time, because a hidden box cannot be ticked again.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, BoardPlays,
    ::testing::Values(
        Play{"FreshBoardAnyButtonIsWrong", {}, {"Command7"}},
        Play{"BoundBoxTickedUncovers", {1}, {"Command4"}},
        Play{"OtherBoxTickedWrongButtonClearsAll", {2}, {"Command4"}},
        Play{"SeveralTickedBoundAmongThemKeepsTheOthers", {1, 2, 16}, {"Command4", "Command13", "Command8"}},
        Play{"SeveralTickedBoundNotAmongThem", {1, 2, 16}, {"Command1"}},
        Play{"UncoveredCellStaysRightWhileItsHiddenBoxIsTicked", {1}, {"Command4", "Command4"}},
        Play{"UncoveredCellIsWrongForGoodOnceCleared", {1}, {"Command4", "Command1", "Command4", "Command4"}},
        Play{"TwoWrongPressesInARow", {}, {"Command2", "Command3"}},
        Play{"BoxClickedTwiceIsUnticked", {5, 5}, {"Command6"}},
        Play{"AllSixteenUncovered", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16},
             {"Command1", "Command2", "Command3", "Command4", "Command5", "Command6", "Command7", "Command8",
              "Command9", "Command10", "Command11", "Command12", "Command13", "Command14", "Command15",
              "Command16"}}),
    CaseName{});

TEST_F(BoardPlay, RandomWalkAgreesWithTheModelAfterEveryStep)
{
    EXPECT_EQ(w.labelCaption(board::kVerdictLabel), QString()); // empty until the first press
    // A fixed seed repeats the same walk on each run with the same standard library, so a failure
    // can be reproduced.
    std::mt19937 random(20261221);
    std::uniform_int_distribution<int> pick(1, 16);
    std::bernoulli_distribution pressNext(0.3);
    // Stops at the first disagreement, as later steps would only repeat it. About three steps in
    // ten are presses; the others click a box, which changes nothing if it is hidden.
    for (int step = 0; step < 3000 && !HasFailure(); ++step) {
        if (pressNext(random))
            press("Command" + std::to_string(pick(random)));
        else
            clickBox(pick(random));
        expectAgreement();
    }
}

TEST_F(BoardPlay, UncoveringShowsWhatLiesBeneath)
{
    const QColor face = toolkit::resolve(toolkit::syscolour::ButtonFace);
    const QColor shadow = toolkit::resolve(toolkit::syscolour::ButtonShadow);
    // At 15 twips to the pixel, x 480 is 7200 twips and y 70 is 1050.
    const QPoint inDocument(480, 70);   // cell (1, 4), inside OLE4
    const QPoint rightStrip(543, 70);   // x 8145..8160, the column-4 label's edge
    QImage before = w.surface()->grab().toImage();
    EXPECT_EQ(before.pixelColor(inDocument), face);
    EXPECT_NE(before.pixelColor(rightStrip), shadow);

    // Box 4 is cell (1, 4), the one Command3 answers, so this press is right and hides the label,
    // box and document over both sample points.
    clickBox(4);
    press("Command3");
    const QImage after = w.surface()->grab().toImage();
    EXPECT_NE(after.pixelColor(inDocument), face) << "the hidden picture shows";
    // Pixels 543 and 544 lay under the label, which ends at 8175 twips, or pixel 545; the third
    // was already beyond it. Together they show the 3-pixel line unbroken.
    for (int x : {543, 544, 545})
        EXPECT_EQ(after.pixelColor(x, 70), shadow) << "the frame line at full width, x " << x;
}

TEST_F(BoardPlay, VerdictStandsCentredOnTheFirstLine)
{
    // No box is ticked, so this yields the wrong-answer verdict, the text measured below.
    press("Command1");
    const QImage img = w.surface()->grab().toImage();
    // Inside the sunken edge, whose inner line is as dark as the text.
    const QRect label =
        toolkit::toPixels(toolkit::findControl(w.spec(), board::kVerdictLabel)->rect).adjusted(2, 2, -2, -2);
    const QColor ink = toolkit::resolve(toolkit::syscolour::ButtonText);
    QRect inked;
    // Grows a rectangle around each pixel of exactly the text colour. Blended pixels at glyph
    // edges do not match, so the bounds may fall slightly inside the drawn text.
    for (int y = label.top(); y <= label.bottom(); ++y)
        for (int x = label.left(); x <= label.right(); ++x)
            if (img.pixelColor(x, y) == ink)
                inked |= QRect(x, y, 1, 1);
    ASSERT_FALSE(inked.isEmpty());
    const int lineHeight =
        toolkit::lineHeightPixels(toolkit::resolveDefaults(*toolkit::findControl(w.spec(), board::kVerdictLabel)).font);
    // Ink below one line height would mean that the text had wrapped or been centred vertically.
    EXPECT_LE(inked.bottom(), label.top() + lineHeight);
    EXPECT_LE(std::abs(inked.center().x() - label.center().x()), 6);
    // A lower bound on the width catches a verdict drawn in a much smaller font, which could still
    // pass the position checks.
    EXPECT_GT(inked.width(), 150) << "41.25 pt type";
}

} // namespace
