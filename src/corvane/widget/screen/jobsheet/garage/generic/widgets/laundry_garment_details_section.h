// The "Garment Details" section of the laundry job card: the job card's garment rows with their
// quantity, price per piece and line total, or a dashed empty box while there are none, and the
// one way to the garment selection sheet where rows are added, removed and priced. The rows
// live in the job sheet controller; the section keeps no state.
//
//     column->addWidget(new LaundryGarmentDetailsSection(jobsheet));
#pragma once

#include <QString>
#include <QWidget>

#include <memory>

namespace corvane {

class GenericJobsheetController;
class LaundryGarmentItem;

class LaundryGarmentDetailsSection final : public QWidget {
    Q_OBJECT

public:
    static inline const QString kTitle = QStringLiteral("Garment Details");

    explicit LaundryGarmentDetailsSection(std::shared_ptr<GenericJobsheetController> controller,
                                          QWidget* parent = nullptr);
    ~LaundryGarmentDetailsSection() override;

    // "Qty: 2  •  ₹150.00 each".
    [[nodiscard]] static QString quantityLine(const LaundryGarmentItem& row);
    // "₹320.00".
    [[nodiscard]] static QString totalText(const LaundryGarmentItem& row);
    // The row's name, or "Unknown" when it has none.
    [[nodiscard]] static QString nameText(const LaundryGarmentItem& row);

    // Opens the garment selection sheet for the job card.
    void handleAddItemsTap();

private:
    QWidget* buildBody();
    QWidget* buildEmpty(bool error);
    QWidget* buildRows(bool error);

    std::shared_ptr<GenericJobsheetController> controller_;
};

} // namespace corvane
