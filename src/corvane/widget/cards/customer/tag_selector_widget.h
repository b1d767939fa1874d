// The customer's free tags on the customer selection card: the chosen tags as upper-case chips
// (each with a close icon unless read-only) and, unless read-only, the "Add Tag" field with an
// add suggestion under it. The tags themselves are the controller's selectedTagNames; the
// selector only edits that list.
#pragma once

#include "platform/state/rx.h"
#include "platform/state/subscription.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <vector>

namespace platform::ui {
class RxRebuilder;
}

namespace corvane {

class BorderTextField;
class CustomerSelectionController;
class TextEditingController;

class TagSelectorWidget final : public QWidget {
    Q_OBJECT
public:
    TagSelectorWidget(CustomerSelectionController& controller, bool readOnly,
                      QWidget* parent = nullptr);
    ~TagSelectorWidget() override;

    // The stored form of a typed tag: trimmed, and in each piece between single blanks the
    // first character upper-cased (the rest kept). Empty for a blank text.
    [[nodiscard]] static QString tagForm(const QString& text);
    // Whether `tags` holds the typed text already, ignoring case (the text is lower-cased
    // before its pieces are capitalised).
    [[nodiscard]] static bool exactMatchExists(const QStringList& tags, const QString& typed);

    // Adds the trimmed text as a tag unless an equal one exists; then clears the field and
    // closes the suggestion. A blank text changes nothing.
    void addCustomTag(const QString& text);

    [[nodiscard]] QString typedText() const { return typedText_.get(); }
    [[nodiscard]] bool isSuggestionAllowed() const { return suggestionAllowed_.get(); }
    [[nodiscard]] BorderTextField* field() const { return field_; }

private:
    void onTagTextChanged();
    QWidget* buildChips();
    QWidget* buildSuggestion();

    CustomerSelectionController& controller_;
    bool readOnly_;
    TextEditingController* text_ = nullptr;
    platform::state::Rx<QString> typedText_;
    platform::state::Rx<bool> suggestionAllowed_{false};
    BorderTextField* field_ = nullptr;
    std::vector<platform::state::Subscription> subscriptions_;
};

} // namespace corvane
