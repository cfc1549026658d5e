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
