// The KYC document section: filling parts and other documents from a record, the tile rules,
// the size steps of photo and PDF picks with their messages, and the strip driven with the
// mouse against the API double (fake picker, crop and compressor): picks, the callback form,
// and deletes locally and on the server.
#include "image_section_fixture.h"
#include "image_section_metatypes.h"

#include "support/run_task.h"
#include "support/test_registry.h"

#include "corvane/widget/common_image_thumbnail.h"
#include "corvane/widget/controllers/custom_add_update_controller.h"
#include "corvane/widget/imagepreview/image_preview_screen.h"
#include "corvane/widget/imagesection/employee_document_type.h"
#include "corvane/widget/imagesection/generic_document_image_section.h"
#include "platform/state/rx.h"

#include <QFileInfo>
#include <QVBoxLayout>

#include <array>
#include <memory>

using corvane::BoolFlagRef;
using corvane::BusinessImageApiData;
using corvane::CommonImageThumbnail;
using corvane::DocumentConfig;
using corvane::DocumentType;
using corvane::DocumentTypes;
using corvane::GenericDocumentImageSection;
using imagesectiontest::Env;
using testsupport::runTask;

// QTest::addColumn and QFETCH carry cells as QVariant, so the optional types used as table columns
// need a metatype. Both declarations stand at global scope because the macro specialises a
// template of Qt and cannot be used inside the unnamed namespace below.
Q_DECLARE_METATYPE(std::optional<BusinessImageApiData>)
Q_DECLARE_METATYPE(std::optional<QString>)

namespace {

using Thumb = CommonImageThumbnail;

// Builds an entry the way the server list would give it. The status text decides which slot the
// entry goes to, so "PAN Card" leads to the PAN slot. A std::nullopt id stands for a server copy
// that cannot be named in a delete request.
BusinessImageApiData storedDocument(std::optional<QString> id, const QString& url,
                                    const QString& status) {
    return BusinessImageApiData::fromEntry(std::move(id), url, status);
}

// The parent's observables of one slot.
struct Slot {
    // The fields start empty, so a fresh slot counts as having neither a pick nor a server copy.
    // The server id is not among them: it lives in the DocumentConfig and is read through
    // PlacedDocumentSection::config().
    platform::state::Rx<std::optional<QString>> imageFile{std::nullopt};
    platform::state::Rx<std::optional<QString>> pdfFile{std::nullopt};
    platform::state::Rx<QString> imageUrl{QString()};
    platform::state::Rx<QString> fileName{QString()};
    platform::state::Rx<std::optional<QByteArray>> imageBytes{std::nullopt};
    platform::state::Rx<std::optional<QByteArray>> pdfBytes{std::nullopt};
};

// A section over the five parts Aadhaar, PAN, Driving License, Light Bill, GST (in this
// order), with the parent's flags; `withCallback` routes picks to onDocumentChanged.
struct PlacedDocumentSection {
    // The index ties this list to DocumentTypes::kAll and to `parts`, so the three must keep the
    // same order. Tests use the bare numbers: 0 Aadhaar, 1 PAN, 2 Driving License, 3 Light Bill, 4
    // GST. Reordering one of them would pair a title with the wrong type.
    static inline const QStringList kTitles = {"Aadhaar Card", "PAN", "Driving License",
                                               "Light Bill", "GST"};
    std::array<Slot, 5> parts;
    platform::state::Rx<bool> showValidation{false};
    platform::state::Rx<bool> isLoading{false};
    // One line per call of onDocumentChanged, in call order. It stays empty unless the section was
    // built with `withCallback`.
    QStringList changes;
    QWidget* holder = nullptr;
    GenericDocumentImageSection* section = nullptr;

    // Passing nullptr as the parent leaves the holder unparented and hidden, so that a test can
    // put it into a container of its own, as failedPickKeepsEnclosingSheet does with a sheet.
    explicit PlacedDocumentSection(QWidget* parent, bool withCallback = false,
                                   bool required = true) {
        GenericDocumentImageSection::Params params;
        params.title = QStringLiteral("KYC Documents");
        for (int i = 0; i < 5; ++i) {
            // A reference, not a copy: the config must be built over the observables in `parts`,
            // since the tests set and read them there and expect the section to follow. The byte
            // observables go in by pointer because they are optional arguments.
            Slot& slot = parts.at(i);
            params.documents.append(DocumentConfig(
                kTitles.at(i), DocumentTypes::kAll.at(i), slot.imageFile, slot.pdfFile,
                slot.imageUrl, slot.fileName, &slot.imageBytes, &slot.pdfBytes, required));
        }
        params.showValidation = BoolFlagRef::of(showValidation);
        params.isLoading = BoolFlagRef::of(isLoading);
        if (withCallback) {
            // Writes "type photo pdf" with file names only and "-" for a missing file, so a PDF
            // pick for the light bill reads "lightBill - b.pdf". The lambda holds `this`, so the
            // object must stay at its address while the section can still call back.
            params.onDocumentChanged = [this](DocumentType type, std::optional<QString> photo,
                                              std::optional<QString> pdf) {
                changes.append(QStringLiteral("%1 %2 %3")
                                   .arg(DocumentTypes::name(type),
                                        photo ? QFileInfo(*photo).fileName() : QStringLiteral("-"),
                                        pdf ? QFileInfo(*pdf).fileName() : QStringLiteral("-")));
            };
        }
        holder = new QWidget;
        auto* layout = new QVBoxLayout(holder);
        section = new GenericDocumentImageSection(std::move(params));
        layout->addWidget(section);
        // The stretch takes the spare height, so the section stays at the top and is not pulled to
        // the full height of the window.
        layout->addStretch(1);
        if (parent != nullptr) {
            // Setting a parent hides a widget, so show() has to come after it. The holder is given
            // its size by hand because it is not added to a layout of the parent here.
            holder->setParent(parent);
            holder->resize(parent->size());
            holder->show();
        }
    }
    // Deleting the holder deletes the section, its child. This happens in the destructor body,
    // before the members are destroyed, so the section goes while the observables it was built
    // over still exist. A null holder, set when ownership has been passed on, makes this a no-op.
    ~PlacedDocumentSection() { delete holder; }

