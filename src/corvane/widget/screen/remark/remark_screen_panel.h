// The app's remark panel content: the card panels' requests (RemarkPanelFactory) answered by an
// embedded GenericRemarkScreen for the record. Installed at start-up:
//
//     RemarkPanelFactory::setBuilder(&buildRemarkScreenPanel);
#pragma once

#include "corvane/widget/cards/remark_panel_factory.h"

class QWidget;

namespace corvane {

// An embedded GenericRemarkScreen for the job sheet, lead or business profile of `request`,
// registering its controller under the request's tag.
[[nodiscard]] QWidget* buildRemarkScreenPanel(const RemarkPanelRequest& request, QWidget* parent);

} // namespace corvane
