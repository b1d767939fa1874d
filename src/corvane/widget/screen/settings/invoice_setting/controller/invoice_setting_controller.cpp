/*
 * Keeps the invoice print settings in step with the server: seven switches held as text, the
 * selected terms and footer logos, and a header image. Loading fills the fields and records them
 * in accepted_, the state a refused save returns to. Changes go through updateSingleSetting(),
 * which stores them in fields, overrides_ or pendingUpload_ and asks saves_ to run sendSave();
 * that sends the complete state, not just the changed key. Saves stay blocked until
 * isSettingLoaded is true. The logo and signature images come from the profile controller and can
 * turn on switches that the setting leaves unnamed.
 */
#include "corvane/widget/screen/settings/invoice_setting/controller/invoice_setting_controller.h"

#include "corvane/api/answer_tests.h"
#include "corvane/api/controller_request.h"
#include "corvane/core/app_logger.h"
#include "corvane/models/entity/invoice_setting_entity.h"
#include "corvane/utils/modern_toast.h"
#include "corvane/widget/screen/profile/controllers/profile_detail_controller.h"
#include "corvane/widget/screen/settings/invoice_setting/controller/invoice_setting_mobile_helper.h"
#include "platform/async/delay.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/guard.h"
#include "platform/async/next_turn.h"
#include "platform/services/file_picker.h"
#include "platform/services/services.h"
#include "platform/state/registry.h"

#include <QWidget>

namespace corvane {

namespace {

const QString kSaveFailed = QStringLiteral("Failed to save settings");

// The field names of the seven switches, in the order a save sends them.
const QList<QString>& flagKeys() {
    // The positions matter: flags(), the values array in fetchSettingOnce() and the lists in
    // Accepted are matched to these keys by index. A new switch has to be added at the same place
    // in each of them.
    static const QList<QString> keys{
        QStringLiteral("invoice_header_image_check"), QStringLiteral("bank_detail_check"),
        QStringLiteral("digital_signature_check"),    QStringLiteral("logo_check"),
        QStringLiteral("is_employee_name_show"),      QStringLiteral("is_check_round_off"),
        QStringLiteral("is_check_transportation")};
    return keys;
}

// A "_check" value as the integer its text spells, 0 when it spells none.
QString checkValue(const QString& text) {
    // " 1 " becomes "1", while "yes" and an empty text become "0", so a switch always goes out as
    // a number.
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok);
    return QString::number(ok ? value : 0);
}

// Ids 3 and 7 become "3,7", the form idsOf() reads; an empty list gives an empty text.
QString joined(const QList<qint64>& ids) {
    QStringList parts;
    for (const qint64 id : ids)
        parts << QString::number(id);
    return parts.join(QLatin1Char(','));
}

// The ids of a comma-separated text; pieces that are no integer are skipped.
QList<qint64> idsOf(const std::optional<QString>& text) {
    // "3, 7,x,3" gives 3 and 7: blanks are trimmed, "x" is skipped and the second 3 is dropped.
    // Without duplicates, a single removeOne() in toggleTerm() or toggleLogo() is enough to untick
    // an id.
    QList<qint64> ids;
    if (!text)
        return ids;
    for (const QString& piece : text->split(QLatin1Char(','))) {
        bool ok = false;
        const qint64 id = piece.trimmed().toLongLong(&ok);
        if (ok && !ids.contains(id))
            ids << id;
    }
    return ids;
}

// A business image's kind: lower case without blanks, "/" and "_".
QString normalisedStatus(const QString& status) {
    // "Digital_Signature" and "digital / signature" both become "digitalsignature", so
    // fetchBusinessImages() can compare with one spelling.
    QString out;
    for (const QChar c : status.toLower())
        if (!c.isSpace() && c != u'/' && c != u'_')
            out.append(c);
    return out;
}

ToastOptions titled(const QString& title) {
    ToastOptions options;
    options.title = title;
    return options;
}

} // namespace

