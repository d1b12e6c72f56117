/*
 * Creates the three windows on demand and wires the clicks that move between them. Handlers reach
 * a window through its accessor, not a stored pointer, so a window that is missing is built at
 * that moment. A failed show, hide or caption change goes to `require`.
 */
#include "app/program.h"

#include "board/answer_check.h"
#include "board/layout.h"
#include "documents/pictures.h"
#include "help_windows/designs.h"

namespace app {

using toolkit::require;

namespace {

// A window as its design has it, with the pictures its controls show.
std::unique_ptr<toolkit::Window> create(const toolkit::WindowSpec& design)
{
    return std::make_unique<toolkit::Window>(design, documents::picturesOf(design.name));
}

} // namespace

Program::Program(std::function<void()> end) : end_(std::move(end)) {}
Program::~Program() = default;

void Program::start() { require(form1().show()); }

toolkit::Window& Program::form1()
{
    if (!form1_) {
        form1_ = create(board::form1Design());
        auto& w = *form1_;
        // These handlers keep a reference to the window, so it must outlive them.
        board::connectAnswerButtons(w);
        w.onClick("Command17", [this] {
            // Set before each show, because form3() may just have built a new window with its
            // design caption.
            require(form3().setCaption(QStringLiteral("Подсказка")));
            require(form3().show());
        });
        w.onClick("help", [this] {
            require(form1().hide());
            require(form2().show());
        });
        w.onClick("Exit", [this] { end_(); });
        w.onCloseBox([this] { end_(); });
    }
    return *form1_;
}

toolkit::Window& Program::form2()
{
    if (!form2_) {
        form2_ = create(help_windows::form2Design());
        auto back = [this] {
            require(form2().hide());
            require(form1().show());
        };
        form2_->onClick("Command1", back);
        // Closing the help window leads back to the board, as its button does,
        // so that a window stays shown.
        form2_->onCloseBox(back);
    }
    return *form2_;
}

toolkit::Window& Program::form3()
{
    if (!form3_) {
        form3_ = create(help_windows::form3Design());
        form3_->onClick("Command1", [this] {
            require(form3().hide());
            require(form1().show());
        });
        // Gives the window up, where the button only hides it; form3_ is left empty and the next
        // form3() builds another.
        form3_->onCloseBox([this] { toolkit::Window::remove(std::move(form3_)); });
    }
    return *form3_;
}

} // namespace app
