/*
 * Lets the user pick one of the draft job cards, or start a new one when there are none or another
 * is wanted. An RxRebuilder runs build again when the draft list or the chosen id changes, and
 * build makes fresh widgets each time. A click on a card only reports the draft to the source; the
 * new look follows once the watched id changes. shownChoice_ carries the choice of the previous
 * build into the next one, which is how buildCard knows which cards to animate.
 */
#include "corvane/widget/screen/jobsheet/draft_jobsheet_selection_widget.h"

#include "corvane/utils/app_colors.h"
#include "corvane/utils/app_theme.h"
#include "corvane/utils/theme_colors.h"
#include "platform/ui/material_icon.h"
#include "platform/ui/rx_rebuilder.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <algorithm>

namespace corvane {

namespace {

constexpr int kLookChangeMs = 200;

// Mixes each channel, alpha included, in a straight line: t = 0 gives `from`, t = 1 gives `to`,
// and an alpha going from 0 to 1 is 0.5 halfway. Keep t within 0 to 1, as QColor::fromRgbF expects
// channels in that range.
QColor blend(const QColor& from, const QColor& to, qreal t) {
    return QColor::fromRgbF(from.redF() + (to.redF() - from.redF()) * t,
                            from.greenF() + (to.greenF() - from.greenF()) * t,
                            from.blueF() + (to.blueF() - from.blueF()) * t,
                            from.alphaF() + (to.alphaF() - from.alphaF()) * t);
}

// The card's frame at `t` between the unchosen (0) and chosen (1) looks.
QString cardStyle(qreal t) {
    const QColor accent = ThemeColors::accent();
    QColor tint = accent;
    tint.setAlphaF(0.05 * t);
    const QColor border = blend(AppColors::grey300, accent, t);
    // The outline grows from 1 to 1.5 px, and the left edge gets up to 3 px more. At t = 0.5 they
    // are 1.25 and 2.75 px; at t = 1, 1.5 and 4.5 px.
    const qreal width = 1.0 + 0.5 * t;
    const QColor bar = blend(detail::argb(Shades::whiteA0), accent, t);
    // Colours are written with their alpha, since the tint is at most 5 % opaque and would turn
    // solid without it. At t = 0 the left edge takes the border colour instead of the bar's, so an
    // unchosen card has an even outline. The selector relies on the object name set in buildCard.
    return QStringLiteral("QPushButton#draftCard { text-align: left; background: %1; "
                          "border: %2px solid %3; border-left: %4px solid %5; "
                          "border-radius: 10px; }")
        .arg(tint.name(QColor::HexArgb))
        .arg(width)
        .arg(border.name(QColor::HexArgb))
        .arg(width + 3.0 * t)
        .arg(t > 0 ? bar.name(QColor::HexArgb) : border.name(QColor::HexArgb));
}

QLabel* oneLine(const QString& text, const char* name, const QString& style) {
    auto* label = new QLabel(text);
    label->setObjectName(QString::fromLatin1(name));
    label->setStyleSheet(style);
    // Lets a click on the text reach the card button underneath.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Draft texts are data, so characters such as "<" must show as typed and not be read as rich
    // text.
    label->setTextFormat(Qt::PlainText);
    // Together with the Ignored policy this lets the label become narrower than its text;
    // otherwise a long title would force the card, and the widget around it, to grow.
    label->setMinimumWidth(0);
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return label;
}

} // namespace

DraftJobsheetSelectionWidget::DraftJobsheetSelectionWidget(Source source,
                                                           std::function<void()> onNewDraft,
                                                           QWidget* parent)
    : QWidget(parent)
    , source_(std::move(source))
    , onNewDraft_(std::move(onNewDraft)) {
    setObjectName(QStringLiteral("draftJobsheetSelectionWidget"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // build reads source_, which the initialiser list has already filled. Both observables are
    // dereferenced below without a check, so the source must supply them.
    body_ = new platform::ui::RxRebuilder([this] { return build(); }, this);
    body_->watch(*source_.draftJobList);
    body_->watch(*source_.selectedDraftId);
    layout->addWidget(body_);
}

// Gives the id in the text form that selectedDraftId uses, so 17 becomes "17" and the two can be
// compared. Empty for a draft without an id.
QString DraftJobsheetSelectionWidget::draftIdText(const Draft& draft) {
    return draft.id ? QString::number(*draft.id) : QString();
}

QString DraftJobsheetSelectionWidget::draftTitle(const Draft& draft) {
    // Each part is trimmed and dropped when blank, so no stray bullet appears. " AB 12 " and
    // "Hatchback" give "AB 12 • Hatchback", the name alone gives "Hatchback", and with neither a
    // draft of id 17 is titled "Draft #17".
    QStringList parts;
    for (const std::optional<QString>& part : {draft.vehicleNumber, draft.vehicleName}) {
        const QString trimmed = part.value_or(QString()).trimmed();
        if (!trimmed.isEmpty())
            parts << trimmed;
    }
    if (parts.isEmpty())
        return QStringLiteral("Draft #") + draftIdText(draft);
    return parts.join(QStringLiteral(" \u2022 "));
}

QString DraftJobsheetSelectionWidget::draftSubtitle(const Draft& draft) {
    // The service name comes first, and complaints are counted only without one: 3 of them give "3
    // Complaints". A missing list counts as 0 and falls through to the last text.
    const QString service = draft.serviceName.value_or(QString());
    if (!service.isEmpty())
        return service;
    const qsizetype complaints = draft.complaints ? draft.complaints->size() : 0;
    if (complaints > 0)
        return QString::number(complaints) + QStringLiteral(" Complaints");
    return tr("No service specified");
}

QWidget* DraftJobsheetSelectionWidget::build() {
    const QList<Draft>& drafts = source_.draftJobList->get();
    if (drafts.isEmpty()) {
        // The choice is recorded with no cards on show as well, so when drafts arrive under the
        // same choice, the chosen card appears in its final look without a fade.
        shownChoice_ = source_.selectedDraftId->get();
        return buildEmpty();
    }
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);

    auto* header = new QHBoxLayout;
    header->addWidget(
        platform::ui::makeMaterialIcon(QStringLiteral("assignment"), 20, ThemeColors::accent()));
    header->addWidget(oneLine(tr("Select Draft Job Card"), "draftHeaderTitle",
                              QStringLiteral("font-weight: 700; font-size: 15px;")),
                      1);
    auto* newDraft = new QPushButton(tr("New Draft"));
    newDraft->setObjectName(QStringLiteral("newDraftButton"));
    newDraft->setAccessibleName(newDraft->text());
    newDraft->setIcon(platform::ui::materialIconPixmap(QStringLiteral("add_circle_outline"), 18,
                                                       ThemeColors::accent()));
    newDraft->setFlat(true);
    newDraft->setCursor(Qt::PointingHandCursor);
    // The connection ends with the button, so the buttons of earlier builds leave no handlers
    // behind once they are deleted.
    connect(newDraft, &QPushButton::clicked, this, [this] {
        if (onNewDraft_)
            onNewDraft_();
    });
    header->addWidget(newDraft);
    column->addLayout(header);

    auto* divider = new QFrame;
    divider->setFixedHeight(1);
    divider->setStyleSheet(AppTheme::dividerSheet(AppColors::grey200));
    column->addWidget(divider);

    const std::optional<QString>& chosen = source_.selectedDraftId->get();
    // With no chosen id no card is marked; otherwise the ids are compared as text.
    for (const Draft& draft : drafts)
        column->addWidget(buildCard(draft, chosen && *chosen == draftIdText(draft)));
    // Must follow the loop, because buildCard still compares with the previous choice. Set
    // earlier, it would equal the new choice for each card and no fade would run.
    shownChoice_ = chosen;
    return box;
}

QWidget* DraftJobsheetSelectionWidget::buildCard(const Draft& draft, bool chosen) {
    auto* card = new QPushButton;
    card->setObjectName(QStringLiteral("draftCard"));
    card->setAccessibleName(draftTitle(draft));
    card->setProperty("draftId", draftIdText(draft));
    card->setProperty("chosen", chosen);
    card->setCursor(Qt::PointingHandCursor);
    auto* line = new QHBoxLayout(card);
    line->setContentsMargins(14, 10, 12, 10);
    line->setSpacing(10);
    const QColor accent = ThemeColors::accent();
    auto* icon = platform::ui::makeMaterialIcon(chosen ? QStringLiteral("description")
                                                       : QStringLiteral("description_outlined"),
                                                22, chosen ? accent : AppColors::grey500);
    // As with the labels, the click has to pass through to the button, so that the card responds
    // over its icon too.
    icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    line->addWidget(icon);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(oneLine(draftTitle(draft), "draftTitle",
                             QStringLiteral("font-weight: 700; color: %1;")
                                 .arg(AppColors::grey900.name(QColor::HexRgb))));
    texts->addWidget(
        oneLine(draftSubtitle(draft), "draftSubtitle",
                QStringLiteral("color: %1;").arg(AppColors::grey600.name(QColor::HexRgb))));
    line->addLayout(texts, 1);
    auto* mark = platform::ui::makeMaterialIcon(chosen ? QStringLiteral("check_circle")
                                                       : QStringLiteral("radio_button_unchecked"),
                                                22, chosen ? accent : AppColors::grey400);
    mark->setObjectName(QStringLiteral("draftMark"));
    mark->setAttribute(Qt::WA_TransparentForMouseEvents);
    line->addWidget(mark);

    // A button does not size itself by its layout.
    card->setMinimumHeight(std::max(64, line->sizeHint().height()));

    // A card whose choice changed since the last build moves to its new look over 200 ms.
    const bool wasChosen = shownChoice_ && *shownChoice_ == draftIdText(draft);
    // If the choice moves from "17" to "21", card 17 was chosen and no longer is, so it runs from
    // 1 to 0, while card 21 runs from 0 to 1. Other cards find both values equal and get their
    // final style at once.
    if (wasChosen != chosen) {
        // The animation is a child of the card, so a rebuild in the middle of a fade removes both
        // together. Only the frame fades; the icon and the mark were created in their new form
        // above.
        auto* fade = new QVariantAnimation(card);
        fade->setDuration(kLookChangeMs);
        fade->setStartValue(chosen ? 0.0 : 1.0);
        fade->setEndValue(chosen ? 1.0 : 0.0);
        const QPointer<QPushButton> target(card);
        connect(fade, &QVariantAnimation::valueChanged, card, [target](const QVariant& t) {
            if (target)
                target->setStyleSheet(cardStyle(t.toReal()));
        });
        // Sets the starting look before the animation runs, so the card isn't seen without its
        // style or already in the final one.
        card->setStyleSheet(cardStyle(chosen ? 0.0 : 1.0));
        fade->start(QAbstractAnimation::DeleteWhenStopped);
    } else {
        card->setStyleSheet(cardStyle(chosen ? 1.0 : 0.0));
    }

    // The handler keeps its own copies of the function and the draft, so it doesn't depend on the
    // list element it was built from, which a later change of the list can replace.
    const std::function<void(const Draft&)> select = source_.selectDraftJobLocally;
    connect(card, &QPushButton::clicked, this, [select, draft] {
        if (select)
            select(draft);
    });
    return card;
}

QWidget* DraftJobsheetSelectionWidget::buildEmpty() {
    auto* panel = new QFrame;
    panel->setObjectName(QStringLiteral("draftEmptyPanel"));
    // Styled by object name, so the look stays on the panel and does not spread to the labels and
    // the button inside it.
    panel->setStyleSheet(
        AppTheme::cardSheet(QStringLiteral("#draftEmptyPanel"), CardLook().withoutOutline()));
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(20, 24, 20, 20);
    column->setSpacing(10);
    column->addWidget(
        platform::ui::makeMaterialIcon(QStringLiteral("assignment"), 56, AppColors::grey400), 0,
        Qt::AlignHCenter);
    auto* title = new QLabel(tr("No Draft Job Cards Found"));
    title->setObjectName(QStringLiteral("draftEmptyTitle"));
    title->setAlignment(Qt::AlignCenter);
    title->setStyleSheet(QStringLiteral("font-weight: 700; font-size: 16px;"));
    column->addWidget(title);
    auto* note =
        new QLabel(tr("Create a draft job card first to book an appointment with this garage."));
    note->setObjectName(QStringLiteral("draftEmptyNote"));
    note->setAlignment(Qt::AlignCenter);
    note->setWordWrap(true);
    note->setStyleSheet(QStringLiteral("color: %1;").arg(AppColors::grey600.name(QColor::HexRgb)));
    column->addWidget(note);
    auto* create = new QPushButton(tr("Create Draft Job Card"));
    create->setObjectName(QStringLiteral("createDraftButton"));
    create->setCursor(Qt::PointingHandCursor);
    create->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; "
                                         "border-radius: 10px; padding: 10px; font-weight: 600; }")
                              .arg(ThemeColors::accent().name(QColor::HexRgb)));
    // Runs the same callback as the "New Draft" button of the filled list; without a callback the
    // click does nothing.
    connect(create, &QPushButton::clicked, this, [this] {
        if (onNewDraft_)
            onNewDraft_();
    });
    column->addWidget(create);
    return panel;
}

} // namespace corvane
