#include "corvane/whatsapp_integration/widgets/whatsapp_list_card.h"

#include "corvane/utils/theme_colors.h"
#include "corvane/whatsapp_integration/widgets/whatsapp_template_preview.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace corvane {

namespace {

// A small label on a rounded fill of its own colour: a status badge or a footer tag. It paints
// its fill and takes its text colour from its palette, so that building a card styles nothing
// (a style sheet per label was most of the cost of building a card as it scrolls into view).
class PillLabel final : public QLabel {
public:
    PillLabel(const QString& text, const QColor& fill, const QColor& textColour, int weight,
              int radius, QMargins padding, QWidget* parent)
        : QLabel(text, parent)
        , fill_(fill)
        , radius_(radius) {
        setTextFormat(Qt::PlainText);
        setContentsMargins(padding);
        QFont small = font();
        small.setPixelSize(11);
        small.setWeight(QFont::Weight(weight));
        setFont(small);
        // The text stands in from its padding by half an "x", and the label asks for that much
        // room at both ends, as a label styled with that padding does.
        setIndent(QFontMetrics(small).horizontalAdvance(QLatin1Char('x')) / 2);
        QPalette colours = palette();
        colours.setColor(QPalette::WindowText, textColour);
        setPalette(colours);
    }

    [[nodiscard]] QSize sizeHint() const override { return hints().size + QSize(indent(), 0); }
    [[nodiscard]] QSize minimumSizeHint() const override {
        return hints().minimum + QSize(indent(), 0);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill_);
        painter.drawRoundedRect(QRectF(rect()), radius_, radius_);
        painter.end();
        QLabel::paintEvent(event);
    }

private:
    struct Hints {
        QSize size;
        QSize minimum;
    };

    // The label's own size hints. A label works them out by laying its text out three times
    // (for its size, its one-line height and its narrowest width), and every card has its
    // badge and two tags with the same few words: the hints are kept by everything they are
    // worked out from and shared by every pill of the same text and look.
    [[nodiscard]] Hints hints() const {
        ensurePolished();
        const QMargins margins = contentsMargins();
        const QSize least = minimumSize();
        const QSize most = maximumSize();
        const QString key =
            text() + QChar(0x1f) + font().key() + QChar(0x1f) + QString::number(margins.left()) +
            QLatin1Char(',') + QString::number(margins.top()) + QLatin1Char(',') +
            QString::number(margins.right()) + QLatin1Char(',') +
            QString::number(margins.bottom()) + QLatin1Char(',') + QString::number(margin()) +
            QLatin1Char(',') + QString::number(indent()) + QLatin1Char(',') +
            QString::number(int(alignment())) + QLatin1Char(',') +
            QString::number(int(wordWrap())) + QLatin1Char(',') + QString::number(frameWidth()) +
            QLatin1Char(',') + QString::number(int(layoutDirection())) + QLatin1Char(',') +
            QString::number(least.width()) + QLatin1Char(',') + QString::number(least.height()) +
            QLatin1Char(',') + QString::number(most.width()) + QLatin1Char(',') +
            QString::number(most.height());
        static QHash<QString, Hints> known;
        if (const auto found = known.constFind(key); found != known.cend())
            return found.value();
        if (known.size() >= kKeptHints)
            known.clear();
        const Hints hints{QLabel::sizeHint(), QLabel::minimumSizeHint()};
        known.insert(key, hints);
        return hints;
    }

    static constexpr qsizetype kKeptHints = 256;

    QColor fill_;
    qreal radius_;
};

} // namespace

QLabel* whatsAppMetaTag(const QString& text, QWidget* parent) {
    auto* tag = new PillLabel(text, ThemeColors::neutralFill(), ThemeColors::neutralText(),
                              QFont::Normal, 6, QMargins(8, 3, 8, 3), parent);
    tag->setObjectName(QStringLiteral("whatsAppMetaTag"));
    return tag;
}

QLabel* whatsAppBadge(const QString& text, const QColor& background, const QColor& textColour,
                      QWidget* parent) {
    auto* badge = new PillLabel(text, background, textColour, QFont::DemiBold, 10,
                                QMargins(10, 3, 10, 3), parent);
    badge->setObjectName(QStringLiteral("whatsAppBadge"));
    badge->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return badge;
}

WhatsAppListCard::WhatsAppListCard(Params params, QWidget* parent)
    : QFrame(parent)
    , fullTitle_(params.title) {
    setObjectName(QStringLiteral("whatsAppListCard"));
    auto* column = new QVBoxLayout(this);
    // Inside the 1 px line the card paints around them.
    column->setContentsMargins(17, 15, 17, 13);
    column->setSpacing(12);
    auto* header = new QHBoxLayout();
    header->setSpacing(10);
    title_ = new QLabel(this);
    title_->setObjectName(QStringLiteral("whatsAppListCardTitle"));
    title_->setTextFormat(Qt::PlainText);
    title_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    QFont heading = title_->font();
    heading.setPixelSize(15);
    heading.setWeight(QFont::Bold);
    title_->setFont(heading);
    QPalette headingColour = title_->palette();
    headingColour.setColor(QPalette::WindowText, ThemeColors::headingText());
    title_->setPalette(headingColour);
    header->addWidget(title_, 1);
    badge_ = whatsAppBadge(params.badgeText, params.badgeColor, params.badgeTextColor, this);
    header->addWidget(badge_, 0, Qt::AlignTop);
    column->addLayout(header);
    if (params.makePreview)
        params.preview = params.makePreview(this);
    if (params.preview) {
        preview_ = params.preview;
        if (preview_->parentWidget() != this)
            preview_->setParent(this);
        column->addWidget(preview_);
    }
    footer_ = new QWidget(this);
    footer_->setObjectName(QStringLiteral("whatsAppListCardFooter"));
    auto* line = new QHBoxLayout(footer_);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(8);
    if (params.makeTags)
        params.tags += params.makeTags(footer_);
    for (QWidget* tag : params.tags)
        line->addWidget(tag);
    line->addStretch(1);
    if (params.makeActions)
        params.actions += params.makeActions(footer_);
    for (QWidget* action : params.actions)
        line->addWidget(action);
    column->addWidget(footer_);
    elideTitle();
}

void WhatsAppListCard::paintEvent(QPaintEvent* /*event*/) {
    // The card's face: the surface colour inside a 1 px line, corners rounded by 12.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(ThemeColors::line(), 1.0));
    painter.setBrush(ThemeColors::surface());
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 11.5, 11.5);
}

void WhatsAppListCard::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    elideTitle();
}

void WhatsAppListCard::elideTitle() {
    const int room = qMax(40, title_->width());
    title_->setText(title_->fontMetrics().elidedText(fullTitle_, Qt::ElideRight, room));
    title_->setToolTip(fullTitle_);
    title_->setAccessibleName(fullTitle_);
}

} // namespace corvane
