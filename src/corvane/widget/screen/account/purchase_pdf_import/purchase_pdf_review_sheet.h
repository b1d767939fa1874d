// The review of a bill read from a PDF, before the purchase form opens: the header ("PDF
// Purchase Bill Extracted", its subtitle and an X that means manual entry), the parser's
// warnings in an amber box, then "Supplier Details", "Invoice Details", "Amounts Summary" and
// "Line Items Parsed (n)", and the buttons "Manual Entry" and "Open Purchase Form". Nothing can
// be edited here. A row marked auto-filled carries an "Auto-filled" badge: green without a
// confidence or from 0.7, orange below. At most 600 wide and 650 high.
#pragma once

#include "corvane/widget/screen/account/models/purchase_pdf_extracted_entity.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

class QAbstractButton;

namespace corvane {

class PurchasePdfReviewSheet final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMaxWidth = 600;
    static constexpr int kMaxHeight = 650;
    static constexpr double kSureFrom = 0.7;

    // One information row as shown.
    struct Row {
        QString label;
        QString value;
        bool autoFilled = false;
        std::optional<double> confidence;
        bool bold = false;
    };

    PurchasePdfReviewSheet(PurchasePdfExtractedEntity bill, std::function<void()> onOpenForm,
                           std::function<void()> onManualEntry, QWidget* parent = nullptr);

    // The rows of the four sections' information rows, in order (without the line items).
    [[nodiscard]] static QList<Row> rowsOf(const PurchasePdfExtractedEntity& bill);
    // The texts of the line items ("name" and "Qty: 2.0  |  ₹900.00"), or the no-items note.
    [[nodiscard]] static QStringList itemTextsOf(const PurchasePdfExtractedEntity& bill);
    // The badge's colour of a row marked auto-filled.
    [[nodiscard]] static QColor badgeColour(const std::optional<double>& confidence);

    [[nodiscard]] QAbstractButton* closeButton() const { return close_; }
    [[nodiscard]] QAbstractButton* manualButton() const { return manual_; }
    [[nodiscard]] QAbstractButton* openButton() const { return open_; }

    [[nodiscard]] QSize sizeHint() const override;

private:
    QWidget* _buildSectionTitle(const QString& text);
    QWidget* _buildInfoRow(const Row& row);

    QAbstractButton* close_ = nullptr;
    QAbstractButton* manual_ = nullptr;
    QAbstractButton* open_ = nullptr;
};

} // namespace corvane
