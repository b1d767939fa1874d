// The business photo section: a sideways strip of photo tiles, one per fixed slot (by default
// the six labelled photos of a workshop), then one per other photo, then an add tile. An empty
// slot or the add tile opens the picker sheet; the picked photo is cropped square, compressed
// when large and stored here. A filled tile opens its preview, where it can be replaced; a
// badge (or Delete on a focused tile) deletes it, locally or on the server. The section never
// uploads: the parent reads the files and statuses through its pointer to the section and
// sends them with its own request. It shows no message of its own.
#pragma once

#include "corvane/utils/expandable_section_meta.h"
#include "corvane/utils/imageshandler/business_image.h"
#include "corvane/utils/imageshandler/custom_image_source.h"
#include "platform/state/rx_list.h"
#include "platform/state/subscription.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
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

class CommonImageThumbnail;
class KeyboardFocusHelper;

class GenericBusinessImageSection final : public QWidget {
    Q_OBJECT
public:
    using Entry = std::optional<BusinessImage>;

    struct Params {
        // Header above the strip; empty: no header.
        QString title;
        // Labels of the fixed slots; none: the default labels; an empty list: no fixed slots.
        std::optional<QStringList> photoLabels;
        std::function<void()> onChanged;
        std::function<void()> onFirstPhotoAdded;
        std::optional<BoolFlagRef> showValidation;
        std::optional<BoolFlagRef> isLoading;
        std::optional<BoolFlagRef> firstPhotoError;
        std::optional<QList<BusinessImage>> initialImages;
        // The picker context of the titles; empty: "business_profile".
        QString pickerContext;
        // The login type of the titles; nothing: the stored one.
        std::function<QCoro::Task<std::optional<QString>>()> loginTypeProvider;
        // Replaces the default server delete; true when the photo was deleted.
        std::function<QCoro::Task<bool>(QString)> onDeleteImage;
        std::function<void(bool)> onPickingChanged;
    };

    static inline const QStringList kDefaultLabels = {
        QStringLiteral("Card/Board"), QStringLiteral("Outside"),
        QStringLiteral("Inside L"),   QStringLiteral("Inside R"),
        QStringLiteral("Logo"),       QStringLiteral("Digital Signature")};
    static constexpr double kMaxPickKb = 10000;
    static constexpr double kCompressAboveKb = 250;

    explicit GenericBusinessImageSection(Params params, QWidget* parent = nullptr);
    ~GenericBusinessImageSection() override;

    // Fills the section from a record's stored photos (nothing or empty: no change).
    void loadFromApi(std::optional<QList<BusinessImageApiData>> apiBusinessImages);
    // Empties every slot and the other photos; no callback is told.
    void clear();
    // A parent that builds the section's arguments again: the other photos are replaced by
    // `images` (none: no other photos); labels and fixed slots stay.
    void setInitialImages(std::optional<QList<BusinessImage>> images);

    [[nodiscard]] const QList<Entry>& getFixedImagesList() const { return m_fixed; }
    [[nodiscard]] platform::state::RxList<Entry>& getOtherImagesList() { return m_other; }
    [[nodiscard]] const QStringList& getPhotoLabels() const { return m_labels; }
    [[nodiscard]] QStringList getImageStatuses() const;
    [[nodiscard]] int getImageCount() const;

    // Rules of the strip.
    [[nodiscard]] bool hasErrorAt(int slot) const;
    [[nodiscard]] static bool fixedRemovalAllowed(int slot, const Entry& entry);
    [[nodiscard]] static bool otherRemovalAllowed(const Entry& entry);
    // A label or status compared with blanks, "/" and "_" taken out, in lower case.
    [[nodiscard]] static QString matchKey(const QString& text);
    // The picker sheet's title for a fixed slot (nothing: an other photo).
    [[nodiscard]] QCoro::Task<QString> pickerTitle(std::optional<int> slot, bool hasValue);

    // The taps, as the tiles run them.
    void tapFixed(int slot);
    void tapOther(int position);
    void tapAdd();

    // The pick behind a picker option, from the capture page to the stored photo.
    QCoro::Task<> takePhoto(CustomImageSource source);
    // Crop, compression and storing of a picked file (no message on any failure).
    QCoro::Task<> processSelectedImage(QString file);
    QCoro::Task<> deleteFixed(int slot);
    QCoro::Task<> deleteOther(int position);

    // The drawn tiles (fixed, then other photos) and the add tile's focus stop.
    [[nodiscard]] QList<CommonImageThumbnail*> tiles() const;
    [[nodiscard]] KeyboardFocusHelper* addTile() const;
    [[nodiscard]] std::optional<int> pendingIndex() const { return m_pendingIndex; }
    [[nodiscard]] bool pendingAddOther() const { return m_pendingAddOther; }

private:
    void redraw();
    QWidget* buildStrip();
    QWidget* buildAddTile();
    void changed();
    void renumberOthers();
    void storePicked(const QString& file);
    void showPicker(std::optional<int> slot);
    void showFixedPreview(int slot);
    void showOtherPreview(int position);
    QCoro::Task<bool> deleteOnServer(BusinessImage entry);
    void setFlag(const std::optional<BoolFlagRef>& flag, bool value);
    [[nodiscard]] static bool flagOf(const std::optional<BoolFlagRef>& flag);

    Params m_params;
    QStringList m_labels;
    QList<Entry> m_fixed;
    platform::state::RxList<Entry> m_other;
    std::optional<int> m_pendingIndex;
    bool m_pendingAddOther = false;
    platform::ui::RxRebuilder* m_strip = nullptr;
    std::vector<platform::state::Subscription> m_subscriptions;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace corvane
