#pragma once

#include <QString>
#include <memory>

class QMessageBox;

namespace toolkit {

// Operations on windows and controls, each named for the method it stands
// for. All but OnClick can be made to fail by a test (injectFault).
enum class Operation {
    Create,          // creating a window
    Show,            // Window::show
    Hide,            // Window::hide
    SetCaption,      // Window::setCaption
    HideControl,     // ControlOperations::hideControl
    ReadCheckBox,    // ControlOperations::readCheckBox
    SetCheckBox,     // ControlOperations::setCheckBox
    SetLabelCaption, // ControlOperations::setLabelCaption
    OnClick,         // Window::onClick
};

// What failed, and on what: the line on standard error and the message box's
// text are both made from it.
struct Failure {
    enum class Cause {
        Refused,       // the toolkit could not do it
        NoSuchControl, // the window has no control of that name and kind
    };
    Failure() = default;
    Failure(Operation op, QString window, QString control = {}, Cause cause = Cause::Refused)
        : operation(op), window(std::move(window)), control(std::move(control)), cause(cause)
    {
    }

    Operation operation = Operation::Create;
    QString window;
    QString control; // empty for an operation on the window itself
    Cause cause = Cause::Refused;
};

// "cannot show Form3": the English words after "fatal error: ".
QString describe(const Failure& failure);
// "не удалось показать окно Form3": the same for the message box.
QString describeInRussian(const Failure& failure);

// The outcome of one operation on a window or a control.
struct [[nodiscard]] Result {
    bool ok = true;
    Failure failure;

    static Result success() { return {}; }
    static Result failed(Failure what) { return {false, std::move(what)}; }
    explicit operator bool() const { return ok; }
};

// Reports a fatal error and ends the process with status 1: "firano: fatal
// error: " and `line` on standard error, and where a display is up a message
// box that reads "Неустранимая ошибка: " and `text`.
[[noreturn]] void fatal(const QString& line, const QString& text);
[[noreturn]] void fatal(const Failure& failure);
// The line alone, where there is no display to show a box on.
[[noreturn]] void fatalWithoutDisplay(const QString& line);

// The fatal error's message box, as fatal() shows it.
std::unique_ptr<QMessageBox> fatalErrorBox(const QString& text);

// Handlers test every result at once; a failure is fatal.
inline void require(const Result& r)
{
    if (!r.ok)
        fatal(r.failure);
}

// The next `count` calls of `op` on `target` (a window or control name; empty
// for any) fail. Cleared by clearInjectedFaults().
void injectFault(Operation op, QString target = {}, int count = 1);
void clearInjectedFaults();
bool consumeInjectedFault(Operation op, const QString& target);

} // namespace toolkit
