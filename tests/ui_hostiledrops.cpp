// Hostile drops on the welcome collage: cut-off, damaged, empty, disguised and enormous
// pictures, folders, remote addresses and text are all refused, within bounded memory.
#include <sys/resource.h>

#include <QBuffer>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QPluginLoader>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include "description/assets.h"
#include "support/driver.h"
#include "support/programcopy.h"
#include "support/testmain.h"
#include "widgets/dropimage.h"
#include "widgets/imageview.h"

using namespace Qt::Literals::StringLiterals;

namespace {

QByteArray asset(const char* name) {
    QFile f(description::picturePath(QString::fromLatin1(name)));
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

QByteArray png() {
    QByteArray bytes;
    QBuffer b(&bytes);
    b.open(QIODevice::WriteOnly);
    QImage(120, 80, QImage::Format_RGB32).save(&b, "PNG");
    return bytes;
}

// The same file with a stretch overwritten by noise, its first bytes and its ending intact.
QByteArray damaged(QByteArray bytes, qsizetype from, qsizetype to) {
    QRandomGenerator random(7);
    for (qsizetype i = from; i < to; ++i) bytes[i] = char(random.bounded(256));
    return bytes;
}
QByteArray damaged(const QByteArray& bytes) {
    return damaged(bytes, bytes.size() / 4, bytes.size() * 3 / 4);
}

void putLe16(QByteArray& b, int at, quint16 v) {
    b[at] = char(v & 0xFF);
    b[at + 1] = char(v >> 8);
}
void putLe32(QByteArray& b, int at, quint32 v) {
    for (int i = 0; i < 4; ++i) b[at + i] = char((v >> (8 * i)) & 0xFF);
}

// Valid headers that announce a picture of 60000 × 60000 pixels, followed by little data.
QByteArray enormous(const char* format) {
    const QByteArray f(format);
    if (f == "gif") {
        QByteArray b = asset("back.gif");
        putLe16(b, 6, 60000);
        putLe16(b, 8, 60000);
        return b;
    }
    if (f == "bmp") {
        QByteArray b = asset("paper.bmp").left(4096);
        putLe32(b, 18, 60000);
        putLe32(b, 22, 60000);
        return b;
    }
    if (f == "png") {
        QByteArray b = png();
        b[16] = 0;
        b[17] = 0;
        b[18] = char(0xEA);
        b[19] = 0x60;  // width 60000, big-endian
        b[20] = 0;
        b[21] = 0;
        b[22] = char(0xEA);
        b[23] = 0x60;
        return b;  // its header checksum no longer matches either
    }
    QByteArray b = asset("credits.jpg");  // the frame header carries height then width
    const qsizetype sof = b.indexOf("\xFF\xC0");
    b[sof + 5] = char(0xEA);
    b[sof + 6] = 0x60;
    b[sof + 7] = char(0xEA);
    b[sof + 8] = 0x60;
    return b;
}

qint64 peakResidentKiB() {
    QFile status(u"/proc/self/status"_s);
    status.open(QIODevice::ReadOnly);
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').first().toLongLong();
    return 0;
}

enum class Fill { Noise, Plain, SeeThrough };

// A PNG file of the size given: noise (a file of some size), or one colour, opaque or half
// see-through (a tiny file however many pixels it holds).
QString pngFile(const QTemporaryDir& dir, QSize size, Fill fill) {
    QImage picture(size, fill == Fill::SeeThrough ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    picture.fill(fill == Fill::SeeThrough ? QColor(0, 128, 128, 128) : QColor(Qt::darkCyan));
    QRandomGenerator random(11);
    if (fill == Fill::Noise)
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x) picture.setPixel(x, y, random.generate());
    const QString path = dir.filePath(u"%1x%2.png"_s.arg(size.width()).arg(size.height()));
    if (!picture.save(path, "PNG")) qFatal("cannot write %s", qPrintable(path));
    return path;
}

// The address space a running process holds now, in bytes.
qint64 addressSpace(qint64 pid) {
    QFile status(u"/proc/%1/status"_s.arg(pid));
    status.open(QIODevice::ReadOnly);
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmSize:"))
            return line.mid(7).trimmed().split(' ').first().toLongLong() * 1024;
    return 0;
}

bool drop(QWidget* target, QMimeData* data) {
    const QPoint at = target->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    if (!enter.isAccepted()) return false;
    QDropEvent dropEvent(QPointF(at), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &dropEvent);
    return dropEvent.isAccepted();
}

}  // namespace

Q_DECLARE_METATYPE(Fill)

class HostileDropsTest : public QObject {
    Q_OBJECT
  private slots:
    void refusedFiles_data() {
        QTest::addColumn<QByteArray>("bytes");
        for (const char* name : {"collage.jpg", "stars.gif", "paper.bmp"}) {
            QTest::addRow("cut-off %s", name) << asset(name).left(asset(name).size() / 2);
            QTest::addRow("nearly whole %s", name) << asset(name).left(asset(name).size() - 8);
        }
        QTest::newRow("damaged jpeg") << damaged(asset("collage.jpg"));
        QTest::newRow("damaged gif") << damaged(asset("stars.gif"));
        // Noise among a bitmap's pixels is just another picture; in its header it is damage.
        QTest::newRow("damaged bmp header") << damaged(asset("paper.bmp"), 18, 34);
        QTest::newRow("cut-off png") << png().left(png().size() / 2);
        QTest::newRow("damaged png") << damaged(png());
        for (const char* f : {"jpeg", "gif", "bmp", "png"})
            QTest::addRow("enormous %s", f) << enormous(f);
        QTest::newRow("zero bytes") << QByteArray();
        QTest::newRow("text named .jpg") << QByteArray("Balance general 2004\nActivo 1000\n");
        QTest::newRow("header only") << asset("collage.jpg").left(20);
    }
    void refusedFiles() {
        QFETCH(QByteArray, bytes);
        QCOMPARE(widgets::decodePicture(bytes).has_value(), false);

        QTemporaryDir dir;
        const QString path = dir.filePath(u"figura.jpg"_s);
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        out.close();
        Driver d;
        QWidget* collage = d.control(1, "Image1");
        const QImage before = static_cast<widgets::ImageView*>(collage)->picture().toImage();
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        QVERIFY(!drop(collage, &data));
        QCOMPARE(static_cast<widgets::ImageView*>(collage)->picture().toImage(), before);
        QVERIFY(d.runtime.events.isEmpty());
    }

