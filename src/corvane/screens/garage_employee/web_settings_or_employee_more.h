// The shell's tab-4 component for the garage employee's menu: EmployeeMore, in the narrow and the
// wide layout alike.
#pragma once

#include <QWidget>

namespace corvane {

class EmployeeMore;

class WebSettingsOrEmployeeMore final : public QWidget {
    Q_OBJECT

public:
    explicit WebSettingsOrEmployeeMore(QWidget* parent = nullptr);
    ~WebSettingsOrEmployeeMore() override;

    [[nodiscard]] EmployeeMore* menu() const { return menu_; }

private:
    EmployeeMore* menu_ = nullptr;
};

} // namespace corvane
