// The plain-text snapshot of a job sheet form that decides whether a draft save is due: the 23
// values that make a job sheet worth saving again (vehicle, customer, job details, reminders,
// employees, photos and the picked items' ids), each as text ("null" when absent, numbers as
// their digits), joined with "|". Prices, quantities, GST settings, remarks, payments other than
// the advance and garments are left out on purpose: a change to them alone saves no draft.
// Compared as text; it is no digest.
#pragma once

#include <QString>

namespace corvane {

class GenericJobsheetController;

class JobsheetDraftSnapshot final {
public:
    JobsheetDraftSnapshot() = delete;

    // The snapshot of `form` now, with `imageStatuses` as the photos' status text.
    [[nodiscard]] static QString of(GenericJobsheetController& form, const QString& imageStatuses);
};

} // namespace corvane
