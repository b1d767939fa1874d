/*
 * Shows a strip of photo tiles: fixed labelled slots, then a growing list of others, then an add
 * tile. A tap on an empty slot or the add tile records a target and opens the picker; the picked
 * path is cropped, compressed if large and stored at that target. A tap on a photo opens a preview
 * that can replace it. The fixed slots are plain data and need redraw() after a change, while the
 * strip watches the other list. Work that suspends checks that the section still exists before
 * touching it again.
 */
#include "corvane/widget/imagesection/generic_business_image_section.h"

#include "corvane/core/app_logger.h"
#include "corvane/utils/app_theme.h"
#include "corvane/utils/helper/image_picker_title_helper.h"
#include "corvane/utils/imageshandler/image_pipeline.h"
#include "corvane/utils/keyboard_focus_helper.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/bottomsheets/generic_image_picker_bottomsheet.h"
#include "corvane/widget/camera_capture_screen.h"
#include "corvane/widget/common_image_thumbnail.h"
#include "corvane/widget/controllers/custom_add_update_controller.h"
#include "corvane/widget/form_ui_helper.h"
#include "corvane/widget/imagepreview/image_preview_screen.h"
#include "corvane/widget/imagesection/upload_loading_dialog.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/pending_result.h"
#include "platform/state/registry.h"
#include "platform/ui/material_icon.h"
#include "platform/ui/rx_rebuilder.h"

#include <QApplication>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QVBoxLayout>

#include <exception>

