// "Commission Details" at the foot of a commission report card: a header that folds the section
// open or shut (kept per row id by the screen, so it survives reloads and paging), and when
// open the row's services and then its spare parts, each with its price and the commission of
// the selected employee (else of the first employee listed). A row without items has no
// section.
#pragma once

#include "corvane/widget/screen/commission_report/controllers/generic_commission_report_controller.h"
#include "platform/state/subscription.h"

#include <QHash>
#include <QWidget>

#include <memory>

class QToolButton;
class QVBoxLayout;

namespace corvane {

class CommissionDetailsSection final : public QWidget {
    Q_OBJECT
public:
    using Row = GarageShopEmployeeCommissionReportData;
    // Which rows are open, by their id text.
    using ExpandedRows = std::shared_ptr<QHash<QString, bool>>;

    // Null for a row without services and spare parts.
    [[nodiscard]] static CommissionDetailsSection*
    make(const Row& row, std::shared_ptr<GenericCommissionReportController> controller,
         ExpandedRows expandedRows, QWidget* parent = nullptr);

    // One line of a block: name, "Price: ₹…", "Commission: ₹…".
    struct Line {
        QString name;
        QString price;
        QString commission;
        bool operator==(const Line&) const = default;
    };
    [[nodiscard]] static QList<Line> serviceLines(const Row& row, const QString& selectedId);
    [[nodiscard]] static QList<Line> partLines(const Row& row, const QString& selectedId);

    [[nodiscard]] bool isOpen() const;
    [[nodiscard]] QToolButton* header() const { return header_; }

private:
    CommissionDetailsSection(Row row, std::shared_ptr<GenericCommissionReportController> controller,
                             ExpandedRows expandedRows, QWidget* parent);
    void toggle();
    void redraw();

    Row row_;
    QString key_;
    std::shared_ptr<GenericCommissionReportController> controller_;
    ExpandedRows expandedRows_;
    QToolButton* header_ = nullptr;
    QWidget* body_ = nullptr;
    QVBoxLayout* bodyColumn_ = nullptr;
    platform::state::Subscription watch_;
};

} // namespace corvane
