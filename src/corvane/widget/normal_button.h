// The standard full-width filled button of forms and sheets: a push button whose text is its
// label. With a busy flag it shows the three-dot animation in its own colours while the flag
// is true and ignores presses; without an action it is disabled.
#pragma once

#include "corvane/widget/app_button.h"
#include "platform/state/rx.h"

#include <QColor>
#include <QMargins>
#include <QString>

#include <functional>
#include <optional>

namespace corvane {

class CustomThreeDotAnimation;

struct NormalButtonIcon {
    QString name; // Material icon name
    std::optional<int> size;
    QColor color = Qt::white;
};

class NormalButton final : public AppButton {
    Q_OBJECT
public:
    explicit NormalButton(const QString& text, std::function<void()> onPressed = {},
                          QWidget* parent = nullptr);

    using AppButton::setIcon;

    void setOnPressed(std::function<void()> onPressed);
    void setFontSize(qreal size);
    void setFontWeight(int weight);
    // The height of the button's box (designed pixels; grows with the app font).
    void setButtonHeight(int height);
    void setIcon(std::optional<NormalButtonIcon> icon);
    void setRadius(int radius);
    // The busy flag (not owned; must outlive the button or be reset to null first).
    void setIsLoading(platform::state::Rx<bool>* isLoading);
    void setBackgroundColor(std::optional<QColor> color);
    void setTextColor(std::optional<QColor> color);
    // The room around the box (designed pixels).
    void setPadding(const QMargins& padding);

    [[nodiscard]] bool isPressable() const;
    [[nodiscard]] CustomThreeDotAnimation* dots() const { return dots_; }
    [[nodiscard]] QColor fill() const;
    [[nodiscard]] QColor foreground() const;

private:
    void refresh();

    std::function<void()> onPressed_;
    qreal fontSize_ = 16;
    int fontWeight_ = 500;
    std::optional<int> height_;
    std::optional<NormalButtonIcon> iconSpec_;
    std::optional<int> radius_;
    platform::state::Rx<bool>* isLoading_ = nullptr;
    platform::state::Subscription loadingSubscription_;
    std::optional<QColor> background_;
    std::optional<QColor> textColor_;
    std::optional<QMargins> padding_;

    CustomThreeDotAnimation* dots_;
};

} // namespace corvane
