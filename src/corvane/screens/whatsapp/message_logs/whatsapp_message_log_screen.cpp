#include "corvane/screens/whatsapp/message_logs/whatsapp_message_log_screen.h"

#include "corvane/screens/whatsapp/message_logs/message_log_row_model.h"
#include "corvane/screens/whatsapp/message_logs/whatsapp_message_log_delegate.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/utils/helper/card_action_helper.h"
#include "corvane/utils/helper/smooth_scroll_helper.h"
#include "corvane/utils/helper/whatsapp_url_helper.h"
#include "corvane/utils/modern_toast.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/whatsapp_integration/widgets/message_log_row_text.h"
#include "corvane/widget/custom_app_bar.h"
#include "corvane/widget/custom_filter_button.h"
#include "corvane/widget/custom_search_field.h"
#include "corvane/widget/empty_state_widget.h"
#include "corvane/widget/generic_filter_sheet.h"
#include "corvane/widget/scroll_to_load_spinner.h"
#include "corvane/widget/text_editing_controller.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/guard.h"
#include "platform/state/registry.h"
#include "platform/ui/material_icon.h"
#include "platform/ui/overlay_host.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <stdexcept>

namespace corvane {

namespace {

// A fresh controller for every opening: one left registered by an earlier page goes first.
std::shared_ptr<WhatsAppMessageLogController> freshController() {
    auto& registry = platform::state::Registry::instance();
    if (registry.isRegistered<WhatsAppMessageLogController>())
        registry.remove<WhatsAppMessageLogController>();
    return registry.put<WhatsAppMessageLogController>(
        [] { return std::make_shared<WhatsAppMessageLogController>(); });
}

// The small dialog of "Preview Message": the template's name and the message text.
class MessagePreviewDialog final : public QFrame {
public:
    explicit MessagePreviewDialog(const WhatsAppMessageLogItem& row) {
        setObjectName(QStringLiteral("messageLogPreviewDialog"));
        setAccessibleName(QStringLiteral("Preview Message"));
        setAttribute(Qt::WA_StyledBackground, true);
        setStyleSheet(themed(QStringLiteral(
            "QFrame#messageLogPreviewDialog { background: @surface; border-radius: 16px; }")));
        setFixedWidth(400);
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(22, 18, 22, 16);
        column->setSpacing(10);
        const QString name = row.templateName.value_or(QString());
        auto* title = new QLabel(name.isEmpty() ? QStringLiteral("-") : name);
        title->setObjectName(QStringLiteral("previewTemplateName"));
        title->setTextFormat(Qt::PlainText);
        title->setWordWrap(true);
        title->setStyleSheet(
            themed(QStringLiteral("color: @headingText; font-size: 17px; font-weight: 700;")));
        column->addWidget(title);
        const QString message = row.message.value_or(QString());
        // Shown as written: markup in a message is text, never rendered.
        auto* text = new QLabel(message.isEmpty() ? QStringLiteral("No message text") : message);
        text->setObjectName(QStringLiteral("previewMessageText"));
        text->setTextFormat(Qt::PlainText);
        text->setWordWrap(true);
        text->setTextInteractionFlags(Qt::TextSelectableByMouse);
        text->setStyleSheet(themed(QStringLiteral(
            "color: @headingText; background: @panel; border-radius: 10px; padding: 10px; "
            "font-size: 14px;")));
        column->addWidget(text);
        auto* close = new QPushButton(QStringLiteral("Close"));
        close->setObjectName(QStringLiteral("previewClose"));
        close->setAccessibleName(QStringLiteral("Close"));
        close->setCursor(Qt::PointingHandCursor);
        close->setStyleSheet(themed(QStringLiteral(
            "QPushButton { color: @onAccent; background: @accent; border: none; border-radius: "
            "8px; padding: 8px 18px; font-size: 14px; font-weight: 600; }")));
        connect(close, &QPushButton::clicked, this,
                [this] { platform::ui::OverlayHost::closeEnclosing(this); });
        column->addWidget(close, 0, Qt::AlignRight);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Escape) {
            platform::ui::OverlayHost::closeEnclosing(this);
            return;
        }
        QFrame::keyPressEvent(event);
    }
};

} // namespace

