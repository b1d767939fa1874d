// The business form's rules without the widget: the four styling rules, what each edit does to
// the caller's flags, which logins may open the nature and core business sheets, and which
// picked photos and documents go to the upload.
#include "support/test_registry.h"

#include "corvane/widget_garage_shop/garage_shop_metatypes.h"

#include "corvane/utils/validation_rx_bool.h"
#include "corvane/widget/screen/generic_profile_and_business_new/garage_shop_edit_rules.h"
#include "corvane/widget/screen/generic_profile_and_business_new/garage_shop_field_style.h"
#include "corvane/widget/screen/generic_profile_and_business_new/garage_shop_image_data.h"

#include <QTest>

using corvane::BusinessImage;
using corvane::DocumentImage;
using corvane::GarageShopEditRules;
using corvane::GarageShopFieldStyle;
using corvane::GarageShopImageData;
using Rule = GarageShopFieldStyle::Rule;
using Look = GarageShopFieldStyle::Look;
using OptionField = GarageShopEditRules::OptionField;
using Opt = std::optional<QString>;

namespace {

// A photo chosen on the device: it has a file and no server address. The status is the photo's own
// label and may be absent, which differs from present but empty in the upload rows below.
std::optional<BusinessImage> picked(const QString& file, Opt status = {}) {
    BusinessImage image;
    image.file = file;
    image.status = std::move(status);
    return image;
}

// A photo already stored on the server: an address and no file, so there is nothing to upload for
// it.
std::optional<BusinessImage> onServer(const QString& url) {
    BusinessImage image;
    image.imageUrl = url;
    return image;
}

// The arguments are a picked image, a picked PDF and a server address. Passing Opt() leaves that
// part absent.
std::optional<DocumentImage> document(Opt file, Opt pdf, Opt url = {}) {
    DocumentImage doc;
    doc.file = std::move(file);
    doc.pdfFile = std::move(pdf);
    doc.imageUrl = std::move(url);
    return doc;
}

// The order is part of the meaning: label i belongs to fixed photo position i, so a file at
// position 3 goes out as "Inside R". Moving an entry changes the expected statuses in the upload
// rows.
const QStringList kLabels = {QStringLiteral("Card/Board"), QStringLiteral("Outside"),
                             QStringLiteral("Inside L"),   QStringLiteral("Inside R"),
                             QStringLiteral("Logo"),       QStringLiteral("Digital Signature")};

using Slots = QList<std::optional<BusinessImage>>;
using Docs = QList<std::optional<DocumentImage>>;

} // namespace

// QTest stores column values in QVariant, which needs these declarations. They stand outside the
// unnamed namespace because the macro specialises a Qt template, and before the class because its
// methods use the types.
Q_DECLARE_METATYPE(Rule)
Q_DECLARE_METATYPE(Look)
Q_DECLARE_METATYPE(Slots)
Q_DECLARE_METATYPE(Docs)