InvoiceSettingController::InvoiceSettingController(QObject* parent)
    : Controller(parent)
    , saves_([this] { return sendSave(); }, QStringLiteral("invoice setting save")) {}

InvoiceSettingController::~InvoiceSettingController() = default;

void InvoiceSettingController::onInit() {
    // The job sheet and the bill read the stored switches: load them once for this instance.
    platform::async::fireAndForget(ensureSettingLoaded(), this);
}

void InvoiceSettingController::onClose() {
    termController.clear();
}

// Lists the switches in the order of flagKeys(), so that loading, saving and restoring can loop
// over them.
QList<platform::state::Rx<QString>*> InvoiceSettingController::flags() const {
    // The cast lets const methods such as snapshot() share this list; they only read through the
    // pointers, while restore() and flagFor() write from non-const methods.
    auto* self = const_cast<InvoiceSettingController*>(this);
    return {&self->invoiceHeaderImageCheck, &self->bankDetailCheck,
            &self->digitalSignatureCheck,   &self->logoCheck,
            &self->isEmployeeNameShow,      &self->isCheckRoundOff,
            &self->isCheckTransportation};
}

// Returns null for a key that is not one of the seven switches; updateSingleSetting() relies on
// this to tell switches from other fields.
platform::state::Rx<QString>* InvoiceSettingController::flagFor(const QString& key) {
    const qsizetype index = flagKeys().indexOf(key);
    return index < 0 ? nullptr : flags().at(index);
}

// Builds the name and text pairs of a save from the current fields. The selections are always
// included, even when empty, and the switches pass through checkValue() so that odd text is not
// sent.
QList<std::pair<QString, QString>> InvoiceSettingController::stateFields() const {
    QList<std::pair<QString, QString>> fields;
    fields.append({QString(kTermIdsKey), joined(selectedTermIds.get())});
    fields.append({QString(kLogoIdsKey), joined(selectedLogoIds.get())});
    const auto switches = flags();
    for (qsizetype i = 0; i < switches.size(); ++i)
        fields.append({flagKeys().at(i), checkValue(switches.at(i)->get())});
    return fields;
}

// Copies just what restore() can put back: switches, terms and logos. The picked image and the
// overrides are not part of it.
InvoiceSettingController::Accepted InvoiceSettingController::snapshot() const {
    Accepted state;
    for (const auto* flag : flags())
        state.flags << flag->get();
    state.termIds = selectedTermIds.get();
    state.logoIds = selectedLogoIds.get();
    return state;
}

void InvoiceSettingController::restore(const Accepted& state) {
    const auto switches = flags();
    // The second bound matters for an Accepted that was never filled, whose list of switches is
    // shorter than the seven fields.
    for (qsizetype i = 0; i < switches.size() && i < state.flags.size(); ++i)
        switches.at(i)->set(state.flags.at(i));
    selectedTermIds.assignAll(state.termIds);
    selectedLogoIds.assignAll(state.logoIds);
}

// --- loading --------------------------------------------------------------------------------

QCoro::Task<bool> InvoiceSettingController::ensureSettingLoaded() {
    // After one successful load this returns true without a request; after a failed one the next
    // call tries again.
    if (isSettingLoaded.get())
        co_return true;
    auto loading = _fetchInvoiceSetting();
    const bool loaded = co_await std::move(loading);
    co_return loaded;
}

QCoro::Task<bool> InvoiceSettingController::_fetchInvoiceSetting() {
    // One request per instance at a time: a load asked for while one runs joins it.
    auto running = settingLoad_.run([this] { return fetchSettingOnce(); });
    const bool loaded = co_await std::move(running);
    co_return loaded;
}

