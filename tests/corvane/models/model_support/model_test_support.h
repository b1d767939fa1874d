// Small helpers shared by the model tests: JSON from text and from fixture files, the written
// form of a model, and the key path of a failed read.
#pragma once

#include "platform/json/json.h"
#include "platform/json/model_type_error.h"
#include "platform/json/text_forms.h"
#include "support/test_paths.h"

#include <QFile>
#include <QString>
#include <QTest>

#include <functional>

namespace modeltest {

inline platform::json::JsonObject object(const QString& text) {
    return platform::json::parseJsonObject(text.toUtf8());
}

// A JSON file beside the test sources.
inline platform::json::JsonObject fixture(const QString& name) {
    QFile file(testsupport::testDataDir() + QLatin1Char('/') + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return platform::json::parseJsonObject(file.readAll());
}

inline QString compact(const platform::json::Json& value) {
    return platform::json::compactJson(value);
}

// The compact JSON of the value written under `key`, or "<absent>".
inline QString writtenAt(const platform::json::JsonObject& written, const QString& key) {
    const platform::json::Json* value = platform::json::find(written, key.toStdString());
    return value ? compact(*value) : QStringLiteral("<absent>");
}

// Keys of a written object, in order, joined by commas.
inline QString keysOf(const platform::json::JsonObject& written) {
    QStringList keys;
    for (const auto& member : written)
        keys.append(QString::fromUtf8(member.key().data(), qsizetype(member.key().size())));
    return keys.join(QLatin1Char(','));
}

// Reads `input` with M::fromJson and gives the compact JSON of its toJson.
template <class M>
QString roundTrip(const QString& input) {
    return compact(M::fromJson(object(input)).toJson());
}

// The key path of the ModelTypeError that `read` throws, or "<no error>".
inline QString failurePath(const std::function<void()>& read) {
    try {
        read();
    } catch (const platform::json::ModelTypeError& error) {
        return error.path();
    }
    return QStringLiteral("<no error>");
}

template <class M>
QString failurePathOf(const QString& input) {
    const platform::json::JsonObject json = object(input);
    return failurePath([&] { (void)M::fromJson(json); });
}

} // namespace modeltest
