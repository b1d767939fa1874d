// The standard input of every form: a labelled text field whose look follows the owner's
// validation (error, valid), focus and the app-wide failed-submit flag. Given dropdown items
// it becomes a read-only dropdown: the text shows the selected item's name, and a click,
// keyboard focus, Enter or Space opens the list of every item in a popup 4 px below the
// field (or above it when less than 200 px remain below and more room lies above). Arrow keys
// move a highlight with wrap-around, Enter or Space picks it, Escape closes.
//
// The field is two parts: the text part (its line edit, formatters and submit action) and the
// choice part (BorderTextFieldChoice: items, the list popup and its keys). The label and the
// hint name the line edit for assistive tools; a QLabel given this field as its buddy hands
// the focus to the line edit.
#pragma once

#include "corvane/utils/validation_target.h"
#include "corvane/widget/dropdown_item.h"
#include "corvane/widget/text_controller_slot.h"
#include "corvane/widget/text_input_action.h"
#include "corvane/widget/text_input_formatter.h"
#include "platform/state/subscription.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QHBoxLayout;

namespace corvane {

class BorderTextFieldChoice;
class ChevronIcon;
class FormattedLineEdit;
class TextEditingController;

class BorderTextField final : public QWidget, public ValidationTarget {
    Q_OBJECT
public:
    // The designed sizes of the list (they grow with the app font; see ThemeMetrics).
    static constexpr int listGap = 4;
    static constexpr int minSpaceBelow = 200;
    static constexpr int maxListHeight = 250;
    static constexpr int headerHeight = 44;
    static constexpr int rowHeight = 48;
    static constexpr int expandDurationMs = 200;
    static constexpr int rowScrollDurationMs = 150;

    explicit BorderTextField(QWidget* parent = nullptr);
    ~BorderTextField() override;

    // The text. Without a controller of the caller's the field makes and owns one.
    void setController(TextEditingController* controller);
    [[nodiscard]] TextEditingController* controller() const { return controller_; }
    [[nodiscard]] bool ownsController() const { return controller_.owned(); }
    [[nodiscard]] QString text() const;

    void setLabel(std::optional<QString> label);
    void setHint(std::optional<QString> hint);
    void setHasError(bool hasError);
    [[nodiscard]] bool hasError() const { return hasError_; }
    void setShowValidState(bool show);
    [[nodiscard]] bool showValidState() const { return showValidState_; }
    void setReadOnly(bool readOnly);
    void setInputFormatters(TextInputFormatterList formatters);
    void setOnChanged(std::function<void(const QString&)> onChanged);
    void setHeight(std::optional<int> height);
    void setCompact(bool compact);
    void setMaxLength(std::optional<int> maxLength);
    void setMaxLines(std::optional<int> maxLines);
    void setSuffixWidget(QWidget* suffix);
    void setPrefixWidget(QWidget* prefix);
    void setPrefixText(const QString& text);
    void setSuffixText(const QString& text);
    void setOnTap(std::function<void()> onTap);
    void setTextInputAction(std::optional<TextInputAction> action);
    void setMultiline(bool multiline);
    [[nodiscard]] bool isMultiline() const { return multiline_; }
    // Present (even empty): the field is a dropdown.
    void setDropdownItems(std::optional<QList<DropdownItem>> items);
    void setSelectedValue(const QVariant& value);
    void setOnDropdownChanged(std::function<void(const QVariant&)> onChanged);
    void setAddAction(const QString& label, std::function<void()> onAddAction);
    void setErrorText(std::optional<QString> errorText);
    void setFieldDisabled(bool disabled);
    [[nodiscard]] bool isFieldDisabled() const { return disabled_; }
    void setBorderless(bool borderless);

    // Form validation.
    [[nodiscard]] bool isError() const override { return hasError_; }
    [[nodiscard]] bool focusesOnError() const override { return true; }
    void requestFocus() override;

