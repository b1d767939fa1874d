/*
 * Builds one timeline entry from texts that were already read out of the record: a painted column
 * with the dot and its lines on the left, the labels on the right. The constructor does all the
 * work once, leaving out each optional part whose text hasText rejects. Stacked cards look like
 * one continuous line because the painted column fills the card's whole height, so cards of a day
 * must be laid out without a gap between them.
 */
#include "corvane/widget/cards/activity/activity_card.h"

#include "corvane/utils/app_colors.h"
#include "corvane/utils/app_theme.h"
#include "corvane/utils/helper/activity_action_helper.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace corvane {

namespace {

// The timeline column: a short line above the dot, the dot, and a line down to the bottom.
class TimelineColumn final : public QWidget {
public:
    // The width is fixed and the height expands with the text beside it, which lets the lower line
    // reach the card's bottom edge.
    TimelineColumn(bool lineAbove, bool lineBelow, QColor ring, QWidget* parent)
        : QWidget(parent)
        , lineAbove_(lineAbove)
        , lineBelow_(lineBelow)
        , ring_(std::move(ring)) {
        setObjectName(QStringLiteral("timeline"));
        setFixedWidth(GenericActivityCard::timelineWidth);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    }

protected:
    // With the card's constants the centre is x = 24, the upper line covers y 0 to 6, the dot 6 to
    // 18, and the lower line starts at 18. In a card 80 high the lower line is 80 - 6 - 12 = 62
    // long.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const int centre = width() / 2;
        const int line = GenericActivityCard::lineWidth;
        const int above = GenericActivityCard::lineAboveHeight;
        const int dot = GenericActivityCard::dotSize;
        if (lineAbove_)
            painter.fillRect(QRect(centre - line / 2, 0, line, above), AppColors::grey300);
        if (lineBelow_)
            painter.fillRect(QRect(centre - line / 2, above + dot, line, height() - above - dot),
                             AppColors::grey300);
        const qreal border = GenericActivityCard::dotBorder;
        // A pen draws half its width outside the path, so the circle is inset by 1.5 on each side:
        // a 9 wide ellipse with a 3 wide pen fills exactly the 12 of dotSize.
        const QRectF ring(centre - dot / 2.0 + border / 2, above + border / 2, dot - border,
                          dot - border);
        painter.setPen(QPen(ring_, border));
        painter.setBrush(Qt::white);
        painter.drawEllipse(ring);
    }

private:
    bool lineAbove_;
    bool lineBelow_;
    QColor ring_;
};

// The size is applied in pixels, so 15 means 15 px. The weight uses Qt's 1 to 1000 scale, where
// 400 is normal and 700 bold. The colour goes through the palette's WindowText role, which a label
// uses for its text.
QLabel* textLabel(const QString& name, const QString& text, int pointSize, int weight,
                  const QColor& color, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    QFont font = label->font();
    font.setPixelSize(pointSize);
    font.setWeight(static_cast<QFont::Weight>(weight));
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    return label;
}

} // namespace

// " NULL " counts as no text, just like blanks or an absent value.
bool GenericActivityCard::hasText(const std::optional<QString>& text) {
    if (!text)
        return false;
    const QString trimmed = text->trimmed();
    return !trimmed.isEmpty() && trimmed.toLower() != QStringLiteral("null");
}

QString GenericActivityCard::safeText(const std::optional<QString>& text, const QString& fallback) {
    return hasText(text) ? text->trimmed() : fallback;
}

