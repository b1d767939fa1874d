// The salesman's attendance page, opened from his "Dashboard" menu: for now only its title,
// centred ("Salesmen Attedence", spelt as the product spells it), under an app bar with the
// back arrow.
#pragma once

#include <QWidget>

namespace corvane {

class SalesmenAttedence final : public QWidget {
    Q_OBJECT
public:
    static const QString kText; // "Salesmen Attedence"

    explicit SalesmenAttedence(QWidget* parent = nullptr);
};

} // namespace corvane
