// The shell's tab-4 component for the garage owner's menu: GarageMore, in the narrow and the wide
// layout alike.
#pragma once

#include <QWidget>

namespace corvane {

class GarageMore;

class WebSettingsOrGarageMore final : public QWidget {
    Q_OBJECT

public:
    explicit WebSettingsOrGarageMore(QWidget* parent = nullptr);
    ~WebSettingsOrGarageMore() override;

    [[nodiscard]] GarageMore* menu() const { return menu_; }

private:
    GarageMore* menu_ = nullptr;
};

} // namespace corvane