class GarageShopRulesTest : public QObject {
    Q_OBJECT
private slots:
    // Each row fixes all six inputs of the look, so a change in precedence between prefill, text,
    // display and flags shows up under a named case.
    void styling_data() {
        QTest::addColumn<Rule>("rule");
        QTest::addColumn<bool>("prefill");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("error");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("text");
        QTest::addColumn<Look>("look");
        const QString filled = QStringLiteral("Ravi Motors");
        const QString blank = QStringLiteral("   ");
        // rule, prefill, shown, error, valid, text -> look
        struct Row {
            const char* tag;
            Rule rule;
            bool prefill, shown, error, valid;
            QString text;
            Look look;
        };
        // Required: prefill gives Plain; otherwise an empty or blank text gives Error even with
        // display off and the valid flag set. A filled text shows Error only with display on, and
        // Valid only without the error flag. Optional differs in that an empty text is Plain.
        // FlagOnly ignores the text but still obeys prefill and display. Direct looks at the flags
        // alone, so it shows Error or Valid even while prefilling.
        const QList<Row> rows = {
            {"required: empty shows error without display", Rule::Required, false, false, false,
             false, QString(), Look::Error},
            {"required: blank counts as empty", Rule::Required, false, false, false, true, blank,
             Look::Error},
            {"required: prefill hides the empty error", Rule::Required, true, true, true, false,
             QString(), Look::Plain},
            {"required: prefill hides valid", Rule::Required, true, false, false, true, filled,
             Look::Plain},
            {"required: filled with error, display off", Rule::Required, false, false, true, false,
             filled, Look::Plain},
            {"required: filled with error, display on", Rule::Required, false, true, true, false,
             filled, Look::Error},
            {"required: filled and valid", Rule::Required, false, false, false, true, filled,
             Look::Valid},
            {"required: valid flag with error flag", Rule::Required, false, false, true, true,
             filled, Look::Plain},
            {"optional: empty is plain", Rule::Optional, false, true, false, false, QString(),
             Look::Plain},
            {"optional: error with display", Rule::Optional, false, true, true, false, filled,
             Look::Error},
            {"optional: error without display", Rule::Optional, false, false, true, false, filled,
             Look::Plain},
            {"optional: prefill hides error", Rule::Optional, true, true, true, false, filled,
             Look::Plain},
            {"optional: valid needs a text", Rule::Optional, false, false, false, true, QString(),
             Look::Plain},
            {"optional: valid", Rule::Optional, false, true, false, true, filled, Look::Valid},
            {"flag-only: valid without a text", Rule::FlagOnly, false, false, false, true,
             QString(), Look::Valid},
            {"flag-only: error with display", Rule::FlagOnly, false, true, true, true, QString(),
             Look::Error},
            {"flag-only: error without display", Rule::FlagOnly, false, false, true, false, filled,
             Look::Plain},
            {"flag-only: prefill hides valid", Rule::FlagOnly, true, false, false, true, filled,
             Look::Plain},
            {"direct: error even while prefilling", Rule::Direct, true, false, true, false,
             QString(), Look::Error},
            {"direct: valid even while prefilling", Rule::Direct, true, false, false, true,
             QString(), Look::Valid},
            {"direct: neither", Rule::Direct, false, true, false, false, filled, Look::Plain},
        };
        for (const Row& row : rows) {
            // The values must be streamed in the order of the addColumn calls; QTest checks their
            // types, but four neighbouring bools could be swapped without any complaint.
            QTest::newRow(row.tag) << row.rule << row.prefill << row.shown << row.error << row.valid
                                   << row.text << row.look;
        }
    }
    void styling() {
        QFETCH(Rule, rule);
        QFETCH(bool, prefill);
        QFETCH(bool, shown);
        QFETCH(bool, error);
        QFETCH(bool, valid);
        QFETCH(QString, text);
        QFETCH(Look, look);
        // The look is computed from plain values with no widget involved, so one call per row
        // covers the rule.
        QCOMPARE(GarageShopFieldStyle::lookOf(rule, prefill, shown, error, valid, text), look);
    }

