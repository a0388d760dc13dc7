// The welcome, index and credits screens: focus on opening, the index's paragraph lines, the
// pictures dropped on the welcome collage, and the fonts that stand in for the stored ones.
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QBuffer>
#include <QDropEvent>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImageWriter>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <memory>

#include "screens/catalogue.h"
#include "support/driver.h"
#include "support/testmain.h"
#include "widgets/builder.h"
#include "widgets/dropimage.h"
#include "widgets/fonts.h"
#include "widgets/imageview.h"

using namespace Qt::Literals::StringLiterals;

using MimeMaker = std::function<QMimeData*(const QTemporaryDir&)>;
// A row stores a maker and not the data itself: QMimeData cannot be copied, and the file rows need
// the temporary directory, which exists only once the test runs.
Q_DECLARE_METATYPE(MimeMaker)

namespace {

// A 2 × 2 picture with four distinct colours, so that stretching shows at the corners.
QImage quartered() {
    // The format matters: QImage's comparison takes it into account, so the drop test converts the
    // view's picture to RGB32 before comparing it with this one.
    QImage img(2, 2, QImage::Format_RGB32);
    img.setPixel(0, 0, qRgb(255, 0, 0));
    img.setPixel(1, 0, qRgb(0, 255, 0));
    img.setPixel(0, 1, qRgb(0, 0, 255));
    img.setPixel(1, 1, qRgb(255, 255, 0));
    return img;
}

QByteArray encoded(const QImage& img, const char* format) {
    QByteArray bytes;
    // The buffer writes straight into bytes, so the array holds the encoded picture when the
    // writer is done.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    // A format the installed Qt cannot write ends the run here, before a test could mistake empty
    // bytes for a refused picture.
    if (!writer.write(img)) qFatal("cannot write %s", format);
    return bytes;
}

// A real, decodable picture whose size passes the bound on decoded pixels.
QByteArray oversizedPng() {
    const int width = 8000;  // one row more than the bound allows, and still a small file
    // The division rounds down and one row is added, so width times height is above the bound
    // whatever its value. With a bound of 20,000 and a width of 8,000 it would give 2 + 1 rows, or
    // 24,000 pixels. One bit a pixel keeps the image small in memory.
    QImage big(width, int(widgets::kMaxDroppedPixels / width) + 1, QImage::Format_Mono);
    // A uniform picture compresses to very little, so the file's size gives no hint of the pixels
    // inside.
    big.fill(0);
    return encoded(big, "png");
}

QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    QFile f(path);
    // Empty bytes pass this check, since 0 written equals a size of 0; the row with the empty file
    // needs that. The file is closed when f goes out of scope, so its content is on disk before
    // the path is used.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) qFatal("cannot write");
    return path;
}

// The caller owns the result; the tests put it in a unique_ptr.
QMimeData* withUrls(const QList<QUrl>& urls) {
    auto* m = new QMimeData;
    m->setUrls(urls);
    return m;
}

QMimeData* localFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    return withUrls({QUrl::fromLocalFile(writeFile(dir, name, bytes))});
}

// The defaults describe a refusal. They stay as they are when the view rejects the drag on entry.
struct DropResult {
    bool entered = false;
    bool dropped = false;
    Qt::DropAction action = Qt::IgnoreAction;
};

// Drags the data over the middle of the view and lets go, as a window system delivers it. The
// source offers copy or move and proposes move, as a file manager does with Shift held.
DropResult dragAndDrop(QWidget* view, const QMimeData* data) {
    const QPoint at = view->rect().center();
    const Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction;
    DropResult r;
    // sendEvent delivers the event at once, without a real drag or a mouse, and the answer is read
    // back from the event object.
    QDragEnterEvent enter(at, offered, data, Qt::LeftButton, Qt::ShiftModifier);
    QApplication::sendEvent(view, &enter);
    r.entered = enter.isAccepted();
    // A widget that refuses the entry gets no move and no drop from Qt, so the sequence stops here
    // too.
    if (!r.entered) return r;
    QDragMoveEvent move(at, offered, data, Qt::LeftButton, Qt::ShiftModifier);
    QApplication::sendEvent(view, &move);
    QDropEvent drop(QPointF(at), offered, data, Qt::LeftButton, Qt::ShiftModifier);
    QApplication::sendEvent(view, &drop);
    r.dropped = drop.isAccepted();
    // Shift makes move the proposed action, so a copy can be read here only if the view chose it
    // itself.
    r.action = drop.dropAction();
    return r;
}

