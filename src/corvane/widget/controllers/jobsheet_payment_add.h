// The request of one payment entry on a job card ("garage_shop_jobcard_payment_add"), for the
// flows that judge its outcome themselves (a lost answer is checked, never sent again blindly).
#pragma once

#include "corvane/api/api_result.h"
#include "corvane/widget/controllers/custom_add_update_controller.h"

#include <QString>

#include <qcoro/qcorotask.h>

namespace corvane {

// Sends the entry as CustomAddUpdateController::addJobsheetPayment does, and gives the result
// as it came.
QCoro::Task<ApiResult> sendJobsheetPaymentAdd(QString jobsheetId, QString amount,
                                              QString paymentDate, QString paymentMethod,
                                              QString paymentType, JobsheetPaymentOptions options);

} // namespace corvane
