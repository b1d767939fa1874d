#include "corvane/widget/screen/settings/voucher_number_setting/ui/voucher_number_setting_page.h"

#include "corvane/utils/helper/keyboard_dismiss_helper.h"
#include "corvane/utils/helper/voucher_setting_entry_helper.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/border_text_field.h"
#include "corvane/widget/custom_app_bar.h"
#include "corvane/widget/custom_switch.h"
#include "corvane/widget/form_ui_helper.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/input_formatters.h"
#include "corvane/widget/scroll_to_load_spinner.h"
#include "corvane/widget/text_editing_controller.h"
#include "platform/async/clock.h"
#include "platform/async/fire_and_forget.h"
#include "platform/state/registry.h"
#include "platform/state/rx.h"
#include "platform/ui/material_icon.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <array>

namespace corvane {

namespace {

using platform::state::Rx;
using platform::state::Subscription;

constexpr int kCardGap = 16;
constexpr int kPrefixMaxLength = 6;
constexpr int kNumberWidth = 3;

const QString kOn = QStringLiteral("on");
const QString kOff = QStringLiteral("off");
const QString kDisable = QStringLiteral("disable");

QLabel* textLabel(const QString& text, const QString& sheet) {
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setStyleSheet(themed(sheet));
    return label;
}

// The stored flag text of a switch, as the record holds it.
const std::optional<QString>& storedFlag(const VoucherNumberSettingData& record,
                                         VoucherNumberSettingPage::Flag which) {
    switch (which) {
    case VoucherNumberSettingPage::ShowPrefix:
        return record.showPrefix;
    case VoucherNumberSettingPage::ShowYear:
        return record.showYear;
    case VoucherNumberSettingPage::ShowVoucherNumber:
        return record.showVoucherNumber;
    case VoucherNumberSettingPage::ShowDocumentNumberDate:
        return record.showDocumentNumberDate;
    case VoucherNumberSettingPage::ChequeNumber:
        return record.chequeNumber;
    case VoucherNumberSettingPage::ChequeDate:
    case VoucherNumberSettingPage::FlagCount:
        break;
    }
    return record.chequeDate;
}

bool isBank(const VoucherNumberSettingData& record) {
    return record.voucherType.value_or(QString()) == QLatin1String("bank_voucher");
}

// The voucher-number switch is also locked when the server marks it not editable; it then
// keeps the stored position.
bool numberNotEditable(const VoucherNumberSettingData& record) {
    return record.showVoucherNumberEditable.has_value() && !*record.showVoucherNumberEditable;
}

} // namespace

struct VoucherNumberSettingPage::CardState {
    TextEditingController* prefix = nullptr;
    TextEditingController* start = nullptr;
    std::array<Rx<bool>, FlagCount> flags{};
    std::array<bool, FlagCount> locks{};
    bool numberEditable = true;
    QPointer<BorderTextField> prefixField;
    QPointer<BorderTextField> startField;
    QPointer<QLabel> lastNumber;
    QPointer<QLabel> preview;
};

VoucherNumberSettingPage::VoucherNumberSettingPage(QString voucherType, QString title,
                                                   QVariant routeArguments, QWidget* parent)
    : ControllerPage(platform::state::Registry::instance().put<VoucherNumberSettingController>(
                         [] { return std::make_shared<VoucherNumberSettingController>(); }),
                     parent)
    , voucherType_(std::move(voucherType))
    , title_(std::move(title))
    , routeArguments_(std::move(routeArguments)) {
    setObjectName(QStringLiteral("voucherNumberSettingPage"));
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(
        themed(QStringLiteral("#voucherNumberSettingPage { background: @pageBackground; }")));

    const auto refresh = [this] {
        platform::async::fireAndForget(controller()->refreshData(), this);
    };
    QToolButton* refreshButton = appBarRefreshButton(this, refresh);

    AppBarOptions bar;
    bar.actions = {refreshButton};
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(customAppBar(_resolvedTitle(), bar));

    body_ = new QStackedWidget(this);
    body_->setObjectName(QStringLiteral("voucherNumberSettingBody"));
    auto* spinnerBox = new QWidget();
    auto* spinnerLayout = new QVBoxLayout(spinnerBox);
    auto* spinner = new ScrollToLoadSpinner(true, 0, 24, ThemeColors::accent());
    spinner->setObjectName(QStringLiteral("voucherNumberSettingSpinner"));
    spinnerLayout->addWidget(spinner, 0, Qt::AlignCenter);
    body_->addWidget(spinnerBox);

    auto* scroll = new QScrollArea();
    scroll->setObjectName(QStringLiteral("voucherNumberSettingList"));
    scroll->setAccessibleName(QStringLiteral("Voucher number settings"));
    // The fields and switches inside are the focus stops; the view follows them.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* content = new QWidget();
    content->setObjectName(QStringLiteral("voucherNumberSettingContent"));
    cardColumn_ = new QVBoxLayout(content);
    cardColumn_->setContentsMargins(16, 16, 16, 16);
    cardColumn_->setSpacing(kCardGap);
    scroll->setWidget(content);
    body_->addWidget(scroll);

    auto* empty = textLabel(QStringLiteral("No voucher settings found."),
                            QStringLiteral("color: @secondaryText; font-size: 15px;"));
    empty->setObjectName(QStringLiteral("voucherNumberSettingEmpty"));
    empty->setAlignment(Qt::AlignCenter);
    body_->addWidget(empty);
    column->addWidget(body_, 1);

    VoucherNumberSettingController* c = controller();
    watches_.push_back(c->voucherSettings.listen([this](const auto&) { _initControllers(); }));
    watches_.push_back(c->isLoading.listen([this](bool) { showSettings(); }));
    _initControllers();
}

VoucherNumberSettingPage::~VoucherNumberSettingPage() {
    // No save from the focus leaving a field while the page goes.
    for (const auto& [id, card] : cards_) {
        for (BorderTextField* field : {card->prefixField.data(), card->startField.data()}) {
            if (field != nullptr && field->editor() != nullptr)
                field->editor()->removeEventFilter(this);
        }
    }
    cardWatches_.clear();
}

QString VoucherNumberSettingPage::_resolvedTitle() const {
    if (!title_.isEmpty())
        return title_;
    if (routeArguments_.typeId() == QMetaType::QVariantMap) {
        const QString fromRoute = routeArguments_.toMap().value(QStringLiteral("title")).toString();
        if (!fromRoute.isEmpty())
            return fromRoute;
    }
    return QStringLiteral("Voucher Number Setting");
}

std::optional<QString> VoucherNumberSettingPage::_resolvedTargetVoucherType() const {
    if (!voucherType_.isEmpty())
        return voucherType_;
    if (routeArguments_.typeId() == QMetaType::QVariantMap) {
        const QVariantMap map = routeArguments_.toMap();
        if (map.contains(QStringLiteral("voucher_type")))
            return map.value(QStringLiteral("voucher_type")).toString();
    }
    return std::nullopt;
}

QList<VoucherNumberSettingData>
VoucherNumberSettingPage::filterSettings(const QList<VoucherNumberSettingData>& settings,
                                         const std::optional<QString>& target) {
    QList<VoucherNumberSettingData> shown;
    for (const VoucherNumberSettingData& record : settings) {
        const QString type = record.voucherType.value_or(QString());
        if (type == QLatin1String("gst_expenses") || type == QLatin1String("inquiry_reference_no"))
            continue;
        shown.append(record);
    }
    if (!target)
        return shown;
    QList<VoucherNumberSettingData> matching;
    for (const VoucherNumberSettingData& record : shown) {
        if (VoucherSettingEntryHelper::isVoucherTypeMatch(record.voucherType, *target))
            matching.append(record);
    }
    return matching.isEmpty() ? shown : matching;
}

QList<VoucherNumberSettingData> VoucherNumberSettingPage::_getFilteredSettings() const {
    return filterSettings(controller()->voucherSettings.get(), _resolvedTargetVoucherType());
}

QString VoucherNumberSettingPage::_formatVoucherType(const QString& voucherType) {
    if (voucherType == QLatin1String("sales_order_performa_eastimate"))
        return QStringLiteral("Sales Order / Performa / Eastimate");
    QStringList words = voucherType.split(QLatin1Char('_'));
    for (QString& word : words) {
        if (!word.isEmpty())
            word = word.left(1).toUpper() + word.mid(1).toLower();
    }
    return words.join(QLatin1Char(' '));
}

QString VoucherNumberSettingPage::previewText(const QString& prefix, const QString& start,
                                              bool showPrefix, bool showYear, QDate today) {
    QStringList parts;
    const QString trimmedPrefix = prefix.trimmed();
    if (showPrefix && !trimmedPrefix.isEmpty())
        parts.append(trimmedPrefix);
    QString number = start.trimmed();
    if (number.isEmpty())
        number = QStringLiteral("1");
    bool isInteger = false;
    number.toLongLong(&isInteger);
    parts.append(isInteger ? number.rightJustified(kNumberWidth, QLatin1Char('0')) : number);
    if (showYear) {
        // The financial year begins in April.
        const int first = today.month() <= 3 ? today.year() - 1 : today.year();
        const auto twoDigits = [](int year) {
            return QStringLiteral("%1").arg(year % 100, 2, 10, QLatin1Char('0'));
        };
        parts.append(twoDigits(first) + QLatin1Char('/') + twoDigits(first + 1));
    }
    return QStringLiteral("Preview: ") + parts.join(QLatin1Char('-'));
}

QString VoucherNumberSettingPage::_buildPreview(qint64 id) const {
    const auto it = cards_.find(id);
    if (it == cards_.end())
        return {};
    const CardState& card = *it->second;
    return previewText(card.prefix->text(), card.start->text(), card.flags[ShowPrefix].get(),
                       card.flags[ShowYear].get(), platform::async::Clock::instance().now().date());
}

void VoucherNumberSettingPage::_initControllers() {
    for (const VoucherNumberSettingData& record : controller()->voucherSettings.get()) {
        if (!record.id)
            continue;
        auto& slot = cards_[*record.id];
        if (!slot) {
            slot = std::make_unique<CardState>();
            slot->prefix = new TextEditingController(this);
            slot->start = new TextEditingController(this);
        }
        CardState& card = *slot;
        // The field being typed in keeps its text; it saves when it loses focus.
        const auto typing = [](const QPointer<BorderTextField>& field) {
            return field != nullptr && field->editor() != nullptr && field->editor()->hasFocus();
        };
        if (!typing(card.prefixField))
            card.prefix->setText(record.prefix.value_or(QString()));
        if (!typing(card.startField))
            card.start->setText(QString::number(record.startNumber.value_or(1)));
        for (int i = 0; i < FlagCount; ++i) {
            const QString stored = storedFlag(record, Flag(i)).value_or(QString());
            card.flags[i].set(stored == kOn);
            card.locks[i] = stored == kDisable;
        }
        card.numberEditable = !numberNotEditable(record);
    }
    showSettings();
}

const VoucherNumberSettingData* VoucherNumberSettingPage::recordOf(qint64 id) const {
    for (const VoucherNumberSettingData& record : controller()->voucherSettings.get()) {
        if (record.id && *record.id == id)
            return &record;
    }
    return nullptr;
}

void VoucherNumberSettingPage::_autoSave(qint64 id) {
    const auto it = cards_.find(id);
    if (it == cards_.end())
        return;
    const CardState& card = *it->second;
    const VoucherNumberSettingData* stored = recordOf(id);

    VoucherSettingUpdate update;
    update.id = id;
    update.prefix = card.prefix->text().trimmed();
    bool isInteger = false;
    const qint64 start = card.start->text().trimmed().toLongLong(&isInteger);
    update.startNumber = isInteger ? start : 1;
    std::array<QString, FlagCount> texts;
    for (int i = 0; i < FlagCount; ++i)
        texts[i] = card.locks[i] ? kDisable : (card.flags[i].get() ? kOn : kOff);
    // A switch the server keeps from editing goes back as stored.
    if (!card.numberEditable && stored != nullptr && !card.locks[ShowVoucherNumber])
        texts[ShowVoucherNumber] = stored->showVoucherNumber.value_or(kOff);
    update.showPrefix = texts[ShowPrefix];
    update.showYear = texts[ShowYear];
    update.showVoucherNumber = texts[ShowVoucherNumber];
    update.showDocumentNumberDate = texts[ShowDocumentNumberDate];
    update.chequeNumber = texts[ChequeNumber];
    update.chequeDate = texts[ChequeDate];

    if (stored != nullptr) {
        bool same = update.prefix == stored->prefix.value_or(QString()) &&
                    update.startNumber == stored->startNumber.value_or(1);
        for (int i = 0; same && i < FlagCount; ++i)
            same = texts[i] == storedFlag(*stored, Flag(i)).value_or(kOff);
        if (same)
            return;
    }
    platform::async::fireAndForget(controller()->updateVoucherSetting(update, this), this);
}

void VoucherNumberSettingPage::toggle(qint64 id, Flag which, bool value) {
    const auto it = cards_.find(id);
    if (it == cards_.end())
        return;
    CardState& card = *it->second;
    if (card.locks[which] || (which == ShowVoucherNumber && !card.numberEditable))
        return;
    card.flags[which].set(value);
    if (which == ShowVoucherNumber) {
        for (Flag follower : {ShowPrefix, ShowYear}) {
            if (!card.locks[follower])
                card.flags[follower].set(value);
        }
    }
    _autoSave(id);
}

TextEditingController* VoucherNumberSettingPage::prefixController(qint64 id) const {
    const auto it = cards_.find(id);
    return it == cards_.end() ? nullptr : it->second->prefix;
}

TextEditingController* VoucherNumberSettingPage::startController(qint64 id) const {
    const auto it = cards_.find(id);
    return it == cards_.end() ? nullptr : it->second->start;
}

std::optional<bool> VoucherNumberSettingPage::flag(qint64 id, Flag which) const {
    const auto it = cards_.find(id);
    if (it == cards_.end())
        return std::nullopt;
    return it->second->flags[which].get();
}

std::optional<bool> VoucherNumberSettingPage::locked(qint64 id, Flag which) const {
    const auto it = cards_.find(id);
    if (it == cards_.end())
        return std::nullopt;
    return it->second->locks[which];
}

QString VoucherNumberSettingPage::shapeOf(const QList<VoucherNumberSettingData>& shown) const {
    // What the card widgets are built from; the texts and flags are bound and follow by
    // themselves.
    QStringList parts;
    for (const VoucherNumberSettingData& record : shown) {
        QString part = record.id ? QString::number(*record.id) : QStringLiteral("-");
        part += QLatin1Char(':') + record.voucherType.value_or(QString()) + QLatin1Char(':') +
                record.showVoucherNumberLable.value_or(QString());
        for (int i = 0; i < FlagCount; ++i) {
            const auto& stored = storedFlag(record, Flag(i));
            part += !stored ? QLatin1Char('_')
                            : (*stored == kDisable ? QLatin1Char('d') : QLatin1Char('s'));
        }
        part += numberNotEditable(record) ? QLatin1Char('L') : QLatin1Char('E');
        parts.append(part);
    }
    return parts.join(QLatin1Char('|'));
}

void VoucherNumberSettingPage::showSettings() {
    if (body_ == nullptr || cardColumn_ == nullptr)
        return;
    VoucherNumberSettingController* c = controller();
    if (c->isLoading.get() && c->voucherSettings.isEmpty()) {
        body_->setCurrentIndex(0);
        return;
    }
    const QList<VoucherNumberSettingData> shown = _getFilteredSettings();
    if (shown.isEmpty()) {
        body_->setCurrentIndex(2);
        return;
    }
    body_->setCurrentIndex(1);
    const QString shape = shapeOf(shown);
    if (shape == shownShape_) {
        for (const VoucherNumberSettingData& record : shown) {
            if (!record.id)
                continue;
            CardState& card = *cards_.at(*record.id);
            if (card.lastNumber != nullptr)
                card.lastNumber->setText(
                    QStringLiteral("Last No: %1").arg(record.lastNumber.value_or(0)));
        }
        return;
    }
    shownShape_ = shape;
    cardWatches_.clear();
    while (QLayoutItem* item = cardColumn_->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
    for (const VoucherNumberSettingData& record : shown)
        cardColumn_->addWidget(FormUIHelper::buildRedesignCard({_buildSettingRowItem(record)}));
    cardColumn_->addStretch(1);
}

QWidget* VoucherNumberSettingPage::_buildSettingRowItem(const VoucherNumberSettingData& record) {
    auto* box = new QWidget();
    box->setObjectName(QStringLiteral("voucherSettingCard"));
    if (!record.id)
        return box;
    const qint64 id = *record.id;
    CardState& card = *cards_.at(id);
    box->setProperty("recordId", id);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(12);

    auto* header = new QHBoxLayout();
    const QString typeName = _formatVoucherType(record.voucherType.value_or(QString()));
    header->addWidget(
        textLabel(typeName,
                  QStringLiteral("color: @headingText; font-size: 16px; font-weight: 600;")),
        1);
    card.lastNumber = textLabel(QStringLiteral("Last No: %1").arg(record.lastNumber.value_or(0)),
                                QStringLiteral("color: @accent; background: @neutralFill; "
                                               "border-radius: 8px; padding: 2px 8px;"));
    card.lastNumber->setObjectName(QStringLiteral("lastNumberBadge"));
    header->addWidget(card.lastNumber);
    column->addLayout(header);

    auto* prefixField = new BorderTextField();
    prefixField->setObjectName(QStringLiteral("prefixField"));
    prefixField->setLabel(QStringLiteral("Prefix"));
    prefixField->setHint(QStringLiteral("e.g. INV"));
    prefixField->setController(card.prefix);
    prefixField->setInputFormatters({std::make_shared<AllCapsNoSpaceInputFormatter>()});
    prefixField->setMaxLength(kPrefixMaxLength);
    prefixField->setAccessibleName(typeName + QStringLiteral(" prefix"));
    auto* startField = new BorderTextField();
    startField->setObjectName(QStringLiteral("startNumberField"));
    startField->setLabel(QStringLiteral("Start Number"));
    startField->setHint(QStringLiteral("e.g. 1"));
    startField->setController(card.start);
    startField->editor()->setInputMethodHints(Qt::ImhDigitsOnly);
    startField->setAccessibleName(typeName + QStringLiteral(" start number"));
    card.prefixField = prefixField;
    card.startField = startField;
    for (BorderTextField* field : {prefixField, startField}) {
        field->editor()->setProperty("recordId", id);
        field->editor()->installEventFilter(this);
    }
    const bool prefixLocked = card.locks[ShowPrefix];
    const auto prefixEnabled = [prefixField, prefixLocked](bool on) {
        prefixField->setFieldDisabled(prefixLocked || !on);
    };
    prefixEnabled(card.flags[ShowPrefix].get());
    cardWatches_.push_back(card.flags[ShowPrefix].listen(prefixEnabled));
    column->addWidget(FormUIHelper::buildRedesignRow({prefixField, startField}, {}, true));

    auto* visibility = new QHBoxLayout();
    visibility->addWidget(
        textLabel(QStringLiteral("Visibility"),
                  QStringLiteral("color: @secondaryText; font-size: 13px; font-weight: 600;")),
        1);
    card.preview =
        textLabel(_buildPreview(id), QStringLiteral("color: @headingText; font-size: 13px;"));
    card.preview->setObjectName(QStringLiteral("previewLabel"));
    visibility->addWidget(card.preview);
    column->addLayout(visibility);
    const QPointer<QLabel> preview = card.preview;
    const auto redraw = [this, id, preview] {
        if (preview != nullptr)
            preview->setText(_buildPreview(id));
    };
    connect(card.prefix, &TextEditingController::textChanged, preview, redraw);
    connect(card.start, &TextEditingController::textChanged, preview, redraw);
    cardWatches_.push_back(card.flags[ShowPrefix].listen([redraw](bool) { redraw(); }));
    cardWatches_.push_back(card.flags[ShowYear].listen([redraw](bool) { redraw(); }));

    auto* switches = new QWidget();
    auto* row = new QHBoxLayout(switches);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(16);
    const auto addSwitch = [&](Flag which, const QString& label) {
        const bool locked =
            card.locks[which] || (which == ShowVoucherNumber && !card.numberEditable);
        // A "disable" switch draws off; one the server keeps shows its stored position.
        const auto drawn = [&card, which](bool on) { return card.locks[which] ? false : on; };
        auto* cell = new QWidget();
        auto* cellRow = new QHBoxLayout(cell);
        cellRow->setContentsMargins(0, 0, 0, 0);
        cellRow->setSpacing(6);
        // The buddy would read "&" as a shortcut mark.
        auto* name = textLabel(QString(label).replace(QLatin1Char('&'), QStringLiteral("&&")),
                               locked ? QStringLiteral("color: @mutedText; font-size: 13px;")
                                      : QStringLiteral("color: @headingText; font-size: 13px;"));
        auto* toggleSwitch = new CustomSwitch(
            drawn(card.flags[which].get()),
            locked
                ? std::function<void(bool)>()
                : std::function<void(bool)>([this, id, which](bool on) { toggle(id, which, on); }));
        toggleSwitch->setObjectName(QStringLiteral("flagSwitch%1").arg(int(which)));
        toggleSwitch->setAccessibleName(typeName + QLatin1Char(' ') + label);
        name->setBuddy(toggleSwitch);
        const QPointer<CustomSwitch> guarded = toggleSwitch;
        cardWatches_.push_back(card.flags[which].listen([guarded, drawn](bool on) {
            if (guarded != nullptr)
                guarded->setValue(drawn(on));
        }));
        cellRow->addWidget(name);
        cellRow->addWidget(toggleSwitch);
        row->addWidget(cell);
    };
    if (record.showVoucherNumber)
        addSwitch(ShowVoucherNumber,
                  record.showVoucherNumberLable.value_or(QStringLiteral("Voucher Number")));
    if (record.showPrefix)
        addSwitch(ShowPrefix, QStringLiteral("Prefix"));
    if (record.showYear)
        addSwitch(ShowYear, QStringLiteral("Year"));
    if (record.showDocumentNumberDate)
        addSwitch(ShowDocumentNumberDate, QStringLiteral("Document Number & Date"));
    if (isBank(record)) {
        addSwitch(ChequeNumber, QStringLiteral("Cheque Number"));
        addSwitch(ChequeDate, QStringLiteral("Cheque Date"));
    }
    row->addStretch(1);
    auto* switchScroll = new QScrollArea();
    switchScroll->setFrameShape(QFrame::NoFrame);
    switchScroll->setWidgetResizable(true);
    switchScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    switchScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    switchScroll->setFocusPolicy(Qt::NoFocus);
    switchScroll->setWidget(switches);
    switchScroll->viewport()->setAutoFillBackground(false);
    switches->setAutoFillBackground(false);
    switchScroll->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    switchScroll->setMinimumHeight(switches->sizeHint().height() + 4);
    column->addWidget(switchScroll);
    return box;
}

bool VoucherNumberSettingPage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        const QVariant id = watched->property("recordId");
        if (id.isValid())
            _autoSave(id.toLongLong());
    }
    return ControllerPage::eventFilter(watched, event);
}

void VoucherNumberSettingPage::mousePressEvent(QMouseEvent* event) {
    KeyboardDismissHelper::dismiss(this);
    ControllerPage::mousePressEvent(event);
}

} // namespace corvane
