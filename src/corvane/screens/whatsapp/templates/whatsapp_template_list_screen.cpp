#include "corvane/screens/whatsapp/templates/whatsapp_template_list_screen.h"

#include "corvane/screens/whatsapp/templates/whatsapp_customer_select_dialog.h"
#include "corvane/screens/whatsapp/templates/whatsapp_template_create_screen.h"
#include "corvane/screens/whatsapp/templates/whatsapp_template_report_screen.h"
#include "corvane/screens/whatsapp/widgets/whatsapp_report_summary_widget.h"
#include "corvane/utils/app_colors.h"
#include "corvane/utils/app_navigation.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/whatsapp_integration/widgets/whatsapp_badge_colours.h"
#include "corvane/whatsapp_integration/widgets/whatsapp_list_card.h"
#include "corvane/whatsapp_integration/widgets/whatsapp_template_preview.h"
#include "corvane/widget/action_icon_button.h"
#include "corvane/widget/custom_app_bar.h"
#include "corvane/widget/custom_search_field.h"
#include "corvane/widget/empty_state_widget.h"
#include "corvane/widget/floating_add_button.h"
#include "corvane/widget/normal_text_button.h"
#include "corvane/widget/paged_list_view.h"
#include "corvane/widget/scroll_to_load_spinner.h"
#include "corvane/widget/yes_no_dialog.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/guard.h"
#include "platform/ui/tab_stops.h"

#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QStackedLayout>
#include <QVBoxLayout>

#include <limits>
#include <utility>
#include <vector>

namespace corvane {

namespace {

const QString kSend = QStringLiteral("Send Template");
const QString kReport = QStringLiteral("View Report");
const QString kEdit = QStringLiteral("Edit Template");
const QString kDelete = QStringLiteral("Delete Template");

// The row of one template. The list makes rows a screen ahead of what shows; a card with its
// preview is dear to build, so the row builds its card only when it first comes into view, and
// until then gives the card's height from what was measured before (this template's height at
// this width, else the last card measured), so the list lays out as if the card were there.
//
// It paints the card's soft shadow (2 px down, about 8 px of blur, the theme's shadow colour at
// 5 %) in the room below and beside it. A graphics effect on the card would render the whole
// card again into a pixmap at every scroll step (moving a widget drops its effect's cache).
class TemplateCardRow final : public QWidget {
public:
    struct Heights {
        // Measured heights by template key and width.
        QHash<QPair<QString, int>, int> known;
        int last = 360;
        // Rows that came into view during a scroll step's copy, their cards still to build.
        std::vector<QPointer<QWidget>> waiting;
    };

    // Builds the cards of the rows that came into view during the step's copy: right after
    // it (the screen calls this as the scroll position changes, after the list's own move).
    static void buildWaiting(Heights& shared) {
        for (const QPointer<QWidget>& row : std::exchange(shared.waiting, {}))
            if (row)
                static_cast<TemplateCardRow*>(row.data())->buildPending();
    }

    // `build` makes the card as a child of the row it is given: a card built apart and then
    // put into the row had the style of every widget in it worked out again under the row's.
    TemplateCardRow(QWidget* parent, QString key, std::function<QWidget*(QWidget*)> build,
                    std::shared_ptr<Heights> heights)
        : QWidget(parent)
        , key_(std::move(key))
        , build_(std::move(build))
        , heights_(std::move(heights)) {
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, kGap);
    }

    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override {
        if (card_)
            return builtHeight(width);
        return heights_->known.value({key_, width}, heights_->last);
    }
    [[nodiscard]] QSize sizeHint() const override { return {width(), heightForWidth(width())}; }
    [[nodiscard]] QWidget* card() const { return card_; }

protected:
    void showEvent(QShowEvent* event) override {
        QWidget::showEvent(event);
        buildWhenSeen();
    }
    void moveEvent(QMoveEvent* event) override {
        QWidget::moveEvent(event);
        // A row moves into view as the list scrolls, while Qt copies what stays in view: a
        // card built right then would mark its rect for painting before the copy, and Qt
        // copies nothing over such a rect (every card in view was painted again). It is built
        // right after the copy instead (see buildWaiting), or on the next turn when the row
        // moved for another reason.
        if (card_ == nullptr && build_ && !buildQueued_) {
            buildQueued_ = true;
            heights_->waiting.emplace_back(this);
            QMetaObject::invokeMethod(
                this, [this] { buildPending(); }, Qt::QueuedConnection);
        }
    }
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        buildWhenSeen();
        if (card_)
            remember(width());
    }
    void paintEvent(QPaintEvent* /*event*/) override {
        if (card_ == nullptr || !card_->isVisible())
            return;
        QPainter painter(this);
        paintRingShadow(painter, QRectF(card_->geometry()).translated(0, 2), 4, 0.05f, 12, 1);
    }

private:
    static constexpr int kGap = 16;