QString WhatsAppMessageLogScreen::digitsOf(const QString& number, bool keepPlus) {
    QString out;
    const QString trimmed = number.trimmed();
    if (keepPlus && trimmed.startsWith(QLatin1Char('+')))
        out.append(QLatin1Char('+'));
    for (const QChar c : trimmed)
        if (c >= u'0' && c <= u'9')
            out.append(c);
    return out;
}

WhatsAppMessageLogScreen::WhatsAppMessageLogScreen(QWidget* parent)
    : ControllerPage(freshController(), parent)
    , templateSuggestions_(std::make_shared<platform::state::RxList<QVariant>>()) {
    setObjectName(QStringLiteral("whatsAppMessageLogScreen"));
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(themed(QStringLiteral("#whatsAppMessageLogScreen { background: @panel; }")));
    WhatsAppMessageLogController* c = controller();

    refresh_ = appBarRefreshButton(
        this, [c] { platform::async::fireAndForget(c->fetchLogs(true), c); },
        QStringLiteral("messageLogRefresh"));
    AppBarOptions bar;
    bar.actions = {refresh_};
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(customAppBar(QStringLiteral("Message Logs"), bar));

    // The search row stays above the rows whatever they show, so a keystroke never loses the
    // field or its focus.
    auto* band = new QWidget();
    auto* bandRow = new QHBoxLayout(band);
    bandRow->setContentsMargins(12, 10, 12, 6);
    bandRow->setSpacing(8);
    search_ = new CustomSearchField(c->searchQuery, QStringLiteral("Search"),
                                    [c](const QString& text) { c->updateSearch(text); });
    search_->setObjectName(QStringLiteral("messageLogSearch"));
    search_->setAccessibleName(QStringLiteral("Search"));
    search_->setOnClear([c] { c->updateSearch(QString()); });
    bandRow->addWidget(search_, 1);
    filter_ = new CustomFilterButton(
        [this] { platform::async::fireAndForget(_showFilterSheet(), this); });
    filter_->setObjectName(QStringLiteral("messageLogFilter"));
    bandRow->addWidget(filter_);
    column->addWidget(band);

    body_ = new QStackedWidget();
    spinner_ = new QWidget();
    auto* spinnerColumn = new QVBoxLayout(spinner_);
    spinnerColumn->addWidget(new ScrollToLoadSpinner(), 0, Qt::AlignCenter);
    body_->addWidget(spinner_);
    list_ = new QListView();
    list_->setObjectName(QStringLiteral("messageLogList"));
    list_->setAccessibleName(QStringLiteral("Message logs"));
    list_->setFrameShape(QFrame::NoFrame);
    list_->setMouseTracking(true);
    list_->setSelectionMode(QAbstractItemView::NoSelection);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // An opaque page under the rows: a scroll step then copies what stays in view instead of
    // painting every row again.
    list_->viewport()->setAutoFillBackground(true);
    QPalette page = list_->viewport()->palette();
    page.setColor(QPalette::Base, ThemeColors::panel());
    page.setColor(QPalette::Window, ThemeColors::panel());
    list_->viewport()->setPalette(page);
    const std::shared_ptr<WhatsAppMessageLogController> shared = sharedController();
    rows_ = new MessageLogRowModel(
        std::shared_ptr<platform::state::RxList<WhatsAppMessageLogItem>>(shared, &shared->logs),
        list_);
    list_->setModel(rows_);
    delegate_ = new WhatsAppMessageLogDelegate(list_);
    list_->setItemDelegate(delegate_);
    list_->installEventFilter(this);
    connect(delegate_, &WhatsAppMessageLogDelegate::actionRequested, this,
            [this](int index, WhatsAppMessageLogDelegate::Action action) {
                const WhatsAppMessageLogItem* item = rows_->itemAt(index);
                if (item == nullptr)
                    return;
                const WhatsAppMessageLogItem row = *item;
                switch (action) {
                case WhatsAppMessageLogDelegate::Action::preview:
                    platform::async::fireAndForget(_handlePreview(row), this);
                    break;
                case WhatsAppMessageLogDelegate::Action::whatsApp:
                    platform::async::fireAndForget(_handleWhatsApp(row), this);
                    break;
                case WhatsAppMessageLogDelegate::Action::call:
                    platform::async::fireAndForget(_handleCall(row), this);
                    break;
                }
            });
    SmoothScrollOptions scrolling;
    scrolling.onLoadMore = [this] { loadMore(); };
    scrolling.isLoading = &c->isLoading;
    scroller_ = new SmoothScrollWrapper(list_, scrolling, this);
    body_->addWidget(list_);
    emptyPage_ = new QWidget();
    emptyPage_->setObjectName(QStringLiteral("messageLogEmptyPage"));
    new QVBoxLayout(emptyPage_);
    body_->addWidget(emptyPage_);
    column->addWidget(body_, 1);

    templateText_ = new TextEditingController(c->templateNameController.text(), this);
    connect(templateText_, &TextEditingController::textChanged, this,
            [c](const QString& text) { c->templateNameController.setText(text); });
    watches_.push_back(c->templateNameController.listen([this](const QString& text) {
        if (templateText_->text() != text)
            templateText_->setText(text);
    }));
    watches_.push_back(c->templates.listen([this](const QList<WhatsAppTemplateListItem>& rows) {
        QList<QVariant> names;
        for (const WhatsAppTemplateListItem& row : rows)
            names.append(row.templateName.value_or(QString()));
        templateSuggestions_->assignAll(names);
    }));

    const auto watch = [this](auto& rx) {
        watches_.push_back(rx.listen([this](const auto&) { present(); }));
    };
    watch(c->isLoading);
    watch(c->logs);
    watch(c->searchQuery);
    present();
}

