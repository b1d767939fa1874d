// A report controller over one row type and one answer type: the answer last read and the rows
// shown, in answer order, later pages appended.
#pragma once

#include "corvane/widget/screen/report/controllers/generic_report_controller.h"
#include "platform/state/rx.h"
#include "platform/state/rx_list.h"

#include <optional>
#include <utility>

namespace corvane {

template <typename Row, typename Answer>
class TypedReportController : public GenericReportController {
public:
    using RowType = Row;
    using AnswerType = Answer;

    explicit TypedReportController(EmployeeListSource employeeListSource,
                                   EmployeeListLoader onFetchEmployeeList = {})
        : GenericReportController(std::move(employeeListSource), std::move(onFetchEmployeeList)) {}

    // The last answer read.
    platform::state::Rx<std::optional<Answer>> reportData;
    // The rows shown.
    platform::state::RxList<Row> reportList;

    [[nodiscard]] bool hasReportRows() const override { return !reportList.isEmpty(); }
};

} // namespace corvane
