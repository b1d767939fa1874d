/*
 * Reads loosely typed route arguments into plain structs. The small readers textOf, boolOf and
 * numberOf check the stored type and do not convert, so each from() can fall back to its default
 * by value_or or leave an optional empty. The ledger route is the exception: it also takes
 * parameters from the route's name and accepts ids of other kinds by going through argumentText
 * and parseInteger.
 */
#include "corvane/pages/route_arguments.h"

#include <QVariantMap>

#include <cmath>

namespace corvane {

namespace {

std::optional<QString> textOf(const QVariantMap& map, const QString& key) {
    const QVariant value = map.value(key);
    // A missing key yields an invalid variant, whose type is not QString, so it ends as absent
    // too. The number 5 is also absent here, while an empty text counts as present.
    if (value.typeId() == QMetaType::QString) {
        return value.toString();
    }
    return std::nullopt;
}

std::optional<bool> boolOf(const QVariantMap& map, const QString& key) {
    const QVariant value = map.value(key);
    // Only a real boolean passes; the text "true" or the number 1 gives nullopt, although QVariant
    // could convert both.
    if (value.typeId() == QMetaType::Bool) {
        return value.toBool();
    }
    return std::nullopt;
}

std::optional<double> numberOf(const QVariantMap& map, const QString& key) {
    const QVariant value = map.value(key);
    // Integers widen to double, so 250 gives 250.0, while the text "250" is absent.
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return value.toDouble();
    default:
        return std::nullopt;
    }
}

// The whole trimmed text must be a decimal integer in the qint64 range: " 42 " gives 42, but "",
// "4x" and "12.5" give nullopt.
std::optional<qint64> parseInteger(const QString& text) {
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

} // namespace

QString argumentText(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr:
        return QStringLiteral("null");
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QMetaType::Double:
    case QMetaType::Float: {
        const double number = value.toDouble();
        // Whole values below 1e21 are written without an exponent: 12 becomes "12" and then
        // "12.0". The finite test keeps infinities and NaN out of this branch.
        if (std::isfinite(number) && number == std::trunc(number) && std::fabs(number) < 1e21) {
            return QString::number(number, 'f', 0) + QStringLiteral(".0");
        }
        // Seventeen significant digits are enough to read the same double back.
        return QString::number(number, 'g', 17);
    }
    default:
        // A null text is left out here and comes out as an empty text, not as "null".
        if (value.isNull() && value.typeId() != QMetaType::QString) {
            return QStringLiteral("null");
        }
        return value.toString();
    }
}

ProfileRouteArgs ProfileRouteArgs::from(const platform::nav::RouteSettings& route) {
    ProfileRouteArgs args;
    args.isEmployee = boolOf(route.argumentMap(), QStringLiteral("isEmployee")).value_or(false);
    return args;
}

PdfViewerRouteArgs PdfViewerRouteArgs::from(const platform::nav::RouteSettings& route) {
    const QVariantMap map = route.argumentMap();
    PdfViewerRouteArgs args;
    args.pdfUrl = textOf(map, QStringLiteral("pdfUrl")).value_or(QString());
    // The default stands in only for an absent title; an empty text passed on purpose stays empty.
    args.title = textOf(map, QStringLiteral("title")).value_or(QStringLiteral("PDF Viewer"));
    args.pdfDownloadUrl = textOf(map, QStringLiteral("pdfDownloadUrl")).value_or(QString());
    args.countryCode = textOf(map, QStringLiteral("countryCode"));
    args.phoneNumber = textOf(map, QStringLiteral("phoneNumber"));
    args.qrUrl = textOf(map, QStringLiteral("qrUrl"));
    args.dueAmount = numberOf(map, QStringLiteral("dueAmount"));
    return args;
}

BranchProfileRouteArgs BranchProfileRouteArgs::from(const platform::nav::RouteSettings& route) {
    BranchProfileRouteArgs args;
    args.branchData = route.argumentMap().value(QStringLiteral("branchData"));
    return args;
}

NotificationSettingRouteArgs
NotificationSettingRouteArgs::from(const platform::nav::RouteSettings& route) {
    NotificationSettingRouteArgs args;
    args.loginType = textOf(route.argumentMap(), QStringLiteral("loginType")).value_or(QString());
    return args;
}

AttendanceRouteArgs AttendanceRouteArgs::from(const platform::nav::RouteSettings& route) {
    AttendanceRouteArgs args;
    args.userType = textOf(route.argumentMap(), QStringLiteral("userType"))
                        .value_or(QStringLiteral("employee"));
    return args;
}

PersonalLedgerRouteArgs PersonalLedgerRouteArgs::from(const platform::nav::RouteSettings& route) {
    const QVariantMap map = route.argumentMap();
    const QString idKey = QStringLiteral("accountId");
    const QString nameKey = QStringLiteral("accountName");
    PersonalLedgerRouteArgs args;
    const QString idParameter = route.parameters.value(idKey);
    // A non-empty parameter settles the id even when it is no number: "abc" beside an argument of
    // 7 gives 0. An empty parameter falls through to the argument and gives 7.
    if (!idParameter.isEmpty()) {
        args.accountId = parseInteger(idParameter).value_or(0);
    } else if (map.contains(idKey)) {
        args.accountId = parseInteger(argumentText(map.value(idKey))).value_or(0);
    }
    // Unlike the id, a name parameter wins by being present, even when it is empty.
    if (route.parameters.contains(nameKey)) {
        // Null arguments are skipped in the branch below, because argumentText would turn them
        // into the visible name "null".
        args.accountName = route.parameters.value(nameKey);
    } else if (map.contains(nameKey) && !map.value(nameKey).isNull()) {
        args.accountName = argumentText(map.value(nameKey));
    }
    return args;
}

AccountEditRouteArgs AccountEditRouteArgs::from(const platform::nav::RouteSettings& route) {
    const QVariantMap map = route.argumentMap();
    AccountEditRouteArgs args;
    args.customer = map.value(QStringLiteral("customer"));
    args.isCashBankEntry = boolOf(map, QStringLiteral("isCashBankEntry")).value_or(false);
    args.entryType = textOf(map, QStringLiteral("entryType"));
    return args;
}

} // namespace corvane
