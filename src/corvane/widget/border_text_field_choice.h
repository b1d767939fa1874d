// The choice part of a BorderTextField: its items and selected value, the open list (a
// DropdownPopup), the keyboard highlight that arrow keys move with wrap-around, and the keys
// of an open list (arrows, Enter or Space on a highlighted row, Escape). The field decides
// what a pick does.
#pragma once

#include "corvane/widget/dropdown_item.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QVariant>

#include <functional>
#include <optional>

class QKeyEvent;
class QWidget;

namespace corvane {

class DropdownItemModel;
class DropdownPopup;

class BorderTextFieldChoice final : public QObject {
    Q_OBJECT
public:
    explicit BorderTextFieldChoice(QWidget* field);
    ~BorderTextFieldChoice() override;

    // Present (even empty): the field is a dropdown.
    void setItems(std::optional<QList<DropdownItem>> items);
    [[nodiscard]] bool hasItems() const { return items_.has_value(); }
    [[nodiscard]] const std::optional<QList<DropdownItem>>& items() const { return items_; }
    void setSelectedValue(const QVariant& value);
    [[nodiscard]] const QVariant& selectedValue() const { return selected_; }
    // The name of the first item whose value is `value`, or nothing.
    [[nodiscard]] std::optional<QString> nameOf(const QVariant& value) const;
    void setAddAction(const QString& label, std::function<void()> action);

    [[nodiscard]] bool isOpen() const { return open_; }
    [[nodiscard]] int highlightedIndex() const { return highlighted_; }
    [[nodiscard]] DropdownPopup* popup() const { return popup_; }

    // Opens the list at `anchor` (the field's box) headed `title`.
    void open(QWidget* anchor, const QString& title);
    // Closes the list (no dismissal is reported).
    void close();
    // Keeps an open list at its anchor.
    void reposition();
    // Moves the highlight by `step` rows with wrap-around; Up from no highlight takes the last.
    void moveHighlight(int step);
    // The keys of an open list; true when the key was used.
    bool handleKey(QKeyEvent* event);

signals:
    // Row `index` was chosen, by the pointer or by the keyboard.
    void picked(int index, bool byPointer);
    // The list was closed by a click outside it.
    void dismissed();
    void openChanged(bool open);

private:
    QWidget* field_;
    std::optional<QList<DropdownItem>> items_;
    QVariant selected_;
    QString addLabel_;
    std::function<void()> addAction_;
    DropdownItemModel* model_;
    QPointer<DropdownPopup> popup_;
    QPointer<QWidget> anchor_;
    bool open_ = false;
    int highlighted_ = -1;
};

} // namespace corvane
