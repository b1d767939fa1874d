/*
 * Draws a legal page from what its controller has loaded. The screen's constructor wraps
 * buildBody() in a rebuilder that watches isLoading and pages, so each change of state builds the
 * body anew as a spinner, an empty page or two cards. The text itself is HTML from the service,
 * shown by LegalHtmlView, which loads no resources and grows to its full height. Clicked links do
 * not open there; they go to openLink(), which applies the link rule before the launcher is
 * called.
 */
#include "corvane/widget/screen/privacy/legal_page.h"

#include "corvane/api/api_log_text.h"
#include "corvane/core/app_logger.h"
#include "corvane/utils/app_theme.h"
#include "corvane/utils/modern_toast.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/web/web_form_layout.h"
#include "corvane/widget/custom_app_bar.h"
#include "corvane/widget/form_ui_helper.h"
#include "corvane/widget/scroll_to_load_spinner.h"
#include "platform/services/link_rule.h"
#include "platform/services/services.h"
#include "platform/services/url_launcher.h"
#include "platform/ui/material_icon.h"
#include "platform/ui/rx_rebuilder.h"

#include <QAbstractTextDocumentLayout>
#include <QDate>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>
#include <QtMath>

#include <exception>

namespace corvane {

namespace {

// The sheet names colours as @tokens, so it has to pass through themed() before Qt sees it.
// Without a parent, the label must be put into a layout that takes ownership.
QLabel* text(const QString& value, const QString& sheet, QWidget* parent = nullptr) {
    auto* label = new QLabel(value, parent);
    label->setStyleSheet(themed(sheet));
    return label;
}

// A white card with rounded corners; `name` is its object name.
QWidget* card(const QString& name) {
    // The sheet selects by object name, which limits the border and background to this box; a bare
    // QFrame rule would also style frames inside it. The name must therefore be set and match.
    auto* box = new QFrame();
    box->setObjectName(name);
    box->setStyleSheet(themed(QStringLiteral("#%1 { background: @surface; border: 1px solid @line; "
                                             "border-radius: 12px; }")
                                  .arg(name)));
    return box;
}

} // namespace

// --- The text view ----------------------------------------------------------------------------

LegalHtmlView::LegalHtmlView(const QString& html, QWidget* parent)
    : QTextBrowser(parent) {
    setObjectName(QStringLiteral("legalContent"));
    setAccessibleName(QStringLiteral("Page text"));
    // With both kinds of link opening off, a click only emits anchorClicked. The screen connects
    // that signal to openLink(); turning either on would let links bypass the check there.
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setFrameShape(QFrame::NoFrame);
    // No scroll bars are needed, because fitHeight() makes the view as tall as its text. Scrolling
    // is left to whatever contains the view.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    viewport()->setAutoFillBackground(false);
    setStyleSheet(QStringLiteral("QTextBrowser { background: transparent; border: none; }"));
    document()->setDocumentMargin(0);
    // Must be set before setHtml(): the default sheet is applied while the HTML is parsed and has
    // no effect on text already in the document.
    document()->setDefaultStyleSheet(styleTable());
    setHtml(html);
    // Works on the parsed blocks, so it has to follow setHtml(), and it changes the text's height,
    // so it comes before the fit below.
    applyHeadingSizes();
    // A new width wraps the lines differently and changes the document's height; this signal then
    // fits the view again.
    connect(document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
            [this] { fitHeight(); });
    // The signal was connected only after the text was set, so the first height is taken here by
    // hand.
    fitHeight();
}

QString LegalHtmlView::styleTable() {
    // The sizes of h1 to h3 are repeated in applyHeadingSizes(), whose values win in the end.
    // Change them in both places.
    return themed(QStringLiteral(
        "body { margin: 0px; padding: 0px; font-size: 14px; line-height: 160%; color: @gray700; }"
        "h1 { font-size: 18px; font-weight: bold; color: @strongText; margin-top: 16px; "
        "margin-bottom: 12px; text-align: center; }"
        "h2 { font-size: 16px; font-weight: bold; color: @strongText; margin-top: 12px; "
        "margin-bottom: 10px; }"
        "h3 { font-size: 15px; font-weight: bold; color: @strongText; margin-top: 12px; "
        "margin-bottom: 8px; }"
        "p { font-size: 14px; line-height: 160%; color: @gray700; margin-bottom: 12px; }"
        "ul, ol { margin-bottom: 16px; padding-left: 20px; }"
        "li { font-size: 14px; line-height: 160%; color: @gray700; margin-bottom: 6px; }"
        "span { font-size: 14px; color: @gray700; }"
        "strong { font-weight: bold; color: @strongText; }"
        "em { font-style: italic; }"
        "a { color: @blue600; text-decoration: underline; }"));
}

// The text's parser gives headings its own sizes over the style sheet's: the table's sizes are
// set on the headings' text after parsing.
void LegalHtmlView::applyHeadingSizes() {
    static const int sizes[] = {18, 16, 15}; // h1, h2, h3
    QTextDocument* doc = document();
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        // Zero for ordinary text, 1 to 6 for h1 to h6. Levels 4 to 6 have no entry in the table
        // and keep the parser's sizes.
        const int level = block.blockFormat().headingLevel();
        if (level < 1 || level > 3)
            continue;
        // A heading can consist of several fragments, for example when one word is a link or in
        // italics, and each has its own format to adjust.
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // Starts from the fragment's own format because setCharFormat() below replaces the
            // whole format; a fresh one would lose colour, weight and link.
            QTextCharFormat format = fragment.charFormat();
            // Both properties are other ways of giving a size. They are removed so that the pixel
            // size is the only one left.
            format.clearProperty(QTextFormat::FontSizeAdjustment);
            format.clearProperty(QTextFormat::FontPointSize);
            // Levels count from 1 and the array from 0: an h2 has level 2 and takes sizes[1],
            // which is 16.
            format.setProperty(QTextFormat::FontPixelSize, sizes[level - 1]);
            QTextCursor cursor(doc);
            cursor.setPosition(fragment.position());
            // Moving with KeepAnchor selects the fragment: one at position 10 with length 5 gives
            // the selection from 10 to 15.
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(format);
        }
    }
}