// Performs one load and returns whether this very request brought settings, which can be false
// while isSettingLoaded is true from an earlier one. The fields change only after status 1 with a
// setting in the answer.
QCoro::Task<bool> InvoiceSettingController::fetchSettingOnce() {
    auto sending = ControllerRequest::post(this, QString(kListEndpoint), {});
    const ApiResult result = co_await std::move(sending);
    if (result.ownerGone())
        co_return false;
    bool loaded = false;
    if (result.failed()) {
        ControllerRequest::logFailure(result, QStringLiteral("Error fetching invoice setting: "));
    } else if (result.isHttpOk()) {
        const auto entity =
            ControllerRequest::read(result, QStringLiteral("Error fetching invoice setting: "),
                                    &InvoiceSettingEntity::fromJson);
        if (entity && entity->status == 1 && entity->invoiceSetting) {
            const InvoiceSettingData& data = *entity->invoiceSetting;
            invoiceSetting.set(data);
            headerImageUrl.set(data.headerImageUrl.value_or(QString()));
            // Same order as flagKeys(); the loop below pairs value and switch by index.
            const std::optional<QString> values[] = {
                data.invoiceHeaderImageCheck, data.bankDetailCheck,
                data.digitalSignatureCheck,   data.logoCheck,
                data.isEmployeeNameShow,      data.isCheckRoundOff,
                data.isCheckTransportation};
            const auto switches = flags();
            for (qsizetype i = 0; i < switches.size(); ++i) {
                // Bank details are shown unless the server says otherwise; the other six switches
                // start off when the answer leaves them out.
                const QString fallback = flagKeys().at(i) == QLatin1String("bank_detail_check")
                                             ? QStringLiteral("1")
                                             : QStringLiteral("0");
                switches.at(i)->set(values[i].value_or(fallback));
            }
            selectedTermIds.assignAll(idsOf(data.invoiceTermId));
            selectedLogoIds.assignAll(idsOf(data.invoiceFooterLogoId));
            // Taken before the image rules below, so accepted_ holds the loaded answer with its
            // defaults and not a switch turned on because an image was found.
            accepted_ = snapshot();
            // Images found before this answer turn their switch on when the setting names none
            // (the load of the images runs beside this one, so either may end first).
            if (!data.logoCheck && !businessLogoUrl.get().isEmpty())
                logoCheck.set(QStringLiteral("1"));
            if (!data.digitalSignatureCheck && !digitalSignatureUrl.get().isEmpty())
                digitalSignatureCheck.set(QStringLiteral("1"));
            loaded = true;
            isSettingLoaded.set(true);
        }
    }
    // Tells whether there are settings to work with, not how this request went: a failed reload
    // after an earlier success leaves the flag false.
    settingLoadFailed.set(!isSettingLoaded.get());
    co_return loaded;
}

QCoro::Task<> InvoiceSettingController::refresh() {
    auto loading = _loadAll();
    co_await std::move(loading);
}

// Reloads everything the page shows. A call during a running load returns at once without waiting
// for it.
QCoro::Task<> InvoiceSettingController::_loadAll() {
    if (isLoading.get())
        co_return;
    const platform::async::Guard alive(this);
    isLoading.set(true);
    // The picked image and the typed term are local drafts and are dropped by a reload. The seven
    // switches are not reset here, so they keep their values if the load fails.
    clearPickedImage();
    selectedTermIds.clear();
    selectedLogoIds.clear();
    termController.clear();
    settingLoadFailed.set(false);

    // All four tasks are started before the first wait, so the requests overlap and the total time
    // is about that of the slowest. Nothing may depend on which of them ends first.
    auto setting = _fetchInvoiceSetting();
    auto logos = _fetchFooterLogos();
    auto terms = _fetchTermsAndConditions();
    auto images = fetchBusinessImages();
    const bool loaded = co_await std::move(setting);
    co_await std::move(logos);
    co_await std::move(terms);
    co_await std::move(images);
    if (!alive)
        co_return;
    // A failed reload after an earlier success keeps what the server last accepted.
    if (!loaded && isSettingLoaded.get()) {
        // Both lists were emptied at the start of this load and only a successful answer fills
        // them. Left empty, they would be sent as "nothing selected" by the next save of any
        // switch.
        selectedTermIds.assignAll(accepted_.termIds);
        selectedLogoIds.assignAll(accepted_.logoIds);
    }
    isLoading.set(false);
}

