// The body of a text tab of the filter sheet: an outlined one-line field bound to the tab's
// text controller (light grey border, the accent colour while focused). No delay and no
// callback: the screen reads the controller when "Apply" runs.
#pragma once

#include <QPointer>
#include <QWidget>

class QLineEdit;

namespace corvane {

struct GenericFilterTab;
class TextEditingController;

class FilterTextField final : public QWidget {
    Q_OBJECT
public:
    explicit FilterTextField(const GenericFilterTab& tab, QWidget* parent = nullptr);

    [[nodiscard]] QLineEdit* editor() const { return editor_; }

private:
    void onTextChanged();

    QPointer<TextEditingController> controller_;
    QLineEdit* editor_;
};

} // namespace corvane
