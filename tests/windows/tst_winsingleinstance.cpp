// One copy only on Windows: the lock in the user's local application-data
// folder, refused to a second holder, and taken over from a dead one.
#include "platform/singleinstance.h"

#include <QDir>
#include <QElapsedTimer>
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

#include <windows.h>
#include <shlobj.h>

namespace {

// %LOCALAPPDATA% as the shell knows it, past Qt.
QString localAppData()
{
    PWSTR path = nullptr;
    QString result;
    if (SHGetKnownFolderPath(FOLDERID_LocalAppData, 0, nullptr, &path) == S_OK)
        result = QDir::fromNativeSeparators(QString::fromWCharArray(path));
    CoTaskMemFree(path);
    return result;
}

} // namespace

class TestWindowsSingleInstance : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void lockLivesInLocalAppData();
    void secondHolderRefused();
    void deadHolderTakenOver();
    void folderInTheLocksPlace();
};

void TestWindowsSingleInstance::lockLivesInLocalAppData()
{
    // Unix session variables passed through (as Wine does) play no part.
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    const QString local = localAppData();
    QVERIFY(!local.isEmpty());
    QCOMPARE(SingleInstance::defaultLockPaths(),
             QStringList{local + QStringLiteral("/tst_winsingleinstance/tst_winsingleinstance.lock")});

    SingleInstance instance;
    QCOMPARE(instance.claim(), SingleInstance::Claim::Ours);
    QCOMPARE(instance.lockPath(), SingleInstance::defaultLockPaths().constFirst());
    QVERIFY(QFile::exists(instance.lockPath()));
}

void TestWindowsSingleInstance::secondHolderRefused()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("program.lock"));
    std::optional<SingleInstance> first(std::in_place, path);
    QCOMPARE(first->claim(), SingleInstance::Claim::Ours);
    QCOMPARE(first->claim(), SingleInstance::Claim::Ours); // asking again changes nothing
    SingleInstance second(path);
    // A live copy's lock is known at once for what it is: the second copy
    // is refused without waiting out its patience.
    QElapsedTimer refusal;
    refusal.start();
    QCOMPARE(second.claim(), SingleInstance::Claim::AnotherCopy);
    QVERIFY2(refusal.elapsed() < 1000, qPrintable(QString::number(refusal.elapsed())));
    QVERIFY(second.lockPath().isEmpty());
    first.reset(); // the first copy ends
    QCOMPARE(second.claim(), SingleInstance::Claim::Ours);
}

void TestWindowsSingleInstance::deadHolderTakenOver()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("program.lock"));
    // A process of this machine that has ended: this suite listing its tests.
    QProcess ended;
    ended.start(QCoreApplication::applicationFilePath(), {QStringLiteral("-functions")});
    QVERIFY(ended.waitForStarted(30000));
    const qint64 deadPid = ended.processId();
    QVERIFY(ended.waitForFinished(30000));
    QFile leftover(path);
    QVERIFY(leftover.open(QIODevice::WriteOnly));
    // QLockFile's own format, naming that process; on Windows QLockFile names
    // the machine by %COMPUTERNAME%.
    leftover.write(QByteArray::number(deadPid) + "\nZOVuruZivizudeza\n" + qgetenv("COMPUTERNAME") + '\n');
    leftover.close();
    SingleInstance instance(path);
    QCOMPARE(instance.claim(), SingleInstance::Claim::Ours);
}

void TestWindowsSingleInstance::folderInTheLocksPlace()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    SingleInstance instance(folder.path());
    QCOMPARE(instance.claim(), SingleInstance::Claim::NoLock);
}

QTEST_GUILESS_MAIN(TestWindowsSingleInstance)
#include "tst_winsingleinstance.moc"
