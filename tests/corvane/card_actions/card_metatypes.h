// The value types that the card action tests carry in data rows, declared once for the folder.
#pragma once

#include <QMetaType>
#include <QString>

#include <optional>

Q_DECLARE_METATYPE(std::optional<QString>)
