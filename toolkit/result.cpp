#include "toolkit/result.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace toolkit {

namespace {

struct Fault {
    Operation op;
    QString target;
    int remaining;
};

std::vector<Fault>& faults()
{
    static std::vector<Fault> list;
    return list;
}

bool displayIsUp()
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return false;
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

} // namespace

void fatal(const QString& message)
{
    std::fprintf(stderr, "firano: fatal error: %s\n", qPrintable(message));
    std::fflush(stderr);
    if (displayIsUp())
        QMessageBox::critical(nullptr, QStringLiteral("firano"),
                              QStringLiteral("Неустранимая ошибка: %1").arg(message));
    std::_Exit(EXIT_FAILURE);
}

void injectFault(Operation op, QString target, int count)
{
    faults().push_back({op, std::move(target), count});
}

void clearInjectedFaults() { faults().clear(); }

bool consumeInjectedFault(Operation op, const QString& target)
{
    for (auto it = faults().begin(); it != faults().end(); ++it) {
        if (it->op != op || (!it->target.isEmpty() && it->target != target))
            continue;
        if (--it->remaining <= 0)
            faults().erase(it);
        return true;
    }
    return false;
}

} // namespace toolkit
