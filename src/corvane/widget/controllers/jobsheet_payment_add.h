// The request of one payment entry on a job card ("garage_shop_jobcard_payment_add"), for the
// flows that judge its outcome themselves (a lost answer is checked, never sent again blindly).
#pragma once

#include "corvane/api/api_result.h"
#include "corvane/api/save_guard.h"
#include "corvane/widget/controllers/custom_add_update_controller.h"

#include <QString>

#include <qcoro/qcorotask.h>

namespace corvane {

// Sends the entry as CustomAddUpdateController::addJobsheetPayment does, and gives the result
// as it came.
QCoro::Task<ApiResult> sendJobsheetPaymentAdd(QString jobsheetId, QString amount,
                                              QString paymentDate, QString paymentMethod,
                                              QString paymentType, JobsheetPaymentOptions options);

// The same entry through SaveGuard, with the check of PaymentEntryCheck for the entries of
// `checkType` of `checkAmount` on the job card: a lost answer is checked, never sent again
// blindly. A stored entry (accepted, or found by the check) refreshes the home dashboard; a
// failed request is logged.
QCoro::Task<SaveGuard::Result> guardedJobsheetPaymentAdd(QString jobsheetId, QString amount,
                                                         QString paymentDate, QString paymentMethod,
                                                         QString paymentType,
                                                         JobsheetPaymentOptions options,
                                                         QString checkType, QString checkAmount);

} // namespace corvane
