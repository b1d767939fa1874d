// The business photo section: filling from a record, renumbering, statuses and counts, the
// removal and error rules, the size steps of a pick, and the strip driven with mouse and keys
// against the API double (fake picker, crop and compressor).
#include "image_section_fixture.h"
#include "image_section_metatypes.h"

#include "support/run_task.h"
#include "support/test_registry.h"

#include "corvane/utils/validation_rx_bool.h"
#include "corvane/widget/common_image_thumbnail.h"
#include "corvane/widget/imagepreview/image_preview_screen.h"
#include "corvane/widget/imagesection/generic_business_image_section.h"
#include "platform/state/rx.h"

#include <QFileInfo>
#include <QVBoxLayout>

#include <memory>

using corvane::BoolFlagRef;
using corvane::BusinessImage;
using corvane::BusinessImageApiData;
using corvane::GenericBusinessImageSection;
using imagesectiontest::Env;
using testsupport::runTask;

// Qt Test keeps table values in QVariant, which needs the type known to the meta-type system. An
// empty optional is a value of its own here: default labels in one table, a cancelled crop in the
// other.
Q_DECLARE_METATYPE(std::optional<QStringList>)
Q_DECLARE_METATYPE(std::optional<qint64>)

namespace {

// An empty createdAt is turned into no value at all, so the entry carries no time rather than a
// blank one.
BusinessImageApiData storedImage(const QString& id, const QString& url, const QString& status,
                                 const QString& createdAt = {}) {
    return BusinessImageApiData::fromEntry(
        id, url, status, createdAt.isEmpty() ? std::nullopt : std::optional(createdAt));
}

// Gives one text for each fixed slot, in slot order, with an empty string for an empty slot, so
// the position in the result is the slot number. The file is looked at before the URL: an entry
// that had both would read "file".
QStringList fixedTexts(const GenericBusinessImageSection& section) {
    QStringList out;
    for (const auto& entry : section.getFixedImagesList()) {
        if (!entry)
            out.append(QString());
        else if (entry->file)
            out.append(QStringLiteral("file"));
        else
            out.append(entry->imageUrl.value_or(QStringLiteral("?")));
    }
    return out;
}

QStringList otherStatuses(GenericBusinessImageSection& section) {
    QStringList out;
    for (const auto& entry : section.getOtherImagesList())
        out.append(entry ? entry->status.value_or(QString()) : QStringLiteral("<none>"));
    return out;
}

// A section in the window, with the parent's flags and counters.
struct PlacedBusinessSection {
    // The section reads and writes these three through the references made in the constructor, so
    // they must outlive it. They do, because the destructor deletes the widgets before the members
    // go.
    platform::state::Rx<bool> showValidation{false};
    platform::state::Rx<bool> isLoading{false};
    platform::state::Rx<bool> firstPhotoError{false};
    int changes = 0;
    int firstAdded = 0;
    // Records each report of a pick starting or ending, in order; a complete pick adds true and
    // then false, whether or not a photo came of it.
    QList<bool> picking;
    QStringList deletedIds;
    std::optional<bool> deleteAnswer; // set: the parent's own delete answers this
    QWidget* holder = nullptr;
    GenericBusinessImageSection* section = nullptr;

    // With a null parent the section is built but not shown, which is enough for cases that only
    // look at its state. Labels left out mean the six default slots, while an empty list means no
    // fixed slots.
    explicit PlacedBusinessSection(QWidget* parent,
                                   std::optional<QStringList> labels = std::nullopt,
                                   std::optional<QList<BusinessImage>> initial = std::nullopt,
                                   bool parentDelete = false) {
        GenericBusinessImageSection::Params params;
        params.photoLabels = std::move(labels);
        params.initialImages = std::move(initial);
        params.showValidation = BoolFlagRef::of(showValidation);
        params.isLoading = BoolFlagRef::of(isLoading);
        params.firstPhotoError = BoolFlagRef::of(firstPhotoError);
        params.onChanged = [this] { ++changes; };
        params.onFirstPhotoAdded = [this] { ++firstAdded; };
        params.onPickingChanged = [this](bool on) { picking.append(on); };
        // The callback is set only on request, because its presence decides who deletes: with it
        // the section asks the parent, without it the section sends business_image_delete to the
        // server.
        if (parentDelete) {
            params.onDeleteImage = [this](QString id) -> QCoro::Task<bool> {
                deletedIds.append(id);
                co_return deleteAnswer.value_or(false);
            };
        }
        holder = new QWidget;
        auto* layout = new QVBoxLayout(holder);
        section = new GenericBusinessImageSection(std::move(params));
        layout->addWidget(section);
        layout->addStretch(1);
        // The holder is in no layout of the window, so it gets its size by hand. It has to be
        // shown for mouse clicks and focus to reach the tiles.
        if (parent != nullptr) {
            holder->setParent(parent);
            holder->resize(parent->size());
            holder->show();
        }
    }
    // Deletes the section along with its holder. A case must declare this object after Env: locals
    // are destroyed in reverse order, so the holder goes while the window still exists. The other
    // way round, the window would delete its child first and this would delete it again. A null
    // holder, left when something else took ownership, is fine for delete.
    ~PlacedBusinessSection() { delete holder; }

