/*
 * Packs the caller's arguments into a ChoiceListSheet::Params and hands the dialog helper a
 * builder that makes the sheet from them.
 */
#include "corvane/widget/dropdowns/dropdowns.h"

#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/widget/dropdowns/choice_list_sheet.h"
#include "platform/async/fire_and_forget.h"

#include <QPointer>

namespace corvane {

void showBottomSheetFunc(QWidget* context, BoolFlagRef errorFlag, BoolFlagRef validFlag,
                         platform::state::RxList<bool>& selectionFlags, QStringList items,
                         std::function<void(int index, QWidget* row)> onItemTap,
                         SelectionType selectionType, TextEditingController* controller,
                         QString title) {
    SheetStyle style;
    style.backgroundColor = QColor(Qt::white);
    style.topCornerRadius = ChoiceListSheet::cornerRadius;
    style.isScrollControlled = true;
    // The flags travel as a pointer, so the sheet works on the caller's own list, while the items
    // and title move into Params.
    ChoiceListSheet::Params params{std::move(errorFlag), std::move(validFlag), &selectionFlags,
                                   std::move(items),     std::move(onItemTap), selectionType,
                                   controller,           std::move(title)};
    // A guarded pointer, because the builder holds it and the window may be gone by the time it is
    // used; it then reads as null.
    const QPointer<QWidget> host(context != nullptr ? context->window() : nullptr);
    auto builder = [params = std::move(params), host]() -> QWidget* {
        return new ChoiceListSheet(params, host);
    };
    auto opening = AppDialogHelper::showModalBottomSheet(context, std::move(builder), style);
    // The result of the opening is dropped, so nothing here waits for the sheet to close.
    platform::async::fireAndForget(std::move(opening));
}

} // namespace corvane
