// What the two fault soaks share: the run's length and fault plan from the environment (the long
// form's VELKORA_SOAK_MINUTES, VELKORA_SOAK_SEED and VELKORA_SOAK_RATE; the short form's fixed
// seed 7 and a fault in 3 of 10 requests), and the printed line of the faults injected by kind.
#pragma once

#include "corvane/api/api_helper.h"
#include "standin/fault_mode.h"

#include <QStringList>

#include <cstdio>

namespace soaktest {

inline qint64 envNumber(const char* name, qint64 fallback) {
    bool ok = false;
    const qint64 value = qEnvironmentVariable(name).toLongLong(&ok);
    return ok ? value : fallback;
}

// 0 for the short form.
inline qint64 minutes() {
    return envNumber("VELKORA_SOAK_MINUTES", 0);
}

inline standin::FaultPlan plan() {
    return {.seed = quint32(envNumber("VELKORA_SOAK_SEED", 7)),
            .rate = qEnvironmentVariableIsSet("VELKORA_SOAK_RATE")
                        ? qEnvironmentVariable("VELKORA_SOAK_RATE").toDouble()
                        : 0.3,
            .clientLimitMs = corvane::ApiHelper::requestTimeLimit().count()};
}

// "late-beyond-limit=3 late-just-under=1 ...", every kind in order; `total` the sum.
inline QString injected(const standin::FaultMode& faults, int* total) {
    QStringList kinds;
    *total = 0;
    for (const standin::FaultKind kind : standin::kAllFaultKinds) {
        const int count = faults.injected().value(kind);
        *total += count;
        kinds << QStringLiteral("%1=%2").arg(standin::faultName(kind)).arg(count);
    }
    return kinds.join(QLatin1Char(' '));
}

// On standard output itself, so that the long form's counts show whatever the test log's
// settings.
inline void print(const QString& report) {
    std::printf("%s\n", qPrintable(report));
    std::fflush(stdout);
}

} // namespace soaktest
