// The one-time-code entry: four boxes of one digit each, bound to the caller's controller.
// Every change of the text (typed or set by code) goes to onChanged; the fourth digit gives up
// the keyboard focus; Enter calls onSubmitted. The boxes turn red with hasError, green when
// filled (all four without error).
#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

namespace corvane {

class FormattedLineEdit;
class TextEditingController;

class CustomOtpInput final : public QWidget {
    Q_OBJECT
public:
    static constexpr int boxSize = 52;
    static constexpr int boxGap = 12;

    enum class BoxLook { Empty, Focused, Filled };

    CustomOtpInput(TextEditingController* controller, int length = 4, QWidget* parent = nullptr);

    void setHasError(bool hasError);
    [[nodiscard]] bool hasError() const { return hasError_; }
    void setOnChanged(std::function<void(const QString&)> onChanged);
    void setOnSubmitted(std::function<void(const QString&)> onSubmitted);

    [[nodiscard]] QString text() const;
    [[nodiscard]] int length() const { return length_; }
    [[nodiscard]] FormattedLineEdit* editor() const { return editor_; }
    [[nodiscard]] BoxLook boxLook(int index) const;
    [[nodiscard]] QColor boxBorder(int index) const;
    [[nodiscard]] QRect boxRect(int index) const;

    [[nodiscard]] QSize sizeHint() const override;
    // The boxes never shrink: in a form taller than its scroll area, every row gets only its
    // minimum height, and without one the boxes would get none and not show.
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<TextEditingController> controller_;
    int length_;
    bool hasError_ = false;
    std::function<void(const QString&)> onChanged_;
    std::function<void(const QString&)> onSubmitted_;
    FormattedLineEdit* editor_;
};

} // namespace corvane
