#pragma once

#include <QString>

namespace toolkit {

// The outcome of one operation on a window or a control.
struct [[nodiscard]] Result {
    bool ok = true;
    QString failure;

    static Result success() { return {}; }
    static Result failed(QString what) { return {false, std::move(what)}; }
    explicit operator bool() const { return ok; }
};

// Reports a fatal error and ends the process with a non-zero status: on
// standard error, and in a message box where a display is up.
[[noreturn]] void fatal(const QString& message);

// Handlers test every result at once; a failure is fatal.
inline void require(const Result& r)
{
    if (!r.ok)
        fatal(r.failure);
}

// Operations that can be made to fail, so that tests can reach the fatal path.
enum class Operation { Create, Show, Hide, SetCaption, ReadValue, SetValue, SetText, HideControl };

// The next `count` calls of `op` on `target` (a window or control name; empty
// for any) fail. Cleared by clearInjectedFaults().
void injectFault(Operation op, QString target = {}, int count = 1);
void clearInjectedFaults();
bool consumeInjectedFault(Operation op, const QString& target);

} // namespace toolkit