    // Gives the config the section itself works with, which is where the server id of a slot can
    // be read. `slot` must be 0 to 4.
    [[nodiscard]] const DocumentConfig& config(int slot) const {
        return section->getFixedDocuments().at(slot);
    }
    // Indexes 0 to 4 are the fixed slots and 5 onwards the other documents in list order. The list
    // is fetched on each call because loads, adds and deletes change it. An index past the end
    // gives nullptr, which callers that use the result directly must rule out.
    [[nodiscard]] Thumb* tile(int index) const {
        const auto tiles = section->tiles();
        return index < tiles.size() ? tiles.at(index) : nullptr;
    }
    // The widget inside the tile's slot stop is the one that takes the mouse click. The badge has
    // a stop of its own, so a click here opens the tile and does not delete it.
    [[nodiscard]] QWidget* tileBox(int index) const {
        Thumb* found = tile(index);
        return found != nullptr ? found->slotStop()->child() : nullptr;
    }
    [[nodiscard]] QStringList urls() const {
        QStringList out;
        for (const Slot& slot : parts)
            out.append(slot.imageUrl.get());
        return out;
    }
    // An empty string means the slot has no server id, so the result has five entries whatever is
    // loaded.
    [[nodiscard]] QStringList ids() const {
        QStringList out;
        for (int i = 0; i < 5; ++i)
            out.append(config(i).imageId().get());
        return out;
    }
    [[nodiscard]] QStringList otherNames() const {
        QStringList out;
        for (const auto& entry : section->getOtherDocumentsList())
            out.append(entry ? entry->name.value_or(QString()) : QStringLiteral("<none>"));
        return out;
    }
};

// Clicks a slot and closes the picker sheet it opened: the slot is the pending target.
bool makePending(Env& env, PlacedDocumentSection& placed, int slot) {
    // Clicking an empty slot is what sets the pending type, and closing the sheet does not reset
    // it. That lets a test call processKycImage or processKycPdf directly afterwards, without a
    // result from the picker.
    QTest::mouseClick(placed.tileBox(slot), Qt::LeftButton);
    // The sheet does not have to be there right after the click, so it is polled for up to three
    // seconds. Returning false lets the caller's QVERIFY fail at once instead of running into a
    // null sheet on the next line.
    if (!QTest::qWaitFor([&env] { return env.pickerSheet() != nullptr; }, 3000))
        return false;
    QTest::mouseClick(env.pickerSheet()->stopOf(QStringLiteral("Close"))->child(), Qt::LeftButton);
    return env.settle();
}

// Clicks a named entry of the open picker sheet, such as "PDF". False means that the sheet did not
// open or has no such entry. It does not wait for the pick to finish, so callers poll for the
// outcome.
bool chooseOption(Env& env, const QString& option) {
    if (!QTest::qWaitFor([&env] { return env.pickerSheet() != nullptr; }, 3000))
        return false;
    auto* stop = env.pickerSheet()->stopOf(option);
    if (stop == nullptr)
        return false;
    QTest::mouseClick(stop->child(), Qt::LeftButton);
    // Moves the test clock past the release delay of the dialog helper, so that work held back by
    // that delay becomes due without real waiting.
    env.clock.advance(corvane::AppDialogHelper::releaseDelayMs);
    return true;
}

const QString kEmpty;

} // namespace

// Each slot is one test, and a slot with a _data twin runs once per row of that table. Tests that
// need the widget create Env first and PlacedDocumentSection after it; destruction runs in
// reverse, so the section is gone before the window, the fakes and the server double it uses.
class GenericDocumentImageSectionTest : public QObject {
    Q_OBJECT
private slots:
    void typesAndKeys() {
        QCOMPARE(DocumentTypes::text(DocumentType::drivingLicense),
                 QStringLiteral("DocumentType.drivingLicense"));
        // matchingKey is the lower-case form of the type name, and keyOf brings free text to the
        // same form by also dropping blanks and underscores: " Light_Bill  copy" becomes
        // "lightbillcopy". Statuses can be matched against slots only because both sides are
        // reduced alike.
        QCOMPARE(DocumentTypes::matchingKey(DocumentType::drivingLicense),
                 QStringLiteral("drivinglicense"));
        QCOMPARE(DocumentTypes::matchingKey(DocumentType::lightBill), QStringLiteral("lightbill"));
        QCOMPARE(DocumentTypes::keyOf(QStringLiteral(" Light_Bill  copy")),
                 QStringLiteral("lightbillcopy"));
        using corvane::EmployeeDocumentType;
        using corvane::EmployeeDocumentTypes;
        QCOMPARE(EmployeeDocumentTypes::text(EmployeeDocumentType::profile),
                 QStringLiteral("EmployeeDocumentType.profile"));
        QCOMPARE(EmployeeDocumentTypes::fromDocumentType(DocumentType::lightBill),
                 std::optional(EmployeeDocumentType::lightBill));
        // GST has no employee counterpart, so the conversion gives an empty optional and callers
        // must check it before use.
        QVERIFY(!EmployeeDocumentTypes::fromDocumentType(DocumentType::gst).has_value());
    }

    void ownByteObservablesWhenLeftOut() {
        Slot slot;
        const DocumentConfig config(QStringLiteral("PAN"), DocumentType::pan, slot.imageFile,
                                    slot.pdfFile, slot.imageUrl, slot.fileName);
        // A copied config must share its observables with the source. Setting the bytes through
        // one and reading them through the other proves it, also for the byte observables that the
        // config had to create because none were passed.
        const DocumentConfig copy = config;
        config.webImageBytes().set(QByteArray("x"));
        QCOMPARE(copy.webImageBytes().get(), std::optional<QByteArray>(QByteArray("x")));
        // The two byte observables are separate: setting the image bytes leaves the PDF bytes
        // empty. The lines below fix the defaults, required and without a server id.
        QVERIFY(!config.webPdfBytes().get().has_value());
        QVERIFY(config.isRequired());
        QCOMPARE(config.imageId().get(), QString());
    }

