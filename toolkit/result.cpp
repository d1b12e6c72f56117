/*
 * Words failed operations and ends the program on fatal ones. A Failure becomes an English line
 * for standard error and a Russian text for a message box; fatal prints the line, shows the box if
 * a display is up, then exits. Apart from that, a process-wide list of injected faults tells
 * callers which operations to treat as failed. The list has no lock, so its users must not run
 * concurrently.
 */
#include "toolkit/result.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace toolkit {

namespace {

struct Fault {
    Operation op;
    QString target;
    // Matches left before the entry is dropped.
    int remaining;
};

// Built on first use, so it is ready even for a call made during static initialisation.
std::vector<Fault>& faults()
{
    static std::vector<Fault> list;
    return list;
}

bool displayIsUp()
{
    // The cast gives null both without an application and with a console-only one; neither can
    // show a box.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return false;
    const QString platform = QGuiApplication::platformName();
    // On these platforms nobody could see or close the box, and exec() would wait for good.
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

void printFatalLine(const QString& line)
{
    // The line is an argument, not the format, so a percent sign in a name prints as it is.
    std::fprintf(stderr, "firano: fatal error: %s\n", qPrintable(line));
    std::fflush(stderr);
}

// The words for one operation. {window} and {control} stand for the names.
struct Wording {
    const char* english;          // when the toolkit refused
    const char* russian;          // the same
    const char* russianNoSuchOne; // when the window has no such control
};

// The switch has no default, which lets a compiler warn when a new Operation has no words here.
Wording wordingOf(Operation op)
{
    constexpr auto noSuchControl = "в окне нет такого элемента";
    switch (op) {
    case Operation::Create: return {"cannot create window {window}", "не удалось создать окно {window}", noSuchControl};
    case Operation::Show: return {"cannot show {window}", "не удалось показать окно {window}", noSuchControl};
    case Operation::Hide: return {"cannot hide {window}", "не удалось скрыть окно {window}", noSuchControl};
    case Operation::SetCaption:
        return {"cannot set the caption of {window}", "не удалось изменить заголовок окна {window}", noSuchControl};
    case Operation::HideControl:
        return {"cannot hide {control}", "не удалось скрыть элемент {control} окна {window}", noSuchControl};
    case Operation::ReadCheckBox:
        return {"cannot read {control}", "не удалось прочитать состояние флажка {control} окна {window}",
                "в окне нет такого флажка"};
    case Operation::SetCheckBox:
        return {"cannot set {control}", "не удалось изменить состояние флажка {control} окна {window}",
                "в окне нет такого флажка"};
    case Operation::SetLabelCaption:
        return {"cannot set the caption of {control}", "не удалось изменить текст надписи {control} окна {window}",
                "в окне нет такой надписи"};
    case Operation::OnClick:
        return {"cannot handle clicks on {control}",
                "не удалось назначить обработчик нажатия элементу {control} окна {window}",
                "в окне нет такой кнопки или такого пункта меню"};
    }
    return {"", "", ""};
}

// A placeholder missing from the words is no error: "cannot hide {control}" simply never uses the
// window's name.
QString fill(const char* words, const Failure& f)
{
    return QString::fromUtf8(words)
        .replace(QLatin1String("{window}"), f.window)
        .replace(QLatin1String("{control}"), f.control);
}

} // namespace

QString describe(const Failure& f)
{
    // Here the missing control replaces the operation's words; the Russian text keeps them and
    // adds the reason after a colon.
    if (f.cause == Failure::Cause::NoSuchControl)
        return fill(f.operation == Operation::OnClick ? "{window} has no button or menu item {control}"
                                                      : "{window} has no control {control}",
                    f);
    return fill(wordingOf(f.operation).english, f);
}

QString describeInRussian(const Failure& f)
{
    const Wording w = wordingOf(f.operation);
    QString text = fill(w.russian, f);
    if (f.cause == Failure::Cause::NoSuchControl)
        text += QStringLiteral(": ") + QString::fromUtf8(w.russianNoSuchOne);
    return text;
}

std::unique_ptr<QMessageBox> fatalErrorBox(const QString& text)
{
    auto box = std::make_unique<QMessageBox>();
    box->setIcon(QMessageBox::Critical);
    box->setWindowTitle(QStringLiteral("Фирано"));
    // Names inserted into the text show literally, even if they look like markup.
    box->setTextFormat(Qt::PlainText);
    // The text lands between a colon and a full stop, so it should bring no closing punctuation.
    box->setText(QStringLiteral("Неустранимая ошибка: %1.").arg(text));
    box->setInformativeText(QStringLiteral("Программа будет закрыта."));
    // A button of our own: the standard ones carry English captions.
    box->setDefaultButton(box->addButton(QStringLiteral("Закрыть"), QMessageBox::AcceptRole));
    return box;
}

void fatal(const QString& line, const QString& text)
{
    // Printed first, so the error is on record while the box waits for an answer.
    printFatalLine(line);
    if (displayIsUp())
        fatalErrorBox(text)->exec();
    // Ends at once, without static destructors or atexit handlers.
    std::_Exit(EXIT_FAILURE);
}

// Usable while QApplication is still being constructed, as openApplication's message handler does.
void fatalWithoutDisplay(const QString& line)
{
    printFatalLine(line);
    std::_Exit(EXIT_FAILURE);
}

void fatal(const Failure& failure) { fatal(describe(failure), describeInRussian(failure)); }

void injectFault(Operation op, QString target, int count)
{
    faults().push_back({op, std::move(target), count});
}

void clearInjectedFaults() { faults().clear(); }

// Uses up the oldest matching entry; an empty target matches any. After injectFault with a count
// of 2, two matching calls return true and the third false.
bool consumeInjectedFault(Operation op, const QString& target)
{
    for (auto it = faults().begin(); it != faults().end(); ++it) {
        if (it->op != op || (!it->target.isEmpty() && it->target != target))
            continue;
        if (--it->remaining <= 0)
            faults().erase(it);
        // Leaving at once also keeps the loop from advancing an iterator that erase has
        // invalidated.
        return true;
    }
    return false;
}

} // namespace toolkit
