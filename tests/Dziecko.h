// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the memory tests share: the sanitizer build's test, the process's
// resident memory, and a test function of the running binary started again in
// a child process, under a limit of its address space when asked.

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>
#include <fstream>
#include <sys/resource.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
constexpr bool kAddressSanitizer = __has_feature(address_sanitizer);
#else
constexpr bool kAddressSanitizer = false;
#endif

// Set in the child, so that a test function knows it runs there.
constexpr char kChildVariable[] = "FRAKCIK_TEST_CHILD";

inline bool inChild() {
    return !qEnvironmentVariableIsEmpty(kChildVariable);
}

inline qint64 residentBytes() {
    std::ifstream statm("/proc/self/statm");
    qint64 size = 0, resident = 0;
    statm >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

struct Dziecko {
    bool finished = false;
    QProcess::ExitStatus status = QProcess::CrashExit;
    int code = -1;
    QByteArray out, err;
    // The child ended normally with status 0, having passed `test`
    // ("TestClass::function(tag)"), not run nothing.
    bool passed(const QByteArray& test) const {
        return finished && status == QProcess::NormalExit && code == 0 &&
               out.contains("PASS   : " + test);
    }
    QByteArray all() const { return out + err; }
};

// Runs the test function `function` ("name" or "name:tag") of this binary in
// a child process, with its address space limited to `addressSpace` bytes
// (0: no limit), with `variables` ("NAME=value") added to its environment.
// AddressSanitizer reserves terabytes of address space, so a limited child
// is for the normal build only.
inline Dziecko runInChild(const QString& function, rlim_t addressSpace = 0, int timeoutMs = 120000,
                          const QStringList& variables = {}) {
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QLatin1String(kChildVariable), QStringLiteral("1"));
    for (const QString& v : variables)
        environment.insert(v.section(u'=', 0, 0), v.section(u'=', 1));
    child.setProcessEnvironment(environment);
    if (addressSpace)
        child.setChildProcessModifier([addressSpace] {
            const rlimit limit{addressSpace, addressSpace};
            ::setrlimit(RLIMIT_AS, &limit);
        });
    child.start(QCoreApplication::applicationFilePath(), {function});
    Dziecko d;
    d.finished = child.waitForFinished(timeoutMs);
    if (!d.finished)
        child.kill();
    d.status = child.exitStatus();
    d.code = child.exitCode();
    d.out = child.readAllStandardOutput();
    d.err = child.readAllStandardError();
    return d;
}
