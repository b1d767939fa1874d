// The standard full-width filled button of forms and sheets. With a busy flag it shows the
// three-dot animation in its own colours while the flag is true and ignores presses.
#pragma once

#include "platform/state/rx.h"

#include <QColor>
#include <QMargins>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QPushButton;

namespace corvane {

class CustomThreeDotAnimation;

struct NormalButtonIcon {
    QString name; // Material icon name
    std::optional<int> size;
    QColor color = Qt::white;
};

class NormalButton final : public QWidget {
    Q_OBJECT
public:
    explicit NormalButton(const QString& text, std::function<void()> onPressed = {},
                          QWidget* parent = nullptr);

    void setOnPressed(std::function<void()> onPressed);
    void setText(const QString& text);
    void setFontSize(qreal size);
    void setFontWeight(int weight);
    void setButtonHeight(int height);
    void setIcon(std::optional<NormalButtonIcon> icon);
    void setRadius(int radius);
    // The busy flag (not owned; must outlive the button or be reset to null first).
    void setIsLoading(platform::state::Rx<bool>* isLoading);
    void setBackgroundColor(std::optional<QColor> color);
    void setTextColor(std::optional<QColor> color);
    void setPadding(const QMargins& padding);
    void setUseSafeArea(bool use) { useSafeArea_ = use; }

    [[nodiscard]] bool isBusy() const;
    [[nodiscard]] bool isPressable() const;
    [[nodiscard]] QPushButton* button() const { return button_; }
    [[nodiscard]] QLabel* label() const { return label_; }
    [[nodiscard]] QLabel* iconLabel() const { return icon_; }
    [[nodiscard]] CustomThreeDotAnimation* dots() const { return dots_; }
    [[nodiscard]] QColor fill() const;
    [[nodiscard]] QColor foreground() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void refresh();
    void updateLabelText();

    QString text_;
    std::function<void()> onPressed_;
    qreal fontSize_ = 16;
    int fontWeight_ = 500;
    int height_ = 54;
    std::optional<NormalButtonIcon> iconSpec_;
    int radius_ = 12;
    platform::state::Rx<bool>* isLoading_ = nullptr;
    platform::state::Subscription loadingSubscription_;
    std::optional<QColor> background_;
    std::optional<QColor> textColor_;
    QMargins padding_{16, 16, 16, 16};
    bool useSafeArea_ = true;

    QPushButton* button_;
    QLabel* icon_;
    QLabel* label_;
    CustomThreeDotAnimation* dots_;
};

} // namespace corvane
