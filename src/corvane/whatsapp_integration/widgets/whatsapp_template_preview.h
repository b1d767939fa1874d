// A display-only chat bubble showing one template message as a customer would receive it: on
// the chat backdrop an incoming bubble (a tail at its square top-left corner, at most 420
// wide) with the header in bold, the body with each "{{n}}" placeholder filled from the n-th
// sample value (in teal) or, without a usable sample, left as written (in grey), the footer
// small and grey, and one 40-high row per button under a divider.
//
// Every text is drawn as text: markup in a header, body, footer, sample or button label shows
// literally. A tap on a button row does nothing.
#pragma once

#include "corvane/whatsapp_integration/models/whatsapp_template_list_entity.h"

#include <QFrame>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class QLabel;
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

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor colour_;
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

    // For tests: the parts shown (null when not shown).
    [[nodiscard]] QLabel* headerLabel() const { return header_; }
    [[nodiscard]] QLabel* bodyLabel() const { return body_; }
    [[nodiscard]] QLabel* footerLabel() const { return footer_; }
    [[nodiscard]] QList<QLabel*> buttonLabels() const { return buttons_; }
    [[nodiscard]] QList<QFrame*> dividers() const { return dividers_; }
    [[nodiscard]] QFrame* bubble() const { return bubble_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFrame* bubble_ = nullptr;
    QLabel* header_ = nullptr;
    QLabel* body_ = nullptr;
    QLabel* footer_ = nullptr;
    QList<QLabel*> buttons_;
    QList<QFrame*> dividers_;
};

} // namespace corvane
