#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// The process's peak resident memory in KiB, from /proc (VmHWM), or -1 where it cannot be read.
inline long peakResidentKiB() {
    using namespace Qt::Literals::StringLiterals;
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}
