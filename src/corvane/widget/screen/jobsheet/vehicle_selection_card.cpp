/*
 * Links a text box to the host's observables and callbacks. Typing goes through onTextChanged,
 * which writes the host's controller and starts a search once the text is long enough; the outcome
 * sets the flags from which buildBelowBox decides between result rows, the add row and nothing. A
 * click on a result runs _selectVehicle, which publishes the pick at once and then waits for the
 * owner's vehicles before the host fills the job sheet. Searches and picks take separate tickets,
 * so a coroutine resuming from a wait checks that it is still the newest before it changes state.
 * Clearing takes two steps: flags and selection now, the host's list a frame later.
 */
#include "corvane/widget/screen/jobsheet/vehicle_selection_card.h"

#include "corvane/api/controller_request.h"
#include "corvane/core/app_logger.h"
#include "corvane/utils/app_colors.h"
#include "corvane/utils/app_text_style.h"
#include "corvane/utils/app_theme.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/utils/validation_rx_bool.h"
#include "corvane/widget/custom_search_field.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/input_formatters.h"
#include "corvane/widget/text_editing_controller.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/next_turn.h"
#include "platform/ui/material_icon.h"
#include "platform/ui/rx_rebuilder.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <exception>

namespace corvane {

namespace {

using platform::async::afterNextFrame;
using platform::async::fireAndForget;

// A missing text and one made of blanks both come out empty, so callers need only one isEmpty
// test.
QString trimmedOf(const std::optional<QString>& text) {
    return text.value_or(QString()).trimmed();
}

// Makes two texts comparable regardless of case and outer blanks: "ka 01 " and "KA 01" match,
// while "KA01" does not, because inner blanks still count.
QString normalized(const QString& text) {
    return text.trimmed().toUpper();
}

// Runs a host callback kept alive by this coroutine's frame, whatever the caller does with it.
template <typename Arg>
QCoro::Task<> runCallback(std::function<QCoro::Task<>(Arg)> callback, Arg arg) {
    // Calling an empty std::function throws, so an unset callback ends the task here instead.
    if (!callback)
        co_return;
    auto running = callback(std::move(arg));
    co_await std::move(running);
}

// Acts on whichever widget of the application holds the focus, not just on this card's box.
void removeFocus() {
    if (QWidget* focused = QApplication::focusWidget())
        focused->clearFocus();
}

// The colour goes in through the palette because only the font is taken from the text style.
// Ignoring the mouse lets a click on the text reach the row button underneath.
QLabel* textLabel(const QString& text, const QColor& color, int weight, qreal size) {
    auto* label = new QLabel(text);
    label->setFont(getAppTextStyle(color, weight, size).font);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, color);
    label->setPalette(pal);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

// A flat button sized by the layout of its contents (a plain button sizes by its own text).
class RowButton final : public QPushButton {
public:
    // The base class hint stands in while the button has no layout, as between its creation and
    // the moment its contents are added.
    [[nodiscard]] QSize sizeHint() const override {
        return layout() ? layout()->sizeHint() : QPushButton::sizeHint();
    }
    [[nodiscard]] QSize minimumSizeHint() const override {
        return layout() ? layout()->minimumSize() : QPushButton::minimumSizeHint();
    }
};

// A flat, clickable row whose labels let the clicks through to it.
QPushButton* clickableRow(const QString& name, const QString& accessibleName) {
    auto* row = new RowButton;
    row->setObjectName(name);
    row->setAccessibleName(accessibleName);
    row->setFlat(true);
    row->setCursor(Qt::PointingHandCursor);
    row->setFocusPolicy(Qt::StrongFocus);
    row->setStyleSheet(AppTheme::listRowSheet(QStringLiteral("QPushButton"), Qt::transparent,
                                              QColor::fromRgba(Shades::gray50)));
    return row;
}

QFrame* divider() {
    auto* line = new QFrame;
    line->setObjectName(QStringLiteral("vehicleRowDivider"));
    line->setFixedHeight(1);
    line->setStyleSheet(AppTheme::dividerSheet());
    return line;
}

} // namespace

// The observables and the controller in params are used without a null check, so the host must set
// them all; only the callbacks may be left empty.
VehicleSelectionCard::VehicleSelectionCard(VehicleSelectionCardParams params, QWidget* parent)
    : QWidget(parent)
    , params_(std::move(params)) {
    setObjectName(QStringLiteral("vehicleSelectionCard"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);

    // The box mirrors the job sheet's vehicle number whoever writes it.
    searchText.set(params_.vehicleNumberController->text());
    // The signal reports only later changes, which is why the text already present is copied just
    // before.
    textListener_ = connect(params_.vehicleNumberController, &TextEditingController::textChanged,
                            this, [this](const QString& text) { searchText.set(text); });

    if (params_.isEditMode) {
        if (params_.selectedVehicle->get())
            hasSearched.set(true);
        // An existing job sheet: nothing is drawn.
        setFixedHeight(0);
        // Leaving here keeps field_ and below_ null and schedules no reset, so the vehicle already
        // selected for the job sheet is not cleared.
        return;
    }

    field_ = new CustomSearchField(searchText, kHint,
                                   [this](const QString& text) { onTextChanged(text); });
    field_->setObjectName(QStringLiteral("vehicleSearchField"));
    field_->setInputFormatters(
        TextInputFormatterList{std::make_shared<AllCapsWithSpaceInputFormatter>()});
    // No word suggestions for numbers and names.
    field_->editor()->setInputMethodHints(Qt::ImhNoPredictiveText | Qt::ImhSensitiveData |
                                          Qt::ImhNoAutoUppercase);
    field_->setOnClear([this] { _clearAllSearchData(); });
    field_->setHasError(params_.vehicleNumberError->get());
    subscriptions_.push_back(params_.vehicleNumberError->listen(
        [this](const bool& error) { field_->setHasError(error); }));
    column->addWidget(field_);
    field_->setAutofocus(true);

    // Every observable that buildBelowBox reads has to be watched below; one left out would leave
    // old rows standing when it changes.
    auto* below = new platform::ui::RxRebuilder([this] { return buildBelowBox(); });
    below->setObjectName(QStringLiteral("vehicleSearchBelow"));
    below->watch(showResults);
    below->watch(hasSearched);
    below->watch(searchText);
    below->watch(*params_.vehicleSearchList);
    below->watch(*params_.vehicleSearchStatus);
    below->watch(*params_.selectedVehicle);
    below_ = below;
    column->addWidget(below);

    // A new job sheet starts from a clean search once it is on screen.
    afterNextFrame(this, [this] { _resetFormState(); });
}

// The host's observables outlive the card and their listeners capture it, so they are dropped
// first. The text connection is cut by hand too: Qt would cut it only in the QObject base
// destructor, after searchText is already destroyed.
VehicleSelectionCard::~VehicleSelectionCard() {
    subscriptions_.clear();
    if (textListener_)
        disconnect(textListener_);
}

// --- Row texts -----------------------------------------------------------------------------------

QString VehicleSelectionCard::numberText(const GarageVehicleListData& vehicle) {
    const QString number = vehicle.vehicleNumber.value_or(QString());
    return number.isEmpty() ? kUnknown : number;
}

// Blank parts are left out so that no double blank appears: brand "Alpha", no name and model "VX"
// give "Alpha VX".
QString VehicleSelectionCard::descriptionText(const GarageVehicleListData& vehicle) {
    QStringList parts;
    for (const auto* part : {&vehicle.companyBrand, &vehicle.vehicleName, &vehicle.vehicleModel}) {
        // A non-empty trimmed text also proves that the optional holds a value, so value() cannot
        // throw.
        if (!trimmedOf(*part).isEmpty())
            parts << part->value();
    }
    return parts.join(QLatin1Char(' '));
}

QString VehicleSelectionCard::ownerText(const GarageVehicleListData& vehicle) {
    const QString name = trimmedOf(vehicle.username);
    const QString phone = trimmedOf(vehicle.phoneno);
    QString text = name;
    if (!name.isEmpty() && !phone.isEmpty())
        text += QStringLiteral(" · ");
    if (!phone.isEmpty()) {
        // A missing or blank country code becomes +91. With code "+44", phone "123" and no name
        // the line is "+44 123", without the dot.
        const QString code = trimmedOf(vehicle.countryCode);
        text += (code.isEmpty() ? QStringLiteral("+91") : code) + QLatin1Char(' ') + phone;
    }
    return text;
}

// A text without a letter from A to Z counts as a phone number rather than a vehicle number:
// "98765" gives none, while " ka 01 " gives "KA 01".
std::optional<QString> VehicleSelectionCard::addVehicleValue(const QString& typed) {
    static const QRegularExpression letter(QStringLiteral("[A-Za-z]"));
    const QString trimmed = typed.trimmed();
    if (!trimmed.contains(letter))
        return std::nullopt;
    return trimmed.toUpper();
}

// --- Below the box -------------------------------------------------------------------------------

QWidget* VehicleSelectionCard::buildBelowBox() {
    // The length is tested again here because a search still running can set hasSearched after the
    // text was cut to two characters.
    const bool longEnough = searchText.get().size() >= kSearchLength;
    if (showResults.get() && !params_.vehicleSearchList->isEmpty() && longEnough)
        return buildResults();
    // hasSearched alone does not prove success, since a search that threw sets it too; the status
    // must also be 1 and the list empty before adding is offered.
    if (!params_.selectedVehicle->get() && hasSearched.get() &&
        params_.vehicleSearchStatus->get() == 1 && params_.vehicleSearchList->isEmpty() &&
        longEnough)
        return buildAddRow();
    return nullptr;
}

QWidget* VehicleSelectionCard::buildResults() {
    auto* box = new QFrame;
    box->setObjectName(QStringLiteral("vehicleSearchResults"));
    box->setStyleSheet(AppTheme::cardSheet(QStringLiteral("QFrame#vehicleSearchResults")));
    auto* rows = new QVBoxLayout(box);
    rows->setContentsMargins(1, 4, 1, 4);
    rows->setSpacing(0);
    // The loop reads from this local copy, so its references hold whatever happens to the host's
    // list.
    const QList<GarageVehicleListData> vehicles = params_.vehicleSearchList->get();
    for (int i = 0; i < vehicles.size(); ++i) {
        const GarageVehicleListData& vehicle = vehicles.at(i);
        if (i > 0)
            rows->addWidget(divider());
        auto* row = clickableRow(QStringLiteral("vehicleResultRow"), numberText(vehicle));
        auto* lines = new QVBoxLayout(row);
        lines->setContentsMargins(12, 8, 12, 8);
        lines->setSpacing(2);
        auto* first = new QHBoxLayout;
        first->setSpacing(8);
        auto* number = textLabel(numberText(vehicle), ThemeColors::text(), 700, 14);
        number->setObjectName(QStringLiteral("vehicleResultNumber"));
        first->addWidget(number);
        const QString description = descriptionText(vehicle);
        if (!description.isEmpty()) {
            auto* details = textLabel(description, ThemeColors::secondaryText(), 400, 13);
            details->setObjectName(QStringLiteral("vehicleResultDescription"));
            // Measured with the font that textLabel has already set; a description wider than 220
            // pixels ends in an ellipsis.
            details->setText(details->fontMetrics().elidedText(description, Qt::ElideRight, 220));
            details->setToolTip(description);
            first->addWidget(details, 1);
        }
        first->addStretch();
        lines->addLayout(first);
        const QString owner = ownerText(vehicle);
        if (!owner.isEmpty()) {
            auto* ownerLine = textLabel(owner, ThemeColors::secondaryText(), 400, 12);
            ownerLine->setObjectName(QStringLiteral("vehicleResultOwner"));
            lines->addWidget(ownerLine);
        }
        // The handler keeps its own copy of the vehicle and _selectVehicle takes another into its
        // frame, because picking closes the list this row belongs to while the pick is still
        // running.
        connect(row, &QPushButton::clicked, this,
                [this, vehicle] { fireAndForget(_selectVehicle(vehicle), this); });
        rows->addWidget(row);
    }
    return box;
}

QWidget* VehicleSelectionCard::buildAddRow() {
    auto* row = clickableRow(QStringLiteral("addNewVehicleRow"), kAddNewVehicle);
    // Replaces the sheet set by clickableRow; the object name in the selector keeps the green box
    // off other buttons.
    row->setStyleSheet(
        themed(QStringLiteral("QPushButton#addNewVehicleRow { background: @materialGreen50;"
                              " border: 1px solid @materialGreen; border-radius: 10px; }")));
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(12, 10, 12, 10);
    line->setSpacing(8);
    auto* plus = platform::ui::makeMaterialIcon(QStringLiteral("add"), 18, AppColors::green700);
    // Like the labels, the icon must let the click through to the row.
    plus->setAttribute(Qt::WA_TransparentForMouseEvents);
    line->addWidget(plus);
    line->addWidget(textLabel(kAddNewVehicle, AppColors::green700, 600, 14));
    line->addStretch();
    connect(row, &QPushButton::clicked, this, [this] { onAddNewVehicleTap(); });
    return row;
}

QList<QWidget*> VehicleSelectionCard::resultRows() const {
    QList<QWidget*> rows;
    // below_ is null in edit mode, where nothing was built, and the rebuilder has no child while
    // nothing is shown.
    platform::ui::RxRebuilder* below = below_.data();
    if (!below || !below->child())
        return rows;
    for (QPushButton* row :
         below->child()->findChildren<QPushButton*>(QStringLiteral("vehicleResultRow")))
        rows << row;
    return rows;
}

QWidget* VehicleSelectionCard::addNewVehicleRow() const {
    platform::ui::RxRebuilder* below = below_.data();
    // The add row is itself the rebuilder's child, so its name is compared directly, whereas
    // result rows lie inside a box and have to be searched for.
    if (!below || !below->child() ||
        below->child()->objectName() != QLatin1String("addNewVehicleRow"))
        return nullptr;
    return below->child();
}

// --- Typing ----------------------------------------------------------------------------------

void VehicleSelectionCard::onTextChanged(const QString& text) {
    // The controller is written before any search starts, because _searchVehicleByNumber later
    // compares its text with the one it searched.
    params_.vehicleNumberController->setText(text);
    params_.vehicleNumberTouched->set(true);
    if (params_.showValidationErrors->get())
        params_.showValidationErrors->set(false);
    params_.vehicleNumberError->set(false);
    // The success mark follows the selection, so it stays on while a vehicle is still selected
    // even though the text has changed.
    params_.vehicleNumberSuccess->set(params_.selectedVehicle->get().has_value());
    // With a limit of 3, "KA0" starts a search, "KA" only closes what is shown below the box, and
    // an empty text clears everything including the selection.
    if (text.size() >= kSearchLength) {
        fireAndForget(_searchVehicleByNumber(text), this);
    } else if (!text.isEmpty()) {
        showResults.set(false);
        hasSearched.set(false);
    } else {
        removeFocus();
        _clearAllSearchData();
    }
}

// Runs one search and opens the list if its answer still applies. The text is taken by value
// because the coroutine outlives the caller's string. If "KA01" is typed while "KA0" is being
// searched, the first search loses its ticket and ends without touching the flags.
QCoro::Task<> VehicleSelectionCard::_searchVehicleByNumber(QString text) {
    // onTextChanged does not call with so short a text; a direct call that does drops the
    // selection and starts no search.
    if (text.size() < kSearchLength) {
        hasSearched.set(false);
        params_.selectedVehicle->set(std::nullopt);
        co_return;
    }
    // Becomes null when the card is destroyed, so it must be tested after the wait before any
    // member is used.
    const QPointer<VehicleSelectionCard> self(this);
    const auto ticket = searches_.next();
    isSearching.set(true);
    hasSearched.set(false);
    bool failed = false;
    try {
        // A copy in this frame keeps the callback and its captures alive until the search ends,
        // even if the card and its params_ are destroyed meanwhile.
        const auto search = params_.onSearch;
        if (search) {
            auto searching = search(text);
            co_await std::move(searching);
        }
    } catch (...) {
        // The failure is only noted here, without touching a member, because the card may already
        // be gone; the state changes after the check below.
        failed = true;
        AppLogger::e(QStringLiteral("Error searching vehicle: ") +
                     ControllerRequest::errorText(std::current_exception()));
    }
    // The card may be gone, and a newer search owns the state now.
    if (!self || !searches_.isCurrent(ticket))
        co_return;
    hasSearched.set(true);
    if (!failed) {
        // A pick made during the wait takes no search ticket, yet it sets the selection and
        // rewrites the number. Both are therefore checked, or the list would reopen over the
        // picked vehicle.
        const bool stillTyped =
            normalized(params_.vehicleNumberController->text()) == normalized(text);
        showResults.set(!params_.vehicleSearchList->isEmpty() && !params_.selectedVehicle->get() &&
                        stillTyped);
    }
    // An overtaken search has returned before this point, so it cannot switch the flag off while
    // the newest one is running.
    isSearching.set(false);
}

// --- Picking, clearing -------------------------------------------------------------------------

QCoro::Task<> VehicleSelectionCard::_selectVehicle(GarageVehicleListData vehicle) {
    const QPointer<VehicleSelectionCard> self(this);
    // Taken before the first wait, so that a newer pick, a clearing, a reset or a tap on the add
    // row can make this one stale.
    const auto pick = picks_.next();
    removeFocus();
    // The selection, the number and the marks are published before any waiting, so the form reacts
    // to the click and not to the arrival of the owner's vehicles.
    params_.selectedVehicle->set(vehicle);
    showResults.set(false);
    params_.vehicleNumberController->setText(vehicle.vehicleNumber.value_or(QString()));
    params_.vehicleNumberError->set(false);
    params_.vehicleNumberSuccess->set(true);
    params_.vehicleNumberTouched->set(true);
    if (params_.showValidationErrors->get())
        params_.showValidationErrors->set(false);

    // Without a phone number there is nothing to fetch and no wait, so the ticket needs no check
    // and the list falls back to the picked vehicle.
    const QString phone = trimmedOf(vehicle.phoneno);
    bool listed = false;
    if (!phone.isEmpty()) {
        try {
            const auto fetchOwner = params_.onFetchOwnerVehicles;
            if (fetchOwner) {
                auto fetching = fetchOwner(phone);
                co_await std::move(fetching);
                // Reached only when the fetch ended without an exception; an unset callback or a
                // failure leaves the fallback below in charge.
                listed = true;
            }
        } catch (...) {
            // A failed fetch does not stop the pick: the job sheet is still filled from the chosen
            // vehicle.
            listed = false;
        }
        // The owner's vehicles can come long after the pick (a late answer, the time limit, a
        // newer search ending the request at once): by then the user may have emptied the
        // search or picked again, and an older pick must not bring its vehicle back nor empty
        // what was chosen for the newer one.
        if (!self || !picks_.isCurrent(pick))
            co_return;
    }
    // Replaces the search results, so the host's list holds just the picked vehicle when its
    // owner's vehicles could not be listed.
    if (!listed)
        params_.vehicleSearchList->assignAll({vehicle});

    // Copied for the same reason as the search callback. Nothing after this last wait uses the
    // card, so no further check follows it.
    const auto selected = params_.onVehicleSelected;
    if (selected) {
        auto filling = selected(vehicle);
        co_await std::move(filling);
    }
}

// The host's onClear runs last, so it finds the list empty and no vehicle selected.
void VehicleSelectionCard::clearListAfterFrame() {
    afterNextFrame(this, [this] {
        params_.vehicleSearchList->clear();
        params_.selectedVehicle->set(std::nullopt);
        if (params_.onClear)
            params_.onClear();
    });
}

void VehicleSelectionCard::_clearAllSearchData() {
    // Comes first, so that a pick still waiting for its owner's vehicles cannot refill what is
    // emptied here.
    picks_.invalidate();
    params_.vehicleNumberError->set(false);
    params_.vehicleNumberSuccess->set(false);
    hasSearched.set(false);
    showResults.set(false);
    params_.selectedVehicle->set(std::nullopt);
    params_.vehicleNumberController->clear();
    searchText.set(QString());
    clearListAfterFrame();
}

// Unlike _clearAllSearchData, this leaves the controller's number and the error and success marks
// alone, and it also switches isSearching off.
void VehicleSelectionCard::_resetFormState() {
    picks_.invalidate();
    isSearching.set(false);
    hasSearched.set(false);
    showResults.set(false);
    params_.selectedVehicle->set(std::nullopt);
    searchText.set(QString());
    clearListAfterFrame();
}

void VehicleSelectionCard::onAddNewVehicleTap() {
    // Read before the selection is dropped, so that nothing reacting to that change can alter the
    // number passed on.
    const std::optional<QString> value = addVehicleValue(params_.vehicleNumberController->text());
    // A pick still waiting would otherwise fill the job sheet after the user has chosen to add a
    // vehicle instead.
    picks_.invalidate();
    params_.selectedVehicle->set(std::nullopt);
    fireAndForget(runCallback(params_.onAddNewVehicle, value), this);
}

} // namespace corvane
