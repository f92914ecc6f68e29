// Cases that must run in a process of their own, so that the peak memory measured is theirs alone: the
// benchmark starts itself again with "--case" and the case's arguments, and the child prints its figures
// as one line of numbers.
#pragma once

#include <QCoreApplication>
#include <QFile>
#include <QList>
#include <QProcess>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>

namespace ChildCase {

// The most memory this process has held so far, in kilobytes. From the kernel's high-water mark of this
// program image: getrusage's maximum survives exec, so a child would report its parent's peak.
inline long peakKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("VmHWM:"))
                return line.mid(6).trimmed().split(' ').value(0).toLong();
        }
    }
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// The CPU time (user and system) this process has used so far, in milliseconds.
inline double cpuMilliseconds()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& t) { return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// Whether this process was started as a case: then the case's own arguments (after "--case").
inline bool isCase(const QStringList& args, QStringList& caseArgs)
{
    if (args.size() < 2 || args[1] != QLatin1String("--case"))
        return false;
    caseArgs = args.mid(2);
    return true;
}

// Runs the case in a child process and gives the numbers it printed; a failing case ends the benchmark.
inline QList<QByteArray> run(const QStringList& caseArgs)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), QStringList { QStringLiteral("--case") } + caseArgs);
    if (!child.waitForFinished(600000) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
        std::fprintf(stderr, "case %s failed\n", qPrintable(caseArgs.join(u' ')));
        std::exit(1);
    }
    return child.readAllStandardOutput().trimmed().split(' ');
}

}
