/*
 * Drives app::Program by clicking its controls and closing its windows, then compares which of
 * three windows are absent, hidden or shown with tables of expected states. Each scenario gets a
 * fresh program; perform turns one table action into a click or a close, and the test then reads
 * the windows back. Separate tests follow the hint's title, the state that hidden windows keep,
 * and the exit when a show or hide fails.
 */
#include "app/program.h"
#include "tests/support/case_names.h"
#include "tests/support/qt_printers.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <gtest/gtest.h>

namespace {

enum class Action { Hint, Help, Back, Next, CloseHint, CloseHelp, CloseBoard, Exit };
// Absent means that no window object exists; Hidden means that it exists but is not on screen. The
// difference tells a window that was put away from one that was destroyed.
enum class State { Absent, Hidden, Shown };

// States after a step, in the order board, help, hint. Rows that leave out the last member get
// ended = false.
struct Expect {
    State board, help, hint;
    bool ended = false;
};

struct Step {
    Action action;
    Expect after;
};

struct Scenario {
    const char* name;
    std::vector<Step> steps;
};

void PrintTo(const Scenario& s, std::ostream* os) { *os << s.name; }

constexpr State A = State::Absent, H = State::Hidden, S = State::Shown;

State stateOf(const toolkit::Window* w)
{
    if (!w)
        return State::Absent;
    return w->isShown() ? State::Shown : State::Hidden;
}

// A name that does not belong to a button is taken as a menu item's, so one helper serves both.
// The name must exist in the window, since the result of menuItem is used unchecked.
void click(toolkit::Window& w, const char* name)
{
    if (auto* b = qobject_cast<QAbstractButton*>(w.widgetOf(name)))
        b->click();
    else
        w.menuItem(name)->trigger();
}

class Navigation : public ::testing::TestWithParam<Scenario> {
protected:
    // Declared before program because the callback increments it: members are built in order and
    // destroyed in reverse, so the counter outlives the program.
    int ends = 0;
    app::Program program{[this] { ++ends; }};

