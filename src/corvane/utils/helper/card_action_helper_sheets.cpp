// The history and activity sheets of CardActionHelper: the checks and defaults; the widget
// layer installs what opens the sheets themselves.
#include "corvane/utils/helper/card_action_helper.h"

#include "corvane/core/app_logger.h"
#include "corvane/utils/modern_toast.h"

namespace corvane {

namespace {

// Holds the one set of openers that setSheetOpeners fills and the open methods read. As a
// function-local static it is built on the first call, so it does not depend on the initialisation
// order of other globals.
CardActionHelper::SheetOpeners& openers() {
    static CardActionHelper::SheetOpeners installed;
    return installed;
}

// Tests only that a value exists: an empty string counts as present here, which is why
// openSalesmanSheet adds its own isEmpty check.
bool present(const std::optional<QString>& id) {
    return id.has_value();
}

} // namespace

// Replaces the whole set rather than merging, so an opener left empty in the new set makes its
// sheet log a warning and stay closed.
void CardActionHelper::setSheetOpeners(SheetOpeners installed) {
    openers() = std::move(installed);
}

void CardActionHelper::openHistory(QWidget* context, std::optional<QString> id,
                                   std::optional<QString> title,
                                   std::optional<QString> errorMessage) {
    // The id is tested before the opener, so a missing id gives the user the toast even when no
    // sheet is installed. Without an errorMessage the call ends silently.
    if (!present(id)) {
        if (errorMessage)
            ModernToast::showError(*errorMessage, context);
        return;
    }
    if (!openers().history) {
        AppLogger::w(QStringLiteral("No history sheet installed"));
        return;
    }
    openers().history(context, *id, title.value_or(QStringLiteral("Unknown Vehicle")));
}

void CardActionHelper::openCustomerHistory(QWidget* context, std::optional<QString> customerId,
                                           std::optional<QString> name) {
    if (!present(customerId)) {
        ModernToast::showError(QStringLiteral("No customer data available for this report"),
                               context);
        return;
    }
    if (!openers().customerHistory) {
        AppLogger::w(QStringLiteral("No customer history sheet installed"));
        return;
    }
    openers().customerHistory(context, *customerId,
                              name.value_or(QStringLiteral("Unknown Customer")));
}

void CardActionHelper::openActivity(QWidget* context, std::optional<QString> title,
                                    ActivitySheetArgs args, std::optional<QString> errorMessage) {
    // One of the four ids is enough to open the sheet; profileId is not among them.
    if (!present(args.activityId) && !present(args.jobsheetId) && !present(args.leadId) &&
        !present(args.orderId)) {
        if (errorMessage)
            ModernToast::showError(*errorMessage, context);
        return;
    }
    if (!openers().activity) {
        AppLogger::w(QStringLiteral("No activity sheet installed"));
        return;
    }
    openers().activity(context, title.value_or(QStringLiteral("Activity")), std::move(args));
}

void CardActionHelper::openSalesmanSheet(QWidget* context, std::optional<QString> name,
                                         std::optional<QString> profileId, QString endpoint) {
    if (!profileId || profileId->isEmpty())
        return;
    if (!openers().activity) {
        AppLogger::w(QStringLiteral("No activity sheet installed"));
        return;
    }
    // Calls the activity opener directly, because openActivity would turn away arguments that
    // carry only a profileId and an endpoint.
    ActivitySheetArgs args;
    args.profileId = std::move(profileId);
    args.endpoint = std::move(endpoint);
    openers().activity(context, name.value_or(QStringLiteral("Unknown")), std::move(args));
}

// Ignores case but compares the whole text, so "Delivered" and "CLOSED JOB" match while "closed"
// does not.
bool CardActionHelper::isAssignmentLockedStatus(const QString& status) {
    return status.compare(QLatin1String("delivered"), Qt::CaseInsensitive) == 0 ||
           status.compare(QLatin1String("closed job"), Qt::CaseInsensitive) == 0;
}

} // namespace corvane
