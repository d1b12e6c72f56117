/*
 * Sets up the application and the platform before the program's windows, then runs the event loop.
 */
#include "app/program.h"
#include "toolkit/platform.h"

#include <QApplication>

int main(int argc, char** argv)
{
    const auto application = toolkit::openApplication(argc, argv);
    toolkit::initialisePlatform(*application);
    app::Program program;
    program.start();
    return application->exec();
}
