/*
 * Builds a top-level window from its design and runs it through operations that look controls up
 * by name. Labels, lines and images are mere records that the surface paints; the other controls
 * are child widgets, so a lookup goes to the surface's records or to the widget map. Failable
 * operations first ask whether a test wants them to fail, before they change anything, and report
 * through Result. The design is held by reference and pointed into, so it must outlive the window.
 * The close box only emits a signal, and the owner's handler decides what follows.
 */
#include "toolkit/window.h"

#include "toolkit/controls.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLayout>
#include <QMenuBar>
#include <QPainter>
#include <QWindow>
#include <algorithm>

namespace toolkit {

namespace {

QString nameOf(std::string_view n) { return QString::fromUtf8(n.data(), qsizetype(n.size())); }

Result noSuchControl(Operation op, const WindowSpec& w, std::string_view n)
{
    return Result::failed({op, QString::fromLatin1(w.name), nameOf(n), Failure::Cause::NoSuchControl});
}

} // namespace

Surface::Surface(const WindowSpec& spec, const PictureSources& pictures, QWidget* parent)
    : QWidget(parent), spec_(spec)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, resolve(spec.back));
    setPalette(pal);
    setAutoFillBackground(true);
    // Each record points into the design's own control list. The image stays null for other kinds,
    // and also for an image control when no imageFor function was supplied.
    for (const auto& c : spec.controls)
        if (!ownsWindow(c.kind))
            windowless_.push_back({&c, QString::fromUtf8(c.caption), true,
                                   c.kind == ControlKind::Image && pictures.imageFor ? pictures.imageFor(c.name) : nullptr});
}

void Surface::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Later controls first, so that an earlier one lies on top.
    for (auto it = windowless_.rbegin(); it != windowless_.rend(); ++it) {
        if (!it->visible)
            continue;
        switch (it->spec->kind) {
        case ControlKind::Line: paintLine(painter, *it->spec); break;
        case ControlKind::Image: paintImage(painter, *it->spec, it->image); break;
        default: paintLabel(painter, *it->spec, it->caption); break;
        }
    }
}

void TopLevel::closeEvent(QCloseEvent* event)
{
    // The close box never closes a window by itself: its owner decides.
    event->ignore();
    emit closeBoxPressed();
}

void TopLevel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::WindowStateChange) {
        // The window manager need not keep "maximised" on an iconic window.
        const Qt::WindowStates before = static_cast<QWindowStateChangeEvent*>(event)->oldState();
        // Only the step into minimised is recorded; a later change while still minimised would
        // overwrite the state to return to. The mask drops unrelated flags: a window minimised
        // from maximised and active stores just maximised.
        if (isMinimized() && !(before & Qt::WindowMinimized))
            beforeMinimised_ = before & (Qt::WindowMaximized | Qt::WindowFullScreen);
    }
    QMainWindow::changeEvent(event);
}

Window::Window(const WindowSpec& spec, PictureSources pictures) : spec_(spec)
{
    // A constructor has no Result to return, so a failure here ends the process.
    if (consumeInjectedFault(Operation::Create, name()))
        fatal(Failure{Operation::Create, name()});

    top_ = std::make_unique<TopLevel>();
    top_->setObjectName(name());
    top_->setWindowTitle(QString::fromUtf8(spec.caption));

    for (const auto& menu : spec.menus) {
        QMenu* m = top_->menuBar()->addMenu(QString::fromUtf8(menu.caption));
        m->setObjectName(QString::fromLatin1(menu.name));
        for (const auto& item : menu.items) {
            QAction* a = m->addAction(QString::fromUtf8(item.caption));
            a->setObjectName(QString::fromLatin1(item.name));
            menuItems_[item.name] = a;
        }
    }

    surface_ = new Surface(spec, pictures, top_.get());
    top_->setCentralWidget(surface_);

    // Created last is on top, so the design order is walked backwards.
    for (auto it = spec.controls.rbegin(); it != spec.controls.rend(); ++it) {
        // Stays null for the kinds the surface paints, which therefore get no entry in widgets_.
        QWidget* w = nullptr;
        switch (it->kind) {
        case ControlKind::CheckBox: w = new CheckBox(*it, surface_); break;
        case ControlKind::PushButton: w = new PushButton(*it, surface_); break;
        case ControlKind::Document:
            w = new DocumentControl(*it, pictures.pictureFor ? pictures.pictureFor(it->name) : nullptr, surface_);
            break;
        case ControlKind::Label:
        case ControlKind::Line:
        case ControlKind::Image: break;
        }
        if (w)
            widgets_[it->name] = w;
    }
    // Needs widgets_ complete, since it looks up every control that owns a window.
    applyTabOrder();

    // The design gives the client area's size; the menu bar comes on top.
    const QSize client(qRound(twipsToPixels(spec.client.width)), qRound(twipsToPixels(spec.client.height)));
    // The first resize and the activated layout show how much the menu bar takes; the second adds
    // that back. With a client of 600 x 400 and a bar 22 high, the surface first gets 600 x 378,
    // so the window grows to 600 x 422. Maximising comes last, so that the measuring is done at
    // normal size.
    top_->resize(client);
    top_->layout()->activate();
    top_->resize(top_->size() + client - surface_->size());
    if (spec.startMaximised)
        top_->setWindowState(Qt::WindowMaximized);
}

