// One choice of the dropdown fields: its value (compared by equality with the field's
// selected value), its display name and an optional leading widget (an icon, an avatar).
#pragma once

#include <QString>
#include <QVariant>

#include <functional>

class QWidget;

namespace corvane {

struct DropdownItem {
    QVariant value;
    QString name;
    // Makes the leading widget of a row; empty for none.
    std::function<QWidget*()> leading;
};

} // namespace corvane
