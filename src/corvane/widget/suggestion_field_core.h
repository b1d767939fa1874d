// The state and look of a suggestion field, apart from the item type (ModernSuggestionField<T>
// is the typed front over it). The user types; after the quiet time (debounce, on the app's
// Clock) the owner hears the settled text through onChanged, fetches matching records and
// hands them back as display texts and rows; the user picks one with the mouse or the
// keyboard (arrow keys move a highlight with wrap-around, Enter or Space picks it, Escape
// closes the list), or keeps the typed text. The field never filters: it shows the owner's
// list as given.
//
// The text lives in the caller's TextEditingController, which the field never deletes; without
// one the field makes its own. The field owns its line edit (editor()); the keys reach the list
// from there, so the keyboard never leaves the field for the list.
#pragma once

#include "corvane/utils/validation_target.h"
#include "corvane/widget/text_controller_slot.h"
#include "corvane/widget/text_input_action.h"
#include "corvane/widget/text_input_formatter.h"
#include "platform/async/timer.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

class QToolButton;
class QHBoxLayout;

namespace corvane {

class FormattedLineEdit;
class SuggestionOverlay;
class TextEditingController;

class SuggestionFieldCore : public QWidget, public ValidationTarget {
    Q_OBJECT
public:
    static constexpr int pickSuppressionMs = 1000;
    static constexpr int scrollEndMs = 200;
    static constexpr int scrollJustStartedMs = 150;
    static constexpr int outlinedHeight = 45;

    explicit SuggestionFieldCore(QWidget* parent = nullptr);
    ~SuggestionFieldCore() override;

    // Parameters.
    void setController(TextEditingController* controller);
    [[nodiscard]] TextEditingController* controller() const { return controller_; }
    [[nodiscard]] QString text() const;
    void setLabel(const QString& label);
    [[nodiscard]] const QString& label() const { return label_; }
    void setHideLabel(bool hide);
    void setHint(const QString& hint);
    void setHasError(bool hasError);
    [[nodiscard]] bool hasError() const { return hasError_; }
    void setShowValidState(bool show);
    // An owner rebuild: the list follows after the event-loop turn.
    void setIsLoading(bool loading);
    [[nodiscard]] bool isLoading() const { return loading_; }
    void setOnChanged(std::function<void(const QString&)> onChanged);
    void setOnTap(std::function<void()> onTap);
    void setInputFormatters(TextInputFormatterList formatters);
    // Takes the place of the clear button (taken over).
    void setSuffixWidget(QWidget* suffix);
    // The kind of text expected, as hints to the input method (digits, e-mail, ...).
    void setKeyboardType(Qt::InputMethodHints hints);
    // Off (the default): the input method offers no corrections or predictions.
    void setAutocorrect(bool autocorrect);
    void setDisabled(bool disabled);
    [[nodiscard]] bool isFieldDisabled() const { return disabled_; }
    void setDebounceDuration(int ms);
    [[nodiscard]] int debounceDuration() const { return debounceMs_; }
    void setTextInputAction(std::optional<TextInputAction> action);
    void setRequireMatch(bool requireMatch);
    void setBorderless(bool borderless);
    void setFilterStyle(bool filterStyle);

    // Form validation: the owner's error flag; the field takes no focus on error.
    [[nodiscard]] bool isError() const override { return hasError_; }

    // State, for the owner and tests.
    [[nodiscard]] FormattedLineEdit* editor() const { return editor_; }
    [[nodiscard]] QToolButton* clearButton() const { return clear_; }
    [[nodiscard]] SuggestionOverlay* overlay() const { return overlay_; }
    // Shown and not fading out.
    [[nodiscard]] bool isOverlayShown() const;
    [[nodiscard]] int suggestionCount() const { return texts_.size(); }
    [[nodiscard]] const QStringList& displayTexts() const { return texts_; }
    [[nodiscard]] int highlightedIndex() const { return highlighted_; }
    [[nodiscard]] bool hasInteracted() const { return hasInteracted_; }
    [[nodiscard]] bool justSelected() const { return justSelected_; }
    [[nodiscard]] bool isScrolling() const { return scrolling_; }
    [[nodiscard]] bool scrollJustStarted() const { return scrollJustStarted_; }
    [[nodiscard]] bool isDebouncePending() const;
    [[nodiscard]] bool errorLook() const;
    [[nodiscard]] bool validLook() const;
    [[nodiscard]] bool isFocused() const;
    [[nodiscard]] QColor stateColor() const;
    [[nodiscard]] QColor fillColor() const;
    [[nodiscard]] QColor hintColor() const;
    // The borderless look without the filter style: grey dots and spinner.
    [[nodiscard]] bool borderlessLook() const;

    // Picks row `index` as a click does.
    void pickByPointer(int index);

protected:
    // The typed front hands over the texts and a row builder; an owner rebuild.
    void setSuggestionRows(QStringList displayTexts, std::function<QWidget*(int)> buildRow);
    // Reports the pick of row `index` to the owner.
    virtual void reportSelected(int index) = 0;

    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void adoptController(TextEditingController* controller);
    void handleUserEdit(const QString& text);
    void handleControllerText();
    void handleFocusIn();
    void handleFocusOut();
    bool handleKey(QKeyEvent* event);
    void handleSubmit();
    void handleScroll();
    void clearText();
    void pick(int index, bool byPointer);
    void moveHighlight(int step);
    void scheduleRebuild();
    void rebuild();
    void showOverlay();
    void hideOverlay();
    void removeOverlayImmediately();
    void refreshOverlay();
    void placeOverlay();
    void watchAncestors(bool watch);
    void dropPressWatcher();
    [[nodiscard]] bool suppressed() const;
    [[nodiscard]] bool blankCustomerName() const;
    void relayout();
    void refreshLook();

    // Parameters.
    QString label_;
    bool hideLabel_ = false;
    QString hint_;
    bool hasError_ = false;
    bool showValidState_ = false;
    bool loading_ = false;
    std::function<void(const QString&)> onChanged_;
    std::function<void()> onTap_;
    QPointer<QWidget> suffix_;
    bool disabled_ = false;
    Qt::InputMethodHints keyboardType_ = Qt::ImhNone;
    bool autocorrect_ = false;
    int debounceMs_ = 500;
    std::optional<TextInputAction> action_;
    bool requireMatch_ = false;
    bool borderless_ = true;
    bool filterStyle_ = false;
    QStringList texts_;
    std::function<QWidget*(int)> buildRow_;

    // State.
    TextControllerSlot controller_;
    bool hasInteracted_ = false;
    bool justSelected_ = false;
    // The user closed the list with Escape: rows or a loading state arriving later leave it
    // closed until the user types or comes back to the field.
    bool closedByUser_ = false;
    bool insertingOverlay_ = false;
    bool scrolling_ = false;
    bool scrollJustStarted_ = false;
    bool rebuildPending_ = false;
    std::optional<qint64> suppressUntilMs_;
    int highlighted_ = -1;
    platform::async::Timer debounce_;
    // Zero quiet time: the queued call after the keystroke, cancelled by a newer generation.
    quint64 debounceGeneration_ = 0;
    bool immediatePending_ = false;
    platform::async::Timer scrollEnd_;
    platform::async::Timer scrollStart_;
    QList<QPointer<QWidget>> watched_;
    QPointer<QObject> pressWatcher_;

    // Parts.
    QHBoxLayout* row_ = nullptr;
    FormattedLineEdit* editor_ = nullptr;
    QToolButton* clear_ = nullptr;
    QPointer<SuggestionOverlay> overlay_;
};

} // namespace corvane