    void loadFromApi_data() {
        QTest::addColumn<QList<BusinessImageApiData>>("entries");
        QTest::addColumn<int>("picked"); // a slot holding a picked photo; -1: none
        QTest::addColumn<QStringList>("urls");
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<QStringList>("others");
        const QStringList noUrls = {kEmpty, kEmpty, kEmpty, kEmpty, kEmpty};
        // The key "pancard" contains "pan", so extra words in the status do not hinder a match.
        // The "gs" row further down covers the other direction, where the slot's key contains that
        // of the entry.
        QTest::newRow("extra words: PAN Card fills pan")
            << QList{storedDocument("1", "u/pan.jpg", "PAN Card")} << -1
            << QStringList{"", "u/pan.jpg", "", "", ""} << QStringList{"", "1", "", "", ""}
            << QStringList();
        QTest::newRow("blanks and underscores")
            << QList{storedDocument("2", "u/dl.jpg", " Driving_ License "),
                     storedDocument("3", "u/lb.jpg", "light bill")}
            << -1 << QStringList{"", "", "u/dl.jpg", "u/lb.jpg", ""}
            << QStringList{"", "", "2", "3", ""} << QStringList();
        QTest::newRow("a key inside the slot's: gs fills gst")
            << QList{storedDocument("4", "u/g.jpg", "GS")} << -1
            << QStringList{"", "", "", "", "u/g.jpg"} << QStringList{"", "", "", "", "4"}
            << QStringList();
        // "driving_licence" becomes "drivinglicence", which neither contains "drivinglicense" nor
        // is contained in it. One differing letter is enough to lose the entry, and it does not
        // fall back to the other documents.
        QTest::newRow("near miss matches nothing and is dropped")
            << QList{storedDocument("5", "u/x.jpg", "driving_licence")} << -1 << noUrls << noUrls
            << QStringList();
        // An empty key is contained in every string, so without a check of its own a blank status
        // would match a slot. Both the empty status and the one made of blanks have to be turned
        // away.
        QTest::newRow("empty status takes no slot")
            << QList{storedDocument("6", "u/x.jpg", ""), storedDocument("7", "u/y.jpg", "  ")} << -1
            << noUrls << noUrls << QStringList();
        // Statuses with "upload" or "other" go to the list of other documents and become the name
        // there, trimmed but with their case kept: " Upload Doc " gives "Upload Doc".
        QTest::newRow("upload and other become other documents")
            << QList{storedDocument("8", "u/a.jpg", " Upload Doc "),
                     storedDocument("9", "u/b.pdf", "Other")}
            << -1 << noUrls << noUrls << QStringList{"Upload Doc", "Other"};
        QTest::newRow("with business they are dropped")
            << QList{storedDocument("8", "u/a.jpg", "upload business"),
                     storedDocument("9", "u/b.jpg", "Other Business")}
            << -1 << noUrls << noUrls << QStringList();
        // The picked photo in slot 1 outranks the server entry: neither the address nor the id is
        // taken over, so both expected lists are empty.
        QTest::newRow("a slot holding a picked file keeps it")
            << QList{storedDocument("1", "u/pan.jpg", "pan")} << 1 << noUrls << noUrls
            << QStringList();
        QTest::newRow("two for one slot: the later wins")
            << QList{storedDocument("1", "u/p1.jpg", "pan"),
                     storedDocument("2", "u/p2.jpg", "PAN card")}
            << -1 << QStringList{"", "u/p2.jpg", "", "", ""} << QStringList{"", "2", "", "", ""}
            << QStringList();
        // The second entry has to overwrite the id as well as the address. If the "1" of the first
        // stayed, a later delete would name a document other than the one shown.
        QTest::newRow("a later copy without id leaves no id behind")
            << QList{storedDocument("1", "u/p1.jpg", "pan"),
                     storedDocument(std::nullopt, "u/p2.jpg", "pan")}
            << -1 << QStringList{"", "u/p2.jpg", "", "", ""} << noUrls << QStringList();
        QTest::newRow("entries without an address are skipped")
            << QList{storedDocument("1", "  ", "pan"), storedDocument("2", QString(), "other")}
            << -1 << noUrls << noUrls << QStringList();
    }
    void loadFromApi() {
        QFETCH(QList<BusinessImageApiData>, entries);
        QFETCH(int, picked);
        QFETCH(QStringList, urls);
        QFETCH(QStringList, ids);
        QFETCH(QStringList, others);
        Env env;
        PlacedDocumentSection placed(&env.window);
        // The photo has to be in the slot before the load, because the rule under test is that a
        // load passes over slots that already hold a pick.
        if (picked >= 0)
            placed.parts.at(picked).imageFile.set(env.fileOf(QStringLiteral("p.jpg"), 1024));
        placed.section->loadFromApi(entries);
        QCOMPARE(placed.urls(), urls);
        QCOMPARE(placed.ids(), ids);
        QCOMPARE(placed.otherNames(), others);
        // The five fixed tiles are there whether filled or not, and each other document adds one.
        // Dropped entries must not leave a tile behind.
        QCOMPARE(int(placed.section->tiles().size()), 5 + int(others.size()));
        if (picked >= 0)
            QVERIFY(placed.parts.at(picked).imageFile.get().has_value());
    }