    void wholePicturesStillDecode() {
        for (const char* name : {"collage.jpg", "stars.gif", "paper.bmp", "icon.ico"})
            QVERIFY2(widgets::decodePicture(asset(name)).has_value(), name);
        QVERIFY(widgets::decodePicture(png()).has_value());
    }

    void refusedDrops() {
        Driver d;
        auto* collage = static_cast<widgets::ImageView*>(d.control(1, "Image1"));
        const QImage before = collage->picture().toImage();
        QTemporaryDir dir;
        QMimeData folder, remote, text, enormousData;
        folder.setUrls({QUrl::fromLocalFile(dir.path())});
        remote.setUrls({QUrl(u"http://127.0.0.1/figura.jpg"_s)});
        text.setText(u"250"_s);
        enormousData.setData(u"image/png"_s, enormous("png"));
        for (QMimeData* m : {&folder, &remote, &text, &enormousData}) QVERIFY(!drop(collage, m));
        QCOMPARE(collage->picture().toImage(), before);
    }

    // The real program, its address space limited to what it holds plus a little: a picture that
    // fits is shown, one that does not is refused, and the program answers afterwards.
    void dropUnderAddressSpaceLimit_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<Fill>("fill");
        QTest::addColumn<int>("headroomMiB");
        QTest::addColumn<QString>("outcome");
        const QSize big(5790, 5790);  // 33.5 Mpx, 128 MiB decoded
        QTest::newRow("small file, 100 MiB spare")
            << QSize(220, 160) << Fill::Noise << 100 << "dropped";
        QTest::newRow("27 MB file, 40 MiB spare")
            << QSize(3000, 3000) << Fill::Noise << 40 << "refused";
        QTest::newRow("33.5 Mpx, 100 MiB spare") << big << Fill::Plain << 100 << "refused";
        QTest::newRow("33.5 Mpx see-through, 100 MiB spare")
            << big << Fill::SeeThrough << 100 << "refused";
        QTest::newRow("33.5 Mpx, 300 MiB spare") << big << Fill::Plain << 300 << "dropped";
        QTest::newRow("33.5 Mpx see-through, 300 MiB spare")
            << big << Fill::SeeThrough << 300 << "dropped";
    }
    void dropUnderAddressSpaceLimit() {
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("the sanitizer's shadow memory needs an unlimited address space");
#endif
        QFETCH(QSize, size);
        QFETCH(Fill, fill);
        QFETCH(int, headroomMiB);
        QFETCH(QString, outcome);
        QTemporaryDir dir;
        const QString path = pngFile(dir, size, fill);
        ProgramCopy program;
        QCOMPARE(program.ask(u"wait-window"_s), u"Form1"_s);
        const QString before = dir.filePath(u"before.png"_s);
        const QString after = dir.filePath(u"after.png"_s);
        QCOMPARE(program.ask(u"grab "_s + before), u"saved"_s);
        // Measured once the window has been painted and grabbed, what Qt holds for that included.
        const rlimit limit{rlim_t(addressSpace(program.processId()) + (qint64(headroomMiB) << 20)),
                           RLIM_INFINITY};
        QCOMPARE(prlimit(pid_t(program.processId()), RLIMIT_AS, &limit, nullptr), 0);
        QCOMPARE(program.ask(u"drop Form1 Image1 "_s + path, 30000), outcome);
        // With little memory left and a busy machine the paint that follows the drop may be slow.
        QCOMPARE(program.ask(u"grab "_s + after, 30000), u"saved"_s);
        // A refused picture leaves the collage as it was; a shown one changes it.
        QCOMPARE(QImage(after) == QImage(before), outcome == u"refused");
        QCOMPARE(program.ask(u"windows"_s), u"Form1"_s);
        QCOMPARE(program.ask(u"click Form1 Command1"_s), u"clicked"_s);
        QVERIFY(program.ask(u"dismiss"_s).startsWith(u"dismissed "_s));
        QCOMPARE(program.ask(u"windows"_s), u"Form2"_s);
    }

