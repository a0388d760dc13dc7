// The program's pictures: each decodes as its screens expect, and is shown still and see-through.
#include <QDataStream>
#include <QFile>
#include <QIcon>
#include <QImageReader>
#include <QSet>
#include <QTest>

#include "description/assets.h"
#include "support/testmain.h"
#include "widgets/builder.h"
#include "widgets/formbutton.h"
#include "widgets/imageview.h"
#include "widgets/pictures.h"

using namespace Qt::Literals::StringLiterals;

// Reads each picture file straight from disk and holds it to a table of format, size, frame count
// and transparency, then checks the same files as the widgets show them. The decoding tests use
// Qt's readers, so they judge the files alone; the later tests go through widgets::Pictures and
// compare its pixels with a fresh decode or with a grabbed window. The icon gets its own test
// because its directory must be parsed by hand. The tests share no state, so they can run in any
// order.
class PicturesTest : public QObject {
    Q_OBJECT
  private slots:
    void everyPictureDecodes_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("frames");
        QTest::addColumn<bool>("seeThrough");  // has transparent pixels in its first frame
        const struct {
            const char* name;
            const char* format;
            int w, h, frames;
            bool seeThrough;
        } pictures[] = {
            {"enter.gif", "gif", 130, 40, 8, false},
            {"exit.gif", "gif", 82, 40, 10, false},
            {"credits.jpg", "jpeg", 84, 28, 1, false},
            {"collage.jpg", "jpeg", 282, 214, 1, false},
            {"house.gif", "gif", 61, 75, 8, false},
            {"banknotes.jpg", "jpeg", 1162, 1390, 1, false},
            {"eraser.gif", "gif", 131, 53, 5, true},
            {"back.gif", "gif", 100, 100, 1, true},
            {"next.gif", "gif", 165, 166, 1, true},
            {"hatched.gif", "gif", 200, 100, 1, false},
            {"divider.gif", "gif", 550, 15, 4, true},
            {"moneyman.gif", "gif", 90, 140, 10, false},
            {"spheres.jpg", "jpeg", 1024, 768, 1, false},
            {"wood.jpg", "jpeg", 1023, 768, 1, false},
            {"paper.bmp", "bmp", 534, 400, 1, false},
            {"swirl.jpg", "jpeg", 1024, 768, 1, false},
            {"pockets.gif", "gif", 80, 107, 6, false},
            {"stars.gif", "gif", 150, 150, 8, false},
            {"arrow.jpg", "jpeg", 200, 150, 1, false},
        };
        // The file name doubles as the row's tag, so a failure names the picture.
        for (const auto& p : pictures)
            QTest::newRow(p.name) << QString::fromLatin1(p.name) << QByteArray(p.format)
                                  << QSize(p.w, p.h) << p.frames << p.seeThrough;
    }
    void everyPictureDecodes() {
        QFETCH(QString, name);
        QFETCH(QByteArray, format);
        QFETCH(QSize, size);
        QFETCH(int, frames);
        QFETCH(bool, seeThrough);
        QImageReader reader(description::picturePath(name));
        QCOMPARE(reader.format(), format);
        QCOMPARE(reader.size(), size);
        // The count is compared only for animated pictures; a row with 1 frame leaves it
        // unchecked.
        if (frames > 1) QCOMPARE(reader.imageCount(), frames);
        const QImage first = reader.read();
        QVERIFY(!first.isNull());
        // Only the top left pixel is probed, so a picture marked see-through must be clear right
        // into that corner. A false mark asserts nothing.
        if (seeThrough) QCOMPARE(first.pixelColor(0, 0).alpha(), 0);
    }

    // A classic 16-colour icon: two images of 4 bits per pixel, each showing at most 16 colours.
    void iconHoldsBothSizesInSixteenColours() {
        // The directory is read raw because a decoded image no longer tells the depth it was
        // stored at. Its numbers are little-endian, whereas QDataStream starts out big-endian.
        QFile file(description::picturePath(u"icon.ico"_s));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QDataStream in(&file);
        in.setByteOrder(QDataStream::LittleEndian);
        quint16 reserved, type, count;
        in >> reserved >> type >> count;
        QCOMPARE(type, quint16(1));
        QCOMPARE(count, quint16(2));
        for (int i = 0; i < count; ++i) {
            quint8 width, height, colours, zero;
            quint16 planes, bits;
            quint32 bytes, offset;
            in >> width >> height >> colours >> zero >> planes >> bits >> bytes >> offset;
            QCOMPARE(colours, quint8(16));
            QCOMPARE(bits, quint16(4));
        }

        QImageReader reader(&file);
        // The directory took 6 bytes and two entries of 16, so the file stands at byte 38. Without
        // the rewind the reader would look for the format there.
        file.seek(0);
        QCOMPARE(reader.format(), QByteArray("ico"));
        QList<QSize> sizes;
        for (int i = 0; i < reader.imageCount(); ++i) {
            QVERIFY(reader.jumpToImage(i));
            // Converting a null image gives a null image, so the next check still catches a failed
            // decode.
            const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32);
            QVERIFY(!image.isNull());
            sizes << image.size();
            // A QRgb includes alpha, so clear pixels count as a colour of their own: 15 opaque
            // colours and one clear value just reach the limit of 16.
            QSet<QRgb> colours;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) colours << image.pixel(x, y);
            QVERIFY2(colours.size() <= 16, qPrintable(QString::number(colours.size())));
            QCOMPARE(image.pixelColor(0, 0).alpha(), 0);  // the mask leaves the corner clear
        }
        QVERIFY(sizes.contains(QSize(32, 32)));
        QVERIFY(sizes.contains(QSize(16, 16)));
        QCOMPARE(QIcon(description::picturePath(u"icon.ico"_s)).availableSizes().size(), 2);
    }

    // An animated picture shows its first frame, whichever frame was decoded last elsewhere.
    void animatedPictureShowsItsFirstFrame() {
        QImageReader reader(description::picturePath(u"eraser.gif"_s));
        const QImage first = reader.read();
        const QImage second = reader.read();
        // If both frames were equal, the comparisons below could not tell which one is shown.
        QVERIFY(first != second);
        // QImage's equality also compares the format, and a pixmap may hold another one than the
        // decoder gave, so both sides are converted first.
        const auto same = [](const QImage& a) {
            return a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        };
        const QImage shown = widgets::Pictures::get(u"eraser.gif"_s).toImage();
        QCOMPARE(same(shown), same(first));
        QVERIFY(same(shown) != same(second));
    }

    // A see-through picture on a graphical button shows the button's face colour around it.
    void transparentPartsShowWhatLiesBehind() {
        QWidget parent;
        parent.resize(200, 200);
        // Declared after its parent, so it is destroyed first and leaves the parent's child list;
        // the other way round the parent would delete an object on the stack.
        widgets::FormButton button(QString(), &parent);
        button.setGeometry(0, 0, 113, 65);
        button.setGraphical(QColor(0xC0, 0xC0, 0xFF), widgets::Pictures::get(u"back.gif"_s));
        widgets::ImageView view(widgets::Pictures::get(u"divider.gif"_s), true, &parent);
        view.setGeometry(0, 100, 200, 15);
        parent.setAutoFillBackground(true);
        QPalette pal;
        pal.setColor(QPalette::Window, Qt::red);
        parent.setPalette(pal);
        // The children exist by now, so they are shown along with the parent.
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        const QImage shot = parent.grab().toImage();
        QCOMPARE(shot.pixelColor(5, 32), QColor(0xC0, 0xC0, 0xFF));  // face beside the plate
        bool backgroundShows = false;  // the divider's transparent ground lets the red through
        for (int x = 0; x < 200 && !backgroundShows; ++x)
            for (int y = 100; y < 115 && !backgroundShows; ++y)
                backgroundShows = shot.pixelColor(x, y) == QColor(Qt::red);
        QVERIFY(backgroundShows);
        // The centre of the button, 113 / 2 = 56 and 65 / 2 = 32, must be covered by the picture.
        // Without this check a button showing its bare face would pass.
        QCOMPARE(shot.pixelColor(56, 32).rgb() == QColor(0xC0, 0xC0, 0xFF).rgb(), false);
    }
};

QUELBRIN_TEST_MAIN(PicturesTest)
#include "ui_pictures.moc"