    void loadFromApiReplacesServerOthersAndNamesFiles() {
        Env env;
        PlacedDocumentSection placed(&env.window);
        // Only the file is given; name, id and address stay empty. That is how a document picked
        // on this device looks, and it is what lets a load tell it from one that came from the
        // server.
        placed.section->getOtherDocumentsList().add(corvane::DocumentImage{
            env.fileOf(QStringLiteral("mine.jpg"), 10), {}, {}, {}, {}, {}, {}});
        placed.section->loadFromApi(QList{storedDocument("1", "https://h/a/b/gst_2024.PDF", "gst"),
                                          storedDocument("2", "u/o1.jpg", "other")});
        // The file name is the last part of the address. The upper-case extension in
        // "gst_2024.PDF" must still be recognised as a PDF.
        QCOMPARE(placed.parts.at(4).fileName.get(), QStringLiteral("gst_2024.PDF"));
        QVERIFY(placed.tile(4)->params().isNetworkPdf);
        // The second load has no entry for GST. A load fills slots but does not empty those it
        // finds no entry for, which is why GST still counts below.
        placed.section->loadFromApi(QList{storedDocument("3", "u/o2.jpg", "other document")});
        // The picked document stays; the earlier server one is replaced.
        QCOMPARE(placed.otherNames(), (QStringList{QString(), QStringLiteral("other document")}));
        const auto& server = placed.section->getOtherDocumentsList().at(1);
        QCOMPARE(server->imageId, std::optional<QString>(QStringLiteral("3")));
        // The upload time comes from the clock of Env and not from the system clock, which makes
        // an exact comparison possible.
        QCOMPARE(server->uploadedAt, env.clock.now());
        QCOMPARE(placed.section->getImageCount(), 3); // gst, the picked one, the server one
        // clear() empties the list of other documents, the picked one included, but leaves the
        // fixed slots alone. The count falls from 3 to 1, which is GST, and the tiles return to
        // five.
        placed.section->clear();
        QCOMPARE(placed.section->getImageCount(), 1);
        QCOMPARE(int(placed.section->tiles().size()), 5);
    }

    void idFromApiImage_data() {
        QTest::addColumn<std::optional<BusinessImageApiData>>("entry");
        QTest::addColumn<std::optional<QString>>("id");
        using platform::json::JsonObject;
        // With both keys present "id" wins over "image_id", and the number 7 comes back as the
        // text "7".
        QTest::newRow("object id") << std::optional(BusinessImageApiData::fromMap(
                                          JsonObject{{"id", 7}, {"image_id", "x"}}))
                                   << std::optional<QString>(QStringLiteral("7"));
        QTest::newRow("object image_id")
            << std::optional(BusinessImageApiData::fromMap(JsonObject{{"image_id", "8"}}))
            << std::optional<QString>(QStringLiteral("8"));
        // A missing id stays an empty optional and does not turn into an empty string, so callers
        // can tell that there is nothing to delete on the server.
        QTest::newRow("object without id")
            << std::optional(BusinessImageApiData::fromMap(JsonObject{{"status", "pan"}}))
            << std::optional<QString>();
        QTest::newRow("model") << std::optional(storedDocument("9", "u", "pan"))
                               << std::optional<QString>(QStringLiteral("9"));
        QTest::newRow("nothing") << std::optional<BusinessImageApiData>()
                                 << std::optional<QString>();
    }
    void idFromApiImage() {
        QFETCH(std::optional<BusinessImageApiData>, entry);
        QFETCH(std::optional<QString>, id);
        QCOMPARE(GenericDocumentImageSection::getIdFromApiImage(entry), id);
    }

    void tile_data() {
        QTest::addColumn<QString>("content"); // none, photo, pdf, both, url, urlPdf, photoOverUrl
        QTest::addColumn<bool>("required");
        QTest::addColumn<bool>("validation");
        QTest::addColumn<bool>("loading");
        QTest::addColumn<QColor>("outline");
        QTest::addColumn<int>("picture");
        QTest::addColumn<int>("badge");
        // The expected outlines are asked from Thumb::stateColor and not written as fixed colours.
        // The rows therefore check which state the section chooses, and a change of the palette
        // does not break them.
        const QColor grey = Thumb::stateColor({});
        Thumb::Params red;
        red.hasError = true;
        Thumb::Params green;
        green.hasNewFile = true;
        const int none = int(Thumb::PictureKind::None);
        const int pdf = int(Thumb::PictureKind::PdfTile);
        const int local = int(Thumb::PictureKind::LocalImage);
        const int net = int(Thumb::PictureKind::NetworkImage);
        const int noBadge = int(Thumb::BadgeKind::None);
        const int close = int(Thumb::BadgeKind::Close);
        const int del = int(Thumb::BadgeKind::Delete);
        // The error outline needs three things at once: a required slot, validation switched on
        // and no loading. The next three rows each take one of them away and expect grey.
        QTest::newRow("empty, required, validation shown")
            << "none" << true << true << false << Thumb::stateColor(red) << none << noBadge;
        QTest::newRow("empty, required, no validation")
            << "none" << true << false << false << grey << none << noBadge;
        QTest::newRow("empty, not required, validation shown")
            << "none" << false << true << false << grey << none << noBadge;
        QTest::newRow("empty, required, validation, loading")
            << "none" << true << true << true << grey << none << noBadge;
        QTest::newRow("picked photo")
            << "photo" << true << true << false << Thumb::stateColor(green) << local << close;
        QTest::newRow("PDF over photo")
            << "both" << true << false << false << Thumb::stateColor(green) << pdf << close;
        // Loading also holds back the green outline of a new file, but the picture and the close
        // badge stay.
        QTest::newRow("picked PDF while loading")
            << "pdf" << true << false << true << grey << pdf << close;
        QTest::newRow("server copy") << "url" << true << true << false << grey << net << del;
        QTest::newRow("server PDF") << "urlPdf" << true << false << false << grey << pdf << del;
        // The picked photo decides the picture and the outline, while the server id beneath it
        // still decides the badge, so it shows Delete and not Close. What a click on that badge
        // does is covered by deleteSlot.
        QTest::newRow("photo over a server copy")
            << "photoOverUrl" << true << false << false << Thumb::stateColor(green) << local << del;
    }
    void tile() {
        QFETCH(QString, content);
        QFETCH(bool, required);
        QFETCH(bool, validation);
        QFETCH(bool, loading);
        QFETCH(QColor, outline);
        QFETCH(int, picture);
        QFETCH(int, badge);
        Env env;
        PlacedDocumentSection placed(&env.window, false, required);
        Slot& pan = placed.parts.at(1);
        // The server copy has to be loaded before the photo is set. The other way round the load
        // would skip the slot, because it already holds a pick, and "photoOverUrl" would have no
        // server id.
        if (content.startsWith(QLatin1String("url")) || content == QLatin1String("photoOverUrl"))
            placed.section->loadFromApi(QList{storedDocument(
                "5", content == QLatin1String("urlPdf") ? "u/pan.pdf" : "u/pan.jpg", "pan")});
        if (content == QLatin1String("photo") || content == QLatin1String("both") ||
            content == QLatin1String("photoOverUrl"))
            pan.imageFile.set(env.fileOf(QStringLiteral("p.jpg"), 1024));
        if (content == QLatin1String("pdf") || content == QLatin1String("both"))
            pan.pdfFile.set(env.fileOf(QStringLiteral("p.pdf"), 1024));
        // Both flags change after the section was built, so the tile read below is right only if
        // the section reacts to them and not just to their values at construction.
        placed.showValidation.set(validation);
        placed.isLoading.set(loading);
        // The drawn tile follows the observables.
        const Thumb::Params params = placed.tile(1)->params();
        QCOMPARE(Thumb::stateColor(params), outline);
        QCOMPARE(int(Thumb::pictureKind(params)), picture);
        QCOMPARE(int(Thumb::badgeKind(params)), badge);
        // Whether a tile counts as unsaved depends on the server id alone. A photo lying over a
        // server copy is therefore not unsaved, although its outline marks it as new.
        QCOMPARE(params.isUnsaved, placed.config(1).imageId().get().isEmpty());
        QCOMPARE(placed.tile(1)->badgeStop() != nullptr, badge != noBadgeKind());
    }