    // Every hostile picture together costs no more memory than a few screens' pictures.
    void memoryStaysBounded() {
        Driver d;
        QWidget* collage = d.control(1, "Image1");
        const qint64 start = peakResidentKiB();
        for (int round = 0; round < 3; ++round)
            for (const char* f : {"jpeg", "gif", "bmp", "png"}) {
                QMimeData data;
                data.setData(u"image/"_s + QString::fromLatin1(f), enormous(f));
                QVERIFY(!drop(collage, &data));
            }
        QVERIFY2(peakResidentKiB() - start < 64 * 1024,
                 qPrintable(u"peak grew by %1 KiB"_s.arg(peakResidentKiB() - start)));
    }

    // Plugins come only from Qt's installed folder: a copy of the program run from a folder
    // others can write never reads a plugin folder planted beside it, nor one that a qt.conf
    // beside it or the plugin path in the environment names, at start or at a drop.
    void plantedPluginsAreNeverRead_data() {
        QTest::addColumn<QString>("plantedIn");   // under the copy's folder
        QTest::addColumn<QString>("qtConf");      // beside the copy, if any
        QTest::addColumn<QString>("pluginPath");  // QT_PLUGIN_PATH, if any
        QTest::newRow("imageformats beside the program") << "imageformats"
                                                         << ""
                                                         << "";
        for (const char* kind : {"platforms", "platformthemes", "styles", "iconengines"})
            QTest::addRow("%s beside the program", kind) << QString::fromLatin1(kind) << ""
                                                         << "";
        // {dir} stands for the copy's folder.
        QTest::newRow("a qt.conf beside the program") << "elsewhere/imageformats"
                                                      << "[Paths]\nPlugins = elsewhere\n"
                                                      << "";
        QTest::newRow("a qt.conf beside the program naming a folder")
            << "elsewhere/imageformats"
            << "[Paths]\nPlugins = {dir}/elsewhere\n"
            << "";
        QTest::newRow("the plugin path in the environment") << "elsewhere/imageformats"
                                                            << ""
                                                            << "{dir}/elsewhere";
    }
    void plantedPluginsAreNeverRead() {
        QFETCH(QString, plantedIn);
        QFETCH(QString, qtConf);
        QFETCH(QString, pluginPath);
        QTemporaryDir dir;
        const QString program = dir.filePath(u"quelbrin"_s);
        QVERIFY(QFile::copy(QStringLiteral(QUELBRIN_DRIVEN), program));
        QVERIFY(QDir(dir.path()).mkpath(plantedIn));
        const QString plant = dir.filePath(plantedIn + u"/libqplanted.so"_s);
        QVERIFY(QFile::copy(QStringLiteral(QUELBRIN_PLANTED_PLUGIN), plant));
        if (!qtConf.isEmpty()) {
            QFile conf(dir.filePath(u"qt.conf"_s));
            QVERIFY(conf.open(QIODevice::WriteOnly));
            conf.write(qtConf.replace(u"{dir}"_s, dir.path()).toUtf8());
        }
        // The plant leaves its mark when loaded: shown once on a copy of it.
        const QString proof = dir.filePath(u"proof/libqplanted.so"_s);
        QVERIFY(QDir(dir.path()).mkpath(u"proof"_s));
        QVERIFY(QFile::copy(QStringLiteral(QUELBRIN_PLANTED_PLUGIN), proof));
        QPluginLoader(proof).load();
        QVERIFY(QFile::exists(proof + u".loaded"_s));

        const QString log = dir.filePath(u"plugins.log"_s);
        CopyStart start{
            .program = program, .environment = {u"QT_DEBUG_PLUGINS=1"_s}, .errorLog = log};
        if (!pluginPath.isEmpty())
            start.environment << u"QT_PLUGIN_PATH="_s + pluginPath.replace(u"{dir}"_s, dir.path());
        {
            ProgramCopy copy({}, start);
            QCOMPARE(copy.ask(u"wait-window"_s), u"Form1"_s);
            const QString picture = pngFile(dir, QSize(40, 30), Fill::Noise);
            QCOMPARE(copy.ask(u"drop Form1 Image1 "_s + picture), u"dropped"_s);
            QCOMPARE(copy.ask(u"windows"_s), u"Form1"_s);
        }
        QVERIFY2(!QFile::exists(plant + u".loaded"_s), "the planted plugin ran");
        QFile read(log);
        QVERIFY(read.open(QIODevice::ReadOnly));
        const QString plugins = QString::fromUtf8(read.readAll());
        QVERIFY2(plugins.contains(u"checking directory path"_s),
                 "the copy did not say where it looked for plugins");
        QVERIFY2(!plugins.contains(dir.path()),
                 qPrintable(u"the copy looked beside itself:\n"_s + plugins));
    }