// Fills the logos to choose from, not the selection. On any failure the list from an earlier load
// stays, and the other loads are not affected.
QCoro::Task<> InvoiceSettingController::_fetchFooterLogos() {
    auto sending = ControllerRequest::post(this, QString(kLogosEndpoint), {});
    const ApiResult result = co_await std::move(sending);
    if (result.ownerGone())
        co_return;
    if (result.failed()) {
        ControllerRequest::logFailure(result, QStringLiteral("Error fetching footer logos: "));
        co_return;
    }
    if (!result.isHttpOk())
        co_return;
    const auto entity =
        ControllerRequest::read(result, QStringLiteral("Error fetching footer logos: "),
                                &InvoiceFooterLogoListEntity::fromJson);
    if (entity && entity->status == 1 && entity->invoiceFooterLogos)
        footerLogos.assignAll(*entity->invoiceFooterLogos);
}

// Works like _fetchFooterLogos() for the terms. addTerm() also runs it to learn the id of a term
// it has just stored.
QCoro::Task<> InvoiceSettingController::_fetchTermsAndConditions() {
    auto sending = ControllerRequest::post(this, QString(kTermsEndpoint), {});
    const ApiResult result = co_await std::move(sending);
    if (result.ownerGone())
        co_return;
    if (result.failed()) {
        ControllerRequest::logFailure(result,
                                      QStringLiteral("Error fetching terms and conditions: "));
        co_return;
    }
    if (!result.isHttpOk())
        co_return;
    const auto entity =
        ControllerRequest::read(result, QStringLiteral("Error fetching terms and conditions: "),
                                &InvoiceTermsAndConditionListEntity::fromJson);
    if (entity && entity->status == 1 && entity->termsAndConditions)
        termsList.assignAll(*entity->termsAndConditions);
}

// Takes the logo and signature addresses from the business profile. Exceptions end here in the
// log, so _loadAll() can await this without losing the rest of its work.
QCoro::Task<> InvoiceSettingController::fetchBusinessImages() {
    const platform::async::Guard alive(this);
    try {
        auto profile = platform::state::Registry::instance().put<ProfileDetailController>(
            [] { return std::make_shared<ProfileDetailController>(); });
        // Fetches only when there is no profile and no load is running; a load already under way
        // is left to finish and is waited for below.
        if (profile->businessProfileData.isEmpty() && !profile->isLoading.get()) {
            auto fetching = profile->fetchUserProfile({.skipCategoryData = true});
            co_await std::move(fetching);
            if (!alive)
                co_return;
        }
        // Polls until the profile is ready, for at most kProfileWaits pauses of kProfileWaitMs
        // each, so a load that hangs cannot hold the page forever. The guard is asked after each
        // pause because the controller may have gone meanwhile.
        for (int i = 0; i < kProfileWaits && profile->isLoading.get(); ++i) {
            co_await platform::async::delay(kProfileWaitMs);
            if (!alive)
                co_return;
        }
        if (profile->businessProfileData.isEmpty())
            co_return;
        const auto& business = profile->businessProfileData.at(0);
        if (!business.businessImages || business.businessImages->isEmpty())
            co_return;
        // Reset only once there are images to read: a profile without any returns above and keeps
        // the earlier addresses. If two images share a kind, the later one wins.
        businessLogoUrl.set(QString());
        digitalSignatureUrl.set(QString());
        // Empty when the setting has not arrived yet. The switches are then left alone here, and
        // fetchSettingOnce() applies the same rule when it finds the addresses already set.
        const auto& loaded = invoiceSetting.get();
        for (const auto& image : *business.businessImages) {
            const QString url = image.imageUrl.value_or(QString());
            if (url.isEmpty())
                continue;
            const QString kind = normalisedStatus(image.status.value_or(QString()));
            if (kind == QLatin1String("logo")) {
                businessLogoUrl.set(url);
                // Only a switch the server did not name is turned on; an explicit "0" is the
                // user's choice and stays.
                if (loaded && !loaded->logoCheck)
                    logoCheck.set(QStringLiteral("1"));
            } else if (kind == QLatin1String("digitalsignature")) {
                digitalSignatureUrl.set(url);
                if (loaded && !loaded->digitalSignatureCheck)
                    digitalSignatureCheck.set(QStringLiteral("1"));
            }
        }
    } catch (...) {
        AppLogger::e(QStringLiteral("Error fetching business images for invoice: ") +
                     ControllerRequest::errorText(std::current_exception()));
    }
}

