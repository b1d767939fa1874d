// The common headers of every request, and the stored registration step.
#pragma once

#include "corvane/api/header_map.h"

#include <qcoro/qcorotask.h>

namespace corvane {

// "Accept", the six device headers, "Content-Type" unless `isMultipart`, and "Authorization"
// when a token is stored, in that order. Never fails: a token that cannot be read counts as
// none.
QCoro::Task<HeaderMap> buildHeaders(bool isMultipart = false);

// The registration step stored by the registration step fetch; 0 when none (or not an
// integer).
[[nodiscard]] qint64 getSavedStep();

} // namespace corvane
