// The compact select box above report, attendance and commission lists ("Select Employee",
// "All Types"): a read-only field that shows the name of the selected item, with an optional
// clear button and a turning down-arrow, and the list of every item in a FieldListOverlay
// below the field (above it when room is short). A click picks; there is no typing, no
// filtering and no key handling of the box's own. The owner answers onChanged and onClear by
// handing the box its new value (setValue), which shows at once.
#pragma once

#include "corvane/widget/dropdown_item.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <functional>
#include <optional>

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QToolButton;

namespace corvane {

class ChevronIcon;
class FieldListOverlay;

class CustomSearchDropdown final : public QWidget {
    Q_OBJECT
public:
    static constexpr int defaultHeight = 44;
    static constexpr int maxListHeight = 200;

    CustomSearchDropdown(const QString& hint, QList<DropdownItem> items, QVariant value,
                         std::function<void(const QVariant&)> onChanged, QWidget* parent = nullptr);
    ~CustomSearchDropdown() override;

    // New parameters from the owner; each shows at once.
    void setItems(QList<DropdownItem> items);
    // An invalid value: nothing is selected.
    void setValue(const QVariant& value);
    void setOnChanged(std::function<void(const QVariant&)> onChanged);
    // The field's height; 44 when none.
    void setHeight(std::optional<int> height);
    // A Material icon name shown before the text when the selected item has no leading widget;
    // empty for none.
    void setPrefixIcon(const QString& icon);
    // Given: a clear button shows while a value is set.
    void setOnClear(std::function<void()> onClear);
    void setShowArrow(bool show);
    void setShowLabel(bool show);

    [[nodiscard]] const QVariant& value() const { return value_; }
    [[nodiscard]] QString text() const;
    [[nodiscard]] int fieldHeight() const;
    // (height - 18) / 2, never negative: the room above and below the text.
    [[nodiscard]] int verticalPadding() const;
    [[nodiscard]] bool isDropdownOpen() const { return open_; }
    [[nodiscard]] bool isClearing() const { return clearing_; }
    [[nodiscard]] bool hasTrailingArea() const;
    [[nodiscard]] QLineEdit* editor() const { return editor_; }
    [[nodiscard]] QWidget* field() const { return box_; }
    [[nodiscard]] QWidget* leadingArea() const { return leading_; }
    [[nodiscard]] QWidget* trailingArea() const { return trailing_; }
    [[nodiscard]] QToolButton* clearButton() const { return clear_; }
    [[nodiscard]] ChevronIcon* arrow() const { return arrow_; }
    [[nodiscard]] QLabel* caption() const { return caption_; }
    // The open list, or null.
    [[nodiscard]] FieldListOverlay* overlay() const;
    // The rows of the open list, in item order.
    [[nodiscard]] QList<QWidget*> rows() const;

    void toggleDropdown();
    void closeDropdown();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void updateText();
    void rebuildAreas();
    void openDropdown();
    QWidget* buildList();
    void pick(int index);
    void pressClear();
    [[nodiscard]] const DropdownItem* selectedItem() const;

    QString hint_;
    QList<DropdownItem> items_;
    QVariant value_;
    std::function<void(const QVariant&)> onChanged_;
    std::optional<int> height_;
    QString prefixIcon_;
    std::function<void()> onClear_;
    bool showArrow_ = true;
    bool showLabel_ = false;

    bool open_ = false;
    bool clearing_ = false;

    QLabel* caption_ = nullptr;
    QWidget* box_ = nullptr;
    QHBoxLayout* boxLayout_ = nullptr;
    QWidget* leading_ = nullptr;
    QLineEdit* editor_ = nullptr;
    QWidget* trailing_ = nullptr;
    QToolButton* clear_ = nullptr;
    ChevronIcon* arrow_ = nullptr;
    QPointer<FieldListOverlay> overlay_;
};

} // namespace corvane
