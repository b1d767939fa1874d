/*
 * Draws a sideways strip of tiles, one per configured document and then one per non-empty other
 * document, and runs the picking, previewing and deleting behind them. A tap on an empty slot
 * records it as pending and opens the picker; the picked photo or PDF is checked and then either
 * handed to the parent's callback or written into the slot's observables. Slot values live in
 * those observables and other documents in m_other, and the strip watches both. The pending type
 * must be set before the picker opens, because the title and both pick paths read it. Code that
 * waits copies m_alive first and checks it before touching members again.
 */
#include "corvane/widget/imagesection/generic_document_image_section.h"

#include "corvane/core/app_logger.h"
#include "corvane/utils/helper/image_picker_title_helper.h"
#include "corvane/utils/imageshandler/image_pipeline.h"
#include "corvane/utils/modern_toast.h"
#include "corvane/widget/bottomsheets/generic_image_picker_bottomsheet.h"
#include "corvane/widget/camera_capture_screen.h"
#include "corvane/widget/controllers/custom_add_update_controller.h"
#include "corvane/widget/form_ui_helper.h"
#include "corvane/widget/imagepreview/image_preview_screen.h"
#include "corvane/widget/imagesection/upload_loading_dialog.h"
#include "platform/async/clock.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/pending_result.h"
#include "platform/services/file_picker.h"
#include "platform/services/services.h"
#include "platform/state/registry.h"
#include "platform/ui/rx_rebuilder.h"

#include <QApplication>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

#include <exception>

