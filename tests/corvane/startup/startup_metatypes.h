// The optional texts the folder's data-driven tests pass in QTest columns, declared once so
// that every file sees the same declaration before its first use.
#pragma once

#include <QMetaType>
#include <QString>

#include <optional>

Q_DECLARE_METATYPE(std::optional<QString>)
