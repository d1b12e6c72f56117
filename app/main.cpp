#include "app/program.h"
#include "toolkit/platform.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    toolkit::initialisePlatform(application);
    app::Program program;
    program.start();
    return application.exec();
}
