// A text button without fill, with an optional icon before its label (18 px and the primary
// colour unless given).
#pragma once

#include "corvane/widget/app_button.h"

#include <QColor>

#include <functional>
#include <optional>

namespace corvane {

class NormalTextButton final : public AppButton {
    Q_OBJECT
public:
    struct Icon {
        QString name; // Material icon name
        std::optional<int> size;
        std::optional<QColor> color;
    };

    NormalTextButton(const QString& label, std::function<void()> onPressed,
                     QWidget* parent = nullptr);
    // The label after an icon.
    static NormalTextButton* icon(const Icon& icon, const QString& label,
                                  std::function<void()> onPressed, QWidget* parent = nullptr);

    // Label style (the label is the caller's: its colour, weight and size).
    void setLabelStyle(const QColor& color, int weight, qreal size);
    [[nodiscard]] std::optional<Icon> iconSpec() const { return icon_; }
    [[nodiscard]] int effectiveIconSize() const;
    [[nodiscard]] QColor effectiveIconColor() const;

private:
    void setIconSpec(const Icon& icon);

    std::optional<Icon> icon_;
    std::function<void()> onPressed_;
};

} // namespace corvane