    // Returns the widget inside the focus stop, which is where mouse clicks are aimed; the
    // keyboard cases send keys to the stop itself. An index past the last tile gives null, which
    // pickAfterClick turns into a failed pick.
    QWidget* tileBox(int index) const {
        const auto tiles = section->tiles();
        return index < tiles.size() ? tiles.at(index)->slotStop()->child() : nullptr;
    }
};

} // namespace

// Qt Test runs the private slots as tests, each once for every row of the function with the same
// name and "_data", if there is one. The pick helpers are ordinary private functions so that they
// are not run as tests themselves.
class GenericBusinessImageSectionTest : public QObject {
    Q_OBJECT
private:
    // Picks `file` after a click on `target`, through the sheet's "Gallery".
    static bool pickAfterClick(Env& env, QWidget* target, const QString& file) {
        // Returning false lets the caller's QVERIFY fail at its own line instead of clicking on
        // nothing.
        if (target == nullptr)
            return false;
        // The answer is queued before the click, since the file dialog is asked as soon as
        // "Gallery" is chosen. An empty name queues nothing, which the fake picker treats as a
        // cancelled dialog.
        if (!file.isEmpty())
            env.fakes.filePicker->queueResult({file});
        QTest::mouseClick(target, Qt::LeftButton);
        if (!env.chooseGallery())
            return false;
        // True means that the pages and dialogs of the pick are gone, not that a photo was stored.
        // Refused and cancelled picks pass here too, so callers check the slots separately.
        return env.settle();
    }
    static bool pickIntoSlot(Env& env, PlacedBusinessSection& placed, int slot,
                             const QString& file) {
        return pickAfterClick(env, placed.tileBox(slot), file);
    }
    static bool pickOther(Env& env, PlacedBusinessSection& placed, const QString& file) {
        auto* add = placed.section->addTile();
        return pickAfterClick(env, add != nullptr ? add->child() : nullptr, file);
    }

private slots:
    // ---- Filling from a record ----------------------------------------------------------

    void loadFromApi_data() {
        QTest::addColumn<QList<BusinessImageApiData>>("entries");
        QTest::addColumn<QStringList>("fixed");
        QTest::addColumn<QStringList>("others");
        // One empty text for each of the six default slots; the rows fill in only what they expect
        // to change.
        const QStringList none(6, QString());
        QStringList cardAndInside = none;
        cardAndInside[0] = QStringLiteral("u/card.jpg");
        cardAndInside[2] = QStringLiteral("u/in.jpg");
        // "Card_Board" has to find slot 0, labelled "Card/Board", and "Inside_L" slot 2, labelled
        // "Inside L". The spaces round the second URL are gone from the stored value.
        QTest::newRow("labels in other spellings")
            << QList{storedImage("1", "u/card.jpg", "Card_Board"),
                     storedImage("2", " u/in.jpg ", "Inside_L")}
            << cardAndInside << QStringList();
        // Both generic statuses are replaced by a numbered one that follows the order of the
        // entries.
        QTest::newRow("other and other business are numbered")
            << QList{storedImage("3", "u/a.jpg", "other"),
                     storedImage("4", "u/b.jpg", "other business")}
            << none
            << QStringList{QStringLiteral("Other Business 1"), QStringLiteral("Other Business 2")};
        QTest::newRow("a named other photo keeps its status")
            << QList{storedImage("5", "u/c.jpg", "Other Front")} << none
            << QStringList{QStringLiteral("Other Front")};
        // Each entry is left out for a different reason: its status names a document, its URL ends
        // in PDF whatever the case of the letters, its status belongs to no slot and is no "other"
        // photo, or its URL is only spaces.
        QTest::newRow("documents, PDFs, strangers and entries without URL are left out")
            << QList{storedImage("6", "u/d.jpg", "other document"),
                     storedImage("7", "u/e.PDF", "other"), storedImage("8", "u/f.jpg", "gst"),
                     storedImage("9", "  ", "Outside")}
            << none << QStringList();
    }
    void loadFromApi() {
        QFETCH(QList<BusinessImageApiData>, entries);
        QFETCH(QStringList, fixed);
        QFETCH(QStringList, others);
        PlacedBusinessSection placed(nullptr);
        placed.section->loadFromApi(entries);
        QCOMPARE(fixedTexts(*placed.section), fixed);
        QCOMPARE(otherStatuses(*placed.section), others);
        // Filling from a record is not an edit, so the parent must not be told of a change.
        QCOMPARE(placed.changes, 0);
        // The same list again leaves one copy of each.
        placed.section->loadFromApi(entries);
        QCOMPARE(fixedTexts(*placed.section), fixed);
        QCOMPARE(otherStatuses(*placed.section), others);
    }

