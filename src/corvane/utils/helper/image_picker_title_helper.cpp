#include "corvane/utils/helper/image_picker_title_helper.h"

#include "corvane/core/constants.h"
#include "corvane/core/session.h"
#include "platform/services/preferences.h"

namespace corvane {

namespace {

// A store that is not open or holds another kind: no login type.
QString storedLoginType() {
    return Session::loginTypeOrEmpty();
}

} // namespace

QString ImagePickerTitleHelper::getImagePickerTitle(const QString& context, bool hasValue,
                                                    const ImagePickerTitleOptions& options) {
    const QString loginType = options.loginType ? *options.loginType : storedLoginType();
    const QString prefix = hasValue ? QStringLiteral("Edit") : QStringLiteral("Add");

    if (context == QLatin1String("job_card")) {
        const QString type = loginType.trimmed();
        if (type == QLatin1String("shop") || type == QLatin1String("shop_employee"))
            return prefix + QStringLiteral(" Parts & Product Photos");
        if (type == QLatin1String("garage") || type == QLatin1String("garage_employee"))
            return prefix + QStringLiteral(" Parts & Vehicle Photos");
        return prefix + QStringLiteral(" Other Business Photo");
    }
    if (context == QLatin1String("profile"))
        return prefix + QStringLiteral(" Profile Photo");
    if (context == QLatin1String("business_profile") ||
        context == QLatin1String("branch_profile")) {
        if (!options.statusName.isEmpty())
            return prefix + QStringLiteral(" Workshop ") + options.statusName;
        return prefix + QStringLiteral(" More Workshop Photos");
    }
    if (context == QLatin1String("business_document")) {
        if (!options.documentName.isEmpty())
            return prefix + u' ' + options.documentName + QStringLiteral(" Document");
        if (!options.statusName.isEmpty())
            return prefix + u' ' + options.statusName + QStringLiteral(" Document");
        return prefix + QStringLiteral(" Document");
    }
    if (context == QLatin1String("bank"))
        return hasValue ? QStringLiteral("Edit QR Code") : QStringLiteral("Add QR Code");
    return prefix + QStringLiteral(" Photo");
}

} // namespace corvane
