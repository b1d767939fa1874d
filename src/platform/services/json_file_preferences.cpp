/*
 * Keeps the preferences in a map in memory that mirrors a JSON file. Every access first goes
 * through ensureLoaded(), which reads the file once. Changes are made on a copy of the map and
 * handed to commit(), which writes the file and only then adopts the copy, so a failed write
 * leaves memory and file as they were. entryFor() and valueOf() convert single values and must
 * stay each other's inverse.
 */
#include "platform/services/json_file_preferences.h"

#include "platform/services/service_errors.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>

#include <array>
#include <charconv>

namespace platform::services {

namespace {

constexpr int formatVersion = 1;

// Decimals as text in their shortest exact form ("0.1", "-0", "inf", "nan"), so that every
// double, the special ones included, reads back bit for bit.
QString doubleToText(double value) {
    // Ample room: the shortest form of a double takes at most 24 characters, as in
    // "-2.2250738585072014e-308", so the conversion cannot run out of space.
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    // to_chars writes no terminating zero, so the length comes from the returned end pointer.
    return QString::fromLatin1(buffer.data(), result.ptr - buffer.data());
}

// Accepts the text only if all of it is a number in range: "0.5" gives 0.5, while "0.5x", "1e999"
// and an empty text give nothing.
std::optional<double> doubleFromText(const QString& text) {
    const QByteArray latin = text.toLatin1();
    double value = 0;
    const auto result = std::from_chars(latin.constData(), latin.constData() + latin.size(), value);
    if (result.ec != std::errc() || result.ptr != latin.constData() + latin.size())
        return std::nullopt;
    return value;
}

// These names are part of the file format; renaming one makes entries in existing files
// unreadable.
const QString kindKey = QStringLiteral("kind");
const QString valueKey = QStringLiteral("value");

QJsonObject entryFor(const PreferenceValue& value) {
    QJsonValue json;
    switch (kindOf(value)) {
    case PreferenceKind::Bool:
        json = std::get<bool>(value);
        break;
    case PreferenceKind::Int:
        // As text: a JSON number is read back as a double and loses integers above 2^53.
        json = QString::number(std::get<qint64>(value));
        break;
    case PreferenceKind::Double:
        json = doubleToText(std::get<double>(value));
        break;
    case PreferenceKind::String:
        json = std::get<QString>(value);
        break;
    case PreferenceKind::StringList:
        json = QJsonArray::fromStringList(std::get<QStringList>(value));
        break;
    }
    return QJsonObject{{kindKey, kindName(kindOf(value))}, {valueKey, json}};
}

// The stored kind and the JSON type must agree, otherwise the entry gives nothing and
// deserialize() skips it. A number stored as a bare JSON number instead of text is rejected for
// that reason.
std::optional<PreferenceValue> valueOf(const QJsonObject& entry) {
    const QString kind = entry.value(kindKey).toString();
    const QJsonValue json = entry.value(valueKey);
    if (kind == kindName(PreferenceKind::Bool) && json.isBool())
        return PreferenceValue(json.toBool());
    if (kind == kindName(PreferenceKind::Int) && json.isString()) {
        bool ok = false;
        // Fails for text that is no integer or lies outside 64 bits, such as
        // "9223372036854775808", one above the maximum.
        const qint64 v = json.toString().toLongLong(&ok);
        if (ok)
            return PreferenceValue(v);
    }
    if (kind == kindName(PreferenceKind::Double) && json.isString()) {
        if (const std::optional<double> v = doubleFromText(json.toString()))
            return PreferenceValue(*v);
    }
    if (kind == kindName(PreferenceKind::String) && json.isString())
        return PreferenceValue(json.toString());
    if (kind == kindName(PreferenceKind::StringList) && json.isArray()) {
        QStringList list;
        for (const QJsonValue& item : json.toArray()) {
            // One item that is not a string rejects the whole list, rather than returning it
            // shortened.
            if (!item.isString())
                return std::nullopt;
            list << item.toString();
        }
        return PreferenceValue(list);
    }
    return std::nullopt;
}

} // namespace

JsonFilePreferences::JsonFilePreferences(QString filePath)
    : filePath_(std::move(filePath)) {}

// The default path is worked out on first use and then kept. Qt derives that folder from the
// application's name and organization, so these must be set before the first access.
QString JsonFilePreferences::filePath() const {
    if (filePath_.isEmpty()) {
        filePath_ = QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
                        .filePath(QStringLiteral("preferences.json"));
    }
    return filePath_;
}

QByteArray JsonFilePreferences::serialize(const QMap<QString, PreferenceValue>& values) {
    QJsonObject entries;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        entries.insert(it.key(), entryFor(it.value()));
    const QJsonObject root{{QStringLiteral("format"), formatVersion},
                           {QStringLiteral("values"), entries}};
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

// A text that is not a JSON object gives an empty map and sets ok to false. Single bad entries are
// only skipped with a warning and leave ok true, as does an object without "values".
QMap<QString, PreferenceValue> JsonFilePreferences::deserialize(const QByteArray& text, bool* ok) {
    QMap<QString, PreferenceValue> values;
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    const bool parsed = error.error == QJsonParseError::NoError && document.isObject();
    if (ok)
        *ok = parsed;
    if (!parsed)
        return values;
    const QJsonObject entries = document.object().value(QStringLiteral("values")).toObject();
    for (auto it = entries.constBegin(); it != entries.constEnd(); ++it) {
        if (const std::optional<PreferenceValue> value = valueOf(it.value().toObject()))
            values.insert(it.key(), *value);
        else
            qWarning().noquote() << "Preferences: skipped unreadable entry" << it.key();
    }
    return values;
}

void JsonFilePreferences::ensureLoaded() const {
    if (loaded_)
        return;
    // Set before reading, so a missing or unreadable file is tried once and not on every access;
    // reload() tries again.
    loaded_ = true;
    values_.clear();
    QFile file(filePath());
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning().noquote() << "Preferences: cannot read" << file.fileName() << '-'
                             << file.errorString();
        return;
    }
    bool ok = false;
    values_ = deserialize(file.readAll(), &ok);
    if (!ok)
        qWarning().noquote() << "Preferences: ignored unreadable file" << file.fileName();
}

// Throws PreferencesWriteError at the first step that fails. Since fail() always throws, no later
// step runs after a failure.
void JsonFilePreferences::commit(QMap<QString, PreferenceValue> next) {
    const QString path = filePath();
    const auto fail = [&path](const QString& reason) {
        throw PreferencesWriteError(
            QStringLiteral("Could not write preferences to %1: %2").arg(path, reason));
    };
    // QSaveFile does not create folders; mkpath() also succeeds when the folder already exists.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        fail(QStringLiteral("cannot create its folder"));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        fail(file.errorString());
    // The session and contact details of the user are in here: for the user's eyes only.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QByteArray text = serialize(next);
    if (file.write(text) != text.size())
        fail(file.errorString());
    // Up to here the text is in a temporary file, which is discarded if an exception leaves this
    // method; commit() puts it in place of the old file.
    if (!file.commit())
        fail(file.errorString());
    // Last on purpose: readers must not see values that were never saved.
    values_ = std::move(next);
}

std::optional<PreferenceValue> JsonFilePreferences::value(const QString& key) const {
    ensureLoaded();
    const auto it = values_.constFind(key);
    if (it == values_.constEnd())
        return std::nullopt;
    return it.value();
}

QStringList JsonFilePreferences::keys() const {
    ensureLoaded();
    return values_.keys();
}

void JsonFilePreferences::setValue(const QString& key, const PreferenceValue& value) {
    ensureLoaded();
    // A cheap copy, as QMap shares its data until insert() changes it.
    QMap<QString, PreferenceValue> next = values_;
    next.insert(key, value);
    commit(std::move(next));
}

void JsonFilePreferences::remove(const QString& key) {
    ensureLoaded();
    // An absent key needs no write, so this case cannot throw a write error.
    if (!values_.contains(key))
        return;
    QMap<QString, PreferenceValue> next = values_;
    next.remove(key);
    commit(std::move(next));
}

void JsonFilePreferences::clear() {
    ensureLoaded();
    // The file is checked as well, because an unreadable one also loads as no values; it is then
    // replaced by one with an empty "values" object.
    if (values_.isEmpty() && !QFile::exists(filePath()))
        return;
    commit({});
}

// Drops what is in memory and reads the file again at once; if the file has gone, the store ends
// up empty.
void JsonFilePreferences::reload() {
    loaded_ = false;
    ensureLoaded();
}

} // namespace platform::services
