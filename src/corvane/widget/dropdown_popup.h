// The open list of a dropdown field: a FieldListOverlay holding, in one scrolling column, a
// header ("Select ..." with the number of choices), the choices as a list view, "No Data Found"
// when there are none and an optional add-entry button. Keys reach the field's handler first;
// a click outside closes the popup (reported as dismissed).
#pragma once

#include "corvane/widget/field_list_overlay.h"

class QLabel;
class QListView;

namespace corvane {

class AppButton;
class DropdownItemDelegate;
class DropdownItemModel;

class DropdownPopup final : public FieldListOverlay {
    Q_OBJECT
public:
    DropdownPopup(const QString& title, DropdownItemModel* model, const QString& addLabel,
                  QWidget* owner);

    [[nodiscard]] QListView* list() const { return list_; }
    [[nodiscard]] AppButton* addButton() const { return addButton_; }

    void setHighlightedRow(int row);
    // Scrolls the list (150 ms) so that `row` shows; nothing when it shows already.
    void scrollToRow(int row);
    // Gives the keys to the list (when there are choices).
    void takeFocus();

signals:
    void rowClicked(int row);
    void addClicked();

private:
    QListView* list_ = nullptr;
    DropdownItemDelegate* delegate_ = nullptr;
    AppButton* addButton_ = nullptr;
};

} // namespace corvane
