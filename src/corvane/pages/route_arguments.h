// The arguments of the routes that read any, each read from the route's settings with the
// defaults of the route table. A value of another kind than expected counts as absent.
#pragma once

#include "platform/nav/route_settings.h"

#include <QString>
#include <QVariant>

#include <optional>

namespace corvane {

// The text form of an argument value: texts as they are, whole numbers as digits, decimals
// always with a fraction part ("12.0"), booleans as "true"/"false", null as "null".
[[nodiscard]] QString argumentText(const QVariant& value);

// "/profile"
struct ProfileRouteArgs {
    bool isEmployee = false;
    [[nodiscard]] static ProfileRouteArgs from(const platform::nav::RouteSettings& route);
};

// "/pdf-viewer"
struct PdfViewerRouteArgs {
    QString pdfUrl;
    QString title = QStringLiteral("PDF Viewer");
    QString pdfDownloadUrl;
    std::optional<QString> countryCode;
    std::optional<QString> phoneNumber;
    std::optional<QString> qrUrl;
    std::optional<double> dueAmount;
    [[nodiscard]] static PdfViewerRouteArgs from(const platform::nav::RouteSettings& route);
};

// "/branchprofile": the branch record, when one is passed.
struct BranchProfileRouteArgs {
    QVariant branchData;
    [[nodiscard]] static BranchProfileRouteArgs from(const platform::nav::RouteSettings& route);
};

// "/notificationSetting"
struct NotificationSettingRouteArgs {
    QString loginType;
    [[nodiscard]] static NotificationSettingRouteArgs
    from(const platform::nav::RouteSettings& route);
};

// "/attendance"
struct AttendanceRouteArgs {
    QString userType = QStringLiteral("employee");
    [[nodiscard]] static AttendanceRouteArgs from(const platform::nav::RouteSettings& route);
};

// "/personalLedger": the query parameters of the name win over the arguments.
struct PersonalLedgerRouteArgs {
    qint64 accountId = 0;
    QString accountName;
    [[nodiscard]] static PersonalLedgerRouteArgs from(const platform::nav::RouteSettings& route);
};

// "/accountEdit"
struct AccountEditRouteArgs {
    QVariant customer; // the account record, when one is passed
    bool isCashBankEntry = false;
    std::optional<QString> entryType;
    [[nodiscard]] static AccountEditRouteArgs from(const platform::nav::RouteSettings& route);
};

} // namespace corvane
