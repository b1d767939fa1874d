// An optional text as a QVariant type, for the data-driven tests of this folder; declared once
// here so the files can share one translation unit.
#pragma once

#include <QMetaType>
#include <QString>

#include <optional>

Q_DECLARE_METATYPE(std::optional<QString>)