    void loadFromApiKeepsPhotosPickedHere() {
        Env env;
        PlacedBusinessSection placed(&env.window);
        QVERIFY(pickIntoSlot(env, placed, 0, env.fileOf("front.jpg", 2048)));
        QVERIFY(placed.section->getFixedImagesList().at(0)->file.has_value());
        const QList entries{storedImage("1", "u/card.jpg", "card_board"),
                            storedImage("2", "u/out.jpg", "Outside")};
        // The first entry aims at slot 0, which holds a picked file, and must give way to it; the
        // second fills the empty slot 1.
        placed.section->loadFromApi(entries);
        // A record without a list, or with an empty one, clears nothing: both the picked photo and
        // the stored one from the call before stay.
        placed.section->loadFromApi(std::nullopt);
        placed.section->loadFromApi(QList<BusinessImageApiData>{});
        QCOMPARE(fixedTexts(*placed.section), (QStringList{"file", "u/out.jpg", "", "", "", ""}));
        // A stored photo shows its stored copy; the picked one its file.
        QVERIFY(placed.section->tiles().at(0)->params().hasLocalImage);
        QVERIFY(placed.section->tiles().at(1)->params().hasNetworkImage);
    }

    // ---- Statuses, counts and numbering -----------------------------------------------------

    void statusesAfterPicks() {
        Env env;
        PlacedBusinessSection placed(&env.window);
        QVERIFY(pickIntoSlot(env, placed, 0, env.fileOf("a.jpg", 2048)));
        QVERIFY(pickIntoSlot(env, placed, 2, env.fileOf("b.jpg", 2048)));
        QVERIFY(pickOther(env, placed, env.fileOf("c.jpg", 2048)));
        // Empty slots are skipped, so the list is shorter than the strip and its positions are not
        // slot numbers. Fixed photos come first in slot order, here 0 and 2, followed by the
        // others.
        QCOMPARE(placed.section->getImageStatuses(),
                 (QStringList{"Card/Board", "Inside L", "Other Business 1"}));
        QCOMPARE(placed.section->getImageCount(), 3);
        QCOMPARE(placed.picking, (QList<bool>{true, false, true, false, true, false}));
        placed.section->clear();
        QCOMPARE(placed.section->getImageCount(), 0);
        QCOMPARE(placed.section->getImageStatuses(), QStringList());
    }

    void renumberingAfterDeletes() {
        Env env;
        PlacedBusinessSection placed(&env.window);
        QVERIFY(pickOther(env, placed, env.fileOf("a.jpg", 2048)));
        QVERIFY(pickOther(env, placed, env.fileOf("b.jpg", 2048)));
        QCOMPARE(otherStatuses(*placed.section),
                 (QStringList{"Other Business 1", "Other Business 2"}));
        // The first other tile comes after the six fixed ones; its badge removes it at once.
        runTask(placed.section->deleteOther(0));
        // The photo that is left keeps the status it was given; deleting does not number the rest
        // again.
        QCOMPARE(otherStatuses(*placed.section), QStringList{"Other Business 2"});
        QVERIFY(pickOther(env, placed, env.fileOf("c.jpg", 2048)));
        // One photo is present when the third is picked, and it gets number 2. Two photos can
        // therefore carry the same status, so a status cannot serve as a key to a photo.
        QCOMPARE(otherStatuses(*placed.section),
                 (QStringList{"Other Business 2", "Other Business 2"}));
        // Neither deleted photo nor new ones had a server entry, so there was nothing to ask the
        // server for.
        QVERIFY(env.server.requests().isEmpty());
    }

    // ---- Removal and error rules --------------------------------------------------------

