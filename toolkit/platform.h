#pragma once

#include <memory>

class QApplication;

namespace toolkit {

// The application on the display. Where no display can be opened it says so
// in one line on standard error and ends the program with status 1.
std::unique_ptr<QApplication> openApplication(int& argc, char** argv);

// The look the window designs assume: the classic Windows style, with the
// application palette standing for the system colours. Then the faces the
// windows are drawn in: where one is missing the program ends with a fatal
// error that names it, before any window is shown.
void initialisePlatform(QApplication& app);

} // namespace toolkit
