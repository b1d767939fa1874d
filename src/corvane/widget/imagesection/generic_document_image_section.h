// The KYC document section: a header, then a strip of tiles, one per fixed document slot (the
// form's choice of Aadhaar, PAN, driving licence, electricity bill, GST) followed by one per
// other document the server holds for the record. An empty slot opens the picker sheet: a photo
// (cropped square, compressed when large) or a PDF. A filled tile opens its preview; its badge
// deletes the document, locally or on the server. The section never uploads: the fixed slots
// live in the parent's observables, the other documents in getOtherDocumentsList().
#pragma once

#include "corvane/utils/expandable_section_meta.h"
#include "corvane/utils/imageshandler/business_image.h"
#include "corvane/utils/imageshandler/custom_image_source.h"
#include "corvane/widget/common_image_thumbnail.h"
#include "corvane/widget/imagesection/document_config.h"
#include "corvane/widget/imagesection/document_image.h"
#include "corvane/widget/imagesection/document_type.h"
#include "platform/state/rx_list.h"
#include "platform/state/subscription.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace platform::ui {
class RxRebuilder;
}

namespace corvane {

class GenericDocumentImageSection final : public QWidget {
    Q_OBJECT
public:
    using Entry = std::optional<DocumentImage>;
    using DocumentChanged =
        std::function<void(DocumentType, std::optional<QString>, std::optional<QString>)>;

    struct Params {
        QString title;
        // The fixed slots, in display order; each type at most once.
        QList<DocumentConfig> documents;
        // Given: picked and replaced files go here instead of into the slot.
        DocumentChanged onDocumentChanged;
        std::optional<BoolFlagRef> showValidation;
        std::optional<BoolFlagRef> isLoading;
    };

    static constexpr int kStripHeight = 96;
    static constexpr double kMaxPickKb = 10000;
    static constexpr double kCompressAboveKb = 250;
    static inline const QString kPickFailed =
        QStringLiteral("Failed to pick image. Please try again");
    static inline const QString kImageTooLarge =
        QStringLiteral("Image size too large. Please select an image below 10 MB");
    static inline const QString kCropFailed =
        QStringLiteral("Image cropping cancelled or failed. Please try again");
    static inline const QString kCompressFailed =
        QStringLiteral("Failed to compress image. Please try a smaller image");
    static inline const QString kProcessFailed =
        QStringLiteral("Error processing image. Please try again");
    static inline const QString kPdfPickFailed =
        QStringLiteral("Failed to pick PDF. Please try again");
    static inline const QString kPdfTooLarge =
        QStringLiteral("PDF size too large. Please select a PDF below 10 MB");
    static inline const QString kDeleteFailed = QStringLiteral("Failed to delete document");

    explicit GenericDocumentImageSection(Params params, QWidget* parent = nullptr);
    ~GenericDocumentImageSection() override;

    // Fills the slots and the other documents from a record's image entries (nothing or an
    // empty list: no change). Entries meant for the photo sections are passed over.
    void loadFromApi(std::optional<QList<BusinessImageApiData>> apiBusinessImages);
    // Empties the other documents; the fixed slots are the parent's to reset.
    void clear();
    [[nodiscard]] const QList<DocumentConfig>& getFixedDocuments() const {
        return m_params.documents;
    }
    [[nodiscard]] platform::state::RxList<Entry>& getOtherDocumentsList() { return m_other; }
    // Slots holding a URL, a photo or a PDF, plus the other documents.
    [[nodiscard]] int getImageCount() const;
    // A server entry's id: a map's "id", else its "image_id"; a model's id.
    [[nodiscard]] static std::optional<QString>
    getIdFromApiImage(const std::optional<BusinessImageApiData>& entry);

    // What the tiles are drawn from.
    [[nodiscard]] CommonImageThumbnail::Params documentThumbParams(int slot) const;
    [[nodiscard]] CommonImageThumbnail::Params otherThumbParams(int position) const;
    // The drawn tiles: fixed slots, then other documents.
    [[nodiscard]] QList<CommonImageThumbnail*> tiles() const;

    // The taps, as the tiles run them.
    void tapDocument(int slot);
    void tapOther(int position);

    [[nodiscard]] std::optional<DocumentType> pendingType() const { return m_pendingType; }
    [[nodiscard]] std::optional<QString> pendingName() const { return m_pendingName; }
    [[nodiscard]] QString pickerTitle() const;

    // The picker's options, from the capture page or file picker to the stored result.
    QCoro::Task<> takeKycAsset(CustomImageSource source);
    QCoro::Task<> processKycImage(QString file);
    QCoro::Task<> takeKycPdf();
    void processKycPdf(const QString& path);
    // Stores a result for the first slot of `type` (or hands it to onDocumentChanged).
    void updateDocumentImage(DocumentType type, std::optional<QString> photo,
                             std::optional<QString> pdf);

    QCoro::Task<> deleteDocument(int slot);
    QCoro::Task<> deleteOtherDocument(int position);

private:
    void redraw();
    QWidget* buildStrip();
    void showKycPicker();
    void showImagePreview(int slot);
    void showOtherDocumentPreview(int position);
    // The server delete behind a badge: true deleted, false refused, nothing when it threw
    // (the message is then shown here).
    QCoro::Task<std::optional<bool>> deleteOnServer(QString id);
    [[nodiscard]] const DocumentConfig* slotOf(DocumentType type) const;
    [[nodiscard]] static bool flagOf(const std::optional<BoolFlagRef>& flag);
    static void clearSlotLocally(const DocumentConfig& document);

    Params m_params;
    platform::state::RxList<Entry> m_other;
    std::optional<DocumentType> m_pendingType;
    std::optional<QString> m_pendingName;
    platform::ui::RxRebuilder* m_strip = nullptr;
    QList<QPointer<platform::ui::RxRebuilder>> m_slotViews;
    QList<QPointer<CommonImageThumbnail>> m_otherTiles;
    std::vector<platform::state::Subscription> m_subscriptions;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace corvane
