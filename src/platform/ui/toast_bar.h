// A floating message bar: an icon, then the text, on a tinted background with a thin border.
#pragma once

#include <QColor>
#include <QFrame>
#include <QString>

#include <functional>

class QLabel;

namespace platform::ui {

struct ToastSpec {
    QString text;
    QColor background;
    QColor border;
    QString icon; // Material Icons ligature name
    QColor iconColor;
    QColor textColor;
    int durationMs = 3000;
    // Runs on a tap anywhere on the bar; none by default.
    std::function<void()> onTap;
};

class ToastBar final : public QFrame {
    Q_OBJECT
public:
    explicit ToastBar(ToastSpec spec, QWidget* parent = nullptr);

    [[nodiscard]] const ToastSpec& spec() const { return m_spec; }
    [[nodiscard]] QString text() const;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    ToastSpec m_spec;
    QLabel* m_text;
};

} // namespace platform::ui
