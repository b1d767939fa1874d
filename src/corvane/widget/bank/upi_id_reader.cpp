#include "corvane/widget/bank/upi_id_reader.h"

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

QList<UpiIdReader::Entry> UpiIdReader::read(const platform::json::Json& value) {
    QList<Entry> out;
    readInto(value, out);
    return out;
}

QList<UpiIdReader::Entry> UpiIdReader::readText(const QString& text) {
    QList<Entry> out;
    readTextInto(text, out);
    return out;
}

void UpiIdReader::readInto(const platform::json::Json& value, QList<Entry>& out) {
    if (value.is_array()) {
        for (const boost::json::value& element : value.get_array())
            readInto(element, out);
        return;
    }
    if (value.is_object()) {
        const boost::json::object& map = value.get_object();
        const boost::json::value* id = map.if_contains("upi_id");
        const boost::json::value* primary = map.if_contains("is_primary");
        const QString upiId = id ? textOf(*id).trimmed() : QString();
        const bool isPrimary = primary && isYes(*primary);
        if (upiId.isEmpty())
            return;
        if (isBracketed(upiId)) {
            QList<Entry> inner;
            readTextInto(upiId, inner);
            for (Entry& entry : inner) {
                entry.isPrimary = isPrimary;
                out.append(entry);
            }
            return;
        }
        out.append({upiId, isPrimary});
        return;
    }
    if (value.is_null())
        return;
    readTextInto(textOf(value), out);
}

void UpiIdReader::readTextInto(const QString& raw, QList<Entry>& out) {
    const QString text = raw.trimmed();
    if (text.isEmpty())
        return;
    if (!isBracketed(text)) {
        out.append({text, false});
        return;
    }
    boost::system::error_code error;
    const QByteArray utf8 = text.toUtf8();
    const boost::json::value decoded =
        boost::json::parse(std::string_view(utf8.constData(), std::size_t(utf8.size())), error);
    if (!error && decoded.is_array()) {
        readInto(decoded, out);
        return;
    }
    static const QRegularExpression loose(
        QStringLiteral("upi_id:\\s*([^,}]+)(?:,\\s*is_primary:\\s*(true|false|1|0))?"));
    bool matched = false;
    for (auto it = loose.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        matched = true;
        const QString flag = match.captured(2);
        out.append({match.captured(1).trimmed(),
                    flag == QLatin1String("true") || flag == QLatin1String("1")});
    }
    if (!matched)
        out.append({text, false});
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