namespace corvane {

namespace {

constexpr int kHeaderGap = 6;

// Divides as a double, so fractions count against the limits: 1536 bytes give 1.5. A missing file
// has size 0 and would pass a limit, which is why callers test existence first.
double kilobytesOf(const QString& path) {
    return static_cast<double>(QFileInfo(path).size()) / 1024.0;
}

// Both deletes call this before their range checks, so the focus is dropped even when nothing ends
// up being deleted.
void dropKeyboardFocus() {
    if (QWidget* focused = QApplication::focusWidget())
        focused->clearFocus();
}

// Looks at the end of the text only, in any case: "scan.PDF" matches, "scan.pdf?v=2" does not.
bool endsInPdf(const QString& text) {
    return text.toLower().endsWith(QLatin1String(".pdf"));
}

} // namespace

GenericDocumentImageSection::GenericDocumentImageSection(Params params, QWidget* parent)
    : QWidget(parent)
    , m_params(std::move(params)) {
    setObjectName(QStringLiteral("documentImageSection"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(FormUIHelper::buildRedesignSectionHeader(m_params.title));
    column->addSpacing(kHeaderGap);

    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("documentImageStrip"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFixedHeight(kStripHeight);
    scroll->setWidgetResizable(true);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->viewport()->setAutoFillBackground(false);
    // Created without a parent; setWidget below hands it to the scroll area, which owns it from
    // then on.
    m_strip = new platform::ui::RxRebuilder([this] { return buildStrip(); });
    m_strip->setAutoFillBackground(false);
    // Changes to the other documents rebuild the whole row, so code that alters m_other need not
    // place or remove tiles itself.
    m_strip->watch(m_other);
    scroll->setWidget(m_strip);
    column->addWidget(scroll);

    // A flag that offers no listen function is not followed, but its value is still read at each
    // build. The listeners capture a bare this, so the subscriptions must not outlive the section.
    for (const auto* flag : {&m_params.showValidation, &m_params.isLoading}) {
        if (flag->has_value() && (*flag)->listen)
            m_subscriptions.push_back((*flag)->listen([this](bool) { redraw(); }));
    }
}

// Waiting coroutines hold their own reference to this bool, so they can still read false after the
// section is gone.
GenericDocumentImageSection::~GenericDocumentImageSection() {
    *m_alive = false;
    m_subscriptions.clear();
}

// A flag that was not passed, or has no getter, counts as false.
bool GenericDocumentImageSection::flagOf(const std::optional<BoolFlagRef>& flag) {
    return flag.has_value() && flag->get && flag->get();
}

void GenericDocumentImageSection::redraw() {
    if (m_strip != nullptr)
        m_strip->rebuild();
}

// The first document of the type wins. The result points into m_params.documents, so it is good
// only while that list is unchanged; null means that no slot has the type.
const DocumentConfig* GenericDocumentImageSection::slotOf(DocumentType type) const {
    for (const DocumentConfig& document : m_params.documents) {
        if (document.type() == type)
            return &document;
    }
    return nullptr;
}

// ---- Strip --------------------------------------------------------------------------------

CommonImageThumbnail::Params GenericDocumentImageSection::documentThumbParams(int slot) const {
    CommonImageThumbnail::Params params;
    // An index out of range yields plain parameters without callbacks.
    if (slot < 0 || slot >= m_params.documents.size())
        return params;
    const DocumentConfig& document = m_params.documents.at(slot);
    const bool loading = flagOf(m_params.isLoading);
    const QString url = document.imageUrl().get();
    params.label = document.title();
    params.localFile = document.imageFile().get();
    if (!url.isEmpty())
        params.networkUrl = url;
    params.hasLocalImage = document.imageFile().get().has_value();
    params.hasLocalPdf = document.pdfFile().get().has_value();
    params.hasNetworkImage = !url.isEmpty();
    params.isNetworkPdf = document.isNetworkPdf();
    // A slot with content never shows the error. Outside loading, an empty slot shows it only when
    // validation is on and the document is required, so an optional one stays unmarked.
    params.hasError = !document.hasContent() &&
                      (loading || (flagOf(m_params.showValidation) && document.isRequired()));
    params.isDisabled = loading;
    params.hasNewFile = document.hasLocal();
    // A slot counts as unsaved as long as it has no server id, even if it has no file yet.
    params.isUnsaved = document.imageId().get().isEmpty();
    // The method is const but the callbacks change the section, hence the cast. The QPointer turns
    // null when the section is destroyed, so a late tap does nothing.
    const QPointer<GenericDocumentImageSection> self(
        const_cast<GenericDocumentImageSection*>(this));
    // An empty slot gets no remove callback at all.
    if (document.hasContent()) {
        params.onRemove = [self, slot] {
            if (self)
                platform::async::fireAndForget(self->deleteDocument(slot), self);
        };
    }
    params.onTap = [self, slot] {
        if (self)
            self->tapDocument(slot);
    };
    return params;
}

CommonImageThumbnail::Params GenericDocumentImageSection::otherThumbParams(int position) const {
    CommonImageThumbnail::Params params;
    if (position < 0 || position >= m_other.size() || !m_other.at(position))
        return params;
    const DocumentImage& entry = *m_other.at(position);
    // The number follows the list position, counted from 1. Empty entries are not drawn but keep
    // their number: with entries at 0 and 2 and nothing at 1, the tiles read "Image 1" and "Image
    // 3".
    params.label = QStringLiteral("Image %1").arg(position + 1);
    params.hasLocalImage = entry.file.has_value();
    params.hasLocalPdf = entry.pdfFile.has_value();
    params.hasNetworkImage = entry.hasUrl();
    params.isNetworkPdf = entry.isNetworkPdf();
    params.localFile = entry.file;
    if (entry.hasUrl())
        params.networkUrl = entry.imageUrl;
    params.isDisabled = flagOf(m_params.isLoading);
    params.hasNewFile = entry.hasLocal();
    // Either the server record or an id is enough for the entry to count as saved.
    params.isUnsaved = !entry.apiData && !entry.imageId;
    const QPointer<GenericDocumentImageSection> self(
        const_cast<GenericDocumentImageSection*>(this));
    if (entry.hasLocal() || entry.hasUrl()) {
        // The callback keeps the position, not the entry. That holds because a change to m_other
        // rebuilds the row with fresh positions, and the delete checks the range again.
        params.onRemove = [self, position] {
            if (self)
                platform::async::fireAndForget(self->deleteOtherDocument(position), self);
        };
    }
    params.onTap = [self, position] {
        if (self)
            self->tapOther(position);
    };
    return params;
}

QWidget* GenericDocumentImageSection::buildStrip() {
    auto* row = new QWidget;
    row->setObjectName(QStringLiteral("documentImageRow"));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // tiles() reads these two lists, so they must be emptied here to describe only the row now
    // being built.
    m_slotViews.clear();
    m_otherTiles.clear();
    for (int i = 0; i < m_params.documents.size(); ++i) {
        const DocumentConfig& document = m_params.documents.at(i);
        // Each slot follows only its own observables.
        auto* view = new platform::ui::RxRebuilder(
            [this, i] {
                // The parameters are computed on each rebuild of the slot, not once, so the tile
                // reflects the current values of the observables.
                auto* tile = new CommonImageThumbnail(documentThumbParams(i));
                tile->setObjectName(QStringLiteral("documentImageTile"));
                return tile;
            },
            row);
        view->setAutoFillBackground(false);
        // The loading and validation flags are not watched per slot; they reach the tiles through
        // redraw(), which builds the whole strip again.
        view->watch(document.imageFile());
        view->watch(document.pdfFile());
        view->watch(document.imageUrl());
        view->watch(document.fileName());
        view->watch(document.imageId());
        m_slotViews.append(view);
        layout->addWidget(view, 0, Qt::AlignTop);
    }
    for (int j = 0; j < m_other.size(); ++j) {
        if (!m_other.at(j))
            continue;
        auto* tile = new CommonImageThumbnail(otherThumbParams(j), row);
        tile->setObjectName(QStringLiteral("otherDocumentTile"));
        m_otherTiles.append(tile);
        layout->addWidget(tile, 0, Qt::AlignTop);
    }
    layout->addStretch(1);
    return row;
}

// Slots come first, then other documents, as on screen. The cast relies on the slot builder in
// buildStrip() returning nothing but thumbnails; change both together.
QList<CommonImageThumbnail*> GenericDocumentImageSection::tiles() const {
    QList<CommonImageThumbnail*> found;
    for (const auto& view : m_slotViews) {
        if (view && view->child() != nullptr)
            found.append(static_cast<CommonImageThumbnail*>(view->child()));
    }
    for (const auto& tile : m_otherTiles) {
        if (tile)
            found.append(tile);
    }
    return found;
}

// ---- Parent operations --------------------------------------------------------------------

void GenericDocumentImageSection::clear() {
    // Only the other documents are emptied here. The slots' files and URLs sit in the observables
    // of the configured documents and are left as they are.
    m_other.assignAll({});
    redraw();
}

// Counts filled slots, not configured ones: two filled slots out of five and three other documents
// give 5.
int GenericDocumentImageSection::getImageCount() const {
    int count = 0;
    for (const DocumentConfig& document : m_params.documents)
        count += document.hasContent() ? 1 : 0;
    for (const Entry& entry : m_other)
        count += entry ? 1 : 0;
    return count;
}

// Reading the id may throw. Turning that into "no id" keeps one bad entry from ending the whole
// load, and lets a delete stop quietly.
std::optional<QString>
GenericDocumentImageSection::getIdFromApiImage(const std::optional<BusinessImageApiData>& entry) {
    if (!entry)
        return std::nullopt;
    try {
        return entry->id();
    } catch (const std::exception& error) {
        AppLogger::e(QStringLiteral("Could not read the id of a document entry: "),
                     QString::fromUtf8(error.what()));
        return std::nullopt;
    }
}

// Merges the server's documents into the section, with files picked locally taking precedence.
// Nothing or an empty list returns at once, so an empty reply does not wipe what is shown.
void GenericDocumentImageSection::loadFromApi(
    std::optional<QList<BusinessImageApiData>> apiBusinessImages) {
    if (!apiBusinessImages || apiBusinessImages->isEmpty())
        return;
    QList<Entry> others;
    // Entries that exist only on the server are dropped here and added again from the reply, so
    // loading twice does not show them twice. Entries holding a local file are kept.
    for (const Entry& entry : m_other) {
        const bool fromServer = entry && (entry->apiData || entry->hasUrl());
        if (!(fromServer && !entry->hasLocal()))
            others.append(entry);
    }
    for (const BusinessImageApiData& server : *apiBusinessImages) {
        const QString url = server.imageUrl().value_or(QString()).trimmed();
        if (url.isEmpty())
            continue;
        const QString status = server.status().value_or(QString()).trimmed();
        const QString key = DocumentTypes::keyOf(status);
        const std::optional<QString> id = getIdFromApiImage(server);
        // An entry without a status names no document: it takes no slot (the empty key would
        // be found inside every slot's key and land in the first one).
        const DocumentConfig* slot = nullptr;
        if (!key.isEmpty()) {
            for (const DocumentConfig& document : m_params.documents) {
                const QString slotKey = DocumentTypes::matchingKey(document.type());
                // Keys match when equal or when either contains the other: "pancard" fits a slot
                // whose key is "pan", and "pan" fits a slot "pancard". The first hit ends the
                // search, so the order of the documents decides where several slots would fit.
                if (slotKey == key || key.contains(slotKey) || slotKey.contains(key)) {
                    slot = &document;
                    break;
                }
            }
        }
        if (slot != nullptr) {
            // A file the user picked is not replaced by the server copy, and the server entry is
            // not moved to the other documents either.
            if (slot->hasLocal())
                continue;
            // If several entries match one slot, the last one with a URL stays.
            slot->imageUrl().set(url);
            // Takes the part after the last slash: "files/a/b.png" gives "b.png". Without a slash
            // lastIndexOf gives -1, so the whole text is used.
            slot->fileName().set(url.mid(url.lastIndexOf(u'/') + 1));
            // The id always belongs to the copy shown: a later entry without one must not
            // leave the earlier entry's id behind for the delete badge.
            slot->imageId().set(id.value_or(QString()));
            continue;
        }
        const QString lower = status.toLower();
        // Entries that fit no slot are kept only by the wording of their status: "Other Document"
        // is added, "Business Upload" is not, and a status with neither word is left out.
        if ((lower.contains(QLatin1String("upload")) || lower.contains(QLatin1String("other"))) &&
            !lower.contains(QLatin1String("business"))) {
            DocumentImage image;
            image.imageUrl = url;
            image.name = status;
            // This is the time of loading, not a time taken from the server entry.
            image.uploadedAt = platform::async::Clock::instance().now();
            // Keeping the server record is what later makes deleteOtherDocument() ask the server
            // instead of just dropping the entry.
            image.apiData = server;
            image.imageId = id;
            others.append(image);
        }
    }
    // The new list is built aside and assigned once, so watchers do not see a half-filled list.
    m_other.assignAll(others);
    redraw();
}

// ---- Taps and the picker ------------------------------------------------------------------

void GenericDocumentImageSection::tapDocument(int slot) {
    if (slot < 0 || slot >= m_params.documents.size())
        return;
    // Uses the same parameters the tile is drawn from, so what a tap does agrees with what the
    // tile shows.
    const CommonImageThumbnail::Params params = documentThumbParams(slot);
    if (params.hasLocalImage || params.hasLocalPdf || params.hasNetworkImage ||
        params.isNetworkPdf) {
        showImagePreview(slot);
        return;
    }
    // Must come before showKycPicker(): the title is built from these values at once, and the pick
    // does nothing without a pending type. A later tap on another empty slot overwrites them.
    m_pendingType = m_params.documents.at(slot).type();
    m_pendingName = m_params.documents.at(slot).title();
    showKycPicker();
}

void GenericDocumentImageSection::tapOther(int position) {
    if (position < 0 || position >= m_other.size() || !m_other.at(position))
        return;
    showOtherDocumentPreview(position);
}

// With no pending type, or one that has no slot, the title is asked for as if there were no
// content yet.
QString GenericDocumentImageSection::pickerTitle() const {
    const DocumentConfig* pending = m_pendingType ? slotOf(*m_pendingType) : nullptr;
    ImagePickerTitleOptions options;
    options.documentName = m_pendingName.value_or(QString());
    return ImagePickerTitleHelper::getImagePickerTitle(
        QStringLiteral("business_document"), pending != nullptr && pending->hasContent(), options);
}

void GenericDocumentImageSection::showKycPicker() {
    const QPointer<GenericDocumentImageSection> self(this);
    // The sheet's callbacks each hold a copy of this, so the guard stays with them after this
    // method has returned.
    const auto run = [self](CustomImageSource source) {
        if (self)
            platform::async::fireAndForget(self->takeKycAsset(source), self);
    };
    showGenericImagePickerBottomSheet(
        nullptr, [run] { run(CustomImageSource::camera); },
        [run] { run(CustomImageSource::gallery); }, true, pickerTitle(),
        [self] {
            if (self)
                platform::async::fireAndForget(self->takeKycPdf(), self);
        });
}

// ---- Photos -------------------------------------------------------------------------------

QCoro::Task<> GenericDocumentImageSection::takeKycAsset(CustomImageSource source) {
    if (!m_pendingType)
        co_return;
    // Copied before the wait: afterwards the section may be destroyed, and then even reading
    // m_alive would be invalid. The copy lives in the coroutine itself.
    const std::shared_ptr<bool> alive = m_alive;
    const auto pending = CameraCaptureScreen::show(source);
    QString path;
    // A missing handle and an invalid result both leave the path empty, and so end in the same
    // message below.
    if (pending != nullptr) {
        auto waiting = platform::async::PendingResult::wait(pending);
        const QVariant result = co_await waiting;
        if (result.isValid())
            path = result.toString();
    }
    if (!*alive)
        co_return;
    if (path.isEmpty()) {
        ModernToast::showError(kPickFailed);
        co_return;
    }
    // A path was returned but its file is gone: ends silently, and the slot stays pending.
    if (!QFileInfo::exists(path))
        co_return;
    auto processing = processKycImage(path);
    co_await processing;
}

// Checks the size, crops, compresses if needed and stores. Failures set a message instead of
// returning, so every outcome passes the dialog's close at the end before a toast appears.
QCoro::Task<> GenericDocumentImageSection::processKycImage(QString file) {
    const std::shared_ptr<bool> alive = m_alive;
    UploadLoadingDialog dialog;
    dialog.open(this);
    QString message;
    try {
        std::optional<QString> used;
        if (!QFileInfo::exists(file)) {
            // Gone: ends without a message.
        } else if (kilobytesOf(file) > kMaxPickKb) {
            message = kImageTooLarge;
        } else {
            auto cropping = ImagePipeline::cropImage(file, ImagePipelineVariant::document);
            const std::optional<QString> cropped = co_await cropping;
            if (!cropped) {
                message = kCropFailed;
            } else if (QFileInfo::exists(*cropped)) {
                // Only a path whose file exists gets into `used`; an empty `used` means that
                // nothing is stored.
                used = cropped;
                // The cropped file is measured, not the picked one, so a big photo that becomes
                // small enough by cropping is stored without compression.
                if (kilobytesOf(*cropped) > kCompressAboveKb) {
                    // Cropping may have outlasted the section, so it is passed on only if it still
                    // exists.
                    auto compressing = ImagePipeline::compressImage(
                        *cropped, ImagePipelineVariant::document, *alive ? this : nullptr);
                    used = co_await compressing;
                    if (!used)
                        message = kCompressFailed;
                    else if (!QFileInfo::exists(*used))
                        used.reset();
                }
            }
        }
        // The order matters: m_pendingType may be read only once the section is known to be alive.
        // The pending slot is cleared after storing, so a failed attempt leaves it set.
        if (*alive && used && m_pendingType) {
            updateDocumentImage(*m_pendingType, used, std::nullopt);
            m_pendingType.reset();
            m_pendingName.reset();
            redraw();
        }
    } catch (const std::exception& error) {
        AppLogger::e(QStringLiteral("Error processing document photo: "),
                     QString::fromUtf8(error.what()));
        message = kProcessFailed;
    }
    dialog.close();
    if (!message.isEmpty())
        ModernToast::showError(message);
}

// ---- PDFs ---------------------------------------------------------------------------------

QCoro::Task<> GenericDocumentImageSection::takeKycPdf() {
    if (!m_pendingType)
        co_return;
    const std::shared_ptr<bool> alive = m_alive;
    try {
        platform::services::FilePickRequest request;
        request.type = platform::services::FilePickType::Custom;
        request.allowedExtensions = {QStringLiteral("pdf")};
        request.allowMultiple = false;
        auto picking = platform::services::Services::instance().filePicker().pickFiles(request);
        const QStringList files = co_await picking;
        // A cancelled pick gives an empty list and ends without a message.
        if (!*alive || files.isEmpty())
            co_return;
        processKycPdf(files.first());
    } catch (const std::exception& error) {
        AppLogger::e(QStringLiteral("Error picking a document PDF: "),
                     QString::fromUtf8(error.what()));
        if (*alive)
            ModernToast::showError(kPdfPickFailed);
    }
}

// A PDF is neither cropped nor compressed, only checked for existence and size. A file exactly at
// the limit passes. A rejected file leaves the slot pending.
void GenericDocumentImageSection::processKycPdf(const QString& path) {
    if (!m_pendingType)
        return;
    try {
        if (path.isEmpty() || !QFileInfo::exists(path))
            return;
        if (kilobytesOf(path) > kMaxPickKb) {
            ModernToast::showError(kPdfTooLarge);
            return;
        }
    } catch (const std::exception& error) {
        AppLogger::e(QStringLiteral("Error checking a document PDF: "),
                     QString::fromUtf8(error.what()));
        return;
    }
    updateDocumentImage(*m_pendingType, std::nullopt, path);
    m_pendingType.reset();
    m_pendingName.reset();
    redraw();
}

// ---- Storing ------------------------------------------------------------------------------

void GenericDocumentImageSection::updateDocumentImage(DocumentType type,
                                                      std::optional<QString> photo,
                                                      std::optional<QString> pdf) {
    // When the parent supplies this callback, it takes over the storing and no observable is
    // written here.
    if (m_params.onDocumentChanged) {
        // Calls a copy, so the function stays valid even if the parent changes or destroys the
        // section during the call.
        const auto tell = m_params.onDocumentChanged;
        tell(type, std::move(photo), std::move(pdf));
        return;
    }
    const DocumentConfig* slot = slotOf(type);
    if (slot == nullptr)
        return;
    // A slot holds either a photo or a PDF, so setting one clears the other. The new value is set
    // first, so watchers do not see an empty slot in between.
    if (photo) {
        slot->imageFile().set(std::move(photo));
        slot->pdfFile().set(std::nullopt);
    } else {
        slot->pdfFile().set(std::move(pdf));
        slot->imageFile().set(std::nullopt);
    }
}

// ---- Previews -----------------------------------------------------------------------------

void GenericDocumentImageSection::showImagePreview(int slot) {
    const DocumentConfig& document = m_params.documents.at(slot);
    const QString url = document.imageUrl().get();
    const std::optional<QString> photo = document.imageFile().get();
    const std::optional<QString> pdf = document.pdfFile().get();
    ImagePreviewScreen::Params params;
    params.imageFile = photo;
    params.imageUrl = url;
    // Only a local file can be replaced from the preview; a document that exists just on the
    // server is opened for viewing.
    params.canEdit = photo.has_value() || pdf.has_value();
    params.isPdf = pdf.has_value() || endsInPdf(url) || document.isNetworkPdf();
    params.title = document.title();
    // The bytes are passed on only when there is no file of the same kind, so the file takes
    // precedence.
    if (!photo)
        params.webImageBytes = document.webImageBytes().get();
    if (!pdf)
        params.webPdfBytes = document.webPdfBytes().get();
    params.allowPdf = true;
    params.pdfFile = pdf;
    if (params.canEdit) {
        const QPointer<GenericDocumentImageSection> self(this);
        // The callbacks keep the type rather than a reference to the document, and the slot is
        // looked up again when a replacement arrives.
        const DocumentType type = document.type();
        params.onImageChanged = [self, type](std::optional<QString> file) {
            if (self && file)
                self->updateDocumentImage(type, file, std::nullopt);
        };
        params.onPdfChanged = [self, type](QString file) {
            if (self)
                self->updateDocumentImage(type, std::nullopt, file);
        };
    }
    ImagePreviewScreen::show(std::move(params));
}

void GenericDocumentImageSection::showOtherDocumentPreview(int position) {
    // The entry must not be empty, which tapOther() has checked. It is copied because the list may
    // change while the preview is open.
    const DocumentImage old = *m_other.at(position);
    const QString url = old.imageUrl.value_or(QString());
    ImagePreviewScreen::Params params;
    params.imageFile = old.file;
    params.imageUrl = url;
    params.pdfFile = old.pdfFile;
    params.canEdit = old.hasLocal();
    params.isPdf = old.pdfFile.has_value() || endsInPdf(url) || old.isNetworkPdf();
    params.title = QStringLiteral("Other Document");
    params.allowPdf = true;
    const QPointer<GenericDocumentImageSection> self(this);
    const auto replace = [self, old](std::optional<QString> photo, std::optional<QString> pdf) {
        if (!self)
            return;
        // Searched by value, since the position may have shifted since the preview opened. If the
        // entry is gone, the replacement is dropped.
        const qsizetype at = self->m_other.get().indexOf(Entry(old));
        if (at < 0)
            return;
        // Starts from an empty entry, so only the new file remains as local content: a PDF chosen
        // over a photo removes the photo. The URL and server record are carried over.
        DocumentImage next;
        next.file = std::move(photo);
        next.pdfFile = std::move(pdf);
        next.imageUrl = old.imageUrl;
        next.name = old.name;
        next.uploadedAt = old.uploadedAt;
        next.apiData = old.apiData;
        self->m_other.setAt(at, next);
    };
    if (params.canEdit) {
        params.onImageChanged = [replace](std::optional<QString> file) {
            if (file)
                replace(file, std::nullopt);
        };
        params.onPdfChanged = [replace](QString file) { replace(std::nullopt, file); };
    }
    ImagePreviewScreen::show(std::move(params));
}

// ---- Deleting -----------------------------------------------------------------------------

void GenericDocumentImageSection::clearSlotLocally(const DocumentConfig& document) {
    document.imageFile().set(std::nullopt);
    document.pdfFile().set(std::nullopt);
    document.webImageBytes().set(std::nullopt);
    document.webPdfBytes().set(std::nullopt);
    document.imageUrl().set(QString());
    document.fileName().set(QString());
}

QCoro::Task<std::optional<bool>> GenericDocumentImageSection::deleteOnServer(QString id) {
    const std::shared_ptr<bool> alive = m_alive;
    const QPointer<GenericDocumentImageSection> self(this);
    UploadLoadingDialog dialog;
    dialog.open(this);
    std::optional<bool> deleted;
    try {
        const auto writer = platform::state::Registry::instance().put<CustomAddUpdateController>(
            [] { return std::make_shared<CustomAddUpdateController>(); }, QString(), true);
        auto deleting = writer->deleteBusinessImage(id);
        deleted = co_await deleting;
    } catch (const std::exception& error) {
        AppLogger::e(QStringLiteral("Error deleting document: "), QString::fromUtf8(error.what()));
        deleted.reset();
    }
    dialog.close();
    if (!deleted && *alive)
        ModernToast::showError(kDeleteFailed, self);
    co_return deleted;
}

QCoro::Task<> GenericDocumentImageSection::deleteDocument(int slot) {
    dropKeyboardFocus();
    if (slot < 0 || slot >= m_params.documents.size())
        co_return;
    const DocumentConfig document = m_params.documents.at(slot);
    const bool hasBytes =
        document.webImageBytes().get().has_value() || document.webPdfBytes().get().has_value();
    const QString id = document.imageId().get();
    if (document.hasLocal() || hasBytes || id.isEmpty()) {
        clearSlotLocally(document);
        co_return;
    }
    const std::shared_ptr<bool> alive = m_alive;
    auto deleting = deleteOnServer(id);
    const std::optional<bool> deleted = co_await deleting;
    if (!*alive || !deleted.value_or(false))
        co_return;
    clearSlotLocally(document);
    document.imageId().set(QString());
}

QCoro::Task<> GenericDocumentImageSection::deleteOtherDocument(int position) {
    dropKeyboardFocus();
    if (position < 0 || position >= m_other.size() || !m_other.at(position))
        co_return;
    const DocumentImage entry = *m_other.at(position);
    if (!entry.apiData || entry.hasLocal()) {
        m_other.removeAt(position);
        co_return;
    }
    std::optional<QString> id = entry.imageId;
    if (!id || id->isEmpty())
        id = getIdFromApiImage(entry.apiData);
    // A server document whose id cannot be found stays.
    if (!id || id->isEmpty())
        co_return;
    const std::shared_ptr<bool> alive = m_alive;
    auto deleting = deleteOnServer(*id);
    const std::optional<bool> deleted = co_await deleting;
    if (!*alive || !deleted.value_or(false))
        co_return;
    const qsizetype at = m_other.get().indexOf(Entry(entry));
    if (at >= 0)
        m_other.removeAt(at);
}

} // namespace corvane
