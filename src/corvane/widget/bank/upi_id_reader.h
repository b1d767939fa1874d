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

    // Every id found, in order; empty ids are left out.
    [[nodiscard]] static QList<Entry> read(const platform::json::Json& value);
    [[nodiscard]] static QList<Entry> readText(const QString& text);

    // The "upi_id" text of an account body: a JSON list of {"upi_id", "is_primary"} for each
    // non-empty (trimmed) id, or an empty text when there is none.
    [[nodiscard]] static QString bodyText(const QList<Entry>& entries);

private:
    static void readInto(const platform::json::Json& value, QList<Entry>& out);
    static void readTextInto(const QString& text, QList<Entry>& out);
};

} // namespace corvane