    void removalRule_data() {
        // Away from slot 0, removal is allowed when exactly one of file and server entry is
        // present: a plain pick or a plain stored photo, but not a pick on top of a stored one,
        // nor a bare URL. Slot 0 is stricter and allows only a pick without a server entry.
        QTest::addColumn<int>("slot");
        QTest::addColumn<bool>("hasFile");
        QTest::addColumn<bool>("hasApi");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("first slot, picked") << 0 << true << false << true;
        QTest::newRow("first slot, stored") << 0 << false << true << false;
        QTest::newRow("first slot, replaced stored") << 0 << true << true << false;
        QTest::newRow("other slot, picked") << 3 << true << false << true;
        QTest::newRow("other slot, stored") << 3 << false << true << true;
        QTest::newRow("other slot, replaced stored") << 3 << true << true << false;
        QTest::newRow("other slot, URL only") << 3 << false << false << false;
    }
    void removalRule() {
        QFETCH(int, slot);
        QFETCH(bool, hasFile);
        QFETCH(bool, hasApi);
        QFETCH(bool, allowed);
        BusinessImage image;
        // Set in every row, so that the "URL only" row, with both flags false, still has an image
        // to judge.
        image.imageUrl = QStringLiteral("u/x.jpg");
        if (hasFile)
            image.file = QStringLiteral("/tmp/x.jpg");
        if (hasApi)
            image.apiData = storedImage("1", "u/x.jpg", "Outside");
        QCOMPARE(GenericBusinessImageSection::fixedRemovalAllowed(slot, image), allowed);
        // An empty slot has nothing to remove, whichever slot it is.
        QCOMPARE(GenericBusinessImageSection::fixedRemovalAllowed(slot, std::nullopt), false);
        // Other photos follow the rule of the later fixed slots, so the rows for slot 0 do not
        // apply to them.
        if (slot != 0)
            QCOMPARE(GenericBusinessImageSection::otherRemovalAllowed(image), allowed);
    }

    void firstSlotError_data() {
        // The rows add up to this: loading hides the error; an empty slot shows it if either flag
        // is set; a picked photo shows it only if both are; a stored photo does not show it even
        // then.
        QTest::addColumn<QString>("entry"); // "", "file", "stored"
        QTest::addColumn<bool>("showValidation");
        QTest::addColumn<bool>("firstPhotoError");
        QTest::addColumn<bool>("loading");
        QTest::addColumn<bool>("error");
        QTest::newRow("empty, nothing flagged") << "" << false << false << false << false;
        QTest::newRow("empty, validation shown") << "" << true << false << false << true;
        QTest::newRow("empty, first photo missing") << "" << false << true << false << true;
        QTest::newRow("empty while loading") << "" << true << true << true << false;
        QTest::newRow("picked, validation shown") << "file" << true << false << false << false;
        QTest::newRow("picked, both flags") << "file" << true << true << false << true;
        QTest::newRow("picked, first photo mark only") << "file" << false << true << false << false;
        QTest::newRow("stored, both flags") << "stored" << true << true << false << false;
    }
    void firstSlotError() {
        QFETCH(QString, entry);
        QFETCH(bool, showValidation);
        QFETCH(bool, firstPhotoError);
        QFETCH(bool, loading);
        QFETCH(bool, error);
        Env env;
        PlacedBusinessSection placed(&env.window);
        // The photo goes in before the flags are set, because a pick into the first slot clears
        // both flags and would wipe out the row's values.
        if (entry == QLatin1String("file"))
            QVERIFY(pickIntoSlot(env, placed, 0, env.fileOf("a.jpg", 2048)));
        if (entry == QLatin1String("stored"))
            placed.section->loadFromApi(QList{storedImage("1", "u/card.jpg", "Card/Board")});
        placed.showValidation.set(showValidation);
        placed.firstPhotoError.set(firstPhotoError);
        placed.isLoading.set(loading);
        QCOMPARE(placed.section->hasErrorAt(0), error);
        // The event loop does not run between setting the flags and this check, so the tile has to
        // reflect them at once.
        QCOMPARE(placed.section->tiles().at(0)->params().hasError, error);
        QCOMPARE(placed.section->tiles().at(0)->params().isDisabled, loading);
        // Even with both flags raised, slot 1 stays without an error; the marks belong to the
        // first slot.
        placed.showValidation.set(true);
        placed.firstPhotoError.set(true);
        QCOMPARE(placed.section->hasErrorAt(1), false);
    }

