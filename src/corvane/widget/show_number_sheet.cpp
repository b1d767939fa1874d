/*
 * Awaits the sheet and folds a cancel, a null result and a thrown error into one empty optional,
 * so callers have a single case to test.
 */
#include "corvane/widget/show_number_sheet.h"

#include "corvane/utils/helper/app_dialog_helper.h"

#include <QVariant>

namespace corvane {

QCoro::Task<std::optional<int>> showNumberSheet(QWidget* context, std::function<QWidget*()> build) {
    SheetStyle style;
    style.backgroundColor = QColor(Qt::transparent);
    style.topCornerRadius = 20;
    style.isScrollControlled = true;
    QVariant result;
    try {
        auto opening = AppDialogHelper::showModalBottomSheet(context, std::move(build), style);
        result = co_await opening;
    } catch (...) {
        co_return std::nullopt; // no window to open in: the same as a cancel
    }
    if (!result.isValid() || result.isNull())
        co_return std::nullopt;
    // A value QVariant cannot convert gives 0 here, not a cancel.
    co_return result.toInt();
}

} // namespace corvane