widgets::ImageView* collage(Driver& d) {
    auto* view = qobject_cast<widgets::ImageView*>(d.control(1, "Image1"));
    // The cast gives null for a missing control as well as for one of another type, and both end
    // the run.
    if (!view) qFatal("Image1 of Form1 is not an image");
    return view;
}

bool near(QRgb a, QRgb b) {
    // The tolerance leaves room for blending when the picture is scaled: against 255 a channel of
    // 232 passes and 231 fails. Alpha is not compared.
    return qAbs(qRed(a) - qRed(b)) < 24 && qAbs(qGreen(a) - qGreen(b)) < 24 &&
           qAbs(qBlue(a) - qBlue(b)) < 24;
}

// The picture the view paints fills its frame: each corner shows its quarter's colour.
void verifyStretchedQuarters(QWidget* view) {
    const QImage shown = view->grab().toImage();
    // grab() works in device pixels, so this equality, and the corner positions below, need a
    // screen scale of 1.
    QCOMPARE(shown.size(), view->size());
    // The points lie two pixels in from the edges: in a width of 100 they are 2 and 97. A picture
    // painted at its own 2 × 2 size could not colour all four corners.
    const int r = shown.width() - 3, b = shown.height() - 3;
    QVERIFY(near(shown.pixel(2, 2), qRgb(255, 0, 0)));
    QVERIFY(near(shown.pixel(r, 2), qRgb(0, 255, 0)));
    QVERIFY(near(shown.pixel(2, b), qRgb(0, 0, 255)));
    QVERIFY(near(shown.pixel(r, b), qRgb(255, 255, 0)));
}

// Dark pixels of a text drawn in the font: a bold face puts down more ink than a regular one.
int ink(const QFont& font) {
    QImage img(400, 60, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(4, 44, u"Razones de liquidez"_s);
    // Painting has to be finished before the image's pixels are read.
    p.end();
    int dark = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 128) ++dark;
    return dark;
}

}  // namespace