    void removingFirstPickedPhotoMarksIt() {
        Env env;
        PlacedBusinessSection placed(&env.window);
        // Both flags are raised beforehand so that the pick can be seen to lower them.
        placed.showValidation.set(true);
        placed.firstPhotoError.set(true);
        QVERIFY(pickIntoSlot(env, placed, 0, env.fileOf("a.jpg", 2048)));
        QCOMPARE(placed.firstAdded, 1);
        QCOMPARE(placed.showValidation.get(), false);
        QCOMPARE(placed.firstPhotoError.get(), false);
        runTask(placed.section->deleteFixed(0));
        QVERIFY(!placed.section->getFixedImagesList().at(0).has_value());
        // Removing the picked photo puts both marks back, since the required first photo is
        // missing again.
        QCOMPARE(placed.showValidation.get(), true);
        QCOMPARE(placed.firstPhotoError.get(), true);
    }

    void serverDeleteOfFirstSlotLeavesMarks() {
        Env env;
        env.answer(QStringLiteral("business_image_delete"), R"({"success":1})");
        PlacedBusinessSection placed(&env.window);
        placed.section->loadFromApi(QList{storedImage("41", "u/card.jpg", "Card/Board")});
        // The removal rule refuses a stored photo in slot 0, yet this call deletes it: deleteFixed
        // does not apply that rule itself, so a caller has to ask fixedRemovalAllowed first.
        runTask(placed.section->deleteFixed(0));
        QVERIFY(!placed.section->getFixedImagesList().at(0).has_value());
        QCOMPARE(env.server.requestsTo(QStringLiteral("/api/business_image_delete")).size(), 1);
        // Unlike the removal of a picked photo, a deletion through the server leaves the flags as
        // they were.
        QCOMPARE(placed.showValidation.get(), false);
        QCOMPARE(placed.firstPhotoError.get(), false);
    }

    // ---- Sizes with real files --------------------------------------------------------------

    void sizes_data() {
        QTest::addColumn<qint64>("picked");
        QTest::addColumn<qint64>("cropped");
        QTest::addColumn<int>("crops");
        QTest::addColumn<int>("compressions");
        QTest::addColumn<bool>("stored");
        // The limit on the picked file is 10000 times 1024 = 10240000 bytes and includes that
        // value; one byte more ends the pick before the crop.
        QTest::newRow("10000 KB is cropped") << qint64(10240000) << qint64(1024) << 1 << 0 << true;
        QTest::newRow("one byte more is dropped")
            << qint64(10240001) << qint64(1024) << 0 << 0 << false;
        // The second limit applies to the cropped file, not the picked one: 250 times 1024 =
        // 256000 bytes still passes uncompressed, and 256001 does not.
        QTest::newRow("a crop of 250 KB is kept as it is")
            << qint64(4096) << qint64(256000) << 1 << 0 << true;
        QTest::newRow("a crop of one byte more is compressed")
            << qint64(4096) << qint64(256001) << 1 << 1 << true;
    }
    void sizes() {
        QFETCH(qint64, picked);
        QFETCH(qint64, cropped);
        QFETCH(int, crops);
        QFETCH(int, compressions);
        QFETCH(bool, stored);
        Env env;
        env.croppedBytes = cropped;
        // The one scripted result, 100 KB, is below the 250 KB limit, so a single compression is
        // enough and the count stays at 1.
        env.fakes.imageCompressor->setScript(
            {platform::services::FakeCompressStep::ofBytes(100 * 1024)});
        PlacedBusinessSection placed(&env.window);
        QVERIFY(pickIntoSlot(env, placed, 1, env.fileOf("big.jpg", picked)));
        QCOMPARE(env.cropCalls, crops);
        QCOMPARE(int(env.fakes.imageCompressor->requests().size()), compressions);
        QCOMPARE(placed.section->getFixedImagesList().at(1).has_value(), stored);
        // Proves that the slot holds the cropped file and not the original: in the first row 1024
        // bytes, not 10240000. After a compression the size would be that of the compressor's
        // output, so that row is left out.
        if (stored && compressions == 0) {
            QCOMPARE(QFileInfo(*placed.section->getFixedImagesList().at(1)->file).size(), cropped);
        }
        // A file over the limit is dropped without a message.
        QCOMPARE(env.toast(), QString());
        QCOMPARE(env.overlays->modalCount(), 0);
    }

    // ---- The strip, driven ----------------------------------------------------------------

