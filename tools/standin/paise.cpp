#include "standin/paise.h"

#include "platform/json/text_forms.h"

#include <cstdlib>

namespace standin {

namespace {

// A trillion rupees: far beyond any bill, far below the 64-bit range.
constexpr qint64 kLimitRupees = 1'000'000'000'000LL;

} // namespace

std::optional<qint64> Paise::fromText(const QString& input) {
    QString text = input.trimmed();
    text.remove(QLatin1Char(','));
    if (text.isEmpty())
        return std::nullopt;
    bool negative = false;
    if (text.front() == QLatin1Char('-') || text.front() == QLatin1Char('+')) {
        negative = text.front() == QLatin1Char('-');
        text.remove(0, 1);
    }
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    const QString whole = point < 0 ? text : text.left(point);
    const QString fraction = point < 0 ? QString() : text.mid(point + 1);
    if (whole.isEmpty() && fraction.isEmpty())
        return std::nullopt;
    const auto allDigits = [](const QString& part) {
        for (const QChar c : part) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return false;
        }
        return true;
    };
    if (!allDigits(whole) || !allDigits(fraction))
        return std::nullopt;
    qint64 rupees = 0;
    for (const QChar c : whole) {
        rupees = rupees * 10 + (c.unicode() - '0');
        if (rupees >= kLimitRupees)
            return std::nullopt;
    }
    qint64 paise = rupees * 100;
    if (fraction.size() >= 1)
        paise += (fraction.at(0).unicode() - '0') * 10;
    if (fraction.size() >= 2)
        paise += fraction.at(1).unicode() - '0';
    if (fraction.size() >= 3 && fraction.at(2) >= QLatin1Char('5'))
        paise += 1;
    return negative ? -paise : paise;
}

std::optional<qint64> Paise::fromJson(const platform::json::Json& value) {
    if (value.is_int64())
        return value.get_int64() >= -kLimitRupees && value.get_int64() <= kLimitRupees
                   ? std::optional<qint64>(value.get_int64() * 100)
                   : std::nullopt;
    if (value.is_uint64())
        return value.get_uint64() <= quint64(kLimitRupees)
                   ? std::optional<qint64>(qint64(value.get_uint64()) * 100)
                   : std::nullopt;
    if (value.is_double())
        return fromText(QString::fromStdString(platform::json::decimalText(value.get_double())));
    if (value.is_string())
        return fromText(platform::json::toQString(value.get_string()));
    return std::nullopt;
}

double Paise::toRupees(qint64 paise) {
    // Through the decimal text, so that 0.1 rupee is the double nearest to 0.1.
    return toText(paise).toDouble();
}

QString Paise::toText(qint64 paise) {
    const qint64 magnitude = std::llabs(paise);
    return QStringLiteral("%1%2.%3")
        .arg(paise < 0 ? QStringLiteral("-") : QString())
        .arg(magnitude / 100)
        .arg(magnitude % 100, 2, 10, QLatin1Char('0'));
}

} // namespace standin
