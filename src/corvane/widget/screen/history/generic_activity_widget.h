// The activity panel's frame: the timeline icon, the title and subtitle, and the day groups of
// the controller's rows ("No Activity" while there are none).
#pragma once

#include "corvane/widget/screen/history/paged_sheet.h"

namespace corvane {

class GenericActivityWidget : public PagedSheet {
    Q_OBJECT
public:
    GenericActivityWidget(QString title, QString subtitle, std::function<void()> onClose, Rows rows,
                          QWidget* parent = nullptr);
};

} // namespace corvane
