// A label shown whole (one line, or wrapped where it wraps) that draws its text itself in its
// palette's colour, as ElidedLabel does: inside a screen with a style sheet the style's own
// drawing of a label showed the text in the plain text colour instead.
#pragma once

#include <QLabel>
#include <QPainter>

namespace corvane {

class WholeLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.setFont(font());
        painter.drawText(contentsRect(),
                         int(alignment()) | (wordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine),
                         text());
    }
};

} // namespace corvane