    void otherTileRules() {
        Env env;
        PlacedDocumentSection placed(&env.window);
        // The loaded document comes first in the list and the one added below second, so they are
        // tiles 5 and 6. Their labels count from 1 within the other documents: "Image 1" and
        // "Image 2".
        placed.section->loadFromApi(QList{storedDocument("3", "u/o.pdf", "other.pdf")});
        placed.section->getOtherDocumentsList().add(corvane::DocumentImage{
            env.fileOf(QStringLiteral("mine.jpg"), 10), {}, {}, {}, {}, {}, {}});
        const Thumb::Params server = placed.tile(5)->params();
        QCOMPARE(server.label, QStringLiteral("Image 1"));
        QVERIFY(server.isNetworkPdf);
        QVERIFY(!server.isUnsaved);
        QVERIFY(!server.hasError);
        const Thumb::Params mine = placed.tile(6)->params();
        QCOMPARE(mine.label, QStringLiteral("Image 2"));
        // Without a server id the document is unsaved and gets the Close badge, while its local
        // file makes it count as new. Other documents are not required slots, so the server one
        // above shows no error either.
        QVERIFY(mine.isUnsaved);
        QVERIFY(mine.hasNewFile);
        QCOMPARE(int(Thumb::badgeKind(mine)), int(Thumb::BadgeKind::Close));
    }

    void photoSizes_data() {
        QTest::addColumn<qint64>("picked");
        QTest::addColumn<qint64>("cropped"); // -1: the crop is cancelled
        QTest::addColumn<bool>("compressorFails");
        QTest::addColumn<int>("crops");
        QTest::addColumn<int>("compressions"); // -1: not counted
        QTest::addColumn<bool>("stored");
        QTest::addColumn<QString>("toast");
        // The limit of 10000 KB is 10000 * 1024 = 10240000 bytes and is inclusive. The refused row
        // expects no crop, so the size must be checked before the crop page is opened.
        QTest::newRow("10000 KB accepted")
            << qint64(10240000) << qint64(100 * 1024) << false << 1 << 0 << true << QString();
        QTest::newRow("one byte more refused")
            << qint64(10240001) << qint64(100 * 1024) << false << 0 << 0 << false
            << GenericDocumentImageSection::kImageTooLarge;
        // The second limit applies to the cropped file: 250 KB is 256000 bytes, also inclusive. At
        // 256000 the crop is stored as it is; at 256001 the compressor is called once.
        QTest::newRow("cropped 250 KB stored as cropped")
            << qint64(4096) << qint64(256000) << false << 1 << 0 << true << QString();
        QTest::newRow("cropped one byte more compressed")
            << qint64(4096) << qint64(256001) << false << 1 << 1 << true << QString();
        QTest::newRow("crop cancelled") << qint64(4096) << qint64(-1) << false << 1 << 0 << false
                                        << GenericDocumentImageSection::kCropFailed;
        // 400 * 1024 = 409600 bytes is over 256000, so compression is needed and its failure ends
        // the pick. The number of attempts is left open in this row.
        QTest::newRow("compression without result")
            << qint64(4096) << qint64(400 * 1024) << true << 1 << -1 << false
            << GenericDocumentImageSection::kCompressFailed;
    }
    void photoSizes() {
        QFETCH(qint64, picked);
        QFETCH(qint64, cropped);
        QFETCH(bool, compressorFails);
        QFETCH(int, crops);
        QFETCH(int, compressions);
        QFETCH(bool, stored);
        QFETCH(QString, toast);
        Env env;
        // Without a value the fake crop gives nothing back, which stands for a user who leaves the
        // crop page. Otherwise the value is the size of the cropped file.
        if (cropped < 0)
            env.croppedBytes.reset();
        else
            env.croppedBytes = cropped;
        // The scripted step yields 100 KB, well below the 250 KB limit, so a single compression is
        // enough and the count of 1 in the table holds.
        if (compressorFails)
            env.fakes.imageCompressor->setFailing(true);
        else
            env.fakes.imageCompressor->setScript(
                {platform::services::FakeCompressStep::ofBytes(100 * 1024)});
        PlacedDocumentSection placed(&env.window);
        Slot& pan = placed.parts.at(1);
        // processKycImage takes no slot argument; it stores into the slot of the pending type.
        // Without this step the photo would have no target.
        QVERIFY(makePending(env, placed, 1));
        runTask(placed.section->processKycImage(env.fileOf(QStringLiteral("pan.jpg"), picked)));
        QCOMPARE(env.cropCalls, crops);
        if (compressions >= 0)
            QCOMPARE(int(env.fakes.imageCompressor->requests().size()), compressions);
        QCOMPARE(pan.imageFile.get().has_value(), stored);
        // The name of the file from the fake crop shows that the cropped file was stored, not the
        // picked one and not a compressed one.
        if (stored && compressions == 0)
            QCOMPARE(QFileInfo(*pan.imageFile.get()).fileName(), QStringLiteral("cropped_1.jpg"));
        QCOMPARE(env.toast(), toast);
        // A stored photo clears the pending target; a failure keeps it for the next try.
        QCOMPARE(placed.section->pendingType().has_value(), !stored);
        env.settle();
        // On success and on each failure the loading dialog must be gone. settle() comes first so
        // that a dialog still being released is not counted.
        QCOMPARE(env.overlays->modalCount(), 0);
    }