    void buildPending() {
        if (!std::exchange(buildQueued_, false))
            return;
        buildWhenSeen();
    }

    void buildWhenSeen() {
        QWidget* page = parentWidget();
        if (card_ || !build_ || page == nullptr || !isVisible() ||
            !geometry().intersects(page->rect()))
            return;
        card_ = build_(this);
        build_ = nullptr;
        if (card_ == nullptr)
            return;
        layout()->addWidget(card_);
        // In place at once, in the frame that first shows it: a card built on its own turn is
        // not laid out by the list's pass, and the row's layout passes over a card not yet
        // shown (it was shown at its first size of 100 x 30, empty, and laid out a turn later).
        card_->setGeometry(rect().marginsRemoved(layout()->contentsMargins()));
        card_->show();
        layout()->activate();
        placeInTabOrder();
        const int before = height();
        remember(width());
        if (heightForWidth(width()) != before)
            updateGeometry(); // the list lays its rows out again with the measured height
    }

    // The card's height with the gap under it (a card without wrapping text has one height).
    [[nodiscard]] int builtHeight(int width) const {
        return layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width)
                                             : layout()->totalSizeHint().height();
    }

    void remember(int width) {
        const int height = builtHeight(width);
        heights_->known.insert({key_, width}, height);
        heights_->last = height;
    }

    // Qt puts the controls of a card built late at the end of the window's Tab order; they go
    // after the controls of the nearest row above that has some instead (the list orders the
    // rows it builds the same way).
    void placeInTabOrder() {
        const QList<QWidget*> stops = platform::ui::tabStopsOf(card_);
        if (stops.isEmpty())
            return;
        QWidget* before = nullptr;
        int nearest = std::numeric_limits<int>::min();
        for (QObject* child : parentWidget()->children()) {
            auto* row = dynamic_cast<TemplateCardRow*>(child);
            if (row == nullptr || row == this || row->card_ == nullptr || row->y() >= y() ||
                row->y() <= nearest)
                continue;
            const QList<QWidget*> above = platform::ui::tabStopsOf(row->card_);
            if (!above.isEmpty()) {
                before = above.last();
                nearest = row->y();
            }
        }
        platform::ui::placeTabStopsAfter(before, stops);
    }

    QString key_;
    std::function<QWidget*(QWidget*)> build_;
    std::shared_ptr<Heights> heights_;
    QWidget* card_ = nullptr;
    bool buildQueued_ = false;
};

bool isApproved(const WhatsAppTemplateListItem& item) {
    return item.templateStatus.value_or(QString()).toUpper() == QLatin1String("APPROVED");
}

} // namespace

WhatsAppTemplateListScreen::FormBuilder& WhatsAppTemplateListScreen::formBuilder() {
    static FormBuilder builder = [] {
        return static_cast<QWidget*>(new WhatsAppTemplateCreateScreen());
    };
    return builder;
}

WhatsAppTemplateListScreen::CardModel
WhatsAppTemplateListScreen::cardModel(const WhatsAppTemplateListItem& item) {
    CardModel model;
    model.title = item.templateName.value_or(QStringLiteral("Unnamed Template"));
    model.badgeText = item.templateStatus.value_or(QStringLiteral("PENDING"));
    model.category = item.category.value_or(QStringLiteral("UTILITY"));
    model.language = item.languageCode.value_or(QStringLiteral("en"));
    model.hasPreview = item.templateBody.has_value();
    if (isApproved(item))
        model.actions << kSend;
    model.actions << kReport;
    if (item.isDelete)
        model.actions << kEdit << kDelete;
    return model;
}

QString WhatsAppTemplateListScreen::deleteMessage(const WhatsAppTemplateListItem& item) {
    return QStringLiteral("Are you sure you want to delete \"") +
           item.templateName.value_or(QStringLiteral("Unnamed Template")) +
           QStringLiteral("\"? This action cannot be undone.");
}

