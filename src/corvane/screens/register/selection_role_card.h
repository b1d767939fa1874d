// One business category of the selection screen: its name, "Use the app as " + the name, and a
// check mark when selected (outlined in the brand colour) or an empty circle. A click, Enter or
// Space selects it. The selected card holds the sub-category and service blocks below its
// header.
#pragma once

#include <QFrame>
#include <QString>

class QLabel;
class QVBoxLayout;

namespace corvane {

class SelectionRoleCard final : public QFrame {
    Q_OBJECT
public:
    SelectionRoleCard(const QString& title, const QString& subtitle, const QString& roleKey,
                      QWidget* parent = nullptr);

    [[nodiscard]] const QString& roleKey() const { return roleKey_; }
    [[nodiscard]] bool isSelected() const { return selected_; }
    void setSelected(bool selected);
    [[nodiscard]] QLabel* titleLabel() const { return title_; }
    [[nodiscard]] QLabel* subtitleLabel() const { return subtitle_; }
    // Where the selected card shows the sub-category and service blocks.
    [[nodiscard]] QVBoxLayout* detailLayout() const { return details_; }
    // Selects the card as a click would.
    void activate();

signals:
    void tapped(const QString& roleKey);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void refreshIndicator();

    QString roleKey_;
    bool selected_ = false;
    QWidget* header_ = nullptr;
    QLabel* title_ = nullptr;
    QLabel* subtitle_ = nullptr;
    QLabel* indicator_ = nullptr;
    QVBoxLayout* details_ = nullptr;
};

} // namespace corvane
