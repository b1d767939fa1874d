// The value types that the history and activity tests put in their data tables, declared once
// for the folder: its files may be compiled together.
#pragma once

#include <QMetaType>
#include <QString>

#include <optional>

Q_DECLARE_METATYPE(std::optional<QString>)
