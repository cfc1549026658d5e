#pragma once
// A process's processor time as the scheduler accounts it, in nanoseconds, summed over all
// its threads: fine enough to tell a tenth of a percent of a core over a few seconds.
#include <QDir>
#include <QFile>

inline double ProcessCpuSeconds(qint64 pid) {
    const QString tasks = QString("/proc/%1/task").arg(pid);
    double ns = 0;
    for (const QString& task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat(tasks + "/" + task + "/schedstat");
        if (stat.open(QIODevice::ReadOnly)) ns += stat.readAll().split(' ').front().toDouble();
    }
    return ns / 1e9;
}

// How many times the process's threads gave up the processor of their own accord, mostly to
// sleep until something woke them: a program at rest should hardly ever wake.
inline long ProcessVoluntarySwitches(qint64 pid) {
    const QString tasks = QString("/proc/%1/task").arg(pid);
    long switches = 0;
    for (const QString& task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile status(tasks + "/" + task + "/status");
        if (!status.open(QIODevice::ReadOnly)) continue;
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("voluntary_ctxt_switches:")) switches += line.split(':').back().trimmed().toLong();
    }
    return switches;
}
