#pragma once

#include "toolkit/design.h"
#include "toolkit/picture.h"

#include <QCheckBox>
#include <QImage>
#include <QPushButton>
#include <QWidget>

class QPainter;

// The toolkit's controls. Labels, lines and images own no window: the window
// surface paints them. Push buttons, check boxes and document controls are
// child widgets above them.
namespace toolkit {

// Draws a fixed single border: the classic sunken edge, two pixels wide,
// inside `rect`.
void drawSunkenEdge(QPainter& painter, const QRect& rect, const QPalette& palette);

// Paints a label: back colour (unless transparent), border, caption.
void paintLabel(QPainter& painter, const ControlSpec& spec, const QString& caption);
void paintLine(QPainter& painter, const ControlSpec& spec);
// Paints an image control's picture at its natural size from the rectangle's
// top left, never stretched; nothing for a missing picture.
void paintImage(QPainter& painter, const ControlSpec& spec, const QImage* image);

// A two-state box drawn at the left of its rectangle; a click anywhere in the
// rectangle toggles it, not only one on the square.
class CheckBox : public QCheckBox {
    Q_OBJECT
public:
    CheckBox(const ControlSpec& spec, QWidget* parent);

protected:
    bool hitButton(const QPoint& pos) const override;
};

// Never a default button. Return, keypad Enter and Space press it only while
// it has the focus, once per key press.
class PushButton : public QPushButton {
    Q_OBJECT
public:
    PushButton(const ControlSpec& spec, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    bool isRepeat(const QKeyEvent* press) const;

    int releasedKey_ = 0;
    quint64 releasedAt_ = 0;
};

// A rectangle that shows a document's presentation picture at its natural
// size from the top left corner inside its border, clipped to it.
class DocumentControl : public QWidget {
    Q_OBJECT
public:
    DocumentControl(const ControlSpec& spec, const Picture* picture, QWidget* parent);
    const Picture* picture() const { return picture_; }
    // The area inside the border, in the control's coordinates.
    QRect visibleArea() const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    const ControlSpec& spec_;
    const Picture* picture_;
};

} // namespace toolkit