Window::~Window() = default;

void Window::applyTabOrder()
{
    // Controls with a negative tabIndex are left out of the chain. at() throws if a kind for which
    // ownsWindow() is true got no widget, so a new such kind needs its case in the constructor's
    // switch.
    std::vector<std::pair<int, QWidget*>> order;
    for (const auto& c : spec_.controls)
        if (ownsWindow(c.kind) && c.tabIndex >= 0)
            order.emplace_back(c.tabIndex, widgets_.at(c.name).data());
    std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // Links neighbours in ascending order, since each call places its second widget right after
    // its first: indices 2, 0, 1 become the links 0 to 1, then 1 to 2. The lowest index gets the
    // initial focus.
    for (size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1].second, order[i].second);
    if (!order.empty())
        order.front().second->setFocus();
}

Result Window::show()
{
    if (consumeInjectedFault(Operation::Show, name()))
        return Result::failed({Operation::Show, name()});
    if (top_->isMinimized())
        // Shown means on the screen, also for a window hidden while minimised.
        top_->setWindowState(top_->stateBeforeMinimised());
    // Set only by hide(), so a first show, or a show of a window already visible, neither moves it
    // nor changes its focus.
    const bool reshown = hiddenAt_.has_value();
    if (reshown && !top_->isMaximized() && top_->windowHandle())
        // Without a position of its own the window manager would place it anew.
        top_->windowHandle()->setPosition(*hiddenAt_);
    top_->show();
    top_->raise();
    top_->activateWindow();
    if (reshown && focusAtHide_)
        focusAtHide_->setFocus();
    // Forgotten once used; otherwise a later show() would drag the window back from where the user
    // has since moved it.
    hiddenAt_.reset();
    return Result::success();
}

Result Window::hide()
{
    if (consumeInjectedFault(Operation::Hide, name()))
        return Result::failed({Operation::Hide, name()});
    // A second hide() in a row skips this and so leaves the remembered place and focus as they
    // were. The place is that of the client area, without the frame, which is what
    // QWindow::setPosition() in show() expects.
    if (top_->isVisible()) {
        // Hiding moves the focus on and forgets the place; a hidden window
        // keeps both.
        hiddenAt_ = top_->geometry().topLeft();
        focusAtHide_ = top_->focusWidget();
    }
    top_->hide();
    return Result::success();
}

Result Window::setCaption(const QString& caption)
{
    if (consumeInjectedFault(Operation::SetCaption, name()))
        return Result::failed({Operation::SetCaption, name()});
    top_->setWindowTitle(caption);
    return Result::success();
}

bool Window::isShown() const { return top_->isVisible(); }
QString Window::caption() const { return top_->windowTitle(); }

Surface::Windowless* Window::windowlessOf(std::string_view n)
{
    // The result points into the surface's vector, so it is valid only while no record is added or
    // removed.
    for (auto& w : surface_->windowless())
        if (n == w.spec->name)
            return &w;
    return nullptr;
}

const Surface::Windowless* Window::windowlessOf(std::string_view n) const
{
    return const_cast<Window*>(this)->windowlessOf(n);
}

QWidget* Window::widgetOf(std::string_view n) const
{
    const auto it = widgets_.find(n);
    // Null means either an unknown name or a widget already destroyed, because the map holds
    // QPointers.
    return it == widgets_.end() ? nullptr : it->second.data();
}

QAction* Window::menuItem(std::string_view n) const
{
    const auto it = menuItems_.find(n);
    return it == menuItems_.end() ? nullptr : it->second;
}

