// A display-only chat bubble showing one template message as a customer would receive it: on
// the chat backdrop an incoming bubble (a tail at its square top-left corner, at most 420
// wide) with the header in bold, the body with each "{{n}}" placeholder filled from the n-th
// sample value (in teal) or, without a usable sample, left as written (in grey), the footer
// small and grey, and one 40-high row per button under a divider.
//
// The whole preview is painted: its texts are laid out with QTextLayout once per content and
// width (a list of template cards builds a preview for every card it brings into view, and
// labels with their own style sheets and a rich-text body cost milliseconds each). Laid-out
// previews are kept in a small shared cache, so a card built again for the same template and
// width lays nothing out. Each button row keeps a bare child widget that carries its
// accessible name.
//
// Every text is drawn as text: markup in a header, body, footer, sample or button label shows
// literally. A tap on a button row does nothing.
#pragma once

#include "corvane/whatsapp_integration/models/whatsapp_template_list_entity.h"

#include <QFrame>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QPainter;

namespace corvane {

// The tail of an incoming bubble: a right triangle on a 6 x 8 canvas with its right angle at
// the top right, continuing the bubble's square top-left corner into a point on the left.
// A soft shadow around a rounded box without a graphics effect: `rings` rounded outlines
// growing outwards from `box`, each with 1/rings of `alpha` of the theme's shadow colour, so
// the colour adds up to `alpha` at the box and fades out. `topInset` keeps the rings that much
// nearer the box at its top (a shadow that falls downwards).
void paintRingShadow(QPainter& painter, const QRectF& box, int rings, float alpha, qreal radius,
                     int topInset = 0);

class ReceivedBubbleTailPainter final : public QWidget {
    Q_OBJECT
public:
    explicit ReceivedBubbleTailPainter(QColor colour, QWidget* parent = nullptr);
    [[nodiscard]] QColor colour() const { return colour_; }
    // The tail drawn into `box` (6 x 8) with `painter`.
    static void paintTail(QPainter& painter, const QRectF& box, const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor colour_;
};

// The stand-in of one button row of the preview: it paints nothing (the preview paints the row)
// and carries the row's accessible name. Its own class, so that a style sheet cascading from a
// parent does not give it a background of its own.
class WhatsAppPreviewButtonRow final : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
};

class WhatsAppTemplatePreview final : public QFrame {
    Q_OBJECT

public:
    static constexpr int kMaxBubbleWidth = 420;
    static constexpr int kButtonRowHeight = 40;

    // One stretch of the body: plain text, a placeholder filled with its sample, or a
    // placeholder left as written.
    struct Run {
        enum class Kind { Text, Sample, Placeholder };
        QString text;
        Kind kind = Kind::Text;
        bool operator==(const Run&) const = default;
    };

    WhatsAppTemplatePreview(std::optional<QString> header, QString body,
                            std::optional<QString> footer,
                            std::optional<QList<WpMessageButton>> buttons,
                            std::optional<QStringList> samples, QWidget* parent = nullptr);

    // The body split at its placeholders; "{{n}}" takes the n-th sample (counted from 1) when
    // that sample exists and is not empty (a sample of one blank counts). {{0}} and a number
    // past the samples stay as written.
    [[nodiscard]] static QList<Run> previewRuns(const QString& body, const QStringList& samples);
    // The runs as rich text: every run escaped, samples in teal, placeholders in grey.
    [[nodiscard]] static QString runsToHtml(const QList<Run>& runs);
    // The label of a button row: "Copy Code" for a copy-code button, else its text.
    [[nodiscard]] static QString buttonLabel(const WpMessageButton& button);
    // The icon of a button row by its kind; empty for a quick reply.
    [[nodiscard]] static QString buttonIcon(WpButtonType type);

    // What is shown (for tests and assistive text): the header and footer as drawn (null when
    // not shown), the body's runs and its plain text, the button rows' labels, and where the
    // bubble lies in the preview at its current width.
    [[nodiscard]] std::optional<QString> headerText() const;
    [[nodiscard]] std::optional<QString> footerText() const;
    [[nodiscard]] const QList<Run>& bodyRuns() const { return runs_; }
    [[nodiscard]] QString bodyText() const;
    [[nodiscard]] QStringList buttonTexts() const;
    [[nodiscard]] int dividerCount() const { return int(buttons_.size()); }
    [[nodiscard]] QRect bubbleRect() const;
    // The button rows' accessible stand-ins, in order.
    [[nodiscard]] QList<QWidget*> buttonRows() const { return rows_; }

    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

    struct Shape;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    [[nodiscard]] std::shared_ptr<const Shape> shapeFor(int width) const;
    void placeRows();

    QString header_;
    QString body_;
    QString footer_;
    bool hasHeader_ = false;
    bool hasFooter_ = false;
    QList<WpMessageButton> buttons_;
    QList<Run> runs_;
    QList<QWidget*> rows_;
    // The shape of the last width asked for (height for width, paint and resize ask again).
    mutable std::shared_ptr<const Shape> shape_;
    mutable int shapeRoom_ = -1;
};

} // namespace corvane