    void pdfSizes_data() {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<bool>("stored");
        // PDFs have the same inclusive limit as photos before cropping, 10240000 bytes.
        QTest::newRow("10000 KB accepted") << qint64(10240000) << true;
        QTest::newRow("one byte more refused") << qint64(10240001) << false;
    }
    void pdfSizes() {
        QFETCH(qint64, bytes);
        QFETCH(bool, stored);
        Env env;
        PlacedDocumentSection placed(&env.window);
        QVERIFY(makePending(env, placed, 3));
        placed.section->processKycPdf(env.fileOf(QStringLiteral("bill.pdf"), bytes));
        QCOMPARE(placed.parts.at(3).pdfFile.get().has_value(), stored);
        QCOMPARE(env.toast(), stored ? QString() : GenericDocumentImageSection::kPdfTooLarge);
        QCOMPARE(env.overlays->modalCount(), 0);
        // A PDF goes straight into the slot: it must reach neither the crop page nor the
        // compressor, whether it is accepted or refused.
        QCOMPARE(env.cropCalls, 0);
        QVERIFY(env.fakes.imageCompressor->requests().isEmpty());
    }

    void clickEmptySlotOpensTitledSheet() {
        Env env;
        PlacedDocumentSection placed(&env.window);
        QTest::mouseClick(placed.tileBox(1), Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([&env] { return env.pickerSheet() != nullptr; }, 3000));
        // The heading is made from the title of the slot, so "PAN" gives "Add PAN Document". The
        // sheet must also offer PDF, which the PDF tests rely on.
        QCOMPARE(env.pickerSheet()->findChild<QLabel*>(QStringLiteral("imagePickerTitle"))->text(),
                 QStringLiteral("Add PAN Document"));
        QVERIFY(env.pickerSheet()->stopOf(QStringLiteral("PDF")) != nullptr);
        QCOMPARE(placed.section->pendingType(), std::optional(DocumentType::pan));
        // The capture page gives nothing back.
        QVERIFY(env.chooseGallery());
        QVERIFY(env.settle());
        QCOMPARE(env.toast(), GenericDocumentImageSection::kPickFailed);
        QVERIFY(!placed.parts.at(1).imageFile.get().has_value());
        // A pick without a result leaves the slot empty and the target in place, so that the user
        // can try again for the same document.
        QCOMPARE(placed.section->pendingType(), std::optional(DocumentType::pan));
    }

    void galleryPickFillsSlot() {
        Env env;
        PlacedDocumentSection placed(&env.window);
        // The result has to be queued before the gallery entry is chosen, because the fake picker
        // answers from this queue.
        env.fakes.filePicker->queueResult({env.fileOf(QStringLiteral("a.jpg"), 4096)});
        QTest::mouseClick(placed.tileBox(0), Qt::LeftButton);
        QVERIFY(env.chooseGallery());
        QVERIFY(env.settle());
        QCOMPARE(env.cropCalls, 1);
        QVERIFY(placed.parts.at(0).imageFile.get().has_value());
        QCOMPARE(int(Thumb::pictureKind(placed.tile(0)->params())),
                 int(Thumb::PictureKind::LocalImage));
        // Once the photo is stored the target is released, so a later result cannot land in this
        // slot by accident.
        QVERIFY(!placed.section->pendingType().has_value());
        QCOMPARE(env.toast(), QString());
    }

    // A refused or failed pick closes only its loading dialog: a form shown in a sheet stays.
    void failedPickKeepsEnclosingSheet_data() {
        QTest::addColumn<qint64>("picked");
        QTest::addColumn<qint64>("cropped");
        QTest::addColumn<bool>("compressorFails");
        QTest::addColumn<QString>("toast");
        // The three rows stop the pick at different stages: before the crop, in the crop and in
        // the compression. Each stage must close the loading dialog and nothing else.
        QTest::newRow("over the limit") << qint64(10240001) << qint64(1024) << false
                                        << GenericDocumentImageSection::kImageTooLarge;
        QTest::newRow("crop cancelled")
            << qint64(4096) << qint64(-1) << false << GenericDocumentImageSection::kCropFailed;
        QTest::newRow("compression failed") << qint64(4096) << qint64(400 * 1024) << true
                                            << GenericDocumentImageSection::kCompressFailed;
    }
    void failedPickKeepsEnclosingSheet() {
        QFETCH(qint64, picked);
        QFETCH(qint64, cropped);
        QFETCH(bool, compressorFails);
        QFETCH(QString, toast);
        Env env;
        if (cropped < 0)
            env.croppedBytes.reset();
        else
            env.croppedBytes = cropped;
        env.fakes.imageCompressor->setFailing(compressorFails);
        auto* sheet = new QWidget;
        sheet->setMinimumSize(560, 300);
        auto* layout = new QVBoxLayout(sheet);
        PlacedDocumentSection placed(nullptr);
        // Adding the holder to the layout makes the sheet its parent. The pointer has to be
        // cleared afterwards, or the destructor of `placed` would delete a widget that the sheet
        // owns.
        layout->addWidget(placed.holder);
        placed.holder = nullptr; // the sheet owns it now
        env.overlays->showSheet(sheet);
        // The click further down needs a section that is really on screen, and the sheet may take
        // a few event loop turns to show.
        QTRY_VERIFY(placed.section->isVisible());
        env.fakes.filePicker->queueResult({env.fileOf(QStringLiteral("a.jpg"), picked)});
        QTest::mouseClick(placed.tileBox(1), Qt::LeftButton);
        QVERIFY(env.chooseGallery());
        QTRY_COMPARE(env.toast(), toast);
        // The toast can appear before the loading dialog has been released. Advancing the clock
        // and draining the events gives a close that goes too far the chance to happen before the
        // modals are counted.
        env.clock.advance(corvane::AppDialogHelper::releaseDelayMs);
        imagesectiontest::drain();
        // Exactly one modal may be left, and it must be the form's own sheet. Closing too many
        // would give 0 and a forgotten loading dialog 2.
        QCOMPARE(env.overlays->modalCount(), 1);
        QCOMPARE(env.overlays->topModalContent(), sheet);
        QVERIFY(!placed.parts.at(1).imageFile.get().has_value());
    }