namespace corvane {

namespace {

constexpr int kStripHeight = 86;
constexpr int kHeaderGap = 6;

// A file that does not exist has size 0 and so passes the size limits.
double kilobytesOf(const QString& path) {
    return static_cast<double>(QFileInfo(path).size()) / 1024.0;
}

void dropKeyboardFocus() {
    if (QWidget* focused = QApplication::focusWidget())
        focused->clearFocus();
}

// Delete on a focused tile or badge runs the tile's removal.
class DeleteKeyFilter final : public QObject {
public:
    DeleteKeyFilter(std::function<void()> onDelete, QObject* parent)
        : QObject(parent)
        , m_onDelete(std::move(onDelete)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Delete) {
                // Runs a copy, because the removal rebuilds the strip and may delete the tile,
                // this filter and m_onDelete while the action is still running. For the same
                // reason no member is used after the call.
                const auto action = m_onDelete;
                action();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_onDelete;
};

// The add tile's box: a click inside runs the tap.
class AddBox final : public QFrame {
public:
    explicit AddBox(std::function<void()> onTap)
        : m_onTap(std::move(onTap)) {
        setObjectName(QStringLiteral("businessImageAddBox"));
        setFixedSize(CommonImageThumbnail::kSize, CommonImageThumbnail::kSize);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    // The widget that took the press also gets the release when the pointer has left it, so the
    // rectangle check lets the user cancel by dragging off the box.
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
            m_onTap)
            m_onTap();
    }

private:
    std::function<void()> m_onTap;
};

QString trimmedLower(const std::optional<QString>& text) {
    return text.value_or(QString()).trimmed().toLower();
}

// Tells which statuses renumberOthers() replaces with a position label. Only the bare forms count:
// "Other Business 2" is not among them and keeps its number.
bool isNumberedStatus(const std::optional<QString>& status) {
    const QString lower = trimmedLower(status);
    return lower.isEmpty() || lower == QLatin1String("other") ||
           lower == QLatin1String("other business");
}

// Takes off at most one prefix, in exact case, so that a picker title can head a preview: "Add
// Shop Photo" becomes "Shop Photo".
QString withoutPrefix(QString title) {
    if (title.startsWith(QLatin1String("Add ")))
        return title.mid(4);
    if (title.startsWith(QLatin1String("Edit ")))
        return title.mid(5);
    return title;
}

} // namespace

GenericBusinessImageSection::GenericBusinessImageSection(Params params, QWidget* parent)
    : QWidget(parent)
    , m_params(std::move(params)) {
    setObjectName(QStringLiteral("businessImageSection"));
    m_labels = m_params.photoLabels.value_or(kDefaultLabels);
    // One empty slot for each label. The list keeps this length afterwards, so an index means the
    // same slot in m_fixed and m_labels.
    for (int i = 0; i < m_labels.size(); ++i)
        m_fixed.append(std::nullopt);
    if (m_params.initialImages) {
        QList<Entry> initial;
        for (const BusinessImage& image : *m_params.initialImages)
            initial.append(image);
        m_other.assignAll(initial);
    }

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    if (!m_params.title.isEmpty()) {
        column->addWidget(FormUIHelper::buildRedesignSectionHeader(m_params.title));
        column->addSpacing(kHeaderGap);
    }
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("businessImageStrip"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFixedHeight(kStripHeight + 14);
    scroll->setWidgetResizable(true);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The strip shows whatever lies under the section (a card, the form's background).
    scroll->viewport()->setAutoFillBackground(false);
    // The builder runs again when m_other changes. The scroll area takes ownership of the
    // rebuilder in setWidget().
    m_strip = new platform::ui::RxRebuilder([this] { return buildStrip(); });
    m_strip->setAutoFillBackground(false);
    m_strip->watch(m_other);
    scroll->setWidget(m_strip);
    column->addWidget(scroll);

    for (const auto* flag :
         {&m_params.showValidation, &m_params.isLoading, &m_params.firstPhotoError}) {
        // A flag may come without a listen function; its value is then read at each build, but a
        // change alone does not redraw the strip.
        if (flag->has_value() && (*flag)->listen) {
            m_subscriptions.push_back((*flag)->listen([this](bool) { redraw(); }));
        }
    }
}

// Coroutines still suspended hold their own copy of the m_alive pointer and read false from it
// once they resume. The subscriptions go here as well, since their listeners capture this.
GenericBusinessImageSection::~GenericBusinessImageSection() {
    *m_alive = false;
    m_subscriptions.clear();
}

// A flag that is absent or has no getter counts as false.
bool GenericBusinessImageSection::flagOf(const std::optional<BoolFlagRef>& flag) {
    return flag.has_value() && flag->get && flag->get();
}

// Writes only a real change, so listeners are not woken for a value that is already there. A flag
// without a getter is left alone, as its value can't be compared.
void GenericBusinessImageSection::setFlag(const std::optional<BoolFlagRef>& flag, bool value) {
    if (flag.has_value() && flag->set && flag->get && flag->get() != value)
        flag->set(value);
}

void GenericBusinessImageSection::redraw() {
    if (m_strip != nullptr)
        m_strip->rebuild();
}

void GenericBusinessImageSection::changed() {
    if (m_params.onChanged)
        m_params.onChanged();
}

// ---- Strip --------------------------------------------------------------------------------

QWidget* GenericBusinessImageSection::buildStrip() {
    auto* row = new QWidget;
    row->setObjectName(QStringLiteral("businessImageRow"));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    const bool loading = flagOf(m_params.isLoading);
    // The tile callbacks hold this guarded pointer instead of this, so one that fires after the
    // section is gone does nothing.
    const QPointer<GenericBusinessImageSection> self(this);

    // Fills in what fixed and other tiles have in common. An empty onDelete leaves the tile
    // without a remove action and without the Delete key, so both ways of removing follow the same
    // rule.
    const auto addTileFor = [&](const Entry& entry, CommonImageThumbnail::Params params,
                                std::function<void()> onDelete) {
        params.hasLocalImage = entry && entry->file.has_value();
        params.hasNewFile = params.hasLocalImage;
        params.hasNetworkImage = entry && entry->networkUrl().has_value();
        params.localFile = entry ? entry->file : std::nullopt;
        params.networkUrl = entry ? entry->networkUrl() : std::nullopt;
        params.isDisabled = loading;
        if (onDelete)
            params.onRemove = onDelete;
        auto* tile = new CommonImageThumbnail(params, row);
        tile->setObjectName(QStringLiteral("businessImageTile"));
        if (onDelete) {
            auto* filter = new DeleteKeyFilter(onDelete, tile);
            // Either focus stop can be null, depending on how the tile was built, so each gets the
            // filter only if it exists. The filter is a child of the tile and goes with it.
            if (tile->slotStop() != nullptr)
                tile->slotStop()->installEventFilter(filter);
            if (tile->badgeStop() != nullptr)
                tile->badgeStop()->installEventFilter(filter);
        }
        layout->addWidget(tile);
    };

    for (int i = 0; i < m_fixed.size(); ++i) {
        CommonImageThumbnail::Params params;
        params.label = i < m_labels.size() ? m_labels.at(i) : QStringLiteral("Image");
        params.hasError = hasErrorAt(i);
        // Captures the index, not the entry, so the tap works on what the slot holds at that
        // moment. The tap and delete methods check the range again.
        params.onTap = [self, i] {
            if (self)
                self->tapFixed(i);
        };
        std::function<void()> onDelete;
        if (fixedRemovalAllowed(i, m_fixed.at(i))) {
            onDelete = [self, i] {
                if (self)
                    platform::async::fireAndForget(self->deleteFixed(i), self);
            };
        }
        addTileFor(m_fixed.at(i), params, onDelete);
    }
    for (int j = 0; j < m_other.size(); ++j) {
        const Entry& entry = m_other.at(j);
        CommonImageThumbnail::Params params;
        const QString status = entry ? entry->status.value_or(QString()) : QString();
        // An entry without a status is labelled by its place in this list, counted from 1: the
        // third one reads "Image 3". The fixed slots are not counted.
        params.label = status.isEmpty() ? QStringLiteral("Image %1").arg(j + 1) : status;
        if (entry && entry->apiData)
            params.subtitle = entry->apiData->createdAt();
        params.onTap = [self, j] {
            if (self)
                self->tapOther(j);
        };
        std::function<void()> onDelete;
        if (otherRemovalAllowed(entry)) {
            onDelete = [self, j] {
                if (self)
                    platform::async::fireAndForget(self->deleteOther(j), self);
            };
        }
        addTileFor(entry, params, onDelete);
    }
    layout->addWidget(buildAddTile());
    layout->addStretch(1);
    return row;
}

QWidget* GenericBusinessImageSection::buildAddTile() {
    const QPointer<GenericBusinessImageSection> self(this);
    // The same action goes to the box for mouse clicks and to the focus helper for the keyboard,
    // so both start the same flow.
    const auto tap = [self] {
        if (self)
            self->tapAdd();
    };
    auto* box = new AddBox(tap);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 10, 0, 10);
    column->setSpacing(2);
    column->addStretch(1);
    column->addWidget(platform::ui::makeMaterialIcon(QStringLiteral("add_rounded"), 20,
                                                     detail::argb(Shades::grey400), box),
                      0, Qt::AlignCenter);
    auto* caption = new QLabel(QStringLiteral("Image"), box);
    caption->setStyleSheet(
        themed(QStringLiteral("color: @grey500; font-size: 11px; font-weight: 600;")));
    column->addWidget(caption, 0, Qt::AlignCenter);
    column->addStretch(1);

    auto* stop = new KeyboardFocusHelper(box, tap);
    stop->setObjectName(QStringLiteral("businessImageAddTile"));
    stop->setFocusLook([](QWidget* child, bool focused) {
        child->setStyleSheet(AppTheme::cardSheet(
            QStringLiteral("#businessImageAddBox"),
            focused ? AppTheme::chosenCard(
                          CardLook().withFill(QColor::fromRgba(Shades::indigoTone95)).withRadius(8))
                    : CardLook().withOutline(AppColors::grey300).withRadius(8)));
    });
    auto* holder = new QWidget;
    auto* layout = new QVBoxLayout(holder);
    // Level with the tiles' slots, which sit below the room their badges take.
    layout->setContentsMargins(0, CommonImageThumbnail::kBadgeReach, 0, 0);
    layout->addWidget(stop, 0, Qt::AlignTop);
    layout->addStretch(1);
    return holder;
}

QList<CommonImageThumbnail*> GenericBusinessImageSection::tiles() const {
    QList<CommonImageThumbnail*> found;
    if (m_strip == nullptr || m_strip->child() == nullptr)
        return found;
    // Looks only at direct children of the current row. The pointers belong to this build of the
    // strip and should not be kept across a rebuild.
    for (auto* tile : m_strip->child()->findChildren<CommonImageThumbnail*>(
             QStringLiteral("businessImageTile"), Qt::FindDirectChildrenOnly))
        found.append(tile);
    return found;
}

KeyboardFocusHelper* GenericBusinessImageSection::addTile() const {
    if (m_strip == nullptr || m_strip->child() == nullptr)
        return nullptr;
    return m_strip->child()->findChild<KeyboardFocusHelper*>(
        QStringLiteral("businessImageAddTile"));
}

// ---- Rules --------------------------------------------------------------------------------

bool GenericBusinessImageSection::hasErrorAt(int slot) const {
    // Only the first slot can be in error, and not while loading, when its photo may still be on
    // the way.
    if (slot != 0 || m_fixed.isEmpty() || flagOf(m_params.isLoading))
        return false;
    const Entry& entry = m_fixed.first();
    // A photo that is on the server satisfies the slot whatever the flags say.
    if (entry && !entry->file && (entry->imageUrl || entry->apiData))
        return false;
    const bool present = entry && entry->hasPhoto();
    const bool showValidation = flagOf(m_params.showValidation);
    // With no photo, either flag is enough to show the error. With a local photo in place it takes
    // both.
    if (flagOf(m_params.firstPhotoError) && (showValidation || !present))
        return true;
    return showValidation && !present;
}

// The first slot allows removal only of a photo that is purely local, so a server photo there can
// be replaced but not deleted. Other slots need exactly one of a local file and server data. An
// entry with both, or with only an address, offers no removal.
bool GenericBusinessImageSection::fixedRemovalAllowed(int slot, const Entry& entry) {
    if (!entry)
        return false;
    const bool file = entry->file.has_value();
    const bool api = entry->apiData.has_value();
    if (slot == 0)
        return file && !api;
    return (file && !api) || (api && !file);
}

bool GenericBusinessImageSection::otherRemovalAllowed(const Entry& entry) {
    // Any slot other than 0 selects the general rule; the 1 does not refer to a real slot.
    return fixedRemovalAllowed(1, entry);
}

// Reduces a label or a server status so that spelling differences don't matter:
// "Shop/Office_Photo" and "shop office photo" both give "shopofficephoto".
QString GenericBusinessImageSection::matchKey(const QString& text) {
    QString key = text.toLower();
    key.remove(QLatin1Char('/'));
    key.remove(QLatin1Char('_'));
    QString out;
    for (const QChar ch : key) {
        if (!ch.isSpace())
            out.append(ch);
    }
    return out;
}

QStringList GenericBusinessImageSection::getImageStatuses() const {
    QStringList statuses;
    for (int i = 0; i < m_fixed.size(); ++i) {
        // A fixed slot reports its label, not the status stored in the entry, so a picked photo
        // without a status is still named.
        if (m_fixed.at(i) && m_fixed.at(i)->hasPhoto())
            statuses.append(m_labels.value(i));
    }
    for (const Entry& entry : m_other) {
        if (!entry || !entry->hasPhoto())
            continue;
        const QString status = entry->status.value_or(QString());
        statuses.append(status.isEmpty() ? QStringLiteral("Other Business") : status);
    }
    return statuses;
}

int GenericBusinessImageSection::getImageCount() const {
    int count = 0;
    for (const Entry& entry : m_fixed)
        count += entry && entry->hasPhoto() ? 1 : 0;
    for (const Entry& entry : m_other)
        count += entry && entry->hasPhoto() ? 1 : 0;
    return count;
}

// ---- Parent operations --------------------------------------------------------------------

void GenericBusinessImageSection::setInitialImages(std::optional<QList<BusinessImage>> images) {
    // No list and an empty list both clear the others. The fixed slots are not touched, and the
    // parent is not notified.
    QList<Entry> entries;
    if (images) {
        for (const BusinessImage& image : *images)
            entries.append(image);
    }
    m_other.assignAll(entries);
}

// Drops local picks as well as server photos. onChanged is not called, as the parent itself asks
// for this.
void GenericBusinessImageSection::clear() {
    for (Entry& entry : m_fixed)
        entry.reset();
    m_other.assignAll({});
    redraw();
}

void GenericBusinessImageSection::renumberOthers() {
    // Works on a copy and writes it back in one go, so observers don't see a half numbered list.
    QList<Entry> entries = m_other.get();
    bool touched = false;
    for (int j = 0; j < entries.size(); ++j) {
        if (!entries[j])
            continue;
        if (isNumberedStatus(entries[j]->status)) {
            // The number is the place among all entries, named ones included: after "Warehouse" in
            // first place, a bare "other" in second place becomes "Other Business 2".
            const QString numbered = QStringLiteral("Other Business %1").arg(j + 1);
            if (entries[j]->status != numbered) {
                entries[j]->status = numbered;
                touched = true;
            }
        }
    }
    if (touched)
        m_other.assignAll(entries);
    else
        m_other.refresh();
}

void GenericBusinessImageSection::loadFromApi(
    std::optional<QList<BusinessImageApiData>> apiBusinessImages) {
    // An absent or empty answer leaves everything as it is, including server photos from an
    // earlier load.
    if (!apiBusinessImages || apiBusinessImages->isEmpty())
        return;
    // Marks entries that came from the server and have no local file. They are dropped and filled
    // again from the new answer, while photos picked here survive a reload.
    const auto stored = [](const Entry& entry) {
        return entry && !entry->file && (entry->imageUrl || entry->apiData);
    };
    for (Entry& entry : m_fixed) {
        if (stored(entry))
            entry.reset();
    }
    QList<Entry> others;
    for (const Entry& entry : m_other) {
        if (!stored(entry))
            others.append(entry);
    }
    for (const BusinessImageApiData& server : *apiBusinessImages) {
        const QString url = server.imageUrl().value_or(QString()).trimmed();
        if (url.isEmpty())
            continue;
        const QString status = server.status().value_or(QString()).trimmed();
        const QString key = matchKey(status);
        int match = -1;
        for (int i = 0; i < m_labels.size(); ++i) {
            // The first label with the same key wins if two labels reduce to the same text.
            if (matchKey(m_labels.at(i)) == key) {
                match = i;
                break;
            }
        }
        if (match >= 0) {
            // A photo picked here takes precedence over the server copy. Among server photos for
            // the same slot, the last one in the answer stays.
            if (m_fixed.at(match) && m_fixed.at(match)->file)
                continue;
            BusinessImage image;
            image.imageUrl = url;
            image.status = status;
            image.apiData = server;
            m_fixed[match] = image;
            continue;
        }
        const QString lower = status.toLower();
        // The blank after "other" matters: "Other Shop" is accepted, "Others" is not. A status
        // that fits neither a label nor this pattern is left out.
        const bool other = lower == QLatin1String("other") ||
                           lower.startsWith(QLatin1String("other ")) ||
                           lower == QLatin1String("other business") ||
                           lower.startsWith(QLatin1String("other business "));
        // "Other Document 2" passes the test above but is a document, not a business photo, so it
        // is dropped, and so is any address ending in ".pdf".
        if (!other || lower.contains(QLatin1String("document")) ||
            url.toLower().endsWith(QLatin1String(".pdf")))
            continue;
        BusinessImage image;
        image.imageUrl = url;
        image.status = status;
        image.apiData = server;
        others.append(image);
    }
    m_other.assignAll(others);
    // Has to follow the assignment, since it reads m_other and gives bare statuses such as "Other"
    // their number.
    renumberOthers();
    redraw();
}

// ---- Taps and the picker --------------------------------------------------------------------

void GenericBusinessImageSection::tapFixed(int slot) {
    dropKeyboardFocus();
    if (slot < 0 || slot >= m_fixed.size())
        return;
    // The target is recorded now because the picked file arrives much later, in storePicked(),
    // which gets only the path. Setting one target clears the other kind, so at most one applies.
    m_pendingIndex = slot;
    m_pendingAddOther = false;
    if (m_fixed.at(slot) && m_fixed.at(slot)->hasPhoto())
        showFixedPreview(slot);
    else
        showPicker(slot);
}

void GenericBusinessImageSection::tapOther(int position) {
    dropKeyboardFocus();
    if (position < 0 || position >= m_other.size())
        return;
    // No pending target is set, because the preview finds its entry by value when the photo is
    // replaced.
    showOtherPreview(position);
}

void GenericBusinessImageSection::tapAdd() {
    dropKeyboardFocus();
    m_pendingIndex.reset();
    m_pendingAddOther = true;
    showPicker(std::nullopt);
}

QCoro::Task<QString> GenericBusinessImageSection::pickerTitle(std::optional<int> slot,
                                                              bool hasValue) {
    ImagePickerTitleOptions options;
    if (slot && *slot >= 0 && *slot < m_labels.size())
        options.statusName = m_labels.at(*slot);
    const QString context = m_params.pickerContext.isEmpty() ? QStringLiteral("business_profile")
                                                             : m_params.pickerContext;
    // The login type is optional twice over: there may be no provider, and the provider may answer
    // with nothing. In both cases the options keep their default.
    if (m_params.loginTypeProvider) {
        auto asking = m_params.loginTypeProvider();
        const std::optional<QString> loginType = co_await asking;
        if (loginType)
            options.loginType = loginType;
    }
    QString title = ImagePickerTitleHelper::getImagePickerTitle(context, hasValue, options);
    co_return title;
}

void GenericBusinessImageSection::showPicker(std::optional<int> slot) {
    const bool inFixed = slot && *slot >= 0 && *slot < m_fixed.size();
    const bool hasValue = inFixed && m_fixed.at(*slot) && m_fixed.at(*slot)->hasPhoto();
    const QPointer<GenericBusinessImageSection> self(this);
    // The lambda captures nothing and takes its data as parameters, because a coroutine copies its
    // parameters into its own frame. Captures would live in the lambda object, which is gone when
    // showPicker() returns while the title is still awaited.
    const auto open = [](QPointer<GenericBusinessImageSection> section, std::optional<int> at,
                         bool filled) -> QCoro::Task<> {
        auto titling = section->pickerTitle(at, filled);
        const QString title = co_await titling;
        // The section may have been closed while the title was being fetched; the sheet is then
        // not opened.
        if (!section)
            co_return;
        const auto run = [section](CustomImageSource source) {
            if (section)
                platform::async::fireAndForget(section->takePhoto(source), section);
        };
        showGenericImagePickerBottomSheet(
            nullptr, [run] { run(CustomImageSource::camera); },
            [run] { run(CustomImageSource::gallery); }, false, title);
    };
    platform::async::fireAndForget(open(self, inFixed ? slot : std::nullopt, hasValue), this);
}

// ---- Picking and processing ---------------------------------------------------------------

QCoro::Task<> GenericBusinessImageSection::takePhoto(CustomImageSource source) {
    const QPointer<GenericBusinessImageSection> self(this);
    // Copied so that the closing call with false still reaches the parent when the section is
    // destroyed in the meantime.
    const auto onPicking = m_params.onPickingChanged;
    if (onPicking)
        onPicking(true);
    try {
        const auto pending = CameraCaptureScreen::show(source);
        if (pending != nullptr) {
            auto waiting = platform::async::PendingResult::wait(pending);
            const QVariant result = co_await waiting;
            // An invalid result or an empty path means that nothing was picked, and the pending
            // target stays unused.
            const QString path = result.isValid() ? result.toString() : QString();
            if (self && !path.isEmpty()) {
                auto processing = self->processSelectedImage(path);
                co_await processing;
            }
        }
    } catch (...) {
        // Pairs the earlier true before the exception moves on, so the parent is not left
        // believing that picking still runs.
        if (onPicking)
            onPicking(false);
        throw;
    }
    if (onPicking)
        onPicking(false);
}

QCoro::Task<> GenericBusinessImageSection::processSelectedImage(QString file) {
    // Holds the shared flag itself, since the member can't be read once the section is destroyed.
    const std::shared_ptr<bool> alive = m_alive;
    UploadLoadingDialog dialog;
    dialog.open(this);
    try {
        ImagePipeline::logImageSize(QFileInfo(file).size(), QStringLiteral("ORIGINAL"));
        // Too large: dropped without a message.
        if (kilobytesOf(file) > kMaxPickKb) {
            dialog.close();
            co_return;
        }
        auto cropping = ImagePipeline::cropImage(file, ImagePipelineVariant::business);
        const std::optional<QString> cropped = co_await cropping;
        // No result from the crop ends the run without storing anything, so the slot keeps its
        // former content.
        if (!*alive || !cropped) {
            dialog.close();
            co_return;
        }
        ImagePipeline::logImageSize(QFileInfo(*cropped).size(), QStringLiteral("AFTER CROP"));
        QString finalFile = *cropped;
        // The size is measured after the crop, so a large original that shrinks enough is not
        // compressed. A file exactly at the limit is left as it is.
        if (kilobytesOf(*cropped) > kCompressAboveKb) {
            auto compressing =
                ImagePipeline::compressImage(*cropped, ImagePipelineVariant::business, this);
            const std::optional<QString> compressed = co_await compressing;
            if (!*alive || !compressed) {
                dialog.close();
                co_return;
            }
            finalFile = *compressed;
        }
        ImagePipeline::logImageSize(QFileInfo(finalFile).size(), QStringLiteral("FINAL USED"));
        storePicked(finalFile);
        redraw();
    } catch (const std::exception& error) {
        // A failure is logged and goes no further, so takePhoto() carries on normally and the
        // dialog is closed below.
        AppLogger::e(QStringLiteral("Error processing business photo: "),
                     QString::fromUtf8(error.what()));
    }
    dialog.close();
}

void GenericBusinessImageSection::storePicked(const QString& file) {
    if (m_pendingAddOther) {
        BusinessImage image;
        image.file = file;
        // Numbered before it is added: with two entries in the list the new one becomes "Other
        // Business 3".
        image.status = QStringLiteral("Other Business %1").arg(m_other.size() + 1);
        m_pendingAddOther = false;
        m_other.add(image);
    } else if (m_pendingIndex && *m_pendingIndex >= 0 && *m_pendingIndex < m_fixed.size()) {
        // Starts from a blank entry, so the address and server data of a photo it replaces are
        // dropped and the slot counts as a local pick.
        BusinessImage image;
        image.file = file;
        m_fixed[*m_pendingIndex] = image;
        if (*m_pendingIndex == 0) {
            // A photo in the first slot settles its validation, so the error goes away at once.
            setFlag(m_params.showValidation, false);
            setFlag(m_params.firstPhotoError, false);
            if (m_params.onFirstPhotoAdded)
                m_params.onFirstPhotoAdded();
        }
    }
    changed();
}

// ---- Previews -----------------------------------------------------------------------------

void GenericBusinessImageSection::showFixedPreview(int slot) {
    // An index out of range yields an empty entry here, which ends the method just like an empty
    // slot.
    const Entry entry = m_fixed.value(slot);
    if (!entry)
        return;
    const QPointer<GenericBusinessImageSection> self(this);
    // Free of captures for the same reason as in showPicker(): the parameters live as long as the
    // coroutine does.
    const auto open = [](QPointer<GenericBusinessImageSection> section, int at,
                         BusinessImage old) -> QCoro::Task<> {
        auto titling = section->pickerTitle(at, false);
        const QString title = co_await titling;
        if (!section)
            co_return;
        const QString url = old.networkUrl().value_or(QString());
        ImagePreviewScreen::Params params;
        params.imageFile = old.file;
        params.imageUrl = url;
        // Editing needs something to show, either a local file or a server address.
        params.canEdit = old.file.has_value() || !url.isEmpty();
        params.title = withoutPrefix(title);
        params.createdAtString =
            old.apiData ? old.apiData->createdAt().value_or(QString()) : QString();
        if (params.canEdit) {
            params.onImageChanged = [section, at, old](std::optional<QString> file) {
                if (!section || at >= section->m_fixed.size())
                    return;
                BusinessImage next = old;
                next.file = file;
                // A new file replaces the server copy, so its address and data go. Without a file
                // they stay, and an entry that has a server copy falls back to it.
                if (file) {
                    next.imageUrl.reset();
                    next.apiData.reset();
                }
                section->m_fixed[at] = next;
                if (at == 0) {
                    section->setFlag(section->m_params.showValidation, false);
                    section->setFlag(section->m_params.firstPhotoError, false);
                }
                section->changed();
                section->redraw();
            };
        }
        ImagePreviewScreen::show(std::move(params));
    };
    platform::async::fireAndForget(open(self, slot, *entry), this);
}

void GenericBusinessImageSection::showOtherPreview(int position) {
    // The caller has checked the position. An empty entry becomes a blank image below, which opens
    // a preview that can't be edited.
    const Entry entry = m_other.at(position);
    const BusinessImage old = entry.value_or(BusinessImage{});
    const QPointer<GenericBusinessImageSection> self(this);
    const auto open = [](QPointer<GenericBusinessImageSection> section,
                         BusinessImage old) -> QCoro::Task<> {
        auto titling = section->pickerTitle(std::nullopt, false);
        const QString title = co_await titling;
        if (!section)
            co_return;
        const QString url = old.networkUrl().value_or(QString());
        ImagePreviewScreen::Params params;
        params.imageFile = old.file;
        params.imageUrl = url;
        params.canEdit = old.file.has_value() || !url.isEmpty();
        params.title = withoutPrefix(title);
        params.createdAtString =
            old.apiData ? old.apiData->createdAt().value_or(QString()) : QString();
        if (params.canEdit) {
            params.onImageChanged = [section, old](std::optional<QString> file) {
                if (!section)
                    return;
                // Looks the entry up by value, because additions or removals may have shifted its
                // position while the preview was open. If it is no longer in the list, the change
                // is dropped.
                const qsizetype at = section->m_other.get().indexOf(Entry(old));
                if (at < 0)
                    return;
                BusinessImage next = old;
                next.file = file;
                if (file) {
                    next.imageUrl.reset();
                    next.apiData.reset();
                }
                // An entry without a status gets one from its current place, so index 2 becomes
                // "Other Business 3".
                if (next.status.value_or(QString()).isEmpty())
                    next.status = QStringLiteral("Other Business %1").arg(at + 1);
                // Writing through the observable rebuilds the strip, so no redraw() follows as it
                // does for a fixed slot.
                section->m_other.setAt(at, next);
                section->changed();
            };
        }
        ImagePreviewScreen::show(std::move(params));
    };
    platform::async::fireAndForget(open(self, old), this);
}

// ---- Deleting -----------------------------------------------------------------------------

QCoro::Task<bool> GenericBusinessImageSection::deleteOnServer(BusinessImage entry) {
    const std::optional<QString> id = entry.apiData ? entry.apiData->id() : std::nullopt;
    // Without a server id there is nothing to ask for, and the answer is false, which makes the
    // callers keep the photo.
    if (!id || id->isEmpty())
        co_return false;
    // The parent's own delete action takes precedence; the shared controller is used only when
    // none was given. The copy keeps the action alive if the section is closed during the request.
    const auto onDelete = m_params.onDeleteImage;
    UploadLoadingDialog dialog;
    dialog.open(this);
    bool deleted = false;
    try {
        if (onDelete) {
            auto deleting = onDelete(*id);
            deleted = co_await deleting;
        } else {
            const auto writer =
                platform::state::Registry::instance().put<CustomAddUpdateController>(
                    [] { return std::make_shared<CustomAddUpdateController>(); }, QString(), true);
            auto deleting = writer->deleteBusinessImage(*id);
            deleted = co_await deleting;
        }
    } catch (const std::exception& error) {
        AppLogger::e(QStringLiteral("Error deleting business photo: "),
                     QString::fromUtf8(error.what()));
        // A failed request counts as not deleted, so the photo stays in the strip.
        deleted = false;
    }
    dialog.close();
    co_return deleted;
}

QCoro::Task<> GenericBusinessImageSection::deleteFixed(int slot) {
    dropKeyboardFocus();
    if (slot < 0 || slot >= m_fixed.size() || !m_fixed.at(slot))
        co_return;
    const BusinessImage entry = *m_fixed.at(slot);
    // Anything with a local file, or without server data, is removed here at once and no request
    // is sent.
    if (entry.file || !entry.apiData) {
        m_fixed[slot].reset();
        if (slot == 0) {
            // Emptying the first slot raises both flags, so the missing photo is marked
            // immediately.
            setFlag(m_params.showValidation, true);
            setFlag(m_params.firstPhotoError, true);
        }
        changed();
        redraw();
        co_return;
    }
    const std::shared_ptr<bool> alive = m_alive;
    auto deleting = deleteOnServer(entry);
    const bool deleted = co_await deleting;
    if (!*alive || !deleted)
        co_return;
    // The slot may have changed while the request ran: only the same photo goes.
    if (slot < m_fixed.size() && m_fixed.at(slot) == Entry(entry)) {
        // The flags stay as they are: the strip offers removal of a server photo only on slots
        // other than the first.
        m_fixed[slot].reset();
        changed();
        redraw();
    }
}

QCoro::Task<> GenericBusinessImageSection::deleteOther(int position) {
    dropKeyboardFocus();
    if (position < 0 || position >= m_other.size() || !m_other.at(position))
        co_return;
    const BusinessImage entry = *m_other.at(position);
    if (entry.file || !entry.apiData) {
        // The order matters: remove, then number, then notify, so the parent reads the final list
        // and labels in onChanged.
        m_other.removeAt(position);
        renumberOthers();
        changed();
        redraw();
        co_return;
    }
    const std::shared_ptr<bool> alive = m_alive;
    auto deleting = deleteOnServer(entry);
    const bool deleted = co_await deleting;
    if (!*alive || !deleted)
        co_return;
    // The position may be out of date after the wait: if the entry at 0 went while the one at 2
    // was being deleted, that one is now at 1. Searching by value finds it, and a negative result
    // means it is already gone or was changed.
    const qsizetype at = m_other.get().indexOf(Entry(entry));
    if (at < 0)
        co_return;
    m_other.removeAt(at);
    renumberOthers();
    changed();
    redraw();
}

} // namespace corvane