    // State, for the owner and tests.
    [[nodiscard]] bool hasInteracted() const { return hasInteracted_; }
    [[nodiscard]] bool isFocused() const { return focused_; }
    [[nodiscard]] bool showSubmitError() const { return showSubmitError_; }
    [[nodiscard]] bool isDropdownOpen() const;
    [[nodiscard]] int highlightedIndex() const;
    [[nodiscard]] bool isAutoOpening() const { return autoOpening_; }
    [[nodiscard]] bool errorLook() const;
    [[nodiscard]] bool validLook() const;
    [[nodiscard]] QColor stateColor() const;
    [[nodiscard]] QColor fillColor() const;
    [[nodiscard]] bool isDropdownMode() const;
    [[nodiscard]] TextInputAction effectiveAction() const;
    [[nodiscard]] int effectiveMaxLines() const;
    [[nodiscard]] FormattedLineEdit* editor() const { return editor_; }
    // The list panel (inside its popup) while the list is open.
    [[nodiscard]] QWidget* dropdownPanel() const;
    // The popup window of the open list, or null.
    [[nodiscard]] QWidget* dropdownPopup() const;
    [[nodiscard]] BorderTextFieldChoice* choice() const { return choice_; }
    [[nodiscard]] QLabel* errorLabel() const { return errorLabel_; }

    void toggleDropdown();
    void closeDropdown();

    // Where the list goes (FieldListOverlay's rule): upward when less than 200 px remain
    // below the field and the field's top is greater than the room below.
    [[nodiscard]] static bool opensUpward(int fieldTop, int fieldHeight, int windowHeight);
    [[nodiscard]] static QRect listGeometry(const QRect& field, int windowHeight, int listHeight);
    // The scroll offset that brings row `index` into a list scrolled to `offset` whose
    // visible height is `viewport`; nothing when it is visible already.
    [[nodiscard]] static std::optional<int> scrollTargetForRow(int index, int offset, int viewport);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void adoptController(TextEditingController* controller);
    void updateControllerText();
    void handleTextChanged();
    void handleFocusIn(Qt::FocusReason reason);
    bool handleKey(QKeyEvent* event);
    void handleSubmit();
    void openDropdown();
    void pick(int index, bool byPointer);
    void afterPick();
    void refreshLook();
    void refreshAccessibleName();
    void rebuildRow();
    void applyFormatters();

    // Parameters.
    std::optional<QString> label_;
    std::optional<QString> hint_;
    bool hasError_ = false;
    bool showValidState_ = false;
    bool readOnly_ = false;
    TextInputFormatterList formatters_;
    std::function<void(const QString&)> onChanged_;
    std::optional<int> height_;
    bool compact_ = false;
    std::optional<int> maxLength_;
    std::optional<int> maxLines_;
    QPointer<QWidget> suffix_;
    QPointer<QWidget> prefix_;
    QString prefixText_;
    QString suffixText_;
    std::function<void()> onTap_;
    std::optional<TextInputAction> action_;
    bool multiline_ = false;
    std::function<void(const QVariant&)> onDropdownChanged_;
    std::optional<QString> errorText_;
    bool disabled_ = false;
    bool borderless_ = true;

    // State.
    TextControllerSlot controller_;
    bool hasInteracted_ = false;
    bool focused_ = false;
    bool showSubmitError_ = false;
    bool autoOpening_ = false;
    bool lastTextEmpty_ = true;
    platform::state::Subscription submitSubscription_;

    // Parts.
    QWidget* row_ = nullptr;
    QHBoxLayout* rowLayout_ = nullptr;
    FormattedLineEdit* editor_ = nullptr;
    QLabel* prefixTextLabel_ = nullptr;
    QLabel* suffixTextLabel_ = nullptr;
    ChevronIcon* arrow_ = nullptr;
    QLabel* errorLabel_ = nullptr;
    BorderTextFieldChoice* choice_ = nullptr;
};

} // namespace corvane
