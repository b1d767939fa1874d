// The routes of the accounting switches that the page and the update tests talk to.
#pragma once

#include <QString>

namespace accountsettingtest {

inline const QString kList = QStringLiteral("account_setting_list");
inline const QString kUpdate = QStringLiteral("account_setting_update");

} // namespace accountsettingtest
