/*
 * Turns a design colour into a QColor, taking the bytes of a plain one apart and looking a system
 * one up in a palette.
 */
#include "toolkit/colour.h"

#include <QGuiApplication>

namespace toolkit {

QColor resolve(Colour c, const QPalette& palette)
{
    if (!isSystemColour(c))
        return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
    switch (c) {
    // The Active group is named because a role alone would use the palette's current group.
    case syscolour::WindowBackground: return palette.color(QPalette::Active, QPalette::Base);
    case syscolour::HighlightText: return palette.color(QPalette::Active, QPalette::HighlightedText);
    case syscolour::ButtonFace: return palette.color(QPalette::Active, QPalette::Button);
    case syscolour::ButtonShadow: return palette.color(QPalette::Active, QPalette::Dark);
    case syscolour::ButtonText: return palette.color(QPalette::Active, QPalette::ButtonText);
    default: return QColor();
    }
}

QColor resolve(Colour c) { return resolve(c, QGuiApplication::palette()); }

} // namespace toolkit