    void strip_data() {
        QTest::addColumn<std::optional<QStringList>>("labels");
        QTest::addColumn<QStringList>("captions");
        // The second photo has no status and is captioned by its place among the other photos:
        // "Image 2" in both rows, although six fixed tiles come before it in the first.
        QTest::newRow("default labels")
            << std::optional<QStringList>()
            << QStringList{"Card/Board", "Outside",           "Inside L",         "Inside R",
                           "Logo",       "Digital Signature", "Other Business 1", "Image 2"};
        QTest::newRow("no fixed slots") << std::optional<QStringList>(QStringList{})
                                        << QStringList{"Other Business 1", "Image 2"};
    }
    void strip() {
        QFETCH(std::optional<QStringList>, labels);
        QFETCH(QStringList, captions);
        Env env;
        BusinessImage first;
        first.imageUrl = QStringLiteral("u/a.jpg");
        first.status = QStringLiteral("Other Business 1");
        BusinessImage second;
        second.imageUrl = QStringLiteral("u/b.jpg");
        PlacedBusinessSection placed(&env.window, labels, QList{first, second});
        QStringList shown;
        for (const auto* tile : placed.section->tiles())
            shown.append(tile->params().label);
        QCOMPARE(shown, captions);
        QVERIFY(placed.section->addTile() != nullptr);
        // A stored other photo handed in without its server entry has no delete badge.
        QVERIFY(!placed.section->tiles().last()->params().onRemove);
        // New arguments replace the other photos; the fixed slots stay.
        placed.section->setInitialImages(QList{second});
        QCOMPARE(placed.section->getOtherImagesList().size(), 1);
        // Two other photos became one, so there are 7 tiles with the default labels and 1 without
        // fixed slots.
        QCOMPARE(placed.section->tiles().size(), captions.size() - 1);
    }

    void pickIntoEmptyFixedTile() {
        Env env;
        PlacedBusinessSection placed(&env.window);
        QVERIFY(pickIntoSlot(env, placed, 0, env.fileOf("front.jpg", 4096)));
        QCOMPARE(env.fakes.filePicker->requests().size(), 1);
        // The tile must show the picked file itself, which is why both the flag and the path are
        // checked.
        const auto& tile = placed.section->tiles().at(0)->params();
        QVERIFY(tile.hasLocalImage);
        QVERIFY(tile.localFile.has_value());
        QCOMPARE(placed.firstAdded, 1);
        QCOMPARE(placed.changes, 1);
        QCOMPARE(placed.picking, (QList<bool>{true, false}));
        QCOMPARE(env.navigator.depth(), 1);
    }

    void pickerTitles_data() {
        QTest::addColumn<QString>("context");
        QTest::addColumn<int>("slot"); // -1: the add tile
        QTest::addColumn<QString>("title");
        // All rows run with the login type "garage" from the provider below, so the wording with
        // "Workshop" holds for that type; an empty context stands for the business profile.
        QTest::newRow("empty slot of a business profile")
            << QString() << 1 << QStringLiteral("Add Workshop Outside");
        QTest::newRow("add tile of a business profile")
            << QString() << -1 << QStringLiteral("Add More Workshop Photos");
        QTest::newRow("job card of a garage")
            << QStringLiteral("job_card") << -1 << QStringLiteral("Add Parts & Vehicle Photos");
    }
    void pickerTitles() {
        QFETCH(QString, context);
        QFETCH(int, slot);
        QFETCH(QString, title);
        Env env;
        GenericBusinessImageSection::Params params;
        params.pickerContext = context;
        params.loginTypeProvider = []() -> QCoro::Task<std::optional<QString>> {
            co_return QStringLiteral("garage");
        };
        GenericBusinessImageSection section(params);
        // The add tile belongs to no slot, so the table's -1 is passed on as no value. The title
        // is a task because the login type is itself fetched by one.
        const QString asked =
            runTask(section.pickerTitle(slot < 0 ? std::nullopt : std::optional(slot), false));
        QCOMPARE(asked, title);
    }

    void addTileTwiceGivesTwoOtherPhotos() {
        Env env;
        PlacedBusinessSection placed(&env.window);
        QVERIFY(pickOther(env, placed, env.fileOf("a.jpg", 2048)));
        QVERIFY(pickOther(env, placed, env.fileOf("b.jpg", 2048)));
        QCOMPARE(otherStatuses(*placed.section),
                 (QStringList{"Other Business 1", "Other Business 2"}));
        QCOMPARE(placed.changes, 2);
        // Other photos do not count as the first photo, even when the strip was empty before.
        QCOMPARE(placed.firstAdded, 0);
        // Six fixed tiles and two others; the add tile is not part of tiles().
        QCOMPARE(placed.section->tiles().size(), 8);
    }

