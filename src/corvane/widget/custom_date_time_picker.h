// The date (or date and time) field of the forms. The user types the date through the
// DD-MM-YYYY mask, checked as typed, or picks it in the calendar dialog (the calendar icon,
// Enter or Space); in date-time mode a time dialog follows the calendar. The field never owns
// the value: the owner passes `selectedDate` in and gets every change through
// `onDateSelected` (a date-time, or nothing when the text was emptied).
//
// Text forms: "dd-MM-yyyy", and "dd-MM-yyyy, hh:mm a" in date-time mode, always with the
// English AM/PM marker. A new `selectedDate` is written into the text after the event-loop
// turn and only while the field is unfocused, so typed text is never overwritten.
#pragma once

#include "corvane/utils/validation_target.h"
#include "corvane/widget/text_input_action.h"

#include <QDate>
#include <QDateTime>
#include <QPointer>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class QLabel;
class QToolButton;

namespace corvane {

class FormattedLineEdit;
class TextEditingController;

class CustomDateTimePicker final : public QWidget, public ValidationTarget {
    Q_OBJECT
public:
    using OnDateSelected = std::function<void(std::optional<QDateTime>)>;

    static constexpr int outlinedHeight = 45;
    static constexpr int iconSize = 16;

    explicit CustomDateTimePicker(QWidget* parent = nullptr);
    ~CustomDateTimePicker() override;

    // Parameters (the owner sets them; a change redraws the field).
    void setLabel(std::optional<QString> label);
    void setHint(std::optional<QString> hint);
    void setSelectedDate(std::optional<QDateTime> date);
    [[nodiscard]] std::optional<QDateTime> selectedDate() const { return selectedDate_; }
    void setOnDateSelected(OnDateSelected onDateSelected);
    void setHasError(bool hasError);
    void setShowValidState(bool show);
    void setFirstDate(std::optional<QDateTime> date);
    void setLastDate(std::optional<QDateTime> date);
    void setIncludeTime(bool includeTime);
    [[nodiscard]] bool includeTime() const { return includeTime_; }
    void setBorderless(bool borderless);
    void setFieldDisabled(bool disabled);
    [[nodiscard]] bool isFieldDisabled() const { return disabled_; }
    void setTextInputAction(std::optional<TextInputAction> action);

    // Form validation: acts only while the field can take the focus.
    [[nodiscard]] bool isError() const override { return hasError_; }
    [[nodiscard]] bool focusesOnError() const override { return true; }
    void requestFocus() override;

    // State, for the owner and tests.
    [[nodiscard]] QString text() const;
    [[nodiscard]] bool hasInteracted() const { return hasInteracted_; }
    [[nodiscard]] bool isFocused() const { return focused_; }
    [[nodiscard]] QString errorText() const { return errorText_; }
    [[nodiscard]] bool errorLook() const;
    [[nodiscard]] bool validLook() const;
    [[nodiscard]] QColor stateColor() const;
    [[nodiscard]] QColor fillColor() const;
    [[nodiscard]] FormattedLineEdit* editor() const { return editor_; }
    [[nodiscard]] QToolButton* calendarButton() const { return icon_; }
    [[nodiscard]] QLabel* errorLabel() const { return errorLabel_; }
    [[nodiscard]] TextEditingController* controller() const { return controller_; }

    // The calendar bounds in use: the given ones, else 1 January of the current year (from
    // the app's Clock) minus 100 and plus 10.
    [[nodiscard]] QDate effectiveFirstDate() const;
    [[nodiscard]] QDate effectiveLastDate() const;

    // The picking flow: the calendar, in date-time mode the time dialog, then the text, the
    // callback and the next field. Nothing while disabled.
    QCoro::Task<> showDateTimePicker();

    // `date` as the field writes it ("" for none).
    [[nodiscard]] static QString dateText(const std::optional<QDateTime>& date, bool includeTime);
    // The message of the typed-text checks for the trimmed `text`, or empty when it passes.
    [[nodiscard]] static QString checkTypedText(const QString& text);
    // Strict parse of "dd-MM-yyyy" or "dd/MM/yyyy", optionally followed (after a comma or a
    // space) by a time "hh:mm a", the marker in any case. The whole text must match and form a
    // real date and time.
    [[nodiscard]] static std::optional<QDateTime> parseTypedText(const QString& text);
    // What the field says of a text it cannot read once the user leaves it.
    static inline const QString unreadableText = QStringLiteral("Enter the date as DD-MM-YYYY");

signals:
    // The picking flow ended (picked, cancelled or refused).
    void pickerFinished();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void handleTextChanged();
    // Marks a typed text that does not parse, as the user leaves the field.
    void checkLeftText();
    bool handleKey(QKeyEvent* event);
    void openPicker();
    void applyFormatters();
    void relayout();
    void refresh();
    void refreshAccessibleName();

    std::optional<QString> label_;
    std::optional<QString> hint_;
    std::optional<QDateTime> selectedDate_;
    OnDateSelected onDateSelected_;
    bool hasError_ = false;
    bool showValidState_ = false;
    std::optional<QDateTime> firstDate_;
    std::optional<QDateTime> lastDate_;
    bool includeTime_ = false;
    bool borderless_ = false;
    bool disabled_ = false;
    std::optional<TextInputAction> action_;

    bool focused_ = false;
    bool hasInteracted_ = false;
    QString errorText_;
    // Until first shown the owner is still setting the field up: a value is written at once.
    bool shown_ = false;

    TextEditingController* controller_ = nullptr;
    QWidget* box_ = nullptr;
    FormattedLineEdit* editor_ = nullptr;
    QToolButton* icon_ = nullptr;
    QLabel* errorLabel_ = nullptr;
};

} // namespace corvane
