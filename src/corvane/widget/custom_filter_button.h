// The round white filter button next to search fields.
#pragma once

#include <QWidget>

#include <functional>

namespace corvane {

class CustomFilterButton final : public QWidget {
    Q_OBJECT
public:
    explicit CustomFilterButton(std::function<void()> onTap, int size = 38,
                                QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::function<void()> onTap_;
};

} // namespace corvane
