// A round radio mark with a label: a radio button whose text is the label. Selected when the
// group value equals the value; it does not change by itself: a click calls onChanged with its
// value, or with nothing when it is selected already (a click clears it).
#pragma once

#include <QRadioButton>
#include <QString>
#include <QVariant>

#include <functional>

namespace corvane {

class CustomRadioButton final : public QRadioButton {
    Q_OBJECT
public:
    CustomRadioButton(const QString& label, const QVariant& value, const QVariant& groupValue,
                      std::function<void(const QVariant&)> onChanged, QWidget* parent = nullptr);

    void setGroupValue(const QVariant& groupValue);
    [[nodiscard]] bool isSelected() const;
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;
    void nextCheckState() override {}
    void checkStateSet() override {}

private:
    QVariant value_;
    QVariant groupValue_;
    std::function<void(const QVariant&)> onChanged_;
};

} // namespace corvane
