// What the app reads from each endpoint the stand-in answers: one row per endpoint, naming the
// call a screen makes, the reader the app takes the answer with (its model class, the request
// path's envelope alone, or none yet), where the rows of a list stand, the keys a screen needs
// of each row, the list's paging key, and the words and date forms its values must keep.
#pragma once

#include "signed_in_standin.h"

#include "platform/json/json.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace standintest {

// A seeded garage signed in, with one record of every kind the endpoints act on; `ids` holds
// their ids under the names the calls' bodies use ("JOB", "VEHICLE", ...).
struct EveryEndpointGarage : SignedInStandin {
    EveryEndpointGarage();
    // The same on the database file `databasePath`.
    explicit EveryEndpointGarage(const QString& databasePath);
    // The garage of `seededIds` on the file an earlier one seeded, opened again by this
    // stand-in and signed in anew.
    EveryEndpointGarage(const QString& databasePath, const QHash<QString, qint64>& seededIds);

    QHash<QString, qint64> ids;
    // `body` (a JSON object's text) with each {NAME} replaced by the id of NAME.
    [[nodiscard]] platform::json::JsonObject body(const QString& text) const;
    // POSTs `text` (placeholders replaced) to `endpoint`.
    platform::json::JsonObject post(const QString& endpoint, const QString& text = {});
};

// How the app takes an answer apart.
enum class Reader {
    Model,    // the answer's model class: `readBack` reads it and writes back what it kept
    Envelope, // the request path alone: "status" and "message"
    Raw,      // the controller reads the answer's keys itself, no model
    None,     // nothing in the app calls the endpoint yet
};

// A date or age form a value must keep.
enum class Form {
    Day,         // "05-03-2024"
    PaymentDate, // "05-03-2024 02:05 PM"
    WordedAge,   // "2 hours ago"
};

struct EndpointContract {
    QString endpoint;
    // The call a screen makes; the answer.
    std::function<platform::json::JsonObject(EveryEndpointGarage&)> call;
    Reader reader = Reader::Envelope;
    // The answer as the app's reader keeps it (Model: read and written back by the model;
    // otherwise the answer itself). Throws what the reader throws.
    std::function<platform::json::JsonObject(const platform::json::JsonObject&)> readBack;
    // Where the rows stand in what the reader kept ("" : the record is the answer itself;
    // "a.b": the object at b inside a). A list must hold at least one row.
    QString rows;
    // Keys each row must carry, not null, reading back what the stand-in sent.
    QStringList needed;
    // The list's paging key, when its reader reads one.
    QString paging;
    // Whether the caller reads the paging key from the answer itself (its model has none).
    bool pagingOutsideTheModel = false;
    // The key whose value must be one of `words` (empty `words`: no such check).
    QString wordKey;
    QStringList words;
    // Keys whose values must keep a form.
    QList<QPair<QString, Form>> forms;
    // Set on an endpoint the stand-in refuses on purpose: the answer must be status 0 with
    // this message.
    QString refusal{};
};

// Every row, in no particular order.
[[nodiscard]] const QList<EndpointContract>& endpointContracts();

} // namespace standintest
