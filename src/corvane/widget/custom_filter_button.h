// The round white filter button next to search fields: an icon-only push button whose hint
// ("Filter") is its tooltip and accessible name.
#pragma once

#include <QAbstractButton>

#include <functional>

namespace corvane {

class CustomFilterButton final : public QAbstractButton {
    Q_OBJECT
public:
    explicit CustomFilterButton(std::function<void()> onTap, int size = 38,
                                QWidget* parent = nullptr);

    [[nodiscard]] QSize sizeHint() const override { return size(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::function<void()> onTap_;
};

} // namespace corvane