WhatsAppMessageLogScreen::~WhatsAppMessageLogScreen() {
    watches_.clear();
    // The controller belongs to this opening only.
    auto& registry = platform::state::Registry::instance();
    if (registry.isRegistered<WhatsAppMessageLogController>() &&
        registry.find<WhatsAppMessageLogController>() == sharedController())
        registry.remove<WhatsAppMessageLogController>();
}

bool WhatsAppMessageLogScreen::showsSpinner() const {
    return body_->currentWidget() == spinner_;
}

EmptyStateWidget* WhatsAppMessageLogScreen::emptyState() const {
    return body_->currentWidget() == emptyPage_ ? empty_ : nullptr;
}

void WhatsAppMessageLogScreen::present() {
    const WhatsAppMessageLogController* c = controller();
    const bool noRows = c->logs.get().isEmpty();
    rows_->setLoadingMore(c->isLoading.get() && !noRows);
    if (c->isLoading.get() && noRows) {
        body_->setCurrentWidget(spinner_);
        return;
    }
    if (!noRows) {
        body_->setCurrentWidget(list_);
        return;
    }
    const QString text = MessageLogRowText::emptyText(c->searchQuery.get());
    if (!empty_ || empty_->shownText() != text) {
        delete empty_;
        EmptyStateWidget::Options options;
        options.message = text;
        options.icon = QStringLiteral("description");
        empty_ = new EmptyStateWidget(options);
        empty_->setObjectName(QStringLiteral("messageLogEmptyState"));
        emptyPage_->layout()->addWidget(empty_);
    }
    body_->setCurrentWidget(emptyPage_);
}

void WhatsAppMessageLogScreen::loadMore() {
    WhatsAppMessageLogController* c = controller();
    if (c->isLoading.get() || !c->hasMore.get() || c->logs.get().isEmpty())
        return;
    platform::async::fireAndForget(c->fetchLogs(), c);
}

void WhatsAppMessageLogScreen::openPreview(int row) {
    const WhatsAppMessageLogItem* item = rows_->itemAt(row);
    if (item != nullptr)
        platform::async::fireAndForget(_handlePreview(*item), this);
}

bool WhatsAppMessageLogScreen::eventFilter(QObject* watched, QEvent* event) {
    if (watched == list_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            openPreview(list_->currentIndex().row());
            return true;
        }
    }
    return ControllerPage::eventFilter(watched, event);
}

QCoro::Task<> WhatsAppMessageLogScreen::_handlePreview(WhatsAppMessageLogItem row) {
    auto showing =
        AppDialogHelper::showDialog(this, [row] { return new MessagePreviewDialog(row); });
    co_await std::move(showing);
}

