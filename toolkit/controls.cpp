/*
 * Puts a window's controls on screen from their ControlSpec entries. Labels, lines and images are
 * painted by free functions onto the caller's painter, in its coordinates; check boxes, push
 * buttons and documents are child widgets that place themselves from the same spec. Positions go
 * through toPixels, and properties the design leaves out through resolveDefaults. The label and
 * the document control share the sunken edge and the inset that keeps their content off it.
 */
#include "toolkit/controls.h"

#include "toolkit/picture.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <qdrawutil.h>

namespace toolkit {

namespace {

constexpr int kEdgeWidth = 2; // the sunken edge of a fixed single border

// Takes the edge off all four sides: a 100 by 40 rectangle with a border leaves 96 by 36.
QRect innerArea(const QRect& outer, Border border)
{
    return border == Border::FixedSingle ? outer.adjusted(kEdgeWidth, kEdgeWidth, -kEdgeWidth, -kEdgeWidth)
                                         : outer;
}

// Changes a copy of the palette, so its other roles stay as they were. Without the auto-fill flag
// a child widget does not paint its Window colour and the parent shows through.
void setBackground(QWidget* w, Colour c)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, resolve(c));
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

} // namespace

void drawSunkenEdge(QPainter& painter, const QRect& rect, const QPalette& palette)
{
    // A null fill leaves the inside untouched, so a background painted earlier survives.
    qDrawWinPanel(&painter, rect, palette, /*sunken=*/true, /*fill=*/nullptr);
}

void paintLabel(QPainter& painter, const ControlSpec& spec, const QString& caption)
{
    const ResolvedControl r = resolveDefaults(spec);
    const QRect outer = toPixels(spec.rect);
    painter.save();
    // Intersecting keeps a clip the caller has already set; restore() then undoes the clip, font
    // and pen together.
    painter.setClipRect(outer, Qt::IntersectClip);
    if (!r.transparent)
        painter.fillRect(outer, resolve(r.back));
    if (r.border == Border::FixedSingle)
        drawSunkenEdge(painter, outer, QGuiApplication::palette());
    if (!caption.isEmpty()) {
        const QRect inner = innerArea(outer, r.border);
        const QFont font = makeFont(r.font);
        const QFontMetricsF metrics(font);
        // Measured in the font that draws the text, so the breaks fit the drawn widths.
        const auto lines = layOutCaption(caption, inner.width(), r.alignment,
                                         [&](QStringView s) { return metrics.horizontalAdvance(s.toString()); });
        const int lineHeight = lineHeightPixels(r.font);
        const int ascent = ascentPixels(r.font);
        painter.setFont(font);
        painter.setPen(resolve(r.fore));
        int top = inner.top();
        for (const auto& line : lines) {
            // bottom() is the last row inside, so this stops at the first line that starts below
            // the label. A line that starts inside is drawn and the clip cuts it.
            if (top >= outer.bottom() + 1)
                break;
            // drawText takes the baseline, hence the ascent added to the line's top.
            painter.drawText(QPointF(inner.left() + line.x, top + ascent), line.text);
            top += lineHeight;
        }
    }
    painter.restore();
}

void paintLine(QPainter& painter, const ControlSpec& spec)
{
    const QColor colour = resolve(resolveDefaults(spec).fore);
    const QPointF a = toPixels(spec.from);
    const QPointF b = toPixels(spec.to);
    const int w = spec.lineWidth;
    // A pen of odd width is centred on the pixel its coordinate names.
    const int before = (w - 1) / 2;
    if (a.x() == b.x() || a.y() == b.y()) {
        // Level and upright lines become filled rectangles, widened at the ends as well as the
        // sides. With width 3, (10,20) to (50,20) fills x 9 to 51 and y 19 to 21. Taking the
        // minimum and maximum makes the direction of the line irrelevant.
        const int x0 = qRound(qMin(a.x(), b.x())) - before;
        const int y0 = qRound(qMin(a.y(), b.y())) - before;
        const int x1 = qRound(qMax(a.x(), b.x())) - before + w;
        const int y1 = qRound(qMax(a.y(), b.y())) - before + w;
        // A QRect made from two points includes both, hence the minus one.
        painter.fillRect(QRect(QPoint(x0, y0), QPoint(x1 - 1, y1 - 1)), colour);
        return;
    }
    painter.save();
    // The square cap carries a slanting line half its width past each end, much as the rectangle
    // above does.
    painter.setPen(QPen(colour, w, Qt::SolidLine, Qt::SquareCap));
    painter.drawLine(a, b);
    painter.restore();
}

