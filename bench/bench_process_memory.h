// What the kernel and the allocator count of this process's memory.
#pragma once

#include <QByteArray>
#include <QFile>

#include <malloc.h>

namespace benchsupport {

// A "Vm...:  123 kB" line of /proc/self/status (`field` without its colon, e.g. "VmRSS"), in
// MB; -1 when missing.
inline double statusMb(const char* field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray name = QByteArray(field) + ':';
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(name))
            return line.mid(name.size()).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return -1;
}

// The allocator's bytes in use (small blocks and mmapped ones), in bytes.
inline double heapBytes() {
    const struct mallinfo2 heap = mallinfo2();
    return double(heap.uordblks + heap.hblkhd);
}

} // namespace benchsupport
