// The customer shell's tab-4 component: UserMore, in the narrow and the wide layout alike.
#pragma once

#include <QWidget>

namespace corvane {

class UserMore;

class WebSettingsOrUserMore final : public QWidget {
    Q_OBJECT

public:
    explicit WebSettingsOrUserMore(QWidget* parent = nullptr);
    ~WebSettingsOrUserMore() override;

    [[nodiscard]] UserMore* menu() const { return menu_; }

private:
    UserMore* menu_ = nullptr;
};

} // namespace corvane
