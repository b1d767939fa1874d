// A dialog that asks the user to do one thing: a picture, a short bold title and one wide
// button. It does not close itself: the button's action decides. While it is on screen its
// action is the submit action of the keyboard shortcuts (registered after its first frame,
// on top of the configuration of the screen below, and removed when the dialog goes).
#pragma once

#include <QString>
#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;

namespace corvane {

class CustomActionDialog final : public QWidget {
    Q_OBJECT
public:
    static constexpr int cornerRadius = 28;
    static constexpr int imageHeight = 120;
    static constexpr int preferredWidth = 400;

    CustomActionDialog(const QString& title, const QString& buttonText,
                       std::function<void()> onPressed, const QString& imageAsset,
                       QWidget* parent = nullptr);
    ~CustomActionDialog() override;

    [[nodiscard]] QPushButton* button() const { return button_; }
    [[nodiscard]] QLabel* titleLabel() const { return title_; }
    // Whether the shortcut configuration of the dialog is registered now.
    [[nodiscard]] bool hasRegisteredShortcuts() const { return registered_; }

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void registerShortcuts();

    std::function<void()> onPressed_;
    QLabel* title_ = nullptr;
    QPushButton* button_ = nullptr;
    bool scheduled_ = false;
    bool registered_ = false;
};

} // namespace corvane
