// The "Recall Job Card" row under the status dialog's grid: moves a cancelled job sheet back
// to its first status.
#pragma once

#include <QAbstractButton>

namespace corvane {

class StatusRecallRow final : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr QLatin1String kTitle{"Recall Job Card"};
    static constexpr QLatin1String kSubtitle{"Move back to pending status"};

    explicit StatusRecallRow(QWidget* parent = nullptr);

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace corvane
