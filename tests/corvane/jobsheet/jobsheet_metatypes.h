// The QVariant types of this folder's data-driven tests: a change made to the controller and an
// optional id; declared once here so the files can share one translation unit.
#pragma once

#include "corvane/widget/screen/jobsheet/garage/controllers/generic_jobsheet_controller.h"

#include <QMetaType>

#include <functional>
#include <optional>

Q_DECLARE_METATYPE(std::function<void(corvane::GenericJobsheetController&)>)
Q_DECLARE_METATYPE(std::optional<qint64>)
