/*
 * Checks the wording of failures: the English line that describe() makes from a Failure or from a
 * list of missing faces, the Russian sentence from describeInRussian(), and the message box built
 * round such a sentence. Fixed examples pin exact texts, while loops over the operation tables
 * look for Latin letters left in the Russian and for the names of what failed. The names under
 * test are themselves Latin, so each check for Russian has to be told which ones to expect.
 */
#include "toolkit/fonts.h"
#include "toolkit/result.h"
#include "tests/support/qt_printers.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <initializer_list>

namespace {

using toolkit::Failure;
using toolkit::Operation;
using Cause = Failure::Cause;

QString str(const char* s) { return QString::fromUtf8(s); }

// Russian apart from the names it quotes: no Latin letter is left once they
// are taken out.
void expectRussian(QString text, std::initializer_list<QString> names)
{
    // The loop strips the names out of text, so the whole sentence is kept for the failure
    // message.
    const QString original = text;
    // Names go in list order, so one that contains another must come before it, or its remainder
    // stays behind as Latin letters.
    for (const QString& name : names)
        text.remove(name);
    EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("[A-Za-z]")))) << original.toStdString();
    // An empty text would pass the check above, so at least one Cyrillic letter must be left as
    // well.
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("[А-Яа-я]")))) << original.toStdString();
}

const Operation kOperations[] = {Operation::Create,      Operation::Show,         Operation::Hide,
                                 Operation::SetCaption,  Operation::HideControl,  Operation::ReadCheckBox,
                                 Operation::SetCheckBox, Operation::SetLabelCaption, Operation::OnClick};
// These act on one control, so their message must name that control as well as the window.
const Operation kControlOperations[] = {Operation::HideControl, Operation::ReadCheckBox, Operation::SetCheckBox,
                                        Operation::SetLabelCaption, Operation::OnClick};

TEST(FatalError, StandardErrorReadsAsItAlwaysHas)
{
    // A refused control operation names the control alone, but a missing control is reported
    // together with its window. OnClick has its own wording there, since it looks for a button or
    // a menu item.
    const struct {
        Failure failure;
        const char* line;
    } cases[] = {
        {{Operation::Create, "Form2"}, "cannot create window Form2"},
        {{Operation::Show, "Form3"}, "cannot show Form3"},
        {{Operation::Hide, "Form1"}, "cannot hide Form1"},
        {{Operation::SetCaption, "Form3"}, "cannot set the caption of Form3"},
        {{Operation::HideControl, "Form1", "OLE11"}, "cannot hide OLE11"},
        {{Operation::ReadCheckBox, "Form1", "Check1"}, "cannot read Check1"},
        {{Operation::SetCheckBox, "Form1", "Check9"}, "cannot set Check9"},
        {{Operation::SetLabelCaption, "Form1", "Label17"}, "cannot set the caption of Label17"},
        {{Operation::ReadCheckBox, "Form1", "Command1", Cause::NoSuchControl}, "Form1 has no control Command1"},
        {{Operation::OnClick, "Form2", "Exit", Cause::NoSuchControl}, "Form2 has no button or menu item Exit"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(toolkit::describe(c.failure), str(c.line));
}

TEST(FatalError, TheBoxSaysInRussianWhatFailedAndWhere)
{
    EXPECT_EQ(toolkit::describeInRussian({Operation::Show, "Form3"}), str("не удалось показать окно Form3"));
    EXPECT_EQ(toolkit::describeInRussian({Operation::SetCheckBox, "Form1", "Check9"}),
              str("не удалось изменить состояние флажка Check9 окна Form1"));
    // The reason for a missing control follows a colon and names the kind that the operation
    // wanted, here a label, though Check1 is the name given.
    EXPECT_EQ(toolkit::describeInRussian({Operation::SetLabelCaption, "Form1", "Check1", Cause::NoSuchControl}),
              str("не удалось изменить текст надписи Check1 окна Form1: в окне нет такой надписи"));

    const QString window = QStringLiteral("Form1"), control = QStringLiteral("Check1");
    for (const Operation op : kOperations)
        for (const Cause cause : {Cause::Refused, Cause::NoSuchControl}) {
            // Each operation meets both causes, even in odd pairs such as Create with
            // NoSuchControl. The control's name is not asked for here, because a window operation
            // need not mention it.
            const QString text = toolkit::describeInRussian({op, window, control, cause});
            expectRussian(text, {window, control});
            EXPECT_TRUE(text.contains(window)) << text.toStdString();
        }
    for (const Operation op : kControlOperations)
        EXPECT_TRUE(toolkit::describeInRussian({op, window, control}).contains(control));
}

TEST(FatalError, MessageBoxIsWhollyRussian)
{
    // The sentence goes in without a full stop; the box adds the words before it and the stop
    // after it.
    const auto box = toolkit::fatalErrorBox(toolkit::describeInRussian({Operation::Show, "Form3"}));
    EXPECT_EQ(box->windowTitle(), str("Фирано"));
    EXPECT_EQ(box->icon(), QMessageBox::Critical);
    EXPECT_EQ(box->text(), str("Неустранимая ошибка: не удалось показать окно Form3."));
    EXPECT_EQ(box->informativeText(), str("Программа будет закрыта."));
    // Fatal to the test, because front() below needs a button to exist.
    ASSERT_EQ(box->buttons().size(), 1);
    EXPECT_EQ(box->buttons().front()->text(), str("Закрыть"));
    for (const QString& text : {box->windowTitle(), box->text(), box->informativeText(), box->buttons().front()->text()})
        expectRussian(text, {QStringLiteral("Form3")});
}

TEST(MissingFaces, NamedWithTheirPackages)
{
    const toolkit::InstalledFace bookman{"URW Bookman", "fonts-urw-base35"};
    const toolkit::InstalledFace liberation{"Liberation Serif", "fonts-liberation2"};
    // The number of faces picks the singular or the plural wording, and the entries keep the order
    // of the array.
    const toolkit::InstalledFace one[] = {bookman};
    const toolkit::InstalledFace two[] = {bookman, liberation};
    EXPECT_EQ(toolkit::describe(one), str("font not found: URW Bookman (Debian package fonts-urw-base35)"));
    EXPECT_EQ(toolkit::describe(two), str("fonts not found: URW Bookman (Debian package fonts-urw-base35), "
                                          "Liberation Serif (Debian package fonts-liberation2)"));
    EXPECT_EQ(toolkit::describeInRussian(one), str("не найден шрифт «URW Bookman» (пакет Debian fonts-urw-base35)"));
    const QString russian = toolkit::describeInRussian(two);
    EXPECT_EQ(russian, str("не найдены шрифты «URW Bookman» (пакет Debian fonts-urw-base35), "
                           "«Liberation Serif» (пакет Debian fonts-liberation2)"));
    // Debian stands in Latin letters inside the Russian phrase, so it is excepted along with the
    // families and packages.
    expectRussian(russian, {str(bookman.family), str(bookman.package), str(liberation.family),
                            str(liberation.package), QStringLiteral("Debian")});
}

} // namespace
