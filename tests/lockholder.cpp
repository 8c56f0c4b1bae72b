// Holds the program's single-instance lock at the given path until killed.
#include "app/singleinstance.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2)
        return 2;
    SingleInstance instance(QString::fromLocal8Bit(argv[1]));
    if (instance.anotherCopyIsRunning())
        return 1;
    std::puts("locked");
    std::fflush(stdout);
    return QCoreApplication::exec();
}
