// The value types that the business form tests put in their data tables, declared once for the
// folder: its files may be compiled together.
#pragma once

#include "corvane/widget/screen/generic_profile_and_business_new/garage_shop_edit_rules.h"

#include <QMetaType>
#include <QString>

#include <optional>

Q_DECLARE_METATYPE(corvane::GarageShopEditRules::OptionField)
Q_DECLARE_METATYPE(std::optional<QString>)