// Tries three forms from strict to loose. An ISO stamp at 21:40 gives "09:40 PM" and one at 00:05
// gives "12:05 AM", while a bare "21:40" is returned unchanged. Single-digit hours need an AM or
// PM marker: "9:15" alone gives empty text.
QString GenericActivityCard::formatTime(const std::optional<QString>& text) {
    if (!text || text->isEmpty())
        return {};
    // Date, a blank or "T", time (seconds and their fraction optional), an optional zone. The
    // time is shown as written: the zone is not converted.
    static const QRegularExpression iso(
        QStringLiteral(R"(^\s*(\d{4})-(\d{2})-(\d{2})[ T](\d{2}):(\d{2})(?::(\d{2})(?:[.,]\d+)?)?)"
                       R"((?:Z|z|[+-]\d{2}(?::?\d{2})?)?\s*$)"));
    const QRegularExpressionMatch parts = iso.match(*text);
    if (parts.hasMatch()) {
        const QDate date(parts.captured(1).toInt(), parts.captured(2).toInt(),
                         parts.captured(3).toInt());
        const QTime time(parts.captured(4).toInt(), parts.captured(5).toInt(),
                         parts.captured(6).isEmpty() ? 0 : parts.captured(6).toInt());
        // The pattern checks digits, not ranges. A stamp for 30 February at 10:15 matches but is
        // no valid date, so it falls through and comes out as "10:15". The C locale keeps the
        // marker "AM" or "PM" whatever the user's language.
        if (date.isValid() && time.isValid())
            return QLocale::c().toString(time, QStringLiteral("hh:mm AP"));
    }
    // Must come before the plain clock pattern, which would find "10:15" in "10:15 pm" and lose
    // the marker.
    static const QRegularExpression twelveHour(
        QStringLiteral(R"(\d{1,2}:\d{2}\s?(?:AM|PM|am|pm))"));
    const QRegularExpressionMatch withMarker = twelveHour.match(*text);
    if (withMarker.hasMatch())
        return withMarker.captured(0);
    static const QRegularExpression clock(QStringLiteral(R"(\d{2}:\d{2})"));
    const QRegularExpressionMatch plain = clock.match(*text);
    return plain.hasMatch() ? plain.captured(0) : QString();
}

GenericActivityCard::GenericActivityCard(Texts texts, bool isFirst, bool isLast, QWidget* parent)
    : QFrame(parent)
    , isFirst_(isFirst)
    , isLast_(isLast)
    , dotColor_(ActivityActionHelper::getActionIconAndColor(texts.action).color) {
    setObjectName(QStringLiteral("activityCard"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // The sole entry of a day is first and last at once, so it shows the dot without lines.
    row->addWidget(new TimelineColumn(!isFirst, !isLast, dotColor_, this));

    auto* content = new QVBoxLayout;
    // The 24 below the text belongs to this column, not to the outer row. On the row it would
    // shorten the timeline too and break the line between two cards.
    content->setContentsMargins(0, 0, 16, 24);
    content->setSpacing(0);
    auto* head = new QHBoxLayout;
    head->setSpacing(8);
    auto* who = new QVBoxLayout;
    who->setSpacing(2);
    auto* action = textLabel(QStringLiteral("actionLabel"),
                             ActivityActionHelper::formatActionText(texts.action), 15, 700,
                             AppColors::blackText, this);
    action->setWordWrap(true);
    who->addWidget(action);
    if (hasText(texts.userName)) {
        who->addWidget(textLabel(QStringLiteral("userLabel"),
                                 QStringLiteral("By ") + safeText(texts.userName), 13, 400,
                                 AppColors::grey600, this));
    }
    // The stretch gives the names all the spare width and pushes the time to the right edge.
    head->addLayout(who, 1);
    if (hasText(texts.time)) {
        head->addWidget(textLabel(QStringLiteral("timeLabel"), formatTime(texts.time), 12, 400,
                                  AppColors::grey600, this),
                        0, Qt::AlignTop);
    }
    content->addLayout(head);

    if (hasText(texts.description)) {
        content->addSpacing(8);
        auto* box = new QFrame(this);
        box->setObjectName(QStringLiteral("descriptionBox"));
        box->setStyleSheet(AppTheme::cardSheet(
            QStringLiteral("#descriptionBox"),
            CardLook().withFill(AppColors::grey100).withoutOutline().withRadius(8)));
        auto* boxLayout = new QVBoxLayout(box);
        boxLayout->setContentsMargins(12, 12, 12, 12);
        auto* description =
            textLabel(QStringLiteral("descriptionLabel"), texts.description->trimmed(), 13, 400,
                      AppColors::grey700, box);
        description->setWordWrap(true);
        boxLayout->addWidget(description);
        content->addWidget(box);
    }
    if (hasText(texts.tag)) {
        content->addSpacing(8);
        auto* tag =
            textLabel(QStringLiteral("tagChip"), texts.tag->trimmed(), 10, 600, tagColor(), this);
        // The tag colour at 10 %.
        tag->setStyleSheet(QStringLiteral("#tagChip { background: rgba(%1, %2, %3, 26); "
                                          "border-radius: 4px; padding: 2px 8px; }")
                               .arg(tagColor().red())
                               .arg(tagColor().green())
                               .arg(tagColor().blue()));
        // Left alignment keeps the chip as wide as its text; without it the tinted background
        // would span the column.
        content->addWidget(tag, 0, Qt::AlignLeft);
    }
    row->addLayout(content, 1);
}

} // namespace corvane