    // The program's bound on pixels is the one that decides, whatever a pixel weighs: a picture
    // at the bound decodes at every depth; one row more is refused even where Qt's own limit
    // would let it through (8-bit). Placed after memoryStaysBounded, whose peak these raise.
    void pixelBoundDecidesForEveryDepth_data() {
        QTest::addColumn<QImage::Format>("format");
        QTest::addColumn<QList<int>>("extraRows");  // rows past the bound; 0 is at it
        QTest::newRow("8-bit grey") << QImage::Format_Grayscale8 << QList<int>{0, 1};
        QTest::newRow("24-bit colour") << QImage::Format_RGB32 << QList<int>{0};
        QTest::newRow("32-bit see-through") << QImage::Format_ARGB32 << QList<int>{0};
        QTest::newRow("64-bit see-through") << QImage::Format_RGBA64 << QList<int>{0};
    }
    void pixelBoundDecidesForEveryDepth() {
        QFETCH(QImage::Format, format);
        QFETCH(QList<int>, extraRows);
        const int width = 8000;
        const int rows = int(widgets::kMaxDroppedPixels / width);
        for (const int extra : extraRows) {
            QByteArray bytes;
            {
                QImage picture(width, rows + extra, format);
                picture.fill(QColor(0, 128, 128, 128));
                QBuffer buffer(&bytes);
                buffer.open(QIODevice::WriteOnly);
                QVERIFY(picture.save(&buffer, "PNG", 80));  // zlib's fastest level
            }
            const auto decoded = widgets::decodePicture(bytes);
            QCOMPARE(decoded.has_value(), extra == 0);
            if (decoded) QCOMPARE(decoded->size(), QSize(width, rows));
        }
    }
};

QUELBRIN_TEST_MAIN(HostileDropsTest)
#include "ui_hostiledrops.moc"
