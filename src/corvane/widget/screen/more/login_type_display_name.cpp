/*
 * Matches the whole lower-cased value against a fixed list of names, so "SHOP" gives "Shop", while
 * "shop " with a trailing space gives an empty label.
 */
#include "corvane/widget/screen/more/login_type_display_name.h"

namespace corvane {

QString getLoginTypeDisplayName(const std::optional<QString>& loginType) {
    // An absent value must return here, because the next step dereferences the optional.
    if (!loginType.has_value())
        return {};
    const QString type = loginType->toLower();
    if (type == QLatin1String("garage_employee") || type == QLatin1String("shop_employee"))
        return QStringLiteral("Employee");
    if (type == QLatin1String("garage"))
        return QStringLiteral("Garage");
    if (type == QLatin1String("salesman"))
        return QStringLiteral("Salesmen");
    if (type == QLatin1String("customer"))
        return QStringLiteral("Customer");
    if (type == QLatin1String("shop"))
        return QStringLiteral("Shop");
    return {};
}

} // namespace corvane
