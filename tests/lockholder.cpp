// Holds the program's single-instance lock at the given paths (candidates in
// order) until killed. Prints "locked" once it holds them; ends with 1 when a
// live copy holds one of them, with 3 when no path can hold a lock.
#include "platform/singleinstance.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    QStringList paths;
    for (int i = 1; i < argc; ++i)
        paths << QString::fromLocal8Bit(argv[i]);
    SingleInstance instance(paths);
    switch (instance.claim()) {
    case SingleInstance::Claim::AnotherCopy:
        return 1;
    case SingleInstance::Claim::NoLock:
        return 3;
    case SingleInstance::Claim::Ours:
        break;
    }
    std::puts("locked");
    std::fflush(stdout);
    return QCoreApplication::exec();
}
