// What a page of the navigator is opened with: the name it was reached by (query included),
// the arguments passed along, and the query parameters read from the name.
#pragma once

#include <QHash>
#include <QString>
#include <QVariant>
#include <QVariantMap>

namespace platform::nav {

struct RouteSettings {
    // The name as navigated, query part included ("/personalLedger?accountId=12").
    QString name;
    // The name without its query part; the key of the route table.
    QString path;
    // The value passed with the navigation (often a QVariantMap; may be null).
    QVariant arguments;
    // The decoded query parameters of the name.
    QHash<QString, QString> parameters;

    // The arguments when they are a text-keyed map; an empty map for any other value.
    [[nodiscard]] QVariantMap argumentMap() const;

    // Splits `name` into path and query parameters ("+" reads as a blank, %XX is decoded; a
    // key given twice keeps its last value).
    [[nodiscard]] static RouteSettings make(const QString& name, const QVariant& arguments = {});
};

} // namespace platform::nav
