// The common headers of every request, and the stored registration step.
#pragma once

#include "corvane/api/header_map.h"

#include <qcoro/qcorotask.h>

namespace corvane {

// "Accept", the six device headers and "Content-Type" unless `isMultipart`, in that order.
// Never "Authorization": the REST client adds the bearer token itself, and only to a request
// whose address may carry it (ApiHelper::mayCarryToken). Never fails.
QCoro::Task<HeaderMap> buildHeaders(bool isMultipart = false);

// The registration step stored by the registration step fetch; 0 when none (or not an
// integer).
[[nodiscard]] qint64 getSavedStep();

} // namespace corvane
