// Every create of the app (a write that adds a record) and what follows when its answer never
// came (the time limit, a body cut short, the connection dropped after sending). A create with
// a check of its own runs through SaveGuard with it; any other is told apart by the request
// path (ControllerRequest): its failed result reads as SaveGuard::kUnconfirmed, never as a
// failure the user would answer by saving again. The project test keeps the table whole: a
// create endpoint named in src/ and missing here fails it.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace corvane {

class CreateTable final {
public:
    CreateTable() = delete;

    enum class OnLoss {
        Checked,     // SaveGuard with the check named in `check`
        Unconfirmed, // the unconfirmed text; the user checks the list before saving again
    };
    struct Entry {
        QString endpoint;
        OnLoss onLoss = OnLoss::Unconfirmed;
        // For a checked create: the check that looks for its record.
        QString check;
        // The list endpoints that show its record: loaded again after an unknown outcome
        // (UnconfirmedCreates), so that a record the service stored shows.
        QStringList lists{};
    };

    [[nodiscard]] static const QList<Entry>& entries();
    // The entry of `endpoint`; null for an endpoint that creates nothing.
    [[nodiscard]] static const Entry* find(const QString& endpoint);
};

} // namespace corvane
