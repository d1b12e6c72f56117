#pragma once

#include "toolkit/window.h"

#include <functional>
#include <memory>

namespace app {

// The program's three windows, each a single instance created on first use,
// and the handlers that move between them.
class Program {
public:
    // `end` ends the program; tests pass their own.
    explicit Program(std::function<void()> end = [] { toolkit::endProgram(); });
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Creates the board and shows it maximised.
    void start();

    toolkit::Window& form1();
    toolkit::Window& form2();
    toolkit::Window& form3();

    // The window if it exists (not yet created, or removed by its close box).
    toolkit::Window* existingForm1() const { return form1_.get(); }
    toolkit::Window* existingForm2() const { return form2_.get(); }
    toolkit::Window* existingForm3() const { return form3_.get(); }

private:
    std::function<void()> end_;
    std::unique_ptr<toolkit::Window> form1_;
    std::unique_ptr<toolkit::Window> form2_;
    std::unique_ptr<toolkit::Window> form3_;
};

} // namespace app
