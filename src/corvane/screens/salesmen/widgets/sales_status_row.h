// One row of a salesman's status or people list: a tinted icon picked by the row's position, the
// name on the left and a figure on the right (a count), or a second line under the name (a role).
// The icon repeats every 30 rows and the colour every 10; they carry no meaning of their own.
#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

class QLabel;

namespace corvane {

class SalesStatusRow final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kIconCount = 30;
    static constexpr int kColourCount = 10;

    // The icon name and colour of position `index` (from 0).
    [[nodiscard]] static QString iconAt(int index);
    [[nodiscard]] static QColor colourAt(int index);

    // A status row: `name` on the left, `value` on the right.
    SalesStatusRow(int index, const QString& name, const QString& value, QWidget* parent = nullptr);

    [[nodiscard]] int index() const { return index_; }
    [[nodiscard]] QString name() const;
    [[nodiscard]] QString value() const;

private:
    int index_ = 0;
    QLabel* name_ = nullptr;
    QLabel* value_ = nullptr;
};

} // namespace corvane
