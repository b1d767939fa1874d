// The searchable choice list of the business, branch, profile and lead forms: a tall bottom
// sheet of text choices with radio or checkbox marks whose confirm button writes the chosen
// texts, joined by ", ", into the form's field.
#pragma once

#include "corvane/utils/expandable_section_meta.h"
#include "corvane/widget/dropdowns/selection_type.h"

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace platform::state {
template <typename T>
class RxList;
}

namespace corvane {

class TextEditingController;

// Opens the sheet in the window of `context` and returns at once; nothing opens while another
// dialog or sheet holds the dialog lock. The flags (one per item, true when chosen) and the
// controller are the caller's and must outlive the sheet; the caller's onItemTap(index in
// `items`, row) decides how a tap changes the flags. The sheet itself sets the flags only for
// "Select All" / "Deselect All", and replaces them by as many false flags as there are items
// when their lengths differ. On confirm: the controller's text, errorFlag false, validFlag true.
void showBottomSheetFunc(QWidget* context, BoolFlagRef errorFlag, BoolFlagRef validFlag,
                         platform::state::RxList<bool>& selectionFlags, QStringList items,
                         std::function<void(int index, QWidget* row)> onItemTap,
                         SelectionType selectionType, TextEditingController* controller,
                         QString title);

} // namespace corvane
