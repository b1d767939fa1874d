// A round radio mark with a label. Selected when the group value equals the value; a click on
// a selected one clears it (onChanged with nothing).
#pragma once

#include <QString>
#include <QVariant>
#include <QWidget>

#include <functional>

namespace corvane {

class CustomRadioButton final : public QWidget {
    Q_OBJECT
public:
    CustomRadioButton(const QString& label, const QVariant& value, const QVariant& groupValue,
                      std::function<void(const QVariant&)> onChanged, QWidget* parent = nullptr);

    void setGroupValue(const QVariant& groupValue);
    [[nodiscard]] bool isSelected() const;
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString label_;
    QVariant value_;
    QVariant groupValue_;
    std::function<void(const QVariant&)> onChanged_;
};

} // namespace corvane