// --- saving ---------------------------------------------------------------------------------

QCoro::Task<> InvoiceSettingController::updateSingleSetting(QString key, QString value,
                                                            std::optional<QString> file,
                                                            QMap<QString, QString> extraFields) {
    if (!isSettingLoaded.get())
        co_return; // nothing loaded yet: a save would overwrite the server with start values
    // Extra fields that are switches go into their field and so remain part of later saves. Others
    // go to overrides_, which the next sendSave() uses once and empties.
    for (auto it = extraFields.cbegin(); it != extraFields.cend(); ++it) {
        if (auto* flag = flagFor(it.key()))
            flag->set(it.value());
        else
            overrides_.insert(it.key(), it.value());
    }
    // With a file the value is ignored, as the file itself is what the key stands for. A second
    // file chosen before the save starts replaces the first.
    if (file) {
        pendingUpload_ = *file;
    } else if (auto* flag = flagFor(key)) {
        flag->set(value);
    } else if (key != QLatin1String(kTermIdsKey) && key != QLatin1String(kLogoIdsKey)) {
        // Reached only for a key that is neither a switch nor a selection. The two selection keys
        // are excluded because stateFields() reads them from the lists, and a stored text could be
        // older than the list.
        overrides_.insert(key, key.endsWith(QLatin1String("_check")) ? checkValue(value) : value);
    }
    // Used only to name the setting in the log; it does not limit what is sent.
    lastKey_ = key;
    auto saving = saves_.request();
    co_await std::move(saving);
}

// Starts a save for a ticked term or logo without making the caller wait. Pass one of the two
// selection keys: any key other than kTermIdsKey is treated as the logos.
void InvoiceSettingController::startSave(QString key) {
    // The lambda captures nothing and takes its data as parameters, because parameters are copied
    // into the coroutine's frame while captures would vanish with the temporary lambda at the
    // first suspension.
    platform::async::fireAndForget(
        [](QPointer<InvoiceSettingController> self, QString key) -> QCoro::Task<> {
            // The controller may be closed or destroyed before the next turn, which is why it is
            // held through a QPointer and tested first. The selection is read after the wait, so
            // it is the current one.
            co_await platform::async::nextTurn();
            if (!self || self->isClosed())
                co_return;
            const QString value = key == QLatin1String(kTermIdsKey)
                                      ? joined(self->selectedTermIds.get())
                                      : joined(self->selectedLogoIds.get());
            auto saving = self->updateSingleSetting(key, value);
            co_await std::move(saving);
        }(this, std::move(key)),
        this);
}