    void failedPickLeavesSlots_data() {
        QTest::addColumn<qint64>("picked");
        QTest::addColumn<std::optional<qint64>>("cropped");
        QTest::addColumn<bool>("compressorFails");
        // A crop result is set, but the pick ends before it is asked for.
        QTest::newRow("over the size limit")
            << qint64(10240001) << std::optional<qint64>(1024) << false;
        QTest::newRow("crop cancelled") << qint64(4096) << std::optional<qint64>() << false;
        // 400 KB is over the 250 KB limit, so the compressor is called and its failure ends the
        // pick.
        QTest::newRow("compression without result")
            << qint64(4096) << std::optional<qint64>(400 * 1024) << true;
    }
    void failedPickLeavesSlots() {
        QFETCH(qint64, picked);
        QFETCH(std::optional<qint64>, cropped);
        QFETCH(bool, compressorFails);
        Env env;
        env.croppedBytes = cropped;
        env.fakes.imageCompressor->setFailing(compressorFails);
        PlacedBusinessSection placed(&env.window);
        QVERIFY(pickIntoSlot(env, placed, 0, env.fileOf("a.jpg", picked)));
        QCOMPARE(placed.section->getImageCount(), 0);
        QCOMPARE(placed.changes, 0);
        QCOMPARE(env.toast(), QString());
        QCOMPARE(env.overlays->modalCount(), 0);
        // The end of the pick is reported on failure as well; without it a parent that locks
        // itself during a pick would stay locked.
        QCOMPARE(placed.picking, (QList<bool>{true, false}));
    }

    void refusedPickKeepsEnclosingSheetOpen() {
        Env env;
        auto* sheet = new QWidget;
        sheet->setMinimumSize(500, 300);
        auto* layout = new QVBoxLayout(sheet);
        PlacedBusinessSection placed(nullptr);
        layout->addWidget(placed.holder);
        placed.holder = nullptr; // the sheet owns it now
        env.overlays->showSheet(sheet);
        QTRY_VERIFY(placed.section->isVisible());
        // With no size set, the scripted crop answers as if the user had cancelled it.
        env.croppedBytes.reset();
        env.fakes.filePicker->queueResult({env.fileOf("a.jpg", 2048)});
        QTest::mouseClick(placed.tileBox(0), Qt::LeftButton);
        QVERIFY(env.chooseGallery());
        // settle() cannot be used here: it waits until no dialog is left, and the enclosing sheet
        // is meant to stay. The case waits for the crop instead, then releases the dialog lock by
        // hand.
        QTRY_COMPARE(env.cropCalls, 1);
        env.clock.advance(corvane::AppDialogHelper::releaseDelayMs);
        imagesectiontest::drain();
        // Exactly the outer sheet remains: the refused pick closed its own dialogs and nothing
        // beneath them.
        QCOMPARE(env.overlays->modalCount(), 1);
        QCOMPARE(env.overlays->topModalContent(), sheet);
        QCOMPARE(placed.section->getImageCount(), 0);
    }

    void cancelledAddThenFixedTileFillsTheSlot() {
        Env env;
        PlacedBusinessSection placed(&env.window);
        QVERIFY(pickOther(env, placed, QString())); // cancelled in the file dialog
        QCOMPARE(placed.section->getImageCount(), 0);
        // The cancelled pick leaves the request for another photo pending. The next click on a
        // fixed tile has to override it, or the photo would land among the others instead of in
        // slot 3.
        QVERIFY(placed.section->pendingAddOther());
        QVERIFY(pickIntoSlot(env, placed, 3, env.fileOf("a.jpg", 2048)));
        QVERIFY(placed.section->getFixedImagesList().at(3).has_value());
        QCOMPARE(placed.section->getOtherImagesList().size(), 0);
    }

    void keyboardOpensThePicker_data() {
        QTest::addColumn<bool>("addTile");
        QTest::addColumn<int>("key");
        QTest::newRow("fixed tile, Enter") << false << int(Qt::Key_Return);
        QTest::newRow("add tile, Space") << true << int(Qt::Key_Space);
    }
    void keyboardOpensThePicker() {
        QFETCH(bool, addTile);
        QFETCH(int, key);
        Env env;
        PlacedBusinessSection placed(&env.window);
        // Keyboard focus is given only within the active window.
        env.window.activateWindow();
        QWidget* stop = addTile ? static_cast<QWidget*>(placed.section->addTile())
                                : placed.section->tiles().at(2)->slotStop();
        // Setting the focus from code would work without this policy, so reaching the stop with
        // Tab is checked separately.
        QVERIFY(stop->focusPolicy() & Qt::TabFocus);
        stop->setFocus(Qt::TabFocusReason);
        env.fakes.filePicker->queueResult({env.fileOf("a.jpg", 2048)});
        QTest::keyClick(stop, Qt::Key(key));
        QVERIFY(env.chooseGallery());
        QVERIFY(env.settle());
        if (addTile)
            QCOMPARE(placed.section->getOtherImagesList().size(), 1);
        else
            QVERIFY(placed.section->getFixedImagesList().at(2).has_value());
    }

