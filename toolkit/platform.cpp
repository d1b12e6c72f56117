#include "toolkit/platform.h"

#include "toolkit/fonts.h"
#include "toolkit/result.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>
#include <vector>

namespace toolkit {

namespace {

// What Qt says while the application starts, held until it is known whether
// it starts at all.
struct HeldMessage {
    QtMsgType type;
    QByteArray file, function, category;
    int line;
    QString text;
};
std::vector<HeldMessage>* heldMessages = nullptr;

QString noDisplay()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && !platform.startsWith("xcb"))
        return QStringLiteral("no display: the window system \"%1\" cannot be started")
            .arg(QString::fromLocal8Bit(platform));
    const QByteArray display = qgetenv("DISPLAY");
    if (display.isEmpty())
        return QStringLiteral("no display: DISPLAY is not set");
    return QStringLiteral("no display: cannot connect to the X display \"%1\"").arg(QString::fromLocal8Bit(display));
}

// Qt explains a display it cannot open in several lines and aborts; one line
// and status 1 say it all. Without a display there is no message box.
void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg)
        fatalWithoutDisplay(noDisplay());
    heldMessages->push_back({type, context.file, context.function, context.category, context.line, text});
}

} // namespace

std::unique_ptr<QApplication> openApplication(int& argc, char** argv)
{
    std::vector<HeldMessage> held;
    heldMessages = &held;
    const QtMessageHandler previous = qInstallMessageHandler(holdMessage);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    heldMessages = nullptr;
    const auto text = [](const QByteArray& b) { return b.isNull() ? nullptr : b.constData(); };
    for (const auto& m : held) {
        const QMessageLogContext context(text(m.file), m.line, text(m.function), text(m.category));
        qt_message_output(m.type, context, m.text);
    }
    return application;
}

void initialisePlatform(QApplication& app)
{
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Windows"))) {
        app.setStyle(style);
        app.setPalette(style->standardPalette());
    }
    app.setFont(makeFont(FontSpec{}));
    // Windows come and go by the program's own rules, never by Qt's.
    app.setQuitOnLastWindowClosed(false);
    // The layouts are measured in these faces; in others, words would run
    // into the formulas.
    if (const auto missing = missingFaces(); !missing.empty())
        fatal(describe(missing), describeInRussian(missing));
}

} // namespace toolkit
