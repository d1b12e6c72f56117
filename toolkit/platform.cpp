#include "toolkit/platform.h"

#include "toolkit/fonts.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

namespace toolkit {

void initialisePlatform(QApplication& app)
{
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Windows"))) {
        app.setStyle(style);
        app.setPalette(style->standardPalette());
    }
    app.setFont(makeFont(FontSpec{}));
    // Windows come and go by the program's own rules, never by Qt's.
    app.setQuitOnLastWindowClosed(false);
}

} // namespace toolkit
