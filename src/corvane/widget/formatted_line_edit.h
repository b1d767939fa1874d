// A one-line text input that runs its input formatters on every edit by the user (text and
// caret) and mirrors a TextEditingController both ways.
#pragma once

#include "corvane/widget/text_editing_controller.h"
#include "corvane/widget/text_input_formatter.h"

#include <QLineEdit>
#include <QPointer>

namespace corvane {

class TextEditingController;

class FormattedLineEdit final : public QLineEdit {
    Q_OBJECT
public:
    explicit FormattedLineEdit(QWidget* parent = nullptr);

    void setInputFormatters(TextInputFormatterList formatters);
    [[nodiscard]] const TextInputFormatterList& inputFormatters() const { return formatters_; }

    // Shows and edits `controller` (not owned); null detaches.
    void setController(TextEditingController* controller);
    [[nodiscard]] TextEditingController* controller() const { return controller_; }

    // The value now shown (text and caret).
    [[nodiscard]] TextEditingValue currentValue() const;

signals:
    // An edit by the user, after formatting: the text now shown.
    void userEdited(const QString& text);

private:
    void handleEdited(const QString& text);
    void syncFromController();
    void rememberValue();

    TextInputFormatterList formatters_;
    QPointer<TextEditingController> controller_;
    QMetaObject::Connection controllerConnection_;
    TextEditingValue lastValue_;
    bool applying_ = false;
};

} // namespace corvane