WhatsAppTemplateListScreen::WhatsAppTemplateListScreen(QWidget* parent)
    : QWidget(parent)
    , controller_(WhatsAppTemplateController::findOrPut()) {
    setObjectName(QStringLiteral("whatsAppTemplateListScreen"));
    setAccessibleName(QStringLiteral("Message Templates"));
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(themed(QStringLiteral("#whatsAppTemplateListScreen { background: @panel; }")));
    WhatsAppTemplateController* c = controller_.get();

    auto* syncButton = new NormalTextButton(QStringLiteral("Sync"), [this] {
        platform::async::fireAndForget(controller_->syncTemplates(this), this);
    });
    syncButton->setObjectName(QStringLiteral("whatsAppTemplateSync"));
    syncButton->setAccessibleName(QStringLiteral("Sync"));
    sync_ = syncButton;
    auto* spinner = new ScrollToLoadSpinner(false, 0, 20, ThemeColors::accent());
    spinner->setObjectName(QStringLiteral("whatsAppTemplateSyncSpinner"));
    spinner->setFixedSize(20, 20);
    syncSpinner_ = spinner;
    auto* syncHost = new QWidget();
    auto* syncLine = new QHBoxLayout(syncHost);
    syncLine->setContentsMargins(0, 0, 8, 0);
    syncLine->addWidget(sync_);
    syncLine->addWidget(syncSpinner_);
    AppBarOptions bar;
    bar.actions = {appBarRefreshButton(
                       this, [this] { refresh(); }, QStringLiteral("whatsAppTemplateRefresh")),
                   syncHost};

    spinnerPage_ = new QWidget();
    auto* centre = new QVBoxLayout(spinnerPage_);
    centre->addWidget(new ScrollToLoadSpinner(), 0, Qt::AlignCenter);

    list_ = new PagedListView();
    list_->setObjectName(QStringLiteral("whatsAppTemplateList"));
    list_->setAccessibleName(QStringLiteral("Message Templates"));
    // An opaque page in the screen's own colour under the cards: a scroll step then copies what
    // stays in view and paints only the strip it exposes (through a see-through page every card
    // in view was painted again at each step).
    list_->setOpaquePage();
    QPalette page = list_->viewport()->palette();
    page.setColor(QPalette::Window, ThemeColors::panel());
    list_->viewport()->setPalette(page);
    auto* header = new QWidget();
    auto* headerColumn = new QVBoxLayout(header);
    headerColumn->setContentsMargins(PagedListView::sideMargin, 12, PagedListView::sideMargin, 12);
    headerColumn->setSpacing(12);
    auto* search = new CustomSearchField(c->searchQuery, QStringLiteral("Search"),
                                         [c](const QString& text) { c->updateSearch(text); });
    search->setObjectName(QStringLiteral("whatsAppTemplateSearch"));
    search->setAccessibleName(QStringLiteral("Search"));
    search->setOnClear([c] { c->updateSearch(QString()); });
    headerColumn->addWidget(search);
    summary_ = new WhatsAppReportSummaryWidget(c->summary.get());
    headerColumn->addWidget(summary_);
    list_->setHeader(header);
    auto heights = std::make_shared<TemplateCardRow::Heights>();
    const auto keyOf = PagedListView::idsOf(&c->templates);
    list_->setRows(PagedListView::countOf(&c->templates),
                   [this, heights, keyOf](QWidget* parent, int index) {
                       WhatsAppTemplateController* ctl = controller_.get();
                       if (index < 0 || index >= ctl->templates.size())
                           return static_cast<QWidget*>(nullptr);
                       const QPointer<WhatsAppTemplateListScreen> self(this);
                       const WhatsAppTemplateListItem item = ctl->templates.at(index);
                       return static_cast<QWidget*>(new TemplateCardRow(
                           parent, keyOf(index),
                           [self, item](QWidget* row) -> QWidget* {
                               return self ? self->buildCard(item, row) : nullptr;
                           },
                           heights));
                   });
    // Connected after the list's own move of its rows, so it runs right after the copy.
    connect(list_->verticalScrollBar(), &QScrollBar::valueChanged, this,
            [heights] { TemplateCardRow::buildWaiting(*heights); });
    list_->followRows(c->templates);
    list_->setOnLoadMore([this] { loadMore(); }, &c->isLoading, &c->isLoadingMore);

    auto* bodyHost = new QWidget();
    body_ = new QStackedLayout(bodyHost);
    body_->addWidget(spinnerPage_);
    body_->addWidget(list_);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(customAppBar(QStringLiteral("Message Templates"), bar));
    column->addWidget(bodyHost, 1);

    add_ = new FloatingAddButton(
        ThemeColors::accent(), [this] { openForm(std::nullopt); }, this);
    add_->setObjectName(QStringLiteral("whatsAppTemplateAdd"));
    add_->setAccessibleName(QStringLiteral("Create Template"));
    // The button floats over the rows: a scroll step still copies what stays in view.
    list_->addFloatingWidget(add_);

    const auto body = [this](const auto&) { updateBody(); };
    watches_.push_back(c->isLoading.listen(body));
    watches_.push_back(c->templates.listen(body));
    watches_.push_back(c->searchQuery.listen([this](const QString&) { updateEmptyText(); }));
    watches_.push_back(c->isLoadingMore.listen([this](bool more) { list_->setLoadingMore(more); }));
    watches_.push_back(c->isSyncing.listen([this](bool) { updateSync(); }));
    watches_.push_back(c->summary.listen([this](const auto& s) { summary_->setSummary(s); }));
    updateBody();
    updateSync();

    platform::async::fireAndForget(c->fetchTemplates(1, true, false), this);
}