// Nothing the HTML names is fetched: neither remote nor local images or style sheets. An image
// takes no room (an empty answer would draw the toolkit's broken-image mark).
QVariant LegalHtmlView::loadResource(int type, const QUrl&) {
    // The base class is deliberately not called, since QTextBrowser's version would read local
    // files named by the HTML.
    if (type == QTextDocument::ImageResource) {
        QImage nothing(1, 1, QImage::Format_ARGB32);
        nothing.fill(Qt::transparent);
        return nothing;
    }
    // An invalid value means that there is no such resource, so a linked style sheet adds no
    // rules.
    return {};
}

QSize LegalHtmlView::sizeHint() const {
    const QSize size = QTextBrowser::sizeHint();
    // The height is the one fitHeight() fixed, not the general default of a text browser, so
    // layouts are told the same height the widget enforces.
    return {size.width(), minimumHeight()};
}

void LegalHtmlView::fitHeight() {
    // Rounded up, so the last line is not cut: a document 240.3 high in a view without a frame
    // gets 241.
    const int height = qCeil(document()->size().height()) + 2 * frameWidth();
    // Ends the feedback loop. Setting the height resizes the view, which may lay out the document
    // and call this again; the second pass finds the same height and stops. setFixedHeight() also
    // sets the minimum height, which is why that serves as the record of the last fit.
    if (height != minimumHeight()) {
        setFixedHeight(height);
        updateGeometry();
    }
}

// --- The page ---------------------------------------------------------------------------------

