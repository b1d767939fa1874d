// The body of the status dialog: a header with the title and a round close button, and a
// scrollable grid of every status of the list (3 columns in a window narrower than 600 px, else
// 4), optionally followed by the "Recall Job Card" row. Activating an enabled cell or the
// recall row closes the dialog first and then reports it; the cell of the current status only
// closes. Arrow keys move between the cells.
//
// Shown through AppDialogHelper; the dialog decides nothing about the record.
#pragma once

#include "corvane/utils/theme_colors.h"
#include "corvane/widget/chips/status_entry.h"

#include <QList>
#include <QRgb>
#include <QString>
#include <QWidget>

#include <functional>

class QAbstractButton;
class QLabel;
class QScrollArea;

namespace corvane {

class StatusGridCell;
class StatusRecallRow;

class StatusSelectionDialog final : public QWidget {
    Q_OBJECT
public:
    struct Params {
        QList<StatusEntry> entries{};
        // The cell of the current status; -1: none.
        int selectedIndex = -1;
        QString title{};
        // The colour of an entry that has none.
        QRgb defaultColor = ThemeColors::accent().rgba();
        // The width of the window the dialog opens over: below 600 the compact layout.
        int windowWidth = 0;
        bool showRecall = false;
        // An enabled cell other than the selected one, by index in `entries`.
        std::function<void(int index)> onPick{};
        std::function<void()> onRecall{};
    };

    explicit StatusSelectionDialog(Params params, QWidget* parent = nullptr);

    [[nodiscard]] bool isCompact() const { return compact_; }
    [[nodiscard]] int columnCount() const;
    [[nodiscard]] const QList<StatusGridCell*>& cells() const { return cells_; }
    // Null when the recall row is not offered.
    [[nodiscard]] StatusRecallRow* recallRow() const { return recall_; }
    [[nodiscard]] QAbstractButton* closeButton() const { return close_; }
    [[nodiscard]] QLabel* titleLabel() const { return title_; }

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void cellActivated(int index);
    void recallActivated();
    [[nodiscard]] int padding() const;
    [[nodiscard]] int headerHeight() const;
    [[nodiscard]] QWidget* initialFocus() const;

    Params params_;
    bool compact_;
    QLabel* title_ = nullptr;
    QAbstractButton* close_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QWidget* body_ = nullptr;
    QList<StatusGridCell*> cells_;
    StatusRecallRow* recall_ = nullptr;
};

} // namespace corvane
