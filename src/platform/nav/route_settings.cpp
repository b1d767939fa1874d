/*
 * Splits a navigated name into path and decoded query, and reads the arguments as a map. For
 * example, "/list?id=7&tag=a+b#top" gives path "/list", id "7" and tag "a b".
 */
#include "platform/nav/route_settings.h"

#include <QUrl>

namespace platform::nav {

namespace {

QString decodeComponent(QString text) {
    // Must come before percent-decoding, or an encoded plus would turn into a blank: "a%2Bb" has
    // to give "a+b".
    text.replace(QLatin1Char('+'), QLatin1Char(' '));
    return QUrl::fromPercentEncoding(text.toUtf8());
}

} // namespace

QVariantMap RouteSettings::argumentMap() const {
    if (arguments.typeId() == QMetaType::QVariantMap) {
        return arguments.toMap();
    }
    if (arguments.typeId() == QMetaType::QVariantHash) {
        QVariantMap map;
        const QVariantHash hash = arguments.toHash();
        for (auto it = hash.cbegin(); it != hash.cend(); ++it) {
            map.insert(it.key(), it.value());
        }
        return map;
    }
    return {};
}

RouteSettings RouteSettings::make(const QString& name, const QVariant& arguments) {
    RouteSettings settings;
    settings.name = name;
    settings.arguments = arguments;
    const qsizetype mark = name.indexOf(QLatin1Char('?'));
    if (mark < 0) {
        settings.path = name;
        return settings;
    }
    settings.path = name.left(mark);
    QString query = name.mid(mark + 1);
    // The fragment is cut only from the query; a name without "?" has already returned with its
    // whole text as path.
    const qsizetype fragment = query.indexOf(QLatin1Char('#'));
    if (fragment >= 0) {
        query.truncate(fragment);
    }
    const QStringList pairs = query.split(QLatin1Char('&'), Qt::SkipEmptyParts);
    for (const QString& pair : pairs) {
        // Only the first "=" separates, so "a=b=c" gives key "a" and value "b=c".
        const qsizetype eq = pair.indexOf(QLatin1Char('='));
        const QString key = decodeComponent(eq < 0 ? pair : pair.left(eq));
        const QString value = eq < 0 ? QString() : decodeComponent(pair.mid(eq + 1));
        // A bare "flag" is kept with a null value, while "=5" has no key and is dropped.
        if (!key.isEmpty()) {
            settings.parameters.insert(key, value);
        }
    }
    return settings;
}

} // namespace platform::nav