LegalPageScreen::LegalPageScreen(std::shared_ptr<LegalPageController> controller, QWidget* parent)
    : ControllerPage(std::move(controller), parent) {
    // The parameter of the same name was moved from in the initializer list and is empty by now,
    // so the controller is reached through this->controller().
    const LegalPageKind& kind = this->controller()->kind();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // The builder runs again when one of the two watched fields changes. Anything else buildBody()
    // came to depend on would need its own watch().
    auto* body = new platform::ui::RxRebuilder([this] { return buildBody(); });
    body->watch(this->controller()->isLoading);
    body->watch(this->controller()->pages);
    auto* layout = new WebFormLayout(body, this);
    layout->setAppBar(customAppBar(kind.title));
    layout->setBackgroundColor(QColor::fromRgba(Shades::pageBackground));
    layout->setTitle(kind.title);
    layout->setBreadcrumbs({QStringLiteral("Others"), kind.breadcrumb});
    column->addWidget(layout);
}

LegalPageScreen::~LegalPageScreen() = default;

QWidget* LegalPageScreen::buildBody() {
    LegalPageController* c = controller();
    // Tested first, so a reload shows the spinner even when a text is already there. As fetch()
    // does not clear the pages, that text comes back if the reload fails.
    if (c->isLoading.get()) {
        auto* box = new QWidget();
        box->setObjectName(QStringLiteral("legalLoading"));
        auto* centre = new QVBoxLayout(box);
        centre->addWidget(new ScrollToLoadSpinner(), 0, Qt::AlignCenter);
        return box;
    }
    // Covers a failed load as well as an answer without data; the screen does not tell them apart.
    // The check also has to precede at(0) below.
    if (c->pages.isEmpty())
        return buildEmptyPage();
    return buildPage(c->pages.at(0));
}

QWidget* LegalPageScreen::buildPage(const LegalPage& page) {
    auto* content = new QWidget();
    content->setObjectName(QStringLiteral("legalPage"));
    auto* cards = new QVBoxLayout(content);
    cards->setContentsMargins(16, 16, 16, 16);
    cards->setSpacing(16);
    cards->addWidget(buildHeaderCard(page));
    cards->addWidget(buildDetailsCard(page));
    // Takes up the spare height, so that short cards stay at the top and are not stretched.
    cards->addStretch(1);
    return FormUIHelper::buildRedesignFormWrapper(content);
}

QWidget* LegalPageScreen::buildHeaderCard(const LegalPage& page) {
    const LegalPageKind& kind = controller()->kind();
    QWidget* box = card(QStringLiteral("legalHeaderCard"));
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(12);

    auto* head = new QHBoxLayout();
    head->setSpacing(14);
    auto* iconBox = new QFrame();
    iconBox->setObjectName(QStringLiteral("legalIconBox"));
    iconBox->setFixedSize(48, 48);
    iconBox->setStyleSheet(
        themed(QStringLiteral("#legalIconBox { background: @neutralFill; border-radius: 12px; }")));
    auto* iconLayout = new QVBoxLayout(iconBox);
    iconLayout->setContentsMargins(0, 0, 0, 0);
    iconLayout->addWidget(
        platform::ui::makeMaterialIcon(kind.headerIcon, 26, ThemeColors::neutralText()), 0,
        Qt::AlignCenter);
    head->addWidget(iconBox, 0, Qt::AlignTop);

    auto* titles = new QVBoxLayout();
    titles->setSpacing(4);
    // A missing and an empty title both fall back to the page's own label. A title of blanks alone
    // is not empty and is shown as it is.
    const QString title =
        page.pageTitle && !page.pageTitle->isEmpty() ? *page.pageTitle : kind.title;
    QLabel* titleLabel =
        text(title, QStringLiteral("font-size: 20px; font-weight: 700; color: @strongText;"));
    titleLabel->setObjectName(QStringLiteral("legalTitle"));
    titleLabel->setWordWrap(true);
    titles->addWidget(titleLabel);
    // This line is always present: without a date, formatDate() makes it "Last updated: Unknown".
    QLabel* updated = text(QStringLiteral("Last updated: ") + formatDate(page.updatedAt),
                           QStringLiteral("font-size: 13px; color: @secondaryText;"));
    updated->setObjectName(QStringLiteral("legalUpdated"));
    titles->addWidget(updated);
    head->addLayout(titles, 1);
    column->addLayout(head);

    const QString meta = page.metaDescription.value_or(QString());
    // The note is left out altogether when there is no description, so no empty blue box remains.
    if (!meta.isEmpty()) {
        auto* note = new QFrame();
        note->setObjectName(QStringLiteral("legalMeta"));
        note->setStyleSheet(themed(QStringLiteral("#legalMeta { background: @blue50; border: 1px "
                                                  "solid @blue100; border-radius: 8px; }")));
        auto* row = new QHBoxLayout(note);
        row->setContentsMargins(12, 10, 12, 10);
        row->setSpacing(10);
        row->addWidget(platform::ui::makeMaterialIcon(QStringLiteral("info_outline"), 18,
                                                      QColor::fromRgba(Shades::blue600)),
                       0, Qt::AlignTop);
        QLabel* metaText = text(
            meta, QStringLiteral("font-size: 13px; color: @blue800; background: transparent;"));
        metaText->setObjectName(QStringLiteral("legalMetaText"));
        metaText->setWordWrap(true);
        row->addWidget(metaText, 1);
        column->addWidget(note);
    }
    return box;
}

