// One row of the suggestion list: the row's content with 16 px of room across and 12 up and
// down, at least 60 px high, a 1 px line under it, and its background: the keyboard highlight
// (a pale band with a bar at its left edge) or, when the field's text equals the row's text, a
// faint tint of the primary colour. A click on it reports the row.
#pragma once

#include <QString>
#include <QWidget>

namespace corvane {

class SuggestionRow final : public QWidget {
    Q_OBJECT
public:
    static constexpr int minRowHeight = 60;

    SuggestionRow(int index, QWidget* content, const QString& displayText,
                  QWidget* parent = nullptr);

    [[nodiscard]] int index() const { return index_; }
    [[nodiscard]] QWidget* content() const { return content_; }
    [[nodiscard]] const QString& displayText() const { return displayText_; }

    void setHighlighted(bool highlighted);
    [[nodiscard]] bool isHighlighted() const { return highlighted_; }
    void setMatched(bool matched);
    [[nodiscard]] bool isMatched() const { return matched_; }
    // The background painted now (transparent for none).
    [[nodiscard]] QColor background() const;

signals:
    void activated(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int index_;
    QWidget* content_;
    QString displayText_;
    bool highlighted_ = false;
    bool matched_ = false;
    bool pressed_ = false;
};

} // namespace corvane