QCoro::Task<> WhatsAppMessageLogScreen::_handleCall(WhatsAppMessageLogItem row) {
    const QString number = digitsOf(row.sendNumber.value_or(QString()), true);
    if (number.isEmpty() || number == QLatin1String("+"))
        co_return;
    const QPointer<QWidget> self(this);
    try {
        auto calling = CardActionHelper::makePhoneCall(number);
        co_await std::move(calling);
    } catch (const std::exception& error) {
        if (self)
            ModernToast::showError(QString::fromUtf8(error.what()), self);
    }
}

QCoro::Task<> WhatsAppMessageLogScreen::_handleWhatsApp(WhatsAppMessageLogItem row) {
    const QString number = digitsOf(row.sendNumber.value_or(QString()), false);
    if (number.isEmpty())
        co_return;
    const QPointer<QWidget> self(this);
    try {
        auto opening = WhatsAppUrlHelper::openWhatsAppWithCustomMessage(std::nullopt, QString(),
                                                                        std::nullopt, number);
        co_await std::move(opening);
    } catch (const std::exception& error) {
        if (self)
            ModernToast::showError(QString::fromUtf8(error.what()), self);
    }
}

QCoro::Task<> WhatsAppMessageLogScreen::_showFilterSheet() {
    const std::shared_ptr<WhatsAppMessageLogController> c = sharedController();
    using Selection = platform::state::RxList<QString>;
    GenericFilterTab types;
    types.title = QStringLiteral("Message Type");
    types.options = {QStringLiteral("All"), QStringLiteral("Incoming"), QStringLiteral("Outgoing")};
    types.selectedOptions = std::shared_ptr<Selection>(c, &c->selectedTypes);
    types.selectionType = FilterSelectionType::checkbox;
    types.isMultiSelect = false;
    GenericFilterTab statuses;
    statuses.title = QStringLiteral("Status Type");
    statuses.options = {QStringLiteral("All"),       QStringLiteral("Read"),
                        QStringLiteral("Delivered"), QStringLiteral("Sent"),
                        QStringLiteral("Failed"),    QStringLiteral("Received"),
                        QStringLiteral("Accepted")};
    statuses.selectedOptions = std::shared_ptr<Selection>(c, &c->selectedStatuses);
    statuses.selectionType = FilterSelectionType::checkbox;
    statuses.isMultiSelect = false;
    GenericFilterTab names;
    names.title = QStringLiteral("Template Name");
    names.selectionType = FilterSelectionType::suggestion;
    names.controller = templateText_;
    names.hint = QStringLiteral("Search by template name...");
    names.isLoading = std::shared_ptr<platform::state::Rx<bool>>(c, &c->isTemplatesLoading);
    names.suggestions = templateSuggestions_;
    names.getDisplayText = [](const QVariant& name) { return name.toString(); };
    const QPointer<TextEditingController> text(templateText_);
    names.onSuggestionTap = [text](const QVariant& name) {
        if (text)
            text->setText(name.toString());
    };

    GenericFilterSheet::Config config;
    config.title = QStringLiteral("Filter Message Logs");
    config.filterTabs = {types, statuses, names};
    config.showDateFilter = true;
    config.dateFilterAtBottom = true;
    config.date.selectedPresetLabel =
        std::shared_ptr<platform::state::Rx<QString>>(c, &c->selectedPreset);
    config.date.filterStartDate = std::shared_ptr<DateFilterBinding::DateRx>(c, &c->startDate);
    config.date.filterEndDate = std::shared_ptr<DateFilterBinding::DateRx>(c, &c->endDate);
    config.date.onPresetSelected = [c](const QString& label) {
        platform::async::fireAndForget(c->applyPreset(label), c.get());
    };
    config.date.onCustomRangeSelected = [c](const QDate& start, const QDate& end) {
        platform::async::fireAndForget(c->applyCustomRange(start, end), c.get());
    };
    config.date.onClearDateFilter = [c] {
        platform::async::fireAndForget(c->clearDateFilter(), c.get());
    };
    config.onFilterApply = [c] { c->applyFilters(); };
    config.onFilterReset = [c] { platform::async::fireAndForget(c->resetFilters(), c.get()); };
    auto showing = GenericFilterSheet::show(this, std::move(config));
    co_await std::move(showing);
}

} // namespace corvane
