// One row of the date preset menu: an icon and the label filling the row. A marked row has a
// light violet tint, icon and label in the accent colour (the label semi-bold) and a small dot
// at its right end; an unmarked row is plain (grey icon, dark label). A click, Enter or Space
// picks it.
#pragma once

#include <QAbstractButton>

namespace corvane {

class WebMenuItem final : public QAbstractButton {
    Q_OBJECT
public:
    WebMenuItem(const QString& icon, const QString& label, bool isSelected,
                QWidget* parent = nullptr);

    [[nodiscard]] const QString& icon() const { return icon_; }
    [[nodiscard]] const QString& label() const { return label_; }
    [[nodiscard]] bool isSelected() const { return selected_; }
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString icon_;
    QString label_;
    bool selected_;
};

} // namespace corvane