    void pdfPickReplacesPhoto() {
        Env env;
        PlacedDocumentSection placed(&env.window);
        Slot& gst = placed.parts.at(4);
        const QString pdf = env.fileOf(QStringLiteral("gst.pdf"), 2048);
        env.fakes.filePicker->queueResult({pdf});
        QTest::mouseClick(placed.tileBox(4), Qt::LeftButton);
        // The parent put a photo into the slot while the sheet was open.
        gst.imageFile.set(env.fileOf(QStringLiteral("g.jpg"), 10));
        QVERIFY(chooseOption(env, QStringLiteral("PDF")));
        // Storing the PDF must also remove the photo, so that the slot holds one kind of file
        // after a pick.
        QTRY_COMPARE(gst.pdfFile.get(), std::optional<QString>(pdf));
        QVERIFY(!gst.imageFile.get().has_value());
        QCOMPARE(int(Thumb::pictureKind(placed.tile(4)->params())),
                 int(Thumb::PictureKind::PdfTile));
        // The PDF entry asks for a single file and restricts the picker to the pdf extension, so
        // photos are not offered there.
        const auto request = env.fakes.filePicker->requests().constLast();
        QCOMPARE(request.type, platform::services::FilePickType::Custom);
        QCOMPARE(request.allowedExtensions, QStringList{QStringLiteral("pdf")});
        QVERIFY(!request.allowMultiple);
        QVERIFY(env.settle());
        QCOMPARE(env.cropCalls, 0);
    }

    void callbackTakesPicksInsteadOfSlot() {
        Env env;
        PlacedDocumentSection placed(&env.window, true);
        env.fakes.filePicker->queueResult({env.fileOf(QStringLiteral("a.jpg"), 4096)});
        QTest::mouseClick(placed.tileBox(2), Qt::LeftButton);
        QVERIFY(env.chooseGallery());
        QVERIFY(env.settle());
        env.fakes.filePicker->queueResult({env.fileOf(QStringLiteral("b.pdf"), 10)});
        QTest::mouseClick(placed.tileBox(3), Qt::LeftButton);
        QVERIFY(chooseOption(env, QStringLiteral("PDF")));
        // chooseOption returns before the pick is through, so the second callback is awaited here.
        // Only then is it meaningful to check that the slots stayed empty.
        QTRY_COMPARE(placed.changes.size(), 2);
        // A photo still goes through the crop before the callback gets it, hence "cropped_1.jpg"
        // and not "a.jpg". A PDF arrives under its own name.
        QCOMPARE(placed.changes, (QStringList{QStringLiteral("drivingLicense cropped_1.jpg -"),
                                              QStringLiteral("lightBill - b.pdf")}));
        // With a callback the section hands over the pick and writes nothing itself; storing the
        // file is up to the parent.
        for (const Slot& slot : placed.parts) {
            QVERIFY(!slot.imageFile.get().has_value());
            QVERIFY(!slot.pdfFile.get().has_value());
        }
    }

    void deleteSlot_data() {
        QTest::addColumn<QString>("kind"); // ok, refused, throws, overPicked, noId
        QTest::addColumn<int>("requests");
        QTest::addColumn<bool>("cleared");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("toast");
        QTest::newRow("server copy, deleted")
            << "ok" << 1 << true << QString() << "Image deleted successfully";
        // A refusal must leave the address, the file name and the id as they were, since the
        // document still exists on the server.
        QTest::newRow("server copy, refused") << "refused" << 1 << false << "5"
                                              << "Failed to delete image";
        QTest::newRow("server copy, delete throws")
            << "throws" << 0 << false << "5" << GenericDocumentImageSection::kDeleteFailed;
        // The picked photo makes this a local delete: no request is sent and no toast is shown.
        // The slot is emptied together with the address, while the id "5" stays in the config.
        QTest::newRow("picked photo over a server copy: local only")
            << "overPicked" << 0 << true << "5" << QString();
        QTest::newRow("server copy without id: local only")
            << "noId" << 0 << true << QString() << QString();
    }
    void deleteSlot() {
        QFETCH(QString, kind);
        QFETCH(int, requests);
        QFETCH(bool, cleared);
        QFETCH(QString, id);
        QFETCH(QString, toast);
        Env env;
        // Every kind except "ok" is answered with a refusal. For the kinds that expect no request
        // the answer is not used.
        env.answer(QStringLiteral("business_image_delete"),
                   kind == QLatin1String("ok") ? R"({"success":1})" : R"({"success":0})");
        if (kind == QLatin1String("throws")) {
            // The app's controller cannot be had: the delete throws inside the section.
            platform::state::Registry::instance().lazyPut<corvane::CustomAddUpdateController>(
                [] { return nullptr; });
        }
        PlacedDocumentSection placed(&env.window);
        Slot& pan = placed.parts.at(1);
        // "noId" loads the same copy without an id. The slot shows it in the same way, but there
        // is nothing to name in a request.
        placed.section->loadFromApi(QList{storedDocument(
            kind == QLatin1String("noId") ? std::nullopt : std::optional<QString>("5"), "u/pan.jpg",
            "pan")});
        if (kind == QLatin1String("overPicked"))
            pan.imageFile.set(env.fileOf(QStringLiteral("p.jpg"), 10));
        pan.imageBytes.set(std::nullopt);
        QVERIFY(placed.tile(1)->badgeStop() != nullptr);
        QTest::mouseClick(placed.tile(1)->badgeStop()->child(), Qt::LeftButton);
        // The request runs asynchronously, so it is awaited before its effects are checked.
        if (requests > 0)
            QVERIFY(env.server.waitForRequestsTo(QStringLiteral("/api/business_image_delete"), 1));
        QTRY_COMPARE(env.toast(), toast);
        // Where no toast is expected, the comparison above passes at once. Settling first gives an
        // unwanted request time to arrive before the requests are counted.
        env.settle();
        QCOMPARE(int(env.server.requestsTo(QStringLiteral("/api/business_image_delete")).size()),
                 requests);
        // The id must be sent as a JSON string under "image_id", not as a number.
        if (requests > 0)
            QVERIFY(env.server.lastRequest().body.contains("\"image_id\":\"5\""));
        QCOMPARE(pan.imageUrl.get().isEmpty(), cleared);
        QCOMPARE(pan.fileName.get().isEmpty(), cleared);
        // Reads as an implication: if the slot was cleared, no picked photo may be left. For the
        // rows that are not cleared it demands nothing.
        QVERIFY(!pan.imageFile.get().has_value() || !cleared);
        QCOMPARE(placed.config(1).imageId().get(), id);
        QCOMPARE(env.overlays->modalCount(), 0);
    }