void paintImage(QPainter& painter, const ControlSpec& spec, const QImage* image)
{
    if (!image || image->isNull())
        return;
    // The control has its picture's size; clipping keeps a smaller one honest.
    const QRect area = toPixels(spec.rect);
    painter.save();
    painter.setClipRect(area, Qt::IntersectClip);
    painter.drawImage(area.topLeft(), *image);
    painter.restore();
}

CheckBox::CheckBox(const ControlSpec& spec, QWidget* parent) : QCheckBox(parent)
{
    setObjectName(QString::fromUtf8(spec.name));
    setGeometry(toPixels(spec.rect));
    setTristate(false);
    setBackground(this, resolveDefaults(spec).back);
    setFont(makeFont(resolveDefaults(spec).font));
}

// The base class asks the style for the clickable area; with no caption set, that would leave
// little beyond the square.
bool CheckBox::hitButton(const QPoint& pos) const { return rect().contains(pos); }

PushButton::PushButton(const ControlSpec& spec, QWidget* parent)
    : QPushButton(QString::fromUtf8(spec.caption), parent)
{
    setObjectName(QString::fromUtf8(spec.name));
    setGeometry(toPixels(spec.rect));
    setFont(makeFont(resolveDefaults(spec).font));
    // In a QDialog, buttons are auto-default unless told otherwise, and one with the focus would
    // become the default button.
    setAutoDefault(false);
    setDefault(false);
    setFocusPolicy(Qt::StrongFocus);
}

// Compares a press with the release that keyReleaseEvent last recorded. Space released at 5000 and
// pressed at 5000 is a repeat; pressed at 5090 it is a new press.
bool PushButton::isRepeat(const QKeyEvent* press) const
{
    // X repeats a held key as a release and a press at one time stamp, and
    // Qt does not always mark such a press as a repeat.
    return press->isAutoRepeat() || (press->key() == releasedKey_ && press->timestamp() == releasedAt_);
}

void PushButton::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    const bool presses = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
    // Only the pressing keys are filtered; other keys still reach the base class when they repeat.
    if (presses && isRepeat(event))
        return;
    // A button that is not auto-default leaves Return and Enter to its
    // window, where no default button takes them; here they press it. Space
    // is the base class's, which presses on release.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // click() runs the connected handlers before it returns, so no member is touched after it.
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void PushButton::keyReleaseEvent(QKeyEvent* event)
{
    // Recorded before the base class runs, because releasing Space clicks there and a handler may
    // process further key events.
    releasedKey_ = event->key();
    releasedAt_ = event->timestamp();
    QPushButton::keyReleaseEvent(event);
}

// Keeps a reference to the spec and a plain pointer to the picture, so both must outlive the
// widget. The picture may be null.
DocumentControl::DocumentControl(const ControlSpec& spec, const Picture* picture, QWidget* parent)
    : QWidget(parent), spec_(spec), picture_(picture)
{
    setObjectName(QString::fromUtf8(spec.name));
    setGeometry(toPixels(spec.rect));
    setFocusPolicy(Qt::StrongFocus);
    // Qt no longer clears the widget before painting, so paintEvent has to cover every pixel: the
    // edge and the area inside it together do.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QRect DocumentControl::visibleArea() const
{
    return innerArea(rect(), resolveDefaults(spec_).border);
}

void DocumentControl::paintEvent(QPaintEvent*)
{
    const ResolvedControl r = resolveDefaults(spec_);
    QPainter painter(this);
    if (r.border == Border::FixedSingle)
        drawSunkenEdge(painter, rect(), palette());
    const QRect area = visibleArea();
    // Filled before the picture plays, since a picture paints only its ink.
    painter.fillRect(area, resolve(r.back));
    if (!picture_)
        return;
    const QSizeF natural = picture_->naturalSize();
    const QRectF target(area.topLeft(), QSizeF(hundredthsMmToPixels(natural.width()),
                                               hundredthsMmToPixels(natural.height())));
    // Keeps a picture larger than the area from painting over the edge drawn above.
    painter.setClipRect(area);
    picture_->play(painter, target);
}

} // namespace toolkit