QCoro::Task<> InvoiceSettingController::sendSave() {
    // A refused save undid the changes this queued run was meant to send, so it ends without a
    // request. The mark is cleared at once to let the save after it through.
    if (dropQueued_) {
        dropQueued_ = false;
        co_return;
    }
    const platform::async::Guard alive(this);
    const QString key = lastKey_;
    // Recorded before the first wait. The user may change switches while the request runs, and
    // success must mark as accepted what was sent, not what the fields hold later.
    const Accepted sent = snapshot();
    QList<std::pair<QString, QString>> fields = stateFields();
    // An override replaces the field of the same name or is added at the end, so no name is sent
    // twice.
    for (auto it = overrides_.cbegin(); it != overrides_.cend(); ++it) {
        const QString text =
            it.key().endsWith(QLatin1String("_check")) ? checkValue(it.value()) : it.value();
        bool replaced = false;
        for (auto& field : fields) {
            if (field.first == it.key()) {
                field.second = text;
                replaced = true;
            }
        }
        if (!replaced)
            fields.append({it.key(), text});
    }
    // Emptied before the request, so overrides and files that arrive while it runs are left for
    // the next save.
    overrides_.clear();
    const std::optional<QString> upload = std::exchange(pendingUpload_, std::nullopt);

    ApiResult result;
    if (upload) {
        // The upload carries the same fields as the plain form, so a change of a switch that was
        // merged with it is not lost.
        auto uploading =
            InvoiceMobileHelper::uploadFile(this, QString(kHeaderImageKey), fields, *upload);
        result = co_await std::move(uploading);
    } else {
        ApiCall call;
        call.endpoint = QString(kUpdateEndpoint);
        call.encoding = ApiCall::Encoding::Form;
        for (const auto& [name, text] : fields)
            call.body[name.toStdString()] = text.toStdString();
        // An empty selection is sent too, so the last term or logo can be removed.
        call.keepEmpty = {QString(kTermIdsKey), QString(kLogoIdsKey)};
        auto sending = ControllerRequest::send(this, std::move(call));
        result = co_await std::move(sending);
    }
    if (result.ownerGone() || !alive)
        co_return;
    // All three are needed: the server can answer with HTTP success and still refuse in the body.
    if (!result.failed() && result.isHttpOk() && isStatusOne(result)) {
        accepted_ = sent;
        co_return;
    }
    if (result.failed())
        ControllerRequest::logFailure(result, QStringLiteral("Error updating setting ") + key +
                                                  QStringLiteral(": "));
    // Refused: back to what the server holds; what waits behind this save goes too.
    dropQueued_ = saves_.hasPending();
    // These belong to changes made while this save ran. The queued save that would have carried
    // them is dropped, and left here they would slip into a later one.
    overrides_.clear();
    pendingUpload_.reset();
    // Takes back the preview, since the server does not hold this image.
    if (upload || pickedHeaderImage.get())
        pickedHeaderImage.set(std::nullopt);
    restore(accepted_);
    // The server's own words are shown only when it answered properly with an object; transport
    // and HTTP errors get the general text.
    const QString message =
        result.hasObject() && result.isHttpOk() ? result.plainMessageOr(kSaveFailed) : kSaveFailed;
    ModernToast::showError(message, nullptr, titled(QStringLiteral("Error")));
}

void InvoiceSettingController::toggleTerm(qint64 id) {
    if (!isSettingLoaded.get())
        return;
    // removeOne() tells whether the id was there, so one call both tests and unticks. With 3 and 7
    // selected, toggling 3 leaves 7; toggling it again gives 7, 3, and the ids are sent in that
    // order.
    selectedTermIds.update([id](QList<qint64>& ids) {
        if (!ids.removeOne(id))
            ids.append(id);
    });
    startSave(QString(kTermIdsKey));
}

void InvoiceSettingController::toggleLogo(qint64 id) {
    if (!isSettingLoaded.get())
        return;
    // Same scheme as in toggleTerm(): a missing id is added at the end, a present one removed, and
    // the list is already changed before the save starts.
    selectedLogoIds.update([id](QList<qint64>& ids) {
        if (!ids.removeOne(id))
            ids.append(id);
    });
    startSave(QString(kLogoIdsKey));
}

// --- custom terms ---------------------------------------------------------------------------