Result Window::hideControl(std::string_view n)
{
    if (consumeInjectedFault(Operation::HideControl, nameOf(n)))
        return Result::failed({Operation::HideControl, name(), nameOf(n)});
    if (QWidget* w = widgetOf(n)) {
        w->hide();
        return Result::success();
    }
    if (auto* w = windowlessOf(n)) {
        // Hiding a control that is already hidden succeeds without a repaint. Otherwise only its
        // own rectangle is repainted, and paintEvent() then skips it.
        if (w->visible) {
            w->visible = false;
            surface_->update(toPixels(w->spec->rect));
        }
        return Result::success();
    }
    return noSuchControl(Operation::HideControl, spec_, n);
}

Result Window::readCheckBox(std::string_view n, bool& ticked) const
{
    if (consumeInjectedFault(Operation::ReadCheckBox, nameOf(n)))
        return Result::failed({Operation::ReadCheckBox, name(), nameOf(n)});
    // The cast yields null both for an unknown name and for a widget of another kind, so either is
    // reported as NoSuchControl. In that case `ticked` keeps the caller's value.
    auto* box = qobject_cast<QCheckBox*>(widgetOf(n));
    if (!box)
        return noSuchControl(Operation::ReadCheckBox, spec_, n);
    // A partially checked box reads as not ticked.
    ticked = box->checkState() == Qt::Checked;
    return Result::success();
}

Result Window::setCheckBox(std::string_view n, bool ticked)
{
    if (consumeInjectedFault(Operation::SetCheckBox, nameOf(n)))
        return Result::failed({Operation::SetCheckBox, name(), nameOf(n)});
    auto* box = qobject_cast<QCheckBox*>(widgetOf(n));
    if (!box)
        return noSuchControl(Operation::SetCheckBox, spec_, n);
    // Emits no clicked signal, so handlers set through onClick() do not run.
    box->setChecked(ticked);
    return Result::success();
}

Result Window::setLabelCaption(std::string_view n, const QString& caption)
{
    if (consumeInjectedFault(Operation::SetLabelCaption, nameOf(n)))
        return Result::failed({Operation::SetLabelCaption, name(), nameOf(n)});
    auto* w = windowlessOf(n);
    // Lines and images are found by the same lookup, hence the check of the kind.
    if (!w || w->spec->kind != ControlKind::Label)
        return noSuchControl(Operation::SetLabelCaption, spec_, n);
    if (w->caption != caption) {
        w->caption = caption;
        surface_->update(toPixels(w->spec->rect));
    }
    return Result::success();
}

bool Window::isControlVisible(std::string_view n) const
{
    // isVisible() would be false for every control while the window itself is hidden; isHidden()
    // tells whether this control was hidden.
    if (QWidget* w = widgetOf(n))
        return !w->isHidden();
    const auto* w = windowlessOf(n);
    return w && w->visible;
}

QString Window::labelCaption(std::string_view n) const
{
    const auto* w = windowlessOf(n);
    return w ? w->caption : QString();
}

void Window::onClick(std::string_view n, std::function<void()> handler)
{
    // A button is preferred to a menu item of the same name. Handlers add up: a second call for
    // one name connects another and does not replace the first. With `this` as context, the
    // connections end with the Window.
    if (auto* button = qobject_cast<QAbstractButton*>(widgetOf(n))) {
        connect(button, &QAbstractButton::clicked, this, [handler] { handler(); });
        return;
    }
    if (QAction* a = menuItem(n)) {
        connect(a, &QAction::triggered, this, [handler] { handler(); });
        return;
    }
    // There is no Result to return, so a wrong name ends the process at once.
    fatal(Failure{Operation::OnClick, name(), nameOf(n), Failure::Cause::NoSuchControl});
}

void Window::onCloseBox(std::function<void()> handler)
{
    connect(top_.get(), &TopLevel::closeBoxPressed, this, [handler] { handler(); });
}

void Window::remove(std::unique_ptr<Window> window)
{
    if (!window)
        return;
    // Hides the widget directly, so neither an injected fault nor the bookkeeping of hide() comes
    // into play. Ownership then passes to Qt's event loop, which deletes the Window and with it
    // top_.
    window->top_->hide();
    window.release()->deleteLater();
}

void endProgram(int status)
{
    // Hidden rather than closed, because TopLevel ignores a close event and would call the close
    // box handlers. exit() only tells the event loop to leave, so control still returns to the
    // caller.
    for (QWidget* w : QApplication::topLevelWidgets())
        w->hide();
    QCoreApplication::exit(status);
}

} // namespace toolkit