    void edits_data() {
        // The word in this column selects the edit function in edits(). The remaining columns give
        // the typed text, the display state before the edit, and the three flags expected after
        // it.
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("shownBefore");
        QTest::addColumn<bool>("errorAfter");
        QTest::addColumn<bool>("validAfter");
        QTest::addColumn<bool>("shownAfter");
        // Every row starts with the error flag set.
        QTest::newRow("name filled, display off") << "name"
                                                  << "Ravi" << false << false << true << false;
        // With display on, the name edit leaves the error set and switches display off, while
        // valid still turns on because there is a text. The lead name row further down has the
        // same input but keeps display on.
        QTest::newRow("name, display on keeps error, display released")
            << "name"
            << "Ravi" << true << true << true << false;
        QTest::newRow("name emptied") << "name"
                                      << "" << false << false << false << false;
        // A PAN edit clears the error whatever the display state and leaves display alone. Nine
        // characters clear the error but do not make the field valid; the tenth does.
        QTest::newRow("pan incomplete") << "pan"
                                        << "ABCDE1234" << true << false << false << true;
        QTest::newRow("pan complete") << "pan"
                                      << "ABCDE1234F" << true << false << true << true;
        // The rule itself does not change case, so a complete PAN in lower case is not valid. In
        // the form the field's filter has already made it upper case by this point.
        QTest::newRow("pan lower case") << "pan"
                                        << "abcde1234f" << false << false << false << false;
        // Like the PAN edit, this clears the error and does not touch display, which stays on
        // here.
        QTest::newRow("gst filled") << "gst"
                                    << "27AAAAA0000A1Z5" << true << false << true << true;
        QTest::newRow("gst empty") << "gst"
                                   << "" << false << false << false << false;
        QTest::newRow("email valid") << "email"
                                     << "a@b.in" << false << false << true << false;
        QTest::newRow("email one-letter end") << "email"
                                              << "a@b.c" << false << false << false << false;
        QTest::newRow("email no dot") << "email"
                                      << "a@b" << false << false << false << false;
        QTest::newRow("phone 10 digits") << "phone"
                                         << "9845012345" << false << false << true << false;
        // Ten digits is a minimum and not an exact length, so eleven are valid too.
        QTest::newRow("phone 11 digits") << "phone"
                                         << "98450123456" << false << false << true << false;
        QTest::newRow("phone 9 digits") << "phone"
                                        << "984501234" << false << false << false << false;
        // The text has eleven characters but only nine once the spaces around it are removed.
        // Counting before trimming would wrongly accept it.
        QTest::newRow("phone padded 9 digits") << "phone"
                                               << " 984501234 " << false << false << false << false;
        // Zero is a valid count. Only an empty text and a negative number, such as "-2" below, are
        // turned down.
        QTest::newRow("demo zero") << "demo"
                                   << "0" << false << false << true << false;
        QTest::newRow("demo empty") << "demo"
                                    << "" << false << false << false << false;
        QTest::newRow("demo negative") << "demo"
                                       << "-2" << false << false << false << false;
        // A text that is no number is read as 0, and 0 is allowed, so "x" ends up valid. Digits
        // are therefore not enforced by this rule.
        QTest::newRow("demo not a number counts as 0") << "demo"
                                                       << "x" << false << false << true << false;
        // The lead's email may be left empty: the error is cleared and valid stays off, whereas
        // "a@b" below is an error because something was typed.
        QTest::newRow("lead email empty") << "leadEmail"
                                          << "" << false << false << false << false;
        QTest::newRow("lead email invalid") << "leadEmail"
                                            << "a@b" << false << true << false << false;
        QTest::newRow("lead email invalid, display on") << "leadEmail"
                                                        << "a@b" << true << true << false << true;
        // A correct address clears the error even with display on, and display stays on. This is
        // unlike the name edit, where the error remains in that state.
        QTest::newRow("lead email valid") << "leadEmail"
                                          << "a@b.in" << true << false << true << true;
        QTest::newRow("lead name") << "leadName"
                                   << "Asha" << false << false << true << false;
        // Valid turns on for the typed name, yet with display on the error flag stays set and
        // display is not released.
        QTest::newRow("lead name, display on keeps it") << "leadName"
                                                        << "Asha" << true << true << true << true;
    }
    void edits() {
        QFETCH(QString, edit);
        QFETCH(QString, text);
        QFETCH(bool, shownBefore);
        QFETCH(bool, errorAfter);
        QFETCH(bool, validAfter);
        QFETCH(bool, shownAfter);
        // Fresh flags for each row, with error set and valid clear. An expected false for error
        // thus proves that the edit cleared it, and an expected true for valid proves that the
        // edit set it.
        corvane::ValidationRxBool shown(shownBefore);
        GarageShopEditRules::Flag error(true);
        GarageShopEditRules::Flag valid(false);
        const GarageShopEditRules::Flags flags{&error, &valid};
        // The PAN and GST edits are not given the display flag at all, which is why their rows
        // expect it unchanged. The last branch fails the test, so a misspelt word in the table
        // cannot pass without running an edit.
        if (edit == QStringLiteral("name"))
            GarageShopEditRules::requiredTextEdit(flags, &shown, text);
        else if (edit == QStringLiteral("pan"))
            GarageShopEditRules::panEdit(flags, text);
        else if (edit == QStringLiteral("gst"))
            GarageShopEditRules::gstEdit(flags, text);
        else if (edit == QStringLiteral("email"))
            GarageShopEditRules::emailEdit(flags, &shown, text);
        else if (edit == QStringLiteral("phone"))
            GarageShopEditRules::phoneEdit(flags, &shown, text);
        else if (edit == QStringLiteral("demo"))
            GarageShopEditRules::demoCountEdit(flags, &shown, text);
        else if (edit == QStringLiteral("leadEmail"))
            GarageShopEditRules::leadEmailEdit(flags, &shown, text);
        else if (edit == QStringLiteral("leadName"))
            GarageShopEditRules::leadNameEdit(flags, &shown, text);
        else
            QFAIL("unknown edit");
        QCOMPARE(error.get(), errorAfter);
        QCOMPARE(valid.get(), validAfter);
        QCOMPARE(shown.get(), shownAfter);
    }