QWidget* LegalPageScreen::buildDetailsCard(const LegalPage& page) {
    const LegalPageKind& kind = controller()->kind();
    QWidget* box = card(QStringLiteral("legalDetailsCard"));
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(12);

    auto* head = new QHBoxLayout();
    head->setSpacing(8);
    head->addWidget(platform::ui::makeMaterialIcon(QStringLiteral("description"), 20,
                                                   ThemeColors::neutralText()));
    head->addWidget(text(kind.detailsHeading,
                         QStringLiteral("font-size: 16px; font-weight: 700; color: @strongText;")));
    head->addStretch(1);
    column->addLayout(head);
    auto* rule = new QFrame();
    rule->setFixedHeight(1);
    rule->setStyleSheet(AppTheme::dividerSheet());
    column->addWidget(rule);

    // Turns a missing text into an empty one, so both lead to the placeholder below.
    const QString html = page.longDescription.value_or(QString());
    if (!html.isEmpty()) {
        auto* view = new LegalHtmlView(html);
        // `this` is the context object, so the connection ends with the screen and the lambda
        // cannot run on a destroyed one. The view itself ends sooner, at the next rebuild.
        connect(view, &QTextBrowser::anchorClicked, this,
                [this](const QUrl& link) { openLink(link); });
        column->addWidget(view);
    } else {
        auto* none = new QWidget();
        none->setObjectName(QStringLiteral("legalNoContent"));
        auto* centre = new QVBoxLayout(none);
        centre->setContentsMargins(0, 24, 0, 24);
        centre->addWidget(platform::ui::makeMaterialIcon(QStringLiteral("description"), 40,
                                                         ThemeColors::subtleText()),
                          0, Qt::AlignCenter);
        centre->addWidget(text(QStringLiteral("No content available"),
                               QStringLiteral("font-size: 14px; color: @secondaryText;")),
                          0, Qt::AlignCenter);
        column->addWidget(none);
    }
    return box;
}

QWidget* LegalPageScreen::buildEmptyPage() {
    const LegalPageKind& kind = controller()->kind();
    auto* box = new QWidget();
    box->setObjectName(QStringLiteral("legalEmpty"));
    auto* centre = new QVBoxLayout(box);
    // With its counterpart at the end, this stretch centres the message vertically.
    centre->addStretch(1);
    centre->addWidget(platform::ui::makeMaterialIcon(kind.emptyIcon, 64, ThemeColors::subtleText()),
                      0, Qt::AlignCenter);
    QLabel* message = text(kind.emptyText, QStringLiteral("font-size: 16px; font-weight: 600; "
                                                          "color: @secondaryText;"));
    message->setObjectName(QStringLiteral("legalEmptyText"));
    centre->addWidget(message, 0, Qt::AlignCenter);
    centre->addWidget(text(QStringLiteral("Please try again later."),
                           QStringLiteral("font-size: 13px; color: @subtleText;")),
                      0, Qt::AlignCenter);
    centre->addStretch(1);
    return box;
}

