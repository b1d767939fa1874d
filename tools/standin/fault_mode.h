// The stand-in's fault mode: with a given rate it answers a request of the REST API the way a
// shop counter's network does on a bad day, so that the app can be driven through its main
// road while the service fails on purpose.
//
//     velkora-standin --faults 42:0.2      // seed 42, one request in five fails
//
// Off by default. The seed makes a run repeatable: the same sequence of requests meets the
// same faults. Each injected fault is named on the console ("fault: cut-body on
// add_customer"), and counted.
#pragma once

#include <QMap>
#include <QString>

#include <optional>
#include <random>

namespace standin {

enum class FaultKind {
    // The request is carried out; its answer comes after the client's time limit.
    LateBeyondLimit,
    // The request is carried out; its answer comes just under the client's time limit.
    LateJustUnder,
    // HTTP 500 with an HTML page, the request not carried out.
    ServerErrorHtml,
    // The request is carried out; the connection closes in the middle of the answer's body.
    CutBody,
    // {"status":0,"message":"..."}, the request not carried out.
    StatusZero,
    // A save is carried out and its answer comes twice in a row (the second a duplicate).
    DoubleAnswer,
    // The connection is dropped before the request is carried out.
    DropConnection,
};

// Every kind, in the order above.
inline constexpr FaultKind kAllFaultKinds[] = {
    FaultKind::LateBeyondLimit, FaultKind::LateJustUnder, FaultKind::ServerErrorHtml,
    FaultKind::CutBody,         FaultKind::StatusZero,    FaultKind::DoubleAnswer,
    FaultKind::DropConnection,
};

// "late-beyond-limit", "late-just-under", "server-error-html", "cut-body", "status-zero",
// "double-answer", "drop-connection".
[[nodiscard]] QString faultName(FaultKind kind);

struct FaultPlan {
    quint32 seed = 0;
    // The share of requests that fail, 0 (off) to 1.
    double rate = 0;
    // The client's time limit of one request, which the late answers are measured against.
    qint64 clientLimitMs = 30'000;

    [[nodiscard]] bool enabled() const { return rate > 0; }
    // Reads "SEED:RATE" (seed a whole number, rate from 0 to 1); nullopt with the reason in
    // `error` when the text is no such pair.
    [[nodiscard]] static std::optional<FaultPlan> parse(const QString& text, QString* error);
};

class FaultMode final {
public:
    explicit FaultMode(FaultPlan plan = {});

    [[nodiscard]] const FaultPlan& plan() const { return m_plan; }
    [[nodiscard]] bool enabled() const { return m_plan.enabled() || m_forced.has_value(); }

    // The fault for the next request to `endpoint` (a save when `isSave`), or nullopt to
    // answer it well. A double answer is chosen only for a save; a request that draws it
    // otherwise is answered well.
    std::optional<FaultKind> next(const QString& endpoint, bool isSave);
    // The next request gets `kind` whatever the rate (tests, and a run that wants one kind).
    void forceNext(FaultKind kind) { m_forced = kind; }

    // How long a late answer waits.
    [[nodiscard]] qint64 delayMs(FaultKind kind) const;

    // How many of each kind were injected so far.
    [[nodiscard]] const QMap<FaultKind, int>& injected() const { return m_injected; }

    // Whether `endpoint` writes (adds, updates, deletes or changes a status): the requests a
    // double answer or a late answer can turn into a duplicate.
    [[nodiscard]] static bool isSaveEndpoint(const QString& endpoint);

private:
    FaultPlan m_plan;
    std::mt19937 m_random;
    std::optional<FaultKind> m_forced;
    QMap<FaultKind, int> m_injected;
};

} // namespace standin
