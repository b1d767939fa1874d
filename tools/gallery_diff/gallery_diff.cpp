// Compares two folders of gallery pictures pixel by pixel and lists, per picture, how many
// pixels changed and their share of the picture. A picture whose share is above the threshold
// fails the run unless a notes file names it (one picture name per line, then a tab and why);
// so does a picture that is missing on either side or changed its size.
//
//   gallery_diff BEFORE AFTER [--threshold SHARE] [--notes FILE] [--ignore FILE] [--out DIR]
//
// --ignore names pictures that differ between two runs of the same code (not reproducible);
// they are listed but never judged. --out writes, for every changed picture, the before, the
// after and the changed pixels in red side by side.
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>

#include <cstdio>

namespace {

// The first word of every line that is not empty or a comment ("#").
QHash<QString, QString> readNames(const QString& path) {
    QHash<QString, QString> names;
    if (path.isEmpty())
        return names;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        std::exit(2);
    }
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const qsizetype cut = line.indexOf(QRegularExpression(QStringLiteral("\\s")));
        names.insert(cut < 0 ? line : line.left(cut),
                     cut < 0 ? QString() : line.mid(cut).trimmed());
    }
    return names;
}

struct Difference {
    qint64 changed = 0;
    qint64 total = 0;
    bool sizeChanged = false;
};

Difference compare(const QImage& before, const QImage& after, QImage* marked) {
    Difference d;
    d.sizeChanged = before.size() != after.size();
    const int w = std::max(before.width(), after.width());
    const int h = std::max(before.height(), after.height());
    d.total = qint64(w) * h;
    if (marked) {
        *marked = QImage(w * 3, h, QImage::Format_ARGB32);
        marked->fill(Qt::white);
        QPainter p(marked);
        p.drawImage(0, 0, before);
        p.drawImage(w, 0, after);
    }
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const bool inBefore = x < before.width() && y < before.height();
            const bool inAfter = x < after.width() && y < after.height();
            const QRgb a = inBefore ? before.pixel(x, y) : 0;
            const QRgb b = inAfter ? after.pixel(x, y) : 0;
            if (a != b || inBefore != inAfter) {
                ++d.changed;
                if (marked)
                    marked->setPixel(2 * w + x, y, qRgb(255, 0, 0));
            }
        }
    }
    return d;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("before"), QStringLiteral("pictures before"));
    parser.addPositionalArgument(QStringLiteral("after"), QStringLiteral("pictures after"));
    parser.addOption({QStringLiteral("threshold"),
                      QStringLiteral("largest share of changed pixels that passes"),
                      QStringLiteral("share"), QStringLiteral("0.001")});
    parser.addOption({QStringLiteral("notes"), QStringLiteral("pictures changed on purpose"),
                      QStringLiteral("file")});
    parser.addOption({QStringLiteral("ignore"), QStringLiteral("pictures not reproducible"),
                      QStringLiteral("file")});
    parser.addOption({QStringLiteral("out"), QStringLiteral("folder for marked pictures"),
                      QStringLiteral("dir")});
    parser.addHelpOption();
    parser.process(app);
    const QStringList args = parser.positionalArguments();
    if (args.size() != 2)
        parser.showHelp(2);
    bool ok = false;
    const double threshold = parser.value(QStringLiteral("threshold")).toDouble(&ok);
    if (!ok || threshold < 0) {
        std::fprintf(stderr, "bad threshold\n");
        return 2;
    }
    const QHash<QString, QString> notes = readNames(parser.value(QStringLiteral("notes")));
    const QHash<QString, QString> ignored = readNames(parser.value(QStringLiteral("ignore")));
    const QString out = parser.value(QStringLiteral("out"));
    if (!out.isEmpty())
        QDir().mkpath(out);

    const QDir beforeDir(args.at(0));
    const QDir afterDir(args.at(1));
    const QStringList filter{QStringLiteral("*.png")};
    QStringList names = beforeDir.entryList(filter, QDir::Files, QDir::Name);
    const QStringList afterNames = afterDir.entryList(filter, QDir::Files, QDir::Name);
    QSet<QString> all(names.cbegin(), names.cend());
    for (const QString& name : afterNames)
        all.insert(name);
    names = QStringList(all.cbegin(), all.cend());
    names.sort();

    int failures = 0;
    int changedPictures = 0;
    QTextStream cout(stdout);
    cout << "picture\tchanged\tpixels\tshare\tverdict\n";
    for (const QString& name : names) {
        const QImage before =
            QImage(beforeDir.filePath(name)).convertToFormat(QImage::Format_ARGB32);
        const QImage after = QImage(afterDir.filePath(name)).convertToFormat(QImage::Format_ARGB32);
        QString verdict;
        if (before.isNull() || after.isNull()) {
            verdict = before.isNull() ? QStringLiteral("new") : QStringLiteral("missing");
            if (!notes.contains(name) && !ignored.contains(name))
                ++failures;
            cout << name << "\t-\t-\t-\t" << verdict << '\n';
            continue;
        }
        QImage marked;
        const Difference d = compare(before, after, out.isEmpty() ? nullptr : &marked);
        if (d.changed == 0)
            continue;
        ++changedPictures;
        const double share = double(d.changed) / double(d.total);
        if (ignored.contains(name))
            verdict = QStringLiteral("not reproducible");
        else if (notes.contains(name))
            verdict = QStringLiteral("noted: ") + notes.value(name);
        else if (share > threshold || d.sizeChanged) {
            verdict =
                d.sizeChanged ? QStringLiteral("FAIL (size changed)") : QStringLiteral("FAIL");
            ++failures;
        } else
            verdict = QStringLiteral("within threshold");
        cout << name << '\t' << d.changed << '\t' << d.total << '\t'
             << QString::number(share, 'f', 5) << '\t' << verdict << '\n';
        if (!out.isEmpty())
            marked.save(QDir(out).filePath(name));
    }
    cout << "pictures: " << names.size() << ", changed: " << changedPictures
         << ", failing: " << failures << '\n';
    return failures == 0 ? 0 : 1;
}