QCoro::Task<> InvoiceSettingController::addTerm(QPointer<QWidget> context) {
    // Trimmed once here, because the same text is sent and later compared with the reloaded terms.
    const QString text = termController.text().trimmed();
    if (text.isEmpty()) {
        ModernToast::showError(QStringLiteral("Please enter terms and conditions text."),
                               context.data(), titled(QStringLiteral("Validation")));
        co_return;
    }
    // isAddingTerm blocks a second tap while the first request runs, which would otherwise store
    // the term twice.
    if (!isSettingLoaded.get() || isAddingTerm.get())
        co_return;
    const platform::async::Guard alive(this);
    isAddingTerm.set(true);
    boost::json::object body;
    body["terms_and_conditions"] = text.toStdString();
    auto sending = ControllerRequest::post(this, QString(kAddTermEndpoint), std::move(body));
    const ApiResult result = co_await std::move(sending);
    if (result.ownerGone() || !alive)
        co_return;
    if (result.failed()) {
        ControllerRequest::logFailure(result, QStringLiteral("Error adding term: "));
        // The page may be closed by now, which makes the QPointer null. Then the toast is left
        // out, but a stored term is still reloaded and selected.
        if (context)
            ModernToast::showError(QStringLiteral("An error occurred. Please try again."),
                                   context.data(), titled(QStringLiteral("Error")));
    } else if (result.isHttpOk()) {
        if (isStatusOne(result)) {
            // The typed text is cleared only after success, so the user can retry a refused term
            // without typing it again.
            termController.clear();
            if (context)
                ModernToast::showSuccess(QStringLiteral("Terms added successfully."),
                                         context.data(), titled(QStringLiteral("Success")));
            auto reloading = _fetchTermsAndConditions();
            co_await std::move(reloading);
            if (!alive)
                co_return;
            // The id of the new term is not taken from the answer, so it is looked up by its text
            // in the reloaded list. If the reload failed or the text is not found, the term is
            // stored but not selected.
            for (const auto& term : termsList.get()) {
                if (term.termsAndConditions.value_or(QString()).trimmed() != text)
                    continue;
                if (term.id && !selectedTermIds.get().contains(*term.id)) {
                    selectedTermIds.add(*term.id);
                    // The new term is printed from now on: saved like a tick.
                    auto saving =
                        updateSingleSetting(QString(kTermIdsKey), joined(selectedTermIds.get()));
                    // Released before waiting for the save, so another term can be added while the
                    // selection is still being stored.
                    isAddingTerm.set(false);
                    co_await std::move(saving);
                    co_return;
                }
                break;
            }
        } else if (context) {
            ModernToast::showError(result.plainMessageOr(QStringLiteral("Failed to add terms.")),
                                   context.data(), titled(QStringLiteral("Error")));
        }
    }
    isAddingTerm.set(false);
}

// --- header image ---------------------------------------------------------------------------

QCoro::Task<> InvoiceSettingController::pickHeaderImage(QPointer<QWidget> context) {
    // Errors here are logged and not shown, so the context has no use.
    Q_UNUSED(context);
    if (!isSettingLoaded.get())
        co_return;
    const platform::async::Guard alive(this);
    try {
        platform::services::FilePickRequest request;
        request.type = platform::services::FilePickType::Image;
        auto picking = platform::services::Services::instance().filePicker().pickFiles(request);
        const QStringList picked = co_await std::move(picking);
        // An empty list means nothing was picked; it returns before any field changes, so the
        // current image and switch stay as they are.
        if (!alive || picked.isEmpty())
            co_return;
        auto processing = InvoiceMobileHelper::pickAndProcess(picked.first());
        const std::optional<QString> file = co_await std::move(processing);
        if (!alive || !file)
            co_return;
        // Set before the save so the page can show the image at once; sendSave() takes it back if
        // the server refuses.
        pickedHeaderImage.set(*file);
        invoiceHeaderImageCheck.set(QStringLiteral("1"));
        // The value is empty because the file is what counts. The switch is sent along as "1", so
        // a new image is also turned on for printing.
        auto saving = updateSingleSetting(
            QString(kHeaderImageKey), QString(), *file,
            {{QStringLiteral("invoice_header_image_check"), QStringLiteral("1")}});
        co_await std::move(saving);
    } catch (...) {
        AppLogger::e(QStringLiteral("Error picking header image: ") +
                     ControllerRequest::errorText(std::current_exception()));
    }
}

// Forgets the local preview only: nothing is sent, and headerImageUrl with the server's image
// stays.
void InvoiceSettingController::clearPickedImage() {
    pickedHeaderImage.set(std::nullopt);
}

} // namespace corvane
