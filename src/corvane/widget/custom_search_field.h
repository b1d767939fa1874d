// The rounded search box above lists, bound both ways to an observable query: typing writes
// the query and calls onChanged; a query set from outside shows in the box with the caret at
// its end. A clear icon shows while the query is not empty. The box is 38 high with fully
// rounded ends and a soft shadow; hint and text are slate grey at 14, the typed text bold.
#pragma once

#include "corvane/widget/text_input_formatter.h"
#include "platform/state/rx.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QPainter;
class QToolButton;

namespace corvane {

class FormattedLineEdit;

class CustomSearchField final : public QWidget {
    Q_OBJECT
public:
    CustomSearchField(platform::state::Rx<QString>& searchQuery, const QString& hint,
                      std::function<void(const QString&)> onChanged, QWidget* parent = nullptr);
    ~CustomSearchField() override;

    void setOnClear(std::function<void()> onClear) { onClear_ = std::move(onClear); }
    // Without formatters of the caller's the box capitalises words.
    void setInputFormatters(std::optional<TextInputFormatterList> formatters);
    void setHasError(bool hasError);
    void setAutofocus(bool autofocus);

    [[nodiscard]] bool hasError() const { return hasError_; }
    // The look: a 1-point hairline grey border on white; in error a 1.5-point red border on a
    // light red fill.
    [[nodiscard]] QColor borderColor() const;
    [[nodiscard]] QColor fillColor() const;
    [[nodiscard]] qreal borderWidth() const;
    [[nodiscard]] FormattedLineEdit* editor() const { return editor_; }
    [[nodiscard]] QToolButton* clearButton() const { return clear_; }
    void clear();
    // The rounded box with its border, without the children (the shadow is worked out from it).
    void paintFace(QPainter& painter) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void refreshTextWeight();

    platform::state::Rx<QString>& query_;
    std::function<void(const QString&)> onChanged_;
    std::function<void()> onClear_;
    bool hasError_ = false;
    platform::state::Subscription queryWorker_;
    FormattedLineEdit* editor_;
    QToolButton* clear_;
};

} // namespace corvane
