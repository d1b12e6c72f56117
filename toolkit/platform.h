#pragma once

class QApplication;

namespace toolkit {

// The look the window designs assume: the classic Windows style, with the
// application palette standing for the system colours.
void initialisePlatform(QApplication& app);

} // namespace toolkit
