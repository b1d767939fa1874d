// Reads the UPI ids stored with a bank account. The server keeps them in several shapes: a JSON
// list (of texts or of {"upi_id", "is_primary"} objects), such a list written into a text, a
// loosely written text ("upi_id: a@upi, is_primary: true"), or a single id.
#pragma once

#include "platform/json/json.h"

#include <QList>
#include <QString>

namespace corvane {

class UpiIdReader final {
public:
    struct Entry {
        QString upiId;
        bool isPrimary = false;
        bool operator==(const Entry&) const = default;
    };

    // Every id found, in order. A plain id (or a text nothing else can be read from) takes
    // `isPrimary`; ids read out of a list or an object carry their own flag, false when they
    // have none. Null, numbers, booleans and empty ids give nothing. `trace` names the caller
    // in the debug lines ("BANK UPI" for the bank rows load); empty logs nothing.
    [[nodiscard]] static QList<Entry> read(const platform::json::Json& value,
                                           bool isPrimary = false, const QString& trace = {});
    [[nodiscard]] static QList<Entry> readText(const QString& text, bool isPrimary = false,
                                               const QString& trace = {});

    // The "upi_id" text of an account body: a JSON list of {"upi_id", "is_primary"} for each
    // non-empty (trimmed) id, or an empty text when there is none.
    [[nodiscard]] static QString bodyText(const QList<Entry>& entries);

private:
    static void readInto(const platform::json::Json& value, bool isPrimary, const QString& trace,
                         QList<Entry>& out);
    static void readTextInto(const QString& text, bool isPrimary, const QString& trace,
                             QList<Entry>& out);
};

} // namespace corvane