WhatsAppTemplateListScreen::~WhatsAppTemplateListScreen() {
    watches_.clear();
    delete list_;
}

bool WhatsAppTemplateListScreen::showsSpinner() const {
    return body_->currentWidget() == spinnerPage_;
}

void WhatsAppTemplateListScreen::refresh() {
    platform::async::fireAndForget(controller_->fetchTemplates(1, true, true), this);
}

void WhatsAppTemplateListScreen::loadMore() {
    WhatsAppTemplateController* c = controller_.get();
    if (c->isLoading.get() || c->isLoadingMore.get() || !c->hasMore.get())
        return;
    c->isLoadingMore.set(true);
    platform::async::fireAndForget(c->fetchTemplates(c->currentPage.get() + 1, false, true), this);
}

void WhatsAppTemplateListScreen::updateSync() {
    const bool syncing = controller_->isSyncing.get();
    sync_->setVisible(!syncing);
    syncSpinner_->setVisible(syncing);
}

void WhatsAppTemplateListScreen::updateBody() {
    const WhatsAppTemplateController* c = controller_.get();
    if (c->isLoading.get() && c->templates.isEmpty()) {
        body_->setCurrentWidget(spinnerPage_);
        return;
    }
    body_->setCurrentWidget(list_);
    if (!c->templates.isEmpty()) {
        list_->setPlaceholder(nullptr);
        return;
    }
    updateEmptyText();
}

void WhatsAppTemplateListScreen::updateEmptyText() {
    const WhatsAppTemplateController* c = controller_.get();
    if (!c->templates.isEmpty() || showsSpinner())
        return;
    EmptyStateWidget::Options options;
    options.icon = QStringLiteral("description");
    options.message = c->searchQuery.get().isEmpty()
                          ? QStringLiteral("No Templates Found")
                          : QStringLiteral("No message templates match your search.");
    auto* empty = new EmptyStateWidget(options);
    empty->setObjectName(QStringLiteral("whatsAppTemplateEmpty"));
    list_->setPlaceholder(empty);
}

