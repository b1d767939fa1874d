/*
 * Measures start-up by filtering the events of the whole application until a paint event reaches
 * the named widget or a descendant. That event only queues the finishing step, which prints the
 * report and ends the event loop with code 0. The clock and the memory counters are read in that
 * later step, not at the paint event itself.
 */
#include "first_frame_probe.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>

namespace host {

namespace {

// A field of /proc/self/status in kB ("VmHWM:     41234 kB"); -1 where there is none.
qint64 statusKb(const QByteArray& status, const QByteArray& field) {
    // The newline in front ties the match to the start of a line, so a field name that ends
    // another one is not found by mistake.
    const qsizetype at = status.indexOf('\n' + field + ':');
    if (at < 0)
        return -1;
    // Skips the newline and the colon as well as the name: for "VmRSS" found at 0, the value
    // starts at 7.
    const qsizetype start = at + field.size() + 2;
    const qsizetype end = status.indexOf('\n', start);
    bool ok = false;
    const qint64 value =
        status.mid(start, end < 0 ? -1 : end - start).replace("kB", "").trimmed().toLongLong(&ok);
    return ok ? value : -1;
}

bool namedOrInside(const QWidget* widget, const QString& name) {
    for (; widget != nullptr; widget = widget->parentWidget()) {
        if (widget->objectName() == name)
            return true;
    }
    return false;
}

} // namespace

void FirstFrameProbe::installFromEnvironment() {
    const QString name = qEnvironmentVariable(kEnvironmentVariable);
    if (name.isEmpty() || QCoreApplication::instance() == nullptr)
        return;
    // The application is the parent too, so it deletes the probe.
    QCoreApplication::instance()->installEventFilter(
        new FirstFrameProbe(name, QCoreApplication::instance()));
}

FirstFrameProbe::FirstFrameProbe(QString objectName, QObject* parent)
    : QObject(parent)
    , objectName_(std::move(objectName)) {}

QByteArray FirstFrameProbe::reportLine() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const qint64 ns = qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
    QFile file(QStringLiteral("/proc/self/status"));
    // Gives the first line of the file a newline to match. If the file cannot be opened, only this
    // newline is searched and both figures are reported as -1.
    QByteArray status = "\n";
    if (file.open(QIODevice::ReadOnly))
        status += file.readAll();
    return "first-frame monotonic_ns=" + QByteArray::number(ns) +
           " peak_rss_kb=" + QByteArray::number(statusKb(status, "VmHWM")) +
           " rss_kb=" + QByteArray::number(statusKb(status, "VmRSS")) + '\n';
}

bool FirstFrameProbe::eventFilter(QObject* watched, QEvent* event) {
    // An application filter sees a great many events, so the cheap tests come before the walk up
    // the parents. The widget type test also makes the cast valid.
    if (!seen_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
        namedOrInside(static_cast<QWidget*>(watched), objectName_)) {
        seen_ = true;
        // The widgets of a frame are painted and the frame is handed to the window system in
        // one pass; the next turn of the event loop comes after that hand-over.
        QTimer::singleShot(0, this, &FirstFrameProbe::finish);
    }
    // The event is passed on, since the filter runs before the widget has painted and swallowing
    // it would leave the widget undrawn.
    return QObject::eventFilter(watched, event);
}

void FirstFrameProbe::finish() {
    const QByteArray line = reportLine();
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    std::fflush(stdout);
    QCoreApplication::exit(0);
}

} // namespace host
