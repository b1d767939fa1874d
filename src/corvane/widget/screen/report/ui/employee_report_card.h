// The card of one employee of the employee report (the same for every report type), its detail
// sheet, and the text forms both use: counts whole, amounts "₹" with two decimals made from the
// exact paise (a half paisa rounds away from zero), "-" for a text the answer lacks.
#pragma once

#include "corvane/models/entity/employee_report_entity.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

namespace corvane {

// The card is painted: its texts are drawn, not labels, so that showing a page of cards builds
// one widget and its "Detail" button per employee instead of twenty labels under a style sheet.
class EmployeeReportCard final : public QWidget {
    Q_OBJECT
public:
    using Row = EmployeeReportData;

    // `onDetail` opens the row's detail sheet.
    EmployeeReportCard(Row row, std::function<void(const Row&)> onDetail,
                       QWidget* parent = nullptr);

    // The value shown under a caption ("Attendance", "Jobs", "Collection", "Commission",
    // "Delivery"); empty for another caption.
    [[nodiscard]] QString valueText(const QString& caption) const;

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;
    [[nodiscard]] bool hasHeightForWidth() const override { return false; }

    // "₹" and the amount with two decimals ("₹0.00" for none).
    [[nodiscard]] static QString amountText(const std::optional<double>& amount);
    [[nodiscard]] static QString countText(const std::optional<qint64>& count);
    // The text, "-" when absent.
    [[nodiscard]] static QString text(const std::optional<QString>& value);
    // "P: 3  A: 1  H: 0" and "Tot: 5  Comp: 3  Pend: 2".
    [[nodiscard]] static QString attendanceLine(const Row& row);
    [[nodiscard]] static QString jobsLine(const Row& row);
    // The mobile number and the e-mail address joined by "  •  ".
    [[nodiscard]] static QString contactLine(const Row& row);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The fonts and line heights of the card's texts, from the widget's font.
    struct Metrics;
    [[nodiscard]] Metrics metrics() const;

    Row row_;
    QList<std::pair<QString, QString>> columns_;
    QWidget* detail_ = nullptr;
};

// The detail sheet of one employee: the header (name, " - ", "View Detail", a close button),
// the label and value rows and "Close".
class EmployeeReportDetailSheet final : public QWidget {
    Q_OBJECT
public:
    using Row = EmployeeReportData;

    explicit EmployeeReportDetailSheet(const Row& row, QWidget* parent = nullptr);

    // The rows shown, label and value, in order.
    [[nodiscard]] static QList<std::pair<QString, QString>> detailRows(const Row& row);
};

} // namespace corvane