// No test hands its Driver or window on to another, so they can run alone or in any order.
class WelcomeIndexCreditsTest : public QObject {
    Q_OBJECT
  private slots:
    void eachScreenOpensWithItsFirstButtonFocused() {
        Driver d;
        widgets::ScreenWindow* welcome = d.screen(1);
        // A window's focusWidget() names the child that has or would get the focus, so this holds
        // even when the window is not active.
        QCOMPARE(welcome->focusWidget()->objectName(), u"Command1"_s);  // ENTER

        d.click(1, "Command1");
        QCOMPARE(d.runtime.take().size(), 1);  // the resolution notice
        auto* first = qobject_cast<QAbstractButton*>(d.screen(2)->focusWidget());
        QVERIFY(first);
        QCOMPARE(first->text(), u"Razones de endeudamiento"_s);

        d.click(2, "Command10");
        d.click(1, "Command3");
        QWidget* credits = d.screen(15);
        // QApplication::focusWidget() knows only the active window, so the credits window has to
        // be activated and waited for. Without that the lookup below could give null.
        credits->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(credits));
        auto* home = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
        QVERIFY(home);
        QCOMPARE(home->text(), u"Home"_s);
        // The key goes through the button's own keyboard handling, which the Driver's clicks
        // elsewhere do not show to work.
        QTest::keyClick(home, Qt::Key_Space);  // presses the focused "Home"
        QCOMPARE(d.visibleScreen(), 1);
        // Comparing pointers tells a window shown again from a new one that looks the same.
        QCOMPARE(d.screen(1), welcome);  // the instance from start-up
        QVERIFY(!credits->isVisible());
        d.click(1, "Command3");
        QCOMPARE(d.screen(15), credits);  // the credits screen is shown again, not made anew
    }

    // A screen reader names each button by the word it shows, in its picture or its caption.
    void buttonsAreNamedByTheWordTheyShow_data() {
        // The number is the screen's and the button is its control name; the name is what a screen
        // reader must say.
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("name");
        QTest::newRow("ENTER") << 1 << "Command1"
                               << "ENTER";
        QTest::newRow("EXIT") << 1 << "Command2"
                              << "EXIT";
        QTest::newRow("Credits") << 1 << "Command3"
                                 << "Credits";
        QTest::newRow("house") << 2 << "Command10" << u"¡¡Bienvenidos!!"_s;
        QTest::newRow("group") << 2 << "Command1"
                               << "Razones de endeudamiento";
        QTest::newRow("Back") << 3 << "Command1"
                              << "Back";
        QTest::newRow("NEXT and its caption") << 4 << "Command6" << u"Continuación de formulas"_s;
        QTest::newRow("Back of the third liquidity screen") << 14 << "Command2"
                                                            << "Back";
        QTest::newRow("Home") << 15 << "Command1"
                              << "Home";
    }
    void buttonsAreNamedByTheWordTheyShow() {
        QFETCH(int, number);
        QFETCH(QString, button);
        QFETCH(QString, name);
        // The description is built directly, without a Driver, so a button on a later screen can
        // be examined without clicking a way to it.
        const auto window = widgets::buildScreen(screens::screen(number).desc);
        QWidget* b = window->control(button);
        QVERIFY(b);
        // The interface belongs to Qt's accessibility cache and must not be deleted here.
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(b);
        QVERIFY(spoken);
        QCOMPARE(spoken->role(), QAccessible::Button);
        QCOMPARE(spoken->text(QAccessible::Name), name);
    }

    void everyParagraphLineFitsItsLabelOnOneLine_data() {
        QTest::addColumn<int>("number");
        for (int n = 1; n <= 13; ++n) QTest::addRow("Label%d", n) << n;
    }
    void everyParagraphLineFitsItsLabelOnOneLine() {
        QFETCH(int, number);
        Driver d;
        // The index is opened first: its labels are looked up on screen 2.
        d.click(1, "Command1");
        auto* label = qobject_cast<QLabel*>(d.control(2, u"Label%1"_s.arg(number)));
        QVERIFY(label);
        const QFontMetrics fm(label->font());
        const QString text = label->text();
        // Measuring with the label's own font shows whether the text would be cut off; the message
        // gives both widths, so a failure tells how many pixels are missing.
        QVERIFY2(fm.horizontalAdvance(text) <= label->width(),
                 qPrintable(u"%1 px in %2"_s.arg(fm.horizontalAdvance(text)).arg(label->width())));
        QVERIFY(fm.height() <= label->height());
        // This asks the label's own layout, which could still wrap a text that fits by its width.
        // With a line spacing of 15 px, a height of 30 or more fails.
        QVERIFY(label->heightForWidth(label->width()) < 2 * fm.lineSpacing());  // no second line
    }

    void lastWordOfTheLiquidityParagraphStandsClearOfTheLineBeforeIt() {
        Driver d;
        d.click(1, "Command1");
        auto* before = qobject_cast<QLabel*>(d.control(2, "Label9"));
        QWidget* last = d.control(2, "Label10");
        const QFontMetrics fm(before->font());
        // The text is trimmed because a space at its end takes up width but shows nothing. The two
        // labels may overlap as frames as long as the visible words do not touch.
        QVERIFY(before->x() + fm.horizontalAdvance(before->text().trimmed()) < last->x());
    }

    // The auto-sized labels take the width of their texts: none may run under a button or out
    // of the window.
    void namesStayClearOfTheButtons_data() {
        QTest::addColumn<int>("screen");
        QTest::newRow("welcome") << 1;
        QTest::newRow("credits") << 15;
    }
    void namesStayClearOfTheButtons() {
        QFETCH(int, screen);
        Driver d;
        // The welcome screen is there from the start; the credits exist only after a click.
        if (screen == 15) d.click(1, "Command3");
        QWidget* window = d.screen(screen);
        const QList<QAbstractButton*> buttons = window->findChildren<QAbstractButton*>();
        for (QLabel* label : window->findChildren<QLabel*>()) {
            // geometry() is given in the parent's coordinates, so it can be held against the
            // window's rect and the buttons' frames only while these controls are direct children
            // of the window.
            QVERIFY2(window->rect().contains(label->geometry()), qPrintable(label->objectName()));
            for (QAbstractButton* b : buttons)
                QVERIFY2(!label->geometry().intersects(b->geometry()),
                         qPrintable(label->objectName() + " under " + b->objectName()));
        }
    }

    // The rows cover the ways a picture can arrive: encoded bytes, a decoded image, or a local
    // file. PNG and BMP lose nothing, so the test can ask for the exact pixels back.
    void droppedPictureReplacesTheCollageAndOutlivesLeaving_data() {
        QTest::addColumn<MimeMaker>("make");
        QTest::newRow("picture data") << MimeMaker([](const QTemporaryDir&) {
            auto* m = new QMimeData;
            m->setData(u"image/png"_s, encoded(quartered(), "png"));
            return m;
        });
        QTest::newRow("decoded picture") << MimeMaker([](const QTemporaryDir&) {
            auto* m = new QMimeData;
            // Here there is nothing to decode: the picture travels as an image object, not as
            // bytes of a format.
            m->setImageData(quartered());
            return m;
        });
        QTest::newRow("BMP file") << MimeMaker([](const QTemporaryDir& dir) {
            return localFile(dir, u"cuadro.bmp"_s, encoded(quartered(), "bmp"));
        });
        QTest::newRow("PNG file named without extension")
            << MimeMaker([](const QTemporaryDir& dir) {
                   // Without an extension the format can be told only from the content.
                   return localFile(dir, u"cuadro"_s, encoded(quartered(), "png"));
               });
        QTest::newRow("picture data beside a remote address")
            << MimeMaker([](const QTemporaryDir&) {
                   auto* m = new QMimeData;
                   // The address alone is refused in the other table; here the picture data beside
                   // it must be used. Names under .invalid never resolve, so the test cannot
                   // depend on a network.
                   m->setUrls({QUrl(u"https://example.invalid/cuadro.png"_s)});
                   m->setData(u"image/png"_s, encoded(quartered(), "png"));
                   return m;
               });
    }
    void droppedPictureReplacesTheCollageAndOutlivesLeaving() {
        QFETCH(MimeMaker, make);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // The data is declared after the directory and so is destroyed before it: the files exist
        // as long as the data that points to them.
        const std::unique_ptr<QMimeData> data(make(dir));
        Driver d;
        widgets::ScreenWindow* welcome = d.screen(1);
        widgets::ImageView* view = collage(d);
        harness::grabScreen(welcome);

        const DropResult r = dragAndDrop(view, data.get());
        QVERIFY(r.entered);
        QVERIFY(r.dropped);
        QCOMPARE(r.action, Qt::CopyAction);  // never a move: the source keeps its file
        // The view must keep the picture at its own 2 × 2 size and stretch it only when painting;
        // a scaled copy would differ here.
        QCOMPARE(view->picture().toImage().convertToFormat(QImage::Format_RGB32), quartered());
        verifyStretchedQuarters(view);
        QVERIFY(d.runtime.events.isEmpty());  // a drop runs no action
        // Dropping opened no other screen: the welcome screen is still the only one in the
        // registry.
        QCOMPARE(d.registry().existing(), std::vector<int>{1});

        // The walk leaves the welcome screen twice, for the index and for the credits, and comes
        // back each time.
        d.click(1, "Command1");
        d.click(2, "Command10");
        d.click(1, "Command3");
        d.click(15, "Command1");
        QCOMPARE(d.screen(1), welcome);
        // The same view must still be there: one built anew from the description would show the
        // stored collage again.
        QCOMPARE(collage(d), view);
        harness::grabScreen(welcome);
        verifyStretchedQuarters(view);
    }

    // Each row gives a different reason for refusal. The test expects the same from all of them:
    // no drop, no new picture, no event.
    void refusedDropLeavesTheCollageAsItWas_data() {
        QTest::addColumn<MimeMaker>("make");
        QTest::newRow("text") << MimeMaker([](const QTemporaryDir&) {
            auto* m = new QMimeData;
            // The text looks like the name of a picture, but plain text is not taken as a path.
            m->setText(u"collage.jpg"_s);
            return m;
        });
        QTest::newRow("file that is no picture") << MimeMaker([](const QTemporaryDir& dir) {
            return localFile(dir, u"notas.txt"_s, "Activo corriente 1500\n");
        });
        QTest::newRow("corrupt picture file") << MimeMaker([](const QTemporaryDir& dir) {
            QByteArray bytes = encoded(quartered(), "png");
            // A PNG starts with 8 bytes of signature and 25 of header, 33 in all; 8 more hold the
            // length and type of the next chunk. The size can thus be read, and the failure comes
            // only with the pixels.
            bytes.truncate(41);  // the header and its size survive, the pixels do not
            return localFile(dir, u"roto.png"_s, bytes);
        });
        QTest::newRow("empty picture file") << MimeMaker(
            [](const QTemporaryDir& dir) { return localFile(dir, u"vacio.jpg"_s, QByteArray()); });
        QTest::newRow("oversized picture file") << MimeMaker([](const QTemporaryDir& dir) {
            return localFile(dir, u"enorme.png"_s, oversizedPng());
        });
        QTest::newRow("oversized picture data") << MimeMaker([](const QTemporaryDir&) {
            auto* m = new QMimeData;
            // The bound has to hold for bytes carried in the drag as well as for files, so both
            // ways get a row.
            m->setData(u"image/png"_s, oversizedPng());
            return m;
        });
        QTest::newRow("remote address") << MimeMaker([](const QTemporaryDir&) {
            // With nothing but an address there is no picture at hand, and none is fetched.
            return withUrls({QUrl(u"https://example.invalid/cuadro.png"_s)});
        });
        // The path is local and exists, so the refusal must come from its being no file.
        QTest::newRow("directory") << MimeMaker(
            [](const QTemporaryDir& dir) { return withUrls({QUrl::fromLocalFile(dir.path())}); });
        QTest::newRow("two picture files") << MimeMaker([](const QTemporaryDir& dir) {
            const QByteArray png = encoded(quartered(), "png");
            // Either file alone would be accepted; it is their number that is refused, instead of
            // one being picked.
            return withUrls({QUrl::fromLocalFile(writeFile(dir, u"a.png"_s, png)),
                             QUrl::fromLocalFile(writeFile(dir, u"b.png"_s, png))});
        });
    }
    void refusedDropLeavesTheCollageAsItWas() {
        QFETCH(MimeMaker, make);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const std::unique_ptr<QMimeData> data(make(dir));
        Driver d;
        widgets::ImageView* view = collage(d);
        harness::grabScreen(d.screen(1));
        // A pixmap's cache key changes when its content is replaced or altered, while plain copies
        // share it. Equal keys therefore show that the picture was left alone, not just swapped
        // for a similar one.
        const qint64 before = view->picture().cacheKey();

        const DropResult r = dragAndDrop(view, data.get());
        // Entry is not checked, since a view may let a drag in and refuse only when it is dropped.
        QVERIFY(!r.dropped);
        // When the entry is refused, the helper sends no drop at all, so the decoding function is
        // asked directly here.
        QVERIFY(!widgets::pictureFromDrop(data.get()));  // refused by the drop itself too
        QCOMPARE(view->picture().cacheKey(), before);
        QVERIFY(d.runtime.events.isEmpty());
        QCOMPARE(d.visibleScreen(), 1);
    }

    void storedFontsResolveToInstalledSubstitutes_data() {
        QTest::addColumn<QString>("family");
        QTest::addColumn<double>("points");
        QTest::addColumn<int>("style");
        QTest::newRow("MS Sans Serif") << "MS Sans Serif" << 8.25 << int(description::Regular);
        QTest::newRow("MS Sans Serif bold") << "MS Sans Serif" << 12.0 << int(description::Bold);
        QTest::newRow("Times New Roman italic")
            << "Times New Roman" << 9.75 << int(description::Italic);
        QTest::newRow("Times New Roman bold italic")
            << "Times New Roman" << 12.0 << int(description::BoldItalic);
        QTest::newRow("Verdana italic") << "Verdana" << 14.25 << int(description::Italic);
        QTest::newRow("Lucida Sans italic") << "Lucida Sans" << 14.25 << int(description::Italic);
        QTest::newRow("Tahoma") << "Tahoma" << 12.0 << int(description::Regular);
        QTest::newRow("Forte") << "Forte" << 21.75 << int(description::Regular);
        QTest::newRow("Papyrus bold") << "Papyrus" << 12.0 << int(description::Bold);
    }
    void storedFontsResolveToInstalledSubstitutes() {
        QFETCH(QString, family);
        QFETCH(double, points);
        QFETCH(int, style);
        // The bytes behind qPrintable live only to the end of this statement, so the description's
        // font is turned into a QFont within it and not stored.
        const QFont f = widgets::toQFont(description::font(qPrintable(family), points, style));
        // Qt returns the family itself when no substitute is registered, which is why an equal
        // name counts as a failure below.
        const QString substitute = QFont::substitute(family);
        QVERIFY2(substitute.compare(family, Qt::CaseInsensitive) != 0, "no substitute installed");
        QVERIFY2(QFontDatabase::families().contains(substitute, Qt::CaseInsensitive),
                 qPrintable(substitute + " is not installed"));
        // QFontInfo reports the font really found, while the QFont only repeats what was asked
        // for.
        const QFontInfo info(f);
        QCOMPARE(info.family().toLower(), substitute.toLower());  // the substitute, no fallback
        QCOMPARE(info.italic(), (style & description::Italic) != 0);
        if (style & description::Bold) {
            // The copy differs in weight alone, so any difference in ink comes from the bold face.
            QFont regular = f;
            regular.setBold(false);
            // Multiplying before dividing keeps the margin in whole numbers: with 1000 dark pixels
            // in the regular face, the bold one needs more than 1100. Written as 11 / 10 first,
            // the factor would be 1.
            QVERIFY(ink(f) > ink(regular) * 11 / 10);  // bold really is drawn heavier
        }
    }

    // Auto-sized labels take their frames from the text: the substitutes keep the stored widths.
    void substitutesKeepTheStoredWidths_data() {
        QTest::addColumn<QString>("family");
        QTest::addColumn<double>("points");
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("twips");
        // At 15 twips a pixel, 5595 twips are 373 px. The allowed 8 percent is 29.84 px, so widths
        // from 344 to 402 pass.
        QTest::newRow("Forte 21.75") << "Forte" << 21.75 << int(description::Regular)
                                     << "Capital neto de trabajo (CNT)" << 5595;
        QTest::newRow("Forte 15.75") << "Forte" << 15.75 << int(description::Regular)
                                     << "Días de rotación de cuentas por cobrar" << 5130;
        QTest::newRow("Forte 24") << "Forte" << 24.0 << int(description::Regular)
                                  << "Ciclo económico" << 3285;
        QTest::newRow("MS Sans Serif 12 bold")
            << "MS Sans Serif" << 12.0 << int(description::Bold) << "Capitalización total" << 2295;
        QTest::newRow("MS Sans Serif 13.5 bold")
            << "MS Sans Serif" << 13.5 << int(description::Bold) << "Inventario promedio" << 2805;
        // A short text leaves little room: 255 twips are 17 px and 8 percent is 1.36, so only 16,
        // 17 or 18 px pass.
        QTest::newRow("Times New Roman 8.25 italic")
            << "Times New Roman" << 8.25 << int(description::Italic) << "Por" << 255;
    }
    void substitutesKeepTheStoredWidths() {
        QFETCH(QString, family);
        QFETCH(double, points);
        QFETCH(int, style);
        QFETCH(QString, text);
        QFETCH(int, twips);
        const QFontMetrics fm(
            widgets::toQFont(description::font(qPrintable(family), points, style)));
        // An inch has 1440 twips and 96 pixels, hence 15 to a pixel. The decimal divisor keeps the
        // fraction of a width that is no multiple of 15.
        const double stored = twips / 15.0;
        const int width = fm.horizontalAdvance(text);
        // The margin is a share of the stored width, so long and short texts are held to the same
        // precision, and a substitute may be too narrow or too wide.
        QVERIFY2(qAbs(width - stored) <= stored * 0.08,
                 qPrintable(u"%1 px against %2"_s.arg(width).arg(stored)));
    }
};

// The Q_OBJECT class lives in this source file, so the moc output must follow its definition.
QUELBRIN_TEST_MAIN(WelcomeIndexCreditsTest)
#include "ui_welcome_index_credits.moc"