WhatsAppListCard* WhatsAppTemplateListScreen::buildCard(const WhatsAppTemplateListItem& item,
                                                        QWidget* parent) {
    const CardModel model = cardModel(item);
    const WhatsAppBadgeColours colours =
        WhatsAppBadgeColours::ofTemplateStatus(item.templateStatus.value_or(QString()));
    WhatsAppListCard::Params params;
    params.title = model.title;
    params.badgeText = model.badgeText;
    params.badgeColor = colours.background;
    params.badgeTextColor = colours.text;
    // The parts are made under the card, where they stay (see WhatsAppListCard::Params).
    if (item.templateBody)
        params.makePreview = [&item](QWidget* card) {
            return new WhatsAppTemplatePreview(item.headerParameter, *item.templateBody,
                                               item.templateFooter, item.messageButtons,
                                               item.bodySamples, card);
        };
    params.makeTags = [&model](QWidget* footer) {
        return QList<QWidget*>{whatsAppMetaTag(model.category, footer),
                               whatsAppMetaTag(model.language, footer)};
    };
    QPointer<WhatsAppTemplateListScreen> self(this);
    params.makeActions = [&model, self, item](QWidget* footer) {
        QList<QWidget*> actions;
        const auto action =
            [&actions, footer, self,
             item](const QString& name, const QString& icon, const QColor& colour,
                   std::function<void(WhatsAppTemplateListScreen*, const WhatsAppTemplateListItem&)>
                       run) {
                ActionIconButton::Params button;
                button.icon = icon;
                button.color = colour;
                button.tooltip = name;
                button.onTap = [self, item, run] {
                    if (self)
                        run(self.data(), item);
                };
                auto* widget = new ActionIconButton(button, footer);
                widget->setAccessibleName(name);
                widget->setObjectName(name);
                actions.append(widget);
            };
        for (const QString& name : model.actions) {
            if (name == kSend)
                action(name, QStringLiteral("send"), detail::argb(Shades::green600),
                       std::mem_fn(&WhatsAppTemplateListScreen::sendTemplate));
            else if (name == kReport)
                action(name, QStringLiteral("bar_chart"), detail::argb(Shades::indigo500),
                       std::mem_fn(&WhatsAppTemplateListScreen::viewReport));
            else if (name == kEdit)
                action(name, QStringLiteral("edit"), detail::argb(Shades::gray700),
                       [](WhatsAppTemplateListScreen* screen, const WhatsAppTemplateListItem& it) {
                           screen->openForm(it);
                       });
            else if (name == kDelete)
                action(name, QStringLiteral("delete"), detail::argb(Shades::red500),
                       std::mem_fn(&WhatsAppTemplateListScreen::confirmDelete));
        }
        return actions;
    };
    auto* card = new WhatsAppListCard(params, parent);
    card->setAccessibleName(model.title);
    return card;
}

void WhatsAppTemplateListScreen::sendTemplate(const WhatsAppTemplateListItem& item) {
    if (!item.id)
        return;
    platform::async::fireAndForget(runSend(item), this);
}

void WhatsAppTemplateListScreen::viewReport(const WhatsAppTemplateListItem& item) {
    if (!item.id)
        return;
    WhatsAppTemplateReportScreen::show(
        item.id, std::nullopt, item.templateName.value_or(QStringLiteral("Template Report")));
}

void WhatsAppTemplateListScreen::confirmDelete(const WhatsAppTemplateListItem& item) {
    if (!item.id)
        return;
    platform::async::fireAndForget(runDelete(item), this);
}

void WhatsAppTemplateListScreen::openForm(std::optional<WhatsAppTemplateListItem> item) {
    platform::async::fireAndForget(runForm(std::move(item)), this);
}

QCoro::Task<> WhatsAppTemplateListScreen::runSend(WhatsAppTemplateListItem item) {
    const platform::async::Guard alive(this);
    auto choosing = AppDialogHelper::showDialog(
        this, [] { return static_cast<QWidget*>(new WhatsAppCustomerSelectDialog()); }, true);
    const QVariant chosen = co_await std::move(choosing);
    if (!alive)
        co_return;
    const QString ids = chosen.toString();
    if (chosen.isNull() || ids.isEmpty())
        co_return;
    auto sending = controller_->sendTemplateMessage(this, ids, QString::number(*item.id));
    co_await std::move(sending);
}

QCoro::Task<> WhatsAppTemplateListScreen::runDelete(WhatsAppTemplateListItem item) {
    const platform::async::Guard alive(this);
    auto asking = AppDialogHelper::getDialog(
        new YesNoDialog(QStringLiteral("Delete Template"), deleteMessage(item),
                        QStringLiteral("Delete"), QStringLiteral("Cancel")),
        true, this);
    const QVariant answer = co_await std::move(asking);
    if (!alive || answer.typeId() != QMetaType::Bool || !answer.toBool())
        co_return;
    auto deleting = controller_->deleteTemplate(*item.id, this);
    co_await std::move(deleting);
}

QCoro::Task<> WhatsAppTemplateListScreen::runForm(std::optional<WhatsAppTemplateListItem> item) {
    const platform::async::Guard alive(this);
    if (item)
        controller_->initEditForm(*item);
    else
        controller_->resetForm();
    FormBuilder builder = formBuilder();
    auto opening = AppNavigation::to(
        [builder](const platform::nav::RouteSettings&) -> QWidget* { return builder(); },
        QStringLiteral("/whatsappTemplateForm"));
    const QVariant result = co_await std::move(opening);
    if (!alive)
        co_return;
    if (result.typeId() == QMetaType::Bool && result.toBool())
        refresh();
}

} // namespace corvane
