/*
 * Lays out one visit record as a fixed set of rows, built once in the constructor from plain
 * optional texts. The templated constructor reads the record through its getters first, so nothing
 * here depends on the record type. Texts go through displayText and dates through displayDate,
 * which turn missing values into "N/A", while isPresent decides whether the remark row exists at
 * all. There is no way to update a card: a changed record, or a new day for the relative dates,
 * needs a new one.
 */
#include "corvane/widget/cards/sales/sales_garage_activity_card.h"

#include "corvane/utils/app_colors.h"
#include "corvane/utils/app_text_style.h"
#include "corvane/utils/app_theme.h"
#include "corvane/utils/theme_colors.h"
#include "platform/async/clock.h"
#include "platform/ui/material_icon.h"

#include <QDateTime>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace corvane {

namespace {

// Gives either a one-line label that may be cut or a wrapping one that grows in height.
QLabel* label(const QString& text, const QString& name, const AppTextStyle& style, QWidget* parent,
              bool oneLine) {
    auto* shown = new QLabel(text, parent);
    shown->setObjectName(name);
    style.applyTo(shown);
    if (oneLine) {
        shown->setTextFormat(Qt::PlainText);
        shown->setToolTip(text);
        shown->setMinimumWidth(0);
        // Ignored makes the layout disregard the text's width, so a long name cannot widen the
        // card; the stretch factors given by the callers share out the space instead.
        shown->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    } else {
        shown->setWordWrap(true);
    }
    return shown;
}

// A caption over a value, the value on one line.
QWidget* column(const QString& caption, const QString& value, const QString& name,
                QWidget* parent) {
    // The value label takes `name` and the caption adds a suffix: "time" and "timeCaption".
    auto* box = new QWidget(parent);
    auto* lines = new QVBoxLayout(box);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(2);
    lines->addWidget(label(caption, name + QStringLiteral("Caption"),
                           getAppTextStyle(AppColors::grey600, 500, 11), box, true));
    lines->addWidget(label(value, name, getAppTextStyle(ThemeColors::text(), 600, 13), box, true));
    return box;
}

} // namespace

// " NULL " is trimmed and lowered to "null", so it counts as missing just like blank text.
bool SalesGarageActivityCard::isPresent(const Text& text) {
    if (!text)
        return false;
    const QString trimmed = text->trimmed();
    return !trimmed.isEmpty() && trimmed.toLower() != QLatin1String("null");
}

QString SalesGarageActivityCard::displayText(const Text& text) {
    return isPresent(text) ? text->trimmed() : QStringLiteral("N/A");
}

// Converted to local time before the date is taken, so the day changes at local midnight.
QDate SalesGarageActivityCard::today() {
    return platform::async::Clock::instance().now().toLocalTime().date();
}

QString SalesGarageActivityCard::displayDate(const Text& date, const QDate& today) {
    if (!date || date->isEmpty())
        return QStringLiteral("N/A");
    // Cuts off a time after a space: "2024-03-05 10:30:00" leaves "2024-03-05".
    const QString part = date->section(QLatin1Char(' '), 0, 0);
    QDate day = QDate::fromString(part.left(10), Qt::ISODate);
    // With a "T" time the part is longer than ten characters and must parse as a whole.
    // "2024-03-05T10:30:00" passes, but "2024-03-05xyz" does not and is returned as written,
    // although its first ten characters are a date.
    if (part.size() > 10 && !QDateTime::fromString(part, Qt::ISODate).isValid())
        day = QDate();
    if (!day.isValid())
        return part;
    // Positive for past days. Tomorrow gives -1, which matches no branch below and ends as
    // dd/MM/yyyy.
    const qint64 days = day.daysTo(today);
    if (days == 0)
        return QStringLiteral("Today");
    if (days == 1)
        return QStringLiteral("Yesterday");
    if (days >= 2 && days <= 6)
        return QString::number(days) + QStringLiteral(" days ago");
    if (days >= 7 && days <= 29) {
        // Whole weeks, rounded down: 13 days give "1 week ago", 14 give "2 weeks ago" and 29 give
        // "4 weeks ago".
        const qint64 weeks = days / 7;
        return QString::number(weeks) + QStringLiteral(" week") +
               (weeks == 1 ? QString() : QStringLiteral("s")) + QStringLiteral(" ago");
    }
    // 30 days or more, and dates after today (a follow-up still to come).
    return day.toString(QStringLiteral("dd/MM/yyyy"));
}

SalesGarageActivityCard::SalesGarageActivityCard(Texts texts, QWidget* parent)
    : QFrame(parent) {
    // The style sheet selects the frame by this name, so the two must change together.
    setObjectName(QStringLiteral("salesActivityCard"));
    setStyleSheet(AppTheme::cardSheet(QStringLiteral("#salesActivityCard"),
                                      CardLook().withOutline(AppColors::grey300)));
    auto* shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(8);
    shadow->setOffset(0, 2);
    shadow->setColor(detail::argb(Shades::blackA20));
    setGraphicsEffect(shadow);

    // Read once, so both dates below are measured against the same day even if midnight passes in
    // between.
    const QDate now = today();
    auto* lines = new QVBoxLayout(this);
    lines->setContentsMargins(14, 12, 14, 12);
    lines->setSpacing(10);

    auto* top = new QHBoxLayout;
    top->setSpacing(12);
    top->addWidget(column(QStringLiteral("Salesman"), displayText(texts.salesman),
                          QStringLiteral("salesman"), this),
                   1);
    top->addWidget(
        column(QStringLiteral("Time"), displayText(texts.time), QStringLiteral("time"), this), 1);
    lines->addLayout(top);

    lines->addWidget(label(QStringLiteral("Status"), QStringLiteral("statusCaption"),
                           getAppTextStyle(AppColors::grey600, 500, 11), this, true));
    auto* statusLine = new QHBoxLayout;
    statusLine->setSpacing(6);
    statusLine->addWidget(
        platform::ui::makeMaterialIcon(QStringLiteral("phone"), 16, ThemeColors::accent(), this));
    statusLine->addWidget(label(displayText(texts.status), QStringLiteral("status"),
                                getAppTextStyle(ThemeColors::text(), 600, 13), this, true),
                          1);
    lines->addLayout(statusLine);

    auto* dates = new QHBoxLayout;
    dates->setSpacing(12);
    dates->addWidget(column(QStringLiteral("Visited Date"), displayDate(texts.visitedDate, now),
                            QStringLiteral("visitedDate"), this),
                     1);
    dates->addWidget(column(QStringLiteral("Next Follow Up"), displayDate(texts.nextFollowUp, now),
                            QStringLiteral("nextFollowUp"), this),
                     1);
    lines->addLayout(dates);

    // Unlike the other fields, a missing remark leaves out its whole row instead of showing "N/A".
    // The test also guarantees that the optional holds a value when it is dereferenced below.
    if (isPresent(texts.remark)) {
        auto* remarkLine = new QHBoxLayout;
        remarkLine->setSpacing(6);
        // Aligned to the top so that the icon stays beside the first line when the remark wraps.
        remarkLine->addWidget(
            platform::ui::makeMaterialIcon(QStringLiteral("comment"), 16, AppColors::grey600, this),
            0, Qt::AlignTop);
        remarkLine->addWidget(label(texts.remark->trimmed(), QStringLiteral("remark"),
                                    getAppTextStyle(AppColors::grey700, 400, 13), this, false),
                              1);
        lines->addLayout(remarkLine);
    }
}

} // namespace corvane
