// The status dialog a status chip opens, as the screen tests find it: the cell of one status
// in the dialog shown over a window.
#pragma once

#include "corvane/widget/chips/status_entry.h"
#include "corvane/widget/chips/status_grid_cell.h"
#include "corvane/widget/chips/status_selection_dialog.h"
#include "platform/ui/overlay_host.h"

#include <QString>
#include <QWidget>

namespace testsupport {

// The cell of `status` in the status dialog on top of `window`; null while no such dialog
// shows it.
inline corvane::StatusGridCell* offeredStatusCell(QWidget* window, const QString& status) {
    const auto* overlays = platform::ui::OverlayHost::of(window);
    auto* dialog = overlays != nullptr
                       ? qobject_cast<corvane::StatusSelectionDialog*>(overlays->topModalContent())
                       : nullptr;
    if (dialog == nullptr)
        return nullptr;
    for (auto* each : dialog->cells())
        if (each->entry().value == status)
            return each;
    return nullptr;
}

} // namespace testsupport
