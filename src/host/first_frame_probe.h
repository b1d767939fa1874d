// The start-up hook of the benchmarks: when the environment variable
// VELKORA_QUIT_AFTER_FIRST_FRAME names a widget (by object name), the program quits once the
// first frame showing that widget has been painted, after printing one line on standard output:
//
//     first-frame monotonic_ns=<CLOCK_MONOTONIC at the frame> peak_rss_kb=<VmHWM> rss_kb=<VmRSS>
//
// The benchmark that started the program measures start-up from the clock it read before
// starting it; the memory figures are the kernel's own counters of this process. A normal run
// never sets the variable, and then nothing is installed.
#pragma once

#include <QObject>
#include <QString>

class QEvent;

namespace host {

class FirstFrameProbe final : public QObject {
    Q_OBJECT
public:
    static constexpr const char* kEnvironmentVariable = "VELKORA_QUIT_AFTER_FIRST_FRAME";

    // Installs a probe on the application when the variable is set; does nothing otherwise.
    // Call once the application object exists.
    static void installFromEnvironment();

    // Watches for the first frame painting a widget named `objectName` (or inside one).
    explicit FirstFrameProbe(QString objectName, QObject* parent = nullptr);

    // The line printed at the frame, from the current clock and memory counters.
    [[nodiscard]] static QByteArray reportLine();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void finish();

    QString objectName_;
    bool seen_ = false;
};

} // namespace host