    void deleteStoredOtherWithKeyboard_data() {
        QTest::addColumn<int>("success");
        QTest::addColumn<bool>("kept");
        QTest::newRow("deleted") << 1 << false;
        QTest::newRow("refused") << 0 << true;
    }
    void deleteStoredOtherWithKeyboard() {
        QFETCH(int, success);
        QFETCH(bool, kept);
        Env env;
        env.answer(QStringLiteral("business_image_delete"),
                   QStringLiteral(R"({"success":%1})").arg(success).toUtf8());
        PlacedBusinessSection placed(&env.window);
        placed.section->loadFromApi(
            QList{storedImage("77", "u/o.jpg", "other business", "2024-03-01 10:00")});
        // Index 6 is the first tile after the six fixed ones, and so the only other photo.
        auto* tile = placed.section->tiles().at(6);
        QCOMPARE(tile->params().subtitle,
                 std::optional<QString>(QStringLiteral("2024-03-01 10:00")));
        QVERIFY(tile->badgeStop() != nullptr);
        env.window.activateWindow();
        tile->badgeStop()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(tile->badgeStop(), Qt::Key_Delete);
        QVERIFY(env.server.waitForRequestsTo(QStringLiteral("/api/business_image_delete"), 1));
        // The request reaches the server before the section has handled the answer, so the case
        // waits for the dialogs to close and then lets pending events run before it looks at the
        // list.
        QTRY_COMPARE(env.overlays->modalCount(), 0);
        imagesectiontest::drain();
        const auto request = env.server.lastRequest();
        QVERIFY(request.body.contains("\"image_id\":\"77\""));
        // The photo goes only after the server has confirmed. A refusal, success 0, keeps it and
        // reports no change.
        QCOMPARE(placed.section->getOtherImagesList().size(), kept ? 1 : 0);
        QCOMPARE(placed.changes, kept ? 0 : 1);
    }

    void parentsOwnDeleteSendsNoRequest() {
        Env env;
        PlacedBusinessSection placed(&env.window, std::nullopt, std::nullopt, true);
        // Without this the callback would answer false, which means not deleted.
        placed.deleteAnswer = true;
        placed.section->loadFromApi(QList{storedImage("12", "u/out.jpg", "Outside")});
        QTest::mouseClick(placed.section->tiles().at(1)->badgeStop()->child(), Qt::LeftButton);
        QTRY_VERIFY(!placed.section->getFixedImagesList().at(1).has_value());
        QCOMPARE(placed.deletedIds, QStringList{QStringLiteral("12")});
        QVERIFY(env.server.requests().isEmpty());
    }

    void previewReplacementDropsStoredCopy() {
        Env env;
        PlacedBusinessSection placed(&env.window);
        placed.section->loadFromApi(QList{storedImage("12", "u/out.jpg", "Outside")});
        // A click on a filled slot opens the preview, whereas an empty one opens the picker sheet.
        QTest::mouseClick(placed.tileBox(1), Qt::LeftButton);
        QTRY_VERIFY(qobject_cast<corvane::ImagePreviewScreen*>(env.navigator.currentPage()));
        auto* preview = qobject_cast<corvane::ImagePreviewScreen*>(env.navigator.currentPage());
        QVERIFY(preview->actionButton() != nullptr);
        const QString replacement = env.fileOf("new.jpg", 2048);
        // Hands the file straight to the preview, so neither the picker sheet nor the fake file
        // picker takes part.
        runTask(preview->processSelectedImage(replacement));
        const auto& entry = placed.section->getFixedImagesList().at(1);
        QVERIFY(entry.has_value());
        QVERIFY(entry->file.has_value());
        // URL and server entry go together with the old photo. If the entry stayed beside the new
        // file, the slot would count as a replaced stored photo, which may not be removed.
        QVERIFY(!entry->imageUrl.has_value());
        QVERIFY(!entry->apiData.has_value());
        // The status names the slot and not the photo, so it survives the replacement.
        QCOMPARE(entry->status, std::optional<QString>(QStringLiteral("Outside")));
        QCOMPARE(placed.changes, 1);
        // The parent now uploads the new file; the stored copy is not deleted here.
        QVERIFY(env.server.requestsTo(QStringLiteral("/api/business_image_delete")).isEmpty());
        // Takes the preview page off again while the section that opened it still exists.
        env.navigator.back();
    }
};

VELKORA_TEST(GenericBusinessImageSectionTest)
#include "tst_generic_business_image_section.moc"
