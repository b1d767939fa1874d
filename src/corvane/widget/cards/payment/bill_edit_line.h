// The look of one inline edit row of the bill summary: the label at the left, then at the
// right an icon, a small gap and a borderless, right-aligned 70 px amount field in bold; under
// the line a right-aligned red message while there is one. In alert look the line takes a
// faint red background and its label, icon and value turn red.
#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

#include <optional>

class QLabel;

namespace corvane {

class FormattedLineEdit;
class TextEditingController;

class BillEditLine final : public QWidget {
    Q_OBJECT
public:
    static constexpr int fieldWidth = 70;

    BillEditLine(const QString& label, const QString& icon, const QColor& color,
                 const QString& hint, QWidget* parent = nullptr);

    // The field shows and edits `controller` (not owned).
    void setController(TextEditingController* controller);
    void setMessage(const std::optional<QString>& message);
    void setAlert(bool alert);

    [[nodiscard]] FormattedLineEdit* editor() const { return editor_; }
    [[nodiscard]] QLabel* messageLabel() const { return message_; }
    [[nodiscard]] QString message() const;
    [[nodiscard]] bool isAlert() const { return alert_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void restyle();

    QString iconName_;
    QColor color_;
    bool alert_ = false;
    QLabel* label_ = nullptr;
    QLabel* icon_ = nullptr;
    FormattedLineEdit* editor_ = nullptr;
    QLabel* message_ = nullptr;
};

} // namespace corvane