    // The photo error goes away only when the lead's phone has some text. Emptying the field
    // leaves it set, while the phone's own error is cleared in both cases.
    void leadPhoneClearsTheCardBoardError_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("cardBoardErrorAfter");
        QTest::newRow("typed") << "98" << false;
        QTest::newRow("emptied") << "" << true;
    }
    void leadPhoneClearsTheCardBoardError() {
        QFETCH(QString, text);
        QFETCH(bool, cardBoardErrorAfter);
        corvane::ValidationRxBool shown(false);
        GarageShopEditRules::Flag error(true);
        GarageShopEditRules::Flag cardBoard(true);
        int heard = 0;
        // The lead phone is passed no valid flag, so the edit must manage with a null pointer
        // there. The callback has to run exactly once, for an emptied field as well as for a typed
        // one.
        GarageShopEditRules::leadPhoneEdit({&error, nullptr}, &shown, text, &cardBoard,
                                           [&heard] { ++heard; });
        QCOMPARE(heard, 1);
        QVERIFY(!error.get());
        QCOMPARE(cardBoard.get(), cardBoardErrorAfter);
    }

    void documentPicked() {
        QStringList heard;
        // The document type is left unnamed because this test looks only at which callback runs
        // and with which file.
        const auto image = [&heard](corvane::DocumentType, const QString& file) {
            heard.append(QStringLiteral("image:") + file);
        };
        const auto pdf = [&heard](corvane::DocumentType, const QString& file) {
            heard.append(QStringLiteral("pdf:") + file);
        };
        // Three picks in turn: image and PDF together, PDF alone, neither. The image wins over the
        // PDF, so "a.pdf" is not reported, and a pick with nothing calls no one. That leaves two
        // entries out of three calls.
        GarageShopEditRules::documentPicked(corvane::DocumentType::pan, QStringLiteral("a.jpg"),
                                            QStringLiteral("a.pdf"), image, pdf);
        GarageShopEditRules::documentPicked(corvane::DocumentType::pan, std::nullopt,
                                            QStringLiteral("b.pdf"), image, pdf);
        GarageShopEditRules::documentPicked(corvane::DocumentType::pan, std::nullopt, std::nullopt,
                                            image, pdf);
        QCOMPARE(heard, (QStringList{QStringLiteral("image:a.jpg"), QStringLiteral("pdf:b.pdf")}));
    }

    // The sheet is refused when three things meet: the field is nature or core business, the login
    // is "shop" or "garage", and the business mode is absent or empty. Changing any one of them
    // opens it. An absent refusal means the sheet may open.
    void optionSheetGate_data() {
        QTest::addColumn<OptionField>("field");
        QTest::addColumn<Opt>("loginType");
        QTest::addColumn<Opt>("businessMode");
        QTest::addColumn<Opt>("refusal");
        // The refusal is the message itself and names the field, so the expected text depends on
        // the field column and not on the login.
        const Opt nature = QStringLiteral("Nature of Business cannot be changed");
        const Opt core = QStringLiteral("Core Business cannot be changed");
        const OptionField n = OptionField::NatureOfBusiness;
        const OptionField c = OptionField::CoreBusiness;
        QTest::newRow("shop, mode absent, core") << c << Opt("shop") << Opt() << core;
        // Opt("") is a mode that is present but empty, and Opt() is no mode at all. The gate must
        // treat them alike, so both forms appear for the shop and for the garage login.
        QTest::newRow("shop, mode empty, nature") << n << Opt("shop") << Opt("") << nature;
        // Any of the modes tried here lifts the refusal; it need not match the login, as the
        // garage login with mode "shop" shows.
        QTest::newRow("shop, mode set") << c << Opt("shop") << Opt("garage") << Opt();
        QTest::newRow("garage, mode absent, nature") << n << Opt("garage") << Opt() << nature;
        QTest::newRow("garage, mode empty, core") << c << Opt("garage") << Opt("") << core;
        QTest::newRow("garage, mode set") << n << Opt("garage") << Opt("shop") << Opt();
        QTest::newRow("salesman, mode absent") << c << Opt("salesman") << Opt() << Opt();
        QTest::newRow("salesman, mode empty") << n << Opt("salesman") << Opt("") << Opt();
        QTest::newRow("salesman, mode set") << c << Opt("salesman") << Opt("shop") << Opt();
        // With no stored login the gate stays open, even though the mode is absent too.
        QTest::newRow("no login stored") << c << Opt() << Opt() << Opt();
        // Same login and missing mode that refuse the core sheet above, so these two rows show
        // that the field alone decides here.
        QTest::newRow("shop: services always open")
            << OptionField::ServiceName << Opt("shop") << Opt() << Opt();
        QTest::newRow("shop: call status always open")
            << OptionField::CallStatus << Opt("shop") << Opt() << Opt();
    }
    void optionSheetGate() {
        QFETCH(OptionField, field);
        QFETCH(Opt, loginType);
        QFETCH(Opt, businessMode);
        QFETCH(Opt, refusal);
        QCOMPARE(GarageShopEditRules::optionSheetRefusal(field, loginType, businessMode), refusal);
    }

    void imageData_data() {
        QTest::addColumn<Slots>("fixed");
        QTest::addColumn<Slots>("others");
        QTest::addColumn<Docs>("documents");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("statuses");
        // Slots(6) is six positions with no photo in them, not an empty list. Both kinds of
        // emptiness must give empty results.
        QTest::newRow("nothing picked")
            << Slots(6) << Slots() << Docs() << QStringList() << QStringList();
        // Positions 0 and 3 hold new files and take their labels from kLabels. Position 1 is
        // already on the server and is left out without shifting the labels after it: "inr.jpg"
        // stays "Inside R".
        QTest::newRow("new fixed photos only, server photos not again")
            << Slots{picked("card.jpg"), onServer("https://x/out.jpg"),
                     std::nullopt,       picked("inr.jpg"),
                     std::nullopt,       std::nullopt}
            << Slots() << Docs() << QStringList{"card.jpg", "inr.jpg"}
            << QStringList{"Card/Board", "Inside R"};
        // A photo without a status is numbered by its position counted from 1. The second keeps
        // its own "Workshop floor" but still takes up number 2, and the third has an empty status,
        // which counts as none, so it becomes "Other Business 3".
        QTest::newRow("further photos with and without their own status")
            << Slots(6)
            << Slots{picked("o1.jpg"), picked("o2.jpg", Opt("Workshop floor")),
                     picked("o3.jpg", Opt(""))}
            << Docs() << QStringList{"o1.jpg", "o2.jpg", "o3.jpg"}
            << QStringList{"Other Business 1", "Workshop floor", "Other Business 3"};
        // The only new file is at index 2, so its status is number 3. Counting only the uploaded
        // photos would give "Other Business 1" instead.
        QTest::newRow("empty positions still count")
            << Slots(6) << Slots{std::nullopt, onServer("https://x/o.jpg"), picked("o3.jpg")}
            << Docs() << QStringList{"o3.jpg"} << QStringList{"Other Business 3"};
        // A document sends one file at most: "d1.jpg" is taken over "d1.pdf", and "d2.pdf" goes
        // because there is no image. One with just a server address and an empty position add
        // nothing. The fixed list here has a single entry, so it may be shorter than the labels.
        QTest::newRow("further documents as image or PDF")
            << Slots{picked("card.jpg")} << Slots()
            << Docs{document(Opt("d1.jpg"), Opt("d1.pdf")), document(Opt(), Opt("d2.pdf")),
                    document(Opt(), Opt(), Opt("https://x/d3.pdf")), std::nullopt}
            << QStringList{"card.jpg", "d1.jpg", "d2.pdf"}
            << QStringList{"Card/Board", "Other Document", "Other Document"};
    }
    void imageData() {
        QFETCH(Slots, fixed);
        QFETCH(Slots, others);
        QFETCH(Docs, documents);
        QFETCH(QStringList, files);
        QFETCH(QStringList, statuses);
        // The results come in the order fixed photos, further photos, documents. The two lists run
        // in parallel: the status at index i describes the file at index i, so both must be
        // compared in full.
        const GarageShopImageData data =
            GarageShopImageData::collect(fixed, kLabels, others, documents);
        QCOMPARE(data.imageFiles, files);
        QCOMPARE(data.imageStatuses, statuses);
        // None of the inputs carries a web file, so this list must stay empty in every row.
        QVERIFY(data.webImageFiles.isEmpty());
    }

    void cardBoardImage_data() {
        QTest::addColumn<Slots>("fixed");
        QTest::addColumn<bool>("has");
        // Carries only the server's entry, with neither a file nor an address set by the test, so
        // its row shows that the entry alone counts as a photo.
        BusinessImage fromApi;
        fromApi.apiData = corvane::BusinessImageApiData();
        // A list without any position has to be handled before the first one is read; the form's
        // sections may hold nothing yet.
        QTest::newRow("no fixed slots") << Slots() << false;
        QTest::newRow("empty first slot") << Slots(6) << false;
        // Only position 0 is the card or board photo. A file in the second position does not stand
        // in for it.
        QTest::newRow("only Outside") << Slots{std::nullopt, picked("out.jpg")} << false;
        QTest::newRow("picked file") << Slots{picked("card.jpg")} << true;
        QTest::newRow("stored address") << Slots{onServer("https://x/card.jpg")} << true;
        // An address that is present but empty is no photo, unlike the stored address in the row
        // above.
        QTest::newRow("empty address") << Slots{onServer("")} << false;
        QTest::newRow("server entry") << Slots{std::optional<BusinessImage>(fromApi)} << true;
    }
    void cardBoardImage() {
        QFETCH(Slots, fixed);
        QFETCH(bool, has);
        QCOMPARE(GarageShopImageData::hasCardBoardImage(fixed), has);
    }
};

// As this class too is declared with Q_OBJECT in a .cpp file, its moc output must be included
// after it, in the line below.
VELKORA_TEST(GarageShopRulesTest)
#include "tst_garage_shop_rules.moc"
