/*
 * Decides, request by request, whether to inject a fault and which one, and computes how long late
 * answers wait. A forced fault takes precedence over the seeded draw, and what is finally chosen
 * is counted by kind. Carrying the fault out is left to the caller.
 */
#include "standin/fault_mode.h"

#include <QRegularExpression>
#include <QStringList>

namespace standin {

QString faultName(FaultKind kind) {
    switch (kind) {
    case FaultKind::LateBeyondLimit:
        return QStringLiteral("late-beyond-limit");
    case FaultKind::LateJustUnder:
        return QStringLiteral("late-just-under");
    case FaultKind::ServerErrorHtml:
        return QStringLiteral("server-error-html");
    case FaultKind::CutBody:
        return QStringLiteral("cut-body");
    case FaultKind::StatusZero:
        return QStringLiteral("status-zero");
    case FaultKind::DoubleAnswer:
        return QStringLiteral("double-answer");
    case FaultKind::DropConnection:
        return QStringLiteral("drop-connection");
    }
    return {};
}

std::optional<FaultPlan> FaultPlan::parse(const QString& text, QString* error) {
    const QStringList parts = text.split(QLatin1Char(':'));
    bool seedOk = false;
    bool rateOk = false;
    FaultPlan plan;
    // Any other number of parts leaves both flags false and ends in the error below.
    if (parts.size() == 2) {
        plan.seed = parts[0].trimmed().toUInt(&seedOk);
        plan.rate = parts[1].trimmed().toDouble(&rateOk);
    }
    // The range test is written as a negation so that a rate of "nan", which fails every
    // comparison, is refused too.
    if (!seedOk || !rateOk || !(plan.rate >= 0 && plan.rate <= 1)) {
        if (error)
            *error = QStringLiteral("--faults needs SEED:RATE, a whole number and a share from 0"
                                    " to 1 (for example 42:0.2)");
        return std::nullopt;
    }
    return plan;
}

FaultMode::FaultMode(FaultPlan plan)
    : m_plan(plan)
    , m_random(plan.seed) {}

std::optional<FaultKind> FaultMode::next(const QString& endpoint, bool isSave) {
    Q_UNUSED(endpoint);
    std::optional<FaultKind> kind;
    if (m_forced) {
        // A forced fault is used up by this one request and takes no random draws.
        kind = std::exchange(m_forced, std::nullopt);
    } else if (m_plan.enabled()) {
        // Two draws per request whatever the outcome, so that one request's answer does not
        // shift the faults of the requests after it.
        std::uniform_real_distribution<double> share(0.0, 1.0);
        // Both bounds are inclusive, hence the minus one.
        std::uniform_int_distribution<int> pick(0, int(std::size(kAllFaultKinds)) - 1);
        const double roll = share(m_random);
        const FaultKind drawn = kAllFaultKinds[pick(m_random)];
        // The roll stays below 1, so a rate of 1 fails each request.
        if (roll < m_plan.rate)
            kind = drawn;
    }
    // Returns before counting; a forced double answer is spent here as well.
    if (kind == FaultKind::DoubleAnswer && !isSave)
        return std::nullopt;
    if (kind)
        ++m_injected[*kind];
    return kind;
}

qint64 FaultMode::delayMs(FaultKind kind) const {
    const qint64 limit = m_plan.clientLimitMs;
    // The margin is a tenth of the limit but at least a second: 30000 gives 33000 here and 27000
    // below, 5000 gives 6000 and 4000.
    if (kind == FaultKind::LateBeyondLimit)
        return limit + qMax<qint64>(1'000, limit / 10);
    if (kind == FaultKind::LateJustUnder)
        return qMax<qint64>(0, limit - qMax<qint64>(1'000, limit / 10));
    return 0;
}

bool FaultMode::isSaveEndpoint(const QString& endpoint) {
    // Words match only between underscores or at the ends: "add_customer" is a save,
    // "address_list" is not.
    static const QRegularExpression writes(
        QStringLiteral("(^|_)(add|save|create|update|edit|delete|remove|insert|store|"
                       "purchase|send|submit|upload|import|change|set)(_|$)"),
        QRegularExpression::CaseInsensitiveOption);
    return writes.match(endpoint).hasMatch();
}

} // namespace standin
