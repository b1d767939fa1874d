// A text field with voice input: the user types, clears, or presses the microphone and
// dictates; the recognised words (mapped to the garage's service names by SpeechToTextHelper)
// go through the field's input formatters into the text. Two looks: the form style (56 high,
// a label, the validation colours) and the search style (a rounded bar 45 high with a shadow,
// optionally a "Your"/"All" scope chip whose value the caller owns).
//
// While listening the hint shows "Listening..." and then the partial words; the final result
// replaces the text. Where no recognition is available (this desktop) the field goes back to
// idle at once and the helper logs why.
//
// The text lives in the caller's TextEditingController, never deleted here; without one the
// field makes its own. The field owns its line edit (editor()).
#pragma once

#include "corvane/utils/validation_target.h"
#include "corvane/widget/text_controller_slot.h"
#include "corvane/widget/text_input_action.h"
#include "corvane/widget/text_input_formatter.h"
#include "platform/state/subscription.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class QHBoxLayout;
class QLabel;
class QToolButton;

namespace corvane {

class AppButton;
class FormattedLineEdit;
class MicrophoneButton;
class SpeechToTextHelper;
class TextEditingController;

class SpeechTextField final : public QWidget, public ValidationTarget {
    Q_OBJECT
public:
    static constexpr int formHeight = 56;
    static constexpr int searchHeight = 45;
    static constexpr int searchRadius = 30;

    explicit SpeechTextField(QWidget* parent = nullptr);
    ~SpeechTextField() override;

    // Inputs.
    void setController(TextEditingController* controller);
    [[nodiscard]] TextEditingController* controller() const { return controller_; }
    [[nodiscard]] QString text() const;
    void setLabel(const QString& label);
    void setHint(const QString& hint);
    void setOnChanged(std::function<void(const QString&)> onChanged);
    void setInputFormatters(TextInputFormatterList formatters);
    // The field shows one line; more lines are not offered by this editor.
    void setMaxLines(int maxLines);
    void setTextInputAction(std::optional<TextInputAction> action);
    // The kind of text expected, as hints to the input method (digits, e-mail, ...).
    void setKeyboardType(Qt::InputMethodHints hints);
    // Off: the input method offers no corrections or predictions.
    void setAutocorrect(bool autocorrect);
    void setAutofillHints(QStringList hints);
    void setIsError(bool isError);
    void setIsValid(bool isValid);
    void setFormStyle(bool formStyle);
    void setOnSubmitted(std::function<void(const QString&)> onSubmitted);
    void setShowScopeChip(bool show);
    // "your" or "all"; the chip reads "Your" only for "your".
    void setScopeValue(const QString& scope);
    void setOnScopeChanged(std::function<void(const QString&)> onScopeChanged);

    // Form validation.
    [[nodiscard]] bool isError() const override { return isError_; }
    [[nodiscard]] bool focusesOnError() const override { return true; }
    // Focuses the field when it can take the focus.
    void requestFocus() override;

    // State, for the owner and tests.
    [[nodiscard]] bool isListening() const { return listening_; }
    [[nodiscard]] const QString& partialText() const { return partialText_; }
    [[nodiscard]] bool hasUserEdited() const { return hasUserEdited_; }
    [[nodiscard]] bool errorState() const;
    [[nodiscard]] bool validState() const;
    [[nodiscard]] QColor accentColor() const;
    [[nodiscard]] QColor outlineColor() const;
    [[nodiscard]] QColor hintColor() const;
    [[nodiscard]] QColor fillColor() const;
    // The hint shown now: the partial words, "Listening..." or the caller's hint.
    [[nodiscard]] QString shownHint() const;
    [[nodiscard]] FormattedLineEdit* editor() const { return editor_; }
    [[nodiscard]] QToolButton* clearButton() const { return clear_; }
    [[nodiscard]] MicrophoneButton* microphone() const { return microphone_; }
    [[nodiscard]] AppButton* scopeChip() const { return chip_; }
    [[nodiscard]] SpeechToTextHelper* speechHelper() const { return helper_; }

    // The microphone's action: starts listening, or stops when listening.
    void toggleListening();
    // Empties the text as the clear button does.
    void clearText();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void adoptController(TextEditingController* controller);
    QCoro::Task<> startListening();
    QCoro::Task<> stopListening();
    void handlePartial(const QString& text);
    void handleFinal(const QString& text);
    [[nodiscard]] QString formatted(const QString& text) const;
    void handleUserEdit(const QString& text);
    void handleFocusOut();
    void handleSubmit();
    [[nodiscard]] bool canFocus() const;
    void focusAgainIfLost();
    void refocusAfterTurn(int times);
    void relayout();
    void refresh();

    // Inputs.
    QString label_;
    QString hint_;
    std::function<void(const QString&)> onChanged_;
    TextInputFormatterList formatters_;
    int maxLines_ = 1;
    std::optional<TextInputAction> action_;
    bool autocorrect_ = true;
    Qt::InputMethodHints keyboardType_ = Qt::ImhNone;
    QStringList autofillHints_;
    bool isError_ = false;
    bool isValid_ = false;
    bool formStyle_ = false;
    std::function<void(const QString&)> onSubmitted_;
    bool showScopeChip_ = false;
    QString scope_;
    std::function<void(const QString&)> onScopeChanged_;

    // State.
    TextControllerSlot controller_;
    SpeechToTextHelper* helper_ = nullptr;
    bool listening_ = false;
    QString partialText_;
    bool hasUserEdited_ = false;
    // Counts listening starts and stops, so a start that a stop overtook is undone.
    quint64 listenGeneration_ = 0;
    platform::state::Subscription submitSubscription_;

    // Parts.
    QHBoxLayout* row_ = nullptr;
    QLabel* searchIcon_ = nullptr;
    FormattedLineEdit* editor_ = nullptr;
    QToolButton* clear_ = nullptr;
    AppButton* chip_ = nullptr;
    MicrophoneButton* microphone_ = nullptr;
};

} // namespace corvane
