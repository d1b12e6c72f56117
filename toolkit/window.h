#pragma once

#include "toolkit/control_operations.h"
#include "toolkit/design.h"
#include "toolkit/picture.h"
#include "toolkit/result.h"

#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QAction;

namespace toolkit {

// The client area: paints the labels, lines and images and holds the
// controls that own a window.
class Surface : public QWidget {
    Q_OBJECT
public:
    struct Windowless {
        const ControlSpec* spec;
        QString caption;
        bool visible = true;
        const QImage* image = nullptr; // image controls
    };

    Surface(const WindowSpec& spec, const PictureSources& pictures, QWidget* parent);
    std::vector<Windowless>& windowless() { return windowless_; }
    const std::vector<Windowless>& windowless() const { return windowless_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const WindowSpec& spec_;
    std::vector<Windowless> windowless_; // design order
};

class TopLevel : public QMainWindow {
    Q_OBJECT
public:
    explicit TopLevel(QWidget* parent = nullptr) : QMainWindow(parent) {}
    // Normal or maximised: the state to return to from minimised.
    Qt::WindowStates stateBeforeMinimised() const { return beforeMinimised_; }

signals:
    void closeBoxPressed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    Qt::WindowStates beforeMinimised_ = Qt::WindowNoState;
};

// A window built from its design. Operations report success or failure.
class Window : public QObject, public ControlOperations {
    Q_OBJECT
public:
    explicit Window(const WindowSpec& spec, PictureSources pictures = {});
    ~Window() override;

    const WindowSpec& spec() const { return spec_; }
    QString name() const { return QString::fromLatin1(spec_.name); }
    TopLevel* topLevel() const { return top_.get(); }
    Surface* surface() const { return surface_; }

    // Show: visible, in front, active; modeless, no owner; keeps position,
    // size and state, but a minimised window comes back as it was before it
    // was minimised. Hide keeps everything.
    Result show();
    Result hide();
    Result setCaption(const QString& caption);
    bool isShown() const;
    QString caption() const;

    // Operations on controls by name.
    Result hideControl(std::string_view name) override;
    Result readCheckBox(std::string_view name, bool& ticked) const override;
    Result setCheckBox(std::string_view name, bool ticked) override;
    Result setLabelCaption(std::string_view name, const QString& caption) override;

    bool isControlVisible(std::string_view name) const;
    QString labelCaption(std::string_view name) const;
    QWidget* widgetOf(std::string_view name) const; // controls that own a window
    QAction* menuItem(std::string_view name) const;

    // Click of a push button or a menu item.
    void onClick(std::string_view name, std::function<void()> handler);
    // What the window's close box does (it never closes the window by itself).
    void onCloseBox(std::function<void()> handler);

    // Removes a window: it leaves the screen at once and is destroyed once
    // the event being handled has returned, so that its own close box may
    // remove it.
    static void remove(std::unique_ptr<Window> window);

private:
    Surface::Windowless* windowlessOf(std::string_view name);
    const Surface::Windowless* windowlessOf(std::string_view name) const;
    void applyTabOrder();

    const WindowSpec& spec_;
    std::unique_ptr<TopLevel> top_;
    Surface* surface_ = nullptr;
    std::map<std::string, QPointer<QWidget>, std::less<>> widgets_;
    std::map<std::string, QAction*, std::less<>> menuItems_;
    std::optional<QPoint> hiddenAt_;     // client position when last hidden
    QPointer<QWidget> focusAtHide_;
};

// Ends the program at once: every window goes, no further event is handled.
void endProgram(int status = 0);

} // namespace toolkit
