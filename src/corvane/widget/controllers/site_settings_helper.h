// The site settings the app keeps from the server: the refresh that the splash and the phone
// sign-in run before the settings are read from the store (Constants::loadAllSiteSettings).
#pragma once

#include <qcoro/qcorotask.h>

namespace corvane {

class SiteSettingsHelper final {
public:
    SiteSettingsHelper() = delete;

    // POST "site_settings"; stores the answer's integer "max_employee_job_sheet_create" of
    // its "site_settings" object, then loads every site setting into Constants. Never throws:
    // a failed fetch is logged and the stored values are loaded as they are.
    static QCoro::Task<> refresh();
};

} // namespace corvane
