#include "corvane/widget/bank/upi_id_reader.h"

#include "corvane/core/app_logger.h"

#include <QRegularExpression>

#include <boost/json.hpp>

namespace corvane {

namespace {

QString textOf(const boost::json::value& value) {
    if (value.is_string()) {
        const boost::json::string& s = value.get_string();
        return QString::fromUtf8(s.data(), qsizetype(s.size()));
    }
    if (value.is_int64())
        return QString::number(value.get_int64());
    if (value.is_uint64())
        return QString::number(value.get_uint64());
    if (value.is_double())
        return QString::number(value.get_double());
    if (value.is_bool())
        return value.get_bool() ? QStringLiteral("true") : QStringLiteral("false");
    return {};
}

bool isYes(const boost::json::value& value) {
    if (value.is_bool())
        return value.get_bool();
    if (value.is_int64())
        return value.get_int64() == 1;
    if (value.is_uint64())
        return value.get_uint64() == 1;
    if (value.is_string())
        return textOf(value) == QLatin1String("true");
    return false;
}

bool isBracketed(const QString& text) {
    return text.startsWith(QLatin1Char('[')) && text.endsWith(QLatin1Char(']'));
}

} // namespace

QList<UpiIdReader::Entry> UpiIdReader::read(const platform::json::Json& value, bool isPrimary,
                                            const QString& trace) {
    QList<Entry> out;
    readInto(value, isPrimary, trace, out);
    return out;
}

QList<UpiIdReader::Entry> UpiIdReader::readText(const QString& text, bool isPrimary,
                                                const QString& trace) {
    QList<Entry> out;
    readTextInto(text, isPrimary, trace, out);
    return out;
}

void UpiIdReader::readInto(const platform::json::Json& value, bool isPrimary, const QString& trace,
                           QList<Entry>& out) {
    const bool traced = !trace.isEmpty();
    if (traced)
        AppLogger::d(QStringLiteral("PROCESSING %1 VALUE: %2 (%3)")
                         .arg(trace, QString::fromStdString(boost::json::serialize(value)),
                              QString::fromLatin1(boost::json::to_string(value.kind()).data())));
    if (value.is_string()) {
        readTextInto(textOf(value), isPrimary, trace, out);
        return;
    }
    if (value.is_array()) {
        for (const boost::json::value& element : value.get_array())
            readInto(element, false, trace, out);
        return;
    }
    if (!value.is_object())
        return; // null, numbers and booleans hold no id
    const boost::json::object& map = value.get_object();
    if (traced)
        AppLogger::d(QStringLiteral("MAP PROCESSING: ") +
                     QString::fromStdString(boost::json::serialize(map)));
    const boost::json::value* id = map.if_contains("upi_id");
    const boost::json::value* primary = map.if_contains("is_primary");
    const QString upiId = id ? textOf(*id).trimmed() : QString();
    const bool mapPrimary = primary && isYes(*primary);
    if (upiId.isEmpty())
        return;
    if (isBracketed(upiId)) {
        if (traced)
            AppLogger::d(QStringLiteral("MAP CONTAINS NESTED ARRAY: ") + upiId);
        readTextInto(upiId, mapPrimary, trace, out);
        return;
    }
    if (traced)
        AppLogger::d(
            QStringLiteral("MAP EXTRACTED: %1 primary=%2")
                .arg(upiId, mapPrimary ? QStringLiteral("true") : QStringLiteral("false")));
    out.append({upiId, mapPrimary});
}

void UpiIdReader::readTextInto(const QString& raw, bool isPrimary, const QString& trace,
                               QList<Entry>& out) {
    const QString text = raw.trimmed();
    if (text.isEmpty())
        return;
    if (!isBracketed(text)) {
        out.append({text, isPrimary});
        return;
    }
    boost::system::error_code error;
    const QByteArray utf8 = text.toUtf8();
    const boost::json::value decoded =
        boost::json::parse(std::string_view(utf8.constData(), std::size_t(utf8.size())), error);
    if (!error && decoded.is_array()) {
        // The elements carry their own flags.
        for (const boost::json::value& element : decoded.get_array())
            readInto(element, false, trace, out);
        return;
    }
    static const QRegularExpression loose(
        QStringLiteral("upi_id:\\s*([^,}]+)(?:,\\s*is_primary:\\s*(true|false|1|0))?"));
    bool matched = false;
    for (auto it = loose.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        matched = true;
        const QString flag = match.captured(2).trimmed();
        const Entry entry{match.captured(1).trimmed(),
                          flag == QLatin1String("true") || flag == QLatin1String("1")};
        if (!trace.isEmpty())
            AppLogger::d(QStringLiteral("REGEX MATCH EXTRACTED: %1 primary=%2")
                             .arg(entry.upiId, entry.isPrimary ? QStringLiteral("true")
                                                               : QStringLiteral("false")));
        out.append(entry);
    }
    if (!matched)
        out.append({text, isPrimary});
}

QString UpiIdReader::bodyText(const QList<Entry>& entries) {
    boost::json::array list;
    for (const Entry& entry : entries) {
        const QString id = entry.upiId.trimmed();
        if (id.isEmpty())
            continue;
        const QByteArray utf8 = id.toUtf8();
        boost::json::object row;
        row["upi_id"] =
            boost::json::string(std::string_view(utf8.constData(), std::size_t(utf8.size())));
        row["is_primary"] = entry.isPrimary;
        list.push_back(std::move(row));
    }
    if (list.empty())
        return {};
    return QString::fromStdString(boost::json::serialize(list));
}

} // namespace corvane