    void perform(Action a)
    {
        switch (a) {
        case Action::Hint: click(program.form1(), "Command17"); break;
        case Action::Help: click(program.form1(), "help"); break;
        case Action::Back: click(program.form2(), "Command1"); break;
        case Action::Next: click(program.form3(), "Command1"); break;
        case Action::CloseHint: program.form3().topLevel()->close(); break;
        case Action::CloseHelp: program.form2().topLevel()->close(); break;
        case Action::CloseBoard: program.form1().topLevel()->close(); break;
        case Action::Exit: click(program.form1(), "Exit"); break;
        }
        // No event loop runs between steps, so deletions requested with deleteLater would stay
        // pending. Delivering them here lets a closed hint read as Absent in the check that
        // follows.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST_P(Navigation, WindowsComeAndGoByTheTable)
{
    program.start();
    ASSERT_EQ(stateOf(program.existingForm1()), S);
    EXPECT_TRUE(program.form1().topLevel()->isMaximized());
    // The existing accessors report a window without requiring one, so null here shows that
    // starting the program builds the board alone.
    EXPECT_EQ(program.existingForm2(), nullptr);
    EXPECT_EQ(program.existingForm3(), nullptr);
    int n = 0;
    for (const Step& step : GetParam().steps) {
        perform(step.action);
        SCOPED_TRACE(::testing::Message() << "after step " << ++n);
        // The end callback must have run exactly once after an ending step and not at all before
        // it.
        EXPECT_EQ(ends, step.after.ended ? 1 : 0);
        // After the end no window is examined, so the three states in an ending row are not
        // compared.
        if (step.after.ended)
            continue;
        EXPECT_EQ(stateOf(program.existingForm1()), step.after.board);
        EXPECT_EQ(stateOf(program.existingForm2()), step.after.help);
        EXPECT_EQ(stateOf(program.existingForm3()), step.after.hint);
        EXPECT_EQ(program.form1().caption(), QStringLiteral("Form1"));
        if (auto* help = program.existingForm2()) {
            EXPECT_EQ(help->caption(), QStringLiteral("Form2"));
        }
        if (auto* hint = program.existingForm3()) {
            EXPECT_EQ(hint->caption(), QStringLiteral("Подсказка"));
        }
    }
}

// States read {board, help, hint}. In HintStaysShownAcrossTheHelpWindow, Help hides the board but
// leaves the hint, giving {H, S, S}; Next hides the hint, giving {S, S, H} only if the board
// returned, so the row is {H, S, H}
INSTANTIATE_TEST_SUITE_P(
    Scenarios, Navigation,
    ::testing::Values(
        Scenario{"HintOverTheBoard",
                 {{Action::Hint, {S, A, S}}, {Action::Hint, {S, A, S}}, {Action::Next, {S, A, H}},
                  {Action::Hint, {S, A, S}}}},
        Scenario{"HelpInsteadOfTheBoard",
                 {{Action::Help, {H, S, A}}, {Action::Back, {S, H, A}}, {Action::Help, {H, S, A}},
                  {Action::Back, {S, H, A}}}},
        Scenario{"HintStaysShownAcrossTheHelpWindow",
                 {{Action::Hint, {S, A, S}}, {Action::Help, {H, S, S}}, {Action::Next, {S, S, H}},
                  {Action::Back, {S, H, H}}}},
        Scenario{"HintCloseBoxRemovesIt",
                 {{Action::Hint, {S, A, S}}, {Action::CloseHint, {S, A, A}}, {Action::Hint, {S, A, S}}}},
        Scenario{"HelpCloseBoxLeadsBackToTheBoard",
                 {{Action::Help, {H, S, A}}, {Action::CloseHelp, {S, H, A}}}},
        Scenario{"BoardCloseBoxEndsWhateverIsShown",
                 {{Action::Hint, {S, A, S}}, {Action::Help, {H, S, S}}, {Action::CloseBoard, {A, A, A, true}}}},
        Scenario{"ExitEndsWithTheHintShown", {{Action::Hint, {S, A, S}}, {Action::Exit, {A, A, A, true}}}}),
    CaseName{});

// Records the title of every window at the moment it is shown.
class ShowTitles : public QObject {
public:
    std::vector<QString> titles;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // Child widgets receive Show events too, so isWindow keeps top-level windows only;
        // isWidgetType comes first because it makes the cast valid.
        if (e->type() == QEvent::Show && o->isWidgetType() && static_cast<QWidget*>(o)->isWindow())
            titles.push_back(static_cast<QWidget*>(o)->windowTitle());
        // Returning false lets the event go on to its receiver, so watching does not change the
        // behaviour.
        return false;
    }
};

// Shows the hint twice with a close and a completed deletion between, so the title is checked on a
// newly built window both times.
TEST(NavigationDetails, HintIsNeverShownWithItsDesignCaption)
{
    app::Program program([] {});
    program.start();
    ShowTitles spy;
    qApp->installEventFilter(&spy);
    click(program.form1(), "Command17");
    program.form3().topLevel()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    click(program.form1(), "Command17");
    qApp->removeEventFilter(&spy);
    // Without this the loop below would pass even if no window had been shown.
    ASSERT_FALSE(spy.titles.empty());
    for (const auto& t : spy.titles)
        EXPECT_EQ(t, QStringLiteral("Подсказка"));
}

// Compares addresses as well as contents: a window rebuilt with the same look would still fail,
// because hiding must keep the object itself.
TEST(NavigationDetails, HiddenWindowsKeepTheirState)
{
    app::Program program([] {});
    program.start();
    auto& board = program.form1();
    auto* box = qobject_cast<QCheckBox*>(board.widgetOf("Check5"));
    box->setChecked(true);
    click(board, "help");
    click(program.form2(), "Command1");
    EXPECT_EQ(&program.form1(), &board);
    EXPECT_TRUE(box->isChecked());
    EXPECT_TRUE(board.topLevel()->isMaximized());

    click(board, "Command17");
    auto* hint = program.form3().topLevel();
    hint->setGeometry(40, 50, 400, 300);
    // The geometry is read back after the move, so the later comparison uses what the window
    // reports rather than what was requested.
    const QRect moved = hint->geometry();
    click(program.form3(), "Command1");
    click(board, "Command17");
    EXPECT_EQ(program.form3().topLevel(), hint);
    EXPECT_EQ(hint->geometry(), moved);
}

TEST(NavigationDeathTest, AFailedWindowOperationEndsTheProgram)
{
    // The threadsafe style starts the test program anew for each death statement instead of only
    // forking. The injected fault stays in that child process and cannot reach later tests.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            app::Program program([] {});
            program.start();
            toolkit::injectFault(toolkit::Operation::Show, QStringLiteral("Form3"));
            click(program.form1(), "Command17");
        },
        ::testing::ExitedWithCode(EXIT_FAILURE), "fatal error: cannot show Form3");
    EXPECT_EXIT(
        {
            app::Program program([] {});
            program.start();
            toolkit::injectFault(toolkit::Operation::Hide, QStringLiteral("Form1"));
            click(program.form1(), "help");
        },
        ::testing::ExitedWithCode(EXIT_FAILURE), "fatal error: cannot hide Form1");
}

} // namespace