void LegalPageScreen::openLink(const QUrl& link) {
    const QString written = link.toString();
    // A link without a target is ignored silently; there is nothing to open and nothing useful to
    // report.
    if (written.trimmed().isEmpty())
        return;
    const auto refuse = [this](const QString& message) {
        // No toast appears for a page that is no longer on show, for instance when the launcher
        // answers after the user has moved on.
        if (isVisible())
            ModernToast::showError(message, this);
    };
    // The page's text comes from the service: its links open by the one link rule.
    if (!platform::services::LinkRule::mayOpen(link)) {
        // The address goes to the log only by way of ApiLogText::urlText(), and the user sees the
        // rule's own message instead of the link.
        AppLogger::d(QStringLiteral("Link refused: ") + ApiLogText::urlText(written));
        refuse(platform::services::LinkRule::refusedText());
        return;
    }
    try {
        auto& launcher = platform::services::Services::instance().urlLauncher();
        // launch() is tried only if canLaunch() agrees, and a refusal by either gives the same
        // message.
        if (!launcher.canLaunch(link) || !launcher.launch(link))
            refuse(QStringLiteral("Could not open link: ") + written);
    } catch (const std::exception& error) {
        // Caught here because this runs as a slot, and Qt does not support exceptions that leave a
        // slot.
        refuse(QStringLiteral("Error opening link: ") + QString::fromUtf8(error.what()));
    }
}

QString LegalPageScreen::formatDate(const std::optional<QString>& value) {
    // Only a missing or empty value becomes "Unknown". Text that cannot be read as a date is
    // returned unchanged further down, so the reader still sees what the service sent.
    if (!value || value->isEmpty())
        return QStringLiteral("Unknown");
    // A date, optionally a time after a blank or a T (seconds and their fractions optional),
    // optionally a zone; the date and time are used as written.
    static const QRegularExpression iso(QStringLiteral(
        R"(^(\d{4})-(\d{2})-(\d{2})(?:[ T](\d{2}):(\d{2})(?::(\d{2})(?:\.\d+)?)?)?(?:Z|[+-]\d{2}(?::?\d{2})?)?$)"));
    // Blanks at the ends are ignored for matching only; the fallbacks return the value untrimmed.
    // For "2024-03-05T23:30:00-05:00" groups 1 to 6 are 2024, 03, 05, 23, 30 and 00. The zone is
    // matched but not captured, so the day is not shifted and the result is "Mar 5, 2024".
    const QRegularExpressionMatch match = iso.match(value->trimmed());
    if (!match.hasMatch())
        return *value;
    const QDate date(match.captured(1).toInt(), match.captured(2).toInt(),
                     match.captured(3).toInt());
    // The pattern checks only the number of digits, so the ranges are checked here. Without a
    // time, group 4 is empty and the time counts as valid; missing seconds count as 0. "2024-03-05
    // 24:00" has an invalid hour and is returned as written, as is "2024-02-30" for its day.
    const bool timeOk = match.captured(4).isEmpty() ||
                        QTime(match.captured(4).toInt(), match.captured(5).toInt(),
                              match.captured(6).isEmpty() ? 0 : match.captured(6).toInt())
                            .isValid();
    if (!date.isValid() || !timeOk)
        return *value;
    // A fixed table keeps the month names in English whatever the system's locale. The index is
    // the month less 1: March is 3 and takes entry 2, "Mar". The valid date above guarantees an
    // index from 0 to 11.
    static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    return QStringLiteral("%1 %2, %3")
        .arg(QLatin1String(months[date.month() - 1]))
        .arg(date.day())
        .arg(date.year());
}

// The controller is looked up in the registry and outlives the page, so opening the page again
// shows the text already loaded. A request starts only when the controller is first registered.
PrivacyPolicy::PrivacyPolicy(QWidget* parent)
    : LegalPageScreen(PrivacyPolicyController::findOrPut(), parent) {
    setObjectName(QStringLiteral("privacyPolicyPage"));
}

// Differs from PrivacyPolicy only in its controller, whose kind supplies the labels, and in the
// object name.
TermsCondition::TermsCondition(QWidget* parent)
    : LegalPageScreen(TermsController::findOrPut(), parent) {
    setObjectName(QStringLiteral("termsConditionPage"));
}

} // namespace corvane