    void deleteLocalClearsBytes() {
        Env env;
        PlacedDocumentSection placed(&env.window);
        Slot& aadhar = placed.parts.at(0);
        aadhar.pdfFile.set(env.fileOf(QStringLiteral("a.pdf"), 10));
        aadhar.imageBytes.set(QByteArray("img"));
        aadhar.pdfBytes.set(QByteArray("pdf"));
        // The argument is the slot index. A delete has to empty the byte observables as well as
        // the file, or a preview made from bytes could still show the removed document.
        runTask(placed.section->deleteDocument(0));
        QVERIFY(!aadhar.pdfFile.get().has_value());
        QVERIFY(!aadhar.imageBytes.get().has_value());
        QVERIFY(!aadhar.pdfBytes.get().has_value());
        QVERIFY(placed.tile(0)->badgeStop() == nullptr);
        // The slot has no server id, so the delete stays local and the server double must not have
        // seen a request.
        QVERIFY(env.server.requests().isEmpty());
    }

    void deleteOther_data() {
        QTest::addColumn<QString>("kind"); // withId, noId, local
        QTest::addColumn<int>("requests");
        QTest::addColumn<int>("left");
        QTest::newRow("server document with id") << "withId" << 1 << 0;
        // This differs from a fixed slot: a server document in the other list that has no id is
        // left where it is, while a fixed slot without an id is emptied locally.
        QTest::newRow("server document without any id: nothing") << "noId" << 0 << 1;
        QTest::newRow("picked here: removed at once") << "local" << 0 << 0;
    }
    void deleteOther() {
        QFETCH(QString, kind);
        QFETCH(int, requests);
        QFETCH(int, left);
        Env env;
        env.answer(QStringLiteral("business_image_delete"), R"({"success":1})");
        PlacedDocumentSection placed(&env.window);
        if (kind == QLatin1String("local"))
            placed.section->getOtherDocumentsList().add(corvane::DocumentImage{
                env.fileOf(QStringLiteral("mine.jpg"), 10), {}, {}, {}, {}, {}, {}});
        else
            placed.section->loadFromApi(QList{storedDocument(
                kind == QLatin1String("noId") ? std::nullopt : std::optional<QString>("44"),
                "u/o.jpg", "other")});
        // Tile 5 is the first one after the fixed slots, here the only other document.
        QTest::mouseClick(placed.tile(5)->badgeStop()->child(), Qt::LeftButton);
        if (requests > 0)
            QVERIFY(env.server.waitForRequestsTo(QStringLiteral("/api/business_image_delete"), 1));
        env.settle();
        // Counts the requests to any address, not only deletes, so the rows that expect 0 also
        // rule out other traffic.
        QCOMPARE(int(env.server.requests().size()), requests);
        QCOMPARE(int(placed.section->getOtherDocumentsList().size()), left);
        // The success message belongs to the delete on the server. Removing a local document, or
        // doing nothing, stays silent.
        QCOMPARE(env.toast(),
                 requests > 0 ? QStringLiteral("Image deleted successfully") : QString());
    }

    void serverCopyPreviewCannotEdit() {
        Env env;
        PlacedDocumentSection placed(&env.window);
        placed.section->loadFromApi(QList{storedDocument("5", "u/doc.pdf", "pan")});
        // The slot now has image bytes besides the address of a PDF. The preview must still open
        // as a PDF, so the bytes must not decide the kind of content.
        placed.parts.at(1).imageBytes.set(QByteArray("bytes"));
        QTest::mouseClick(placed.tileBox(1), Qt::LeftButton);
        QTRY_VERIFY(qobject_cast<corvane::ImagePreviewScreen*>(env.navigator.currentPage()));
        auto* preview = qobject_cast<corvane::ImagePreviewScreen*>(env.navigator.currentPage());
        QCOMPARE(preview->content(), corvane::ImagePreviewScreen::Content::Pdf);
        // No action button means that a server copy can be viewed but not replaced from the
        // preview.
        QVERIFY(preview->actionButton() == nullptr);
        env.navigator.back();
        // Opening a filled slot leads to the preview and not to the picker, so it must not leave a
        // pending target behind.
        QVERIFY(!placed.section->pendingType().has_value());
    }

private:
    // Gives tile() the same number that tile_data() keeps in a local variable, which cannot be
    // seen from the other function.
    static int noBadgeKind() { return int(Thumb::BadgeKind::None); }
};

// Registers the class with the shared test runner. The moc file included below is needed because a
// class with Q_OBJECT is defined in this .cpp: without it the generated meta-object code would be
// missing at link time.
VELKORA_TEST(GenericDocumentImageSectionTest)
#include "tst_generic_document_image_section.moc"
