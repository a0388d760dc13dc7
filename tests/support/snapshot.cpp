/*
 * Turns a window and its direct child widgets into lines of text, and compares two such texts.
 * snapshotOf() works out the tab order once, writes the window's block and then one block for each
 * child, with an empty line between them. A block's first line begins with the object name and its
 * other lines are indented, and snapshotDifferences() relies on that: blocksOf() cuts a text at
 * the lines without a leading blank, blocks are paired by name, and diffLines() compares those
 * that differ. For this pairing, object names have to be distinct and free of blanks.
 */
#include "support/snapshot.h"

#include <QDir>
#include <QFontInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>

#include "description/assets.h"
#include "support/snapshotwords.h"
#include "widgets/formbutton.h"
#include "widgets/imageview.h"
#include "widgets/pictures.h"
#include "widgets/screenwindow.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Numbers here never go through the user's locale: the snapshot reads the same under every one.
QString rectText(const QRect& r) {
    // A rectangle at 10,20 that is 300 wide and 200 high reads "10,20 300×200".
    return u"%1,%2 %3"_s.arg(r.x()).arg(r.y()).arg(sizeText(r.size()));
}

QString hex(const QColor& c) {
    // HexRgb leaves the alpha out, so the text is "#" and six digits.
    return c.name(QColor::HexRgb).toUpper();
}

QString fontText(const QFont& f) {
    // QFontInfo tells the family that is really drawn, while the size is the one asked for;
    // pointSizeF() is -1 for a font whose size was set in pixels.
    QString s = u"%1 %2 pt %3"_s.arg(QFontInfo(f).family(), QString::number(f.pointSizeF()),
                                     f.bold() ? u"bold"_s : u"regular"_s);
    if (f.italic()) s += u" italic"_s;
    // 0 is Qt's "any stretch" and 100 the normal width, so neither gets a word; 150 reads "widened
    // to 150%".
    if (f.stretch() != 0 && f.stretch() != 100) s += u", widened to %1%"_s.arg(f.stretch());
    // The family asked for, where Qt drew another one.
    if (f.family().compare(QFontInfo(f).family(), Qt::CaseInsensitive) != 0)
        s += u", for \"%1\""_s.arg(f.family());
    return s;
}

// The names of the program's pictures, read once.
const QStringList& pictureNames() {
    // Sorted by name, so that the searches below try the pictures in a fixed order. A file added
    // after the first call is not seen.
    static const QStringList names =
        QDir(description::picturePath(QString())).entryList(QDir::Files, QDir::Name);
    return names;
}

// The program's picture that a pixmap shows, by name, or what it is when it is none of them.
QString pictureText(const QPixmap& p) {
    if (p.isNull()) return u"none"_s;
    const QString size = sizeText(p.size());
    // Equal cache keys mean that two pixmaps share their data, so this finds a picture that was
    // passed on unchanged without comparing a single pixel.
    for (const QString& name : pictureNames())
        if (widgets::Pictures::get(name).cacheKey() == p.cacheKey()) return name + u' ' + size;
    // The slow way, pixel by pixel, comes only after every cache key has failed. Where two files
    // hold the same pixels, the first by name is reported.
    const QImage shown = p.toImage();
    for (const QString& name : pictureNames())
        if (widgets::Pictures::get(name).toImage() == shown) return name + u" (a copy) "_s + size;
    return u"a picture of %1 that is not one of the program's"_s.arg(size);
}

// The window's own painting under its controls: the colour alone, or which picture over it.
QString backgroundPictureText(QWidget* window) {
    // All the images compared here have one size, one format and the same first fill, so they can
    // differ only by what is painted over it.
    QImage plain(window->size(), QImage::Format_RGB32);
    plain.fill(window->palette().color(QPalette::Window));
    QImage layer = plain;
    // Without the DrawChildren flag the controls stay out of the image; they would cover the
    // background that is to be compared.
    window->render(&layer, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    if (layer == plain) return u"none"_s;
    for (const QString& name : pictureNames()) {
        QImage expected = plain;
        // The unnamed painter ends with this statement, so the image is finished before it is
        // compared. A picture larger than the window is cut at the window's edge.
        QPainter(&expected).drawPixmap(0, 0, widgets::Pictures::get(name));
        if (layer == expected) return name + u" at its natural size from the top-left corner"_s;
    }
    return u"painted, but not one of the program's pictures at its natural size"_s;
}

// How the program placed the window (asked, before the window system had its say), and where
// the window system then showed it.
QString startUpText(const QWidget* w, const QRect& asked) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect desk = screen ? screen->availableGeometry() : QRect();
    QRect centred(QPoint(0, 0), asked.size());
    // On a desktop at 0,0 of 1000×800 a client of 300×200 gets its corner at 350,300. The
    // comparison below is exact: one pixel beside that counts as a place of its own.
    centred.moveCenter(desk.center());
    QString kind;
    // Qt sets WA_Moved when a program positions a window. Without it the position in `asked` was
    // nobody's choice, so it is not compared.
    if (!w->testAttribute(Qt::WA_Moved))
        kind = u"left to the window system"_s;
    else if (asked == centred)
        kind = u"centred on the desktop"_s;
    else
        kind = u"at a place of its own"_s;
    return u"%1, client asked at %2; shown at %3, frame %4, on the desktop %5"_s.arg(
        kind, rectText(asked), rectText(w->geometry()), rectText(w->frameGeometry()),
        rectText(desk));
}

QList<QWidget*> controlsFrontToBack(const QWidget* window) {
    // Direct children only: the inner parts of a control, such as the viewport of a text box, are
    // no controls of the screen.
    QList<QWidget*> controls = window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    std::reverse(controls.begin(), controls.end());  // the last child is painted last, in front
    return controls;
}

// The controls that Tab visits, in order, from the one that has the focus when the screen opens.
QList<QWidget*> tabOrder(QWidget* window) {
    QList<QWidget*> order;
    // The child that has the focus, or gets it once the window is active. With none the order is
    // empty, and every control then reads "focus none".
    QWidget* first = window->focusWidget();
    if (!first) return order;
    QWidget* w = first;
    // The focus chain is a ring that also runs through the window itself and the inner parts of
    // its controls, so the walk ends on coming back to its start and the test below picks out the
    // controls.
    do {
        // The policy is tested by its tab bit, since a control may take the focus by click or
        // wheel as well.
        if (w->parentWidget() == window && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() &&
            w->isVisibleTo(window))
            order << w;
        w = w->nextInFocusChain();
    } while (w && w != first);
    return order;
}

QString names(const QList<QWidget*>& widgets) {
    QStringList n;
    for (const QWidget* w : widgets) n << w->objectName();
    return n.join(u' ');
}

// The widget's class without its namespace, which says where the class lives, not what it shows.
QString className(const QWidget* w) {
    // Section -1 is the last part: "widgets::FormButton" gives "FormButton", and a name without
    // "::" stays whole.
    return QString::fromLatin1(w->metaObject()->className()).section(u"::"_s, -1);
}

QString kindOf(const QWidget* c) {
    // The casts are tried in the same order as in kindLines(), so that the kind named here and the
    // lines written there agree. A widget that fits none is still listed, with its class name.
    QString kind = u"unknown kind"_s;
    if (const auto* b = qobject_cast<const widgets::FormButton*>(c))
        kind = b->isGraphical() ? u"graphical button"_s : u"standard button"_s;
    else if (qobject_cast<const QLineEdit*>(c))
        kind = u"input field"_s;
    else if (qobject_cast<const QPlainTextEdit*>(c))
        kind = u"explanation box"_s;
    else if (qobject_cast<const QLabel*>(c))
        kind = u"label"_s;
    else if (qobject_cast<const widgets::ImageView*>(c))
        kind = u"image"_s;
    return u"%1 (%2)"_s.arg(kind, className(c));
}

QColor colour(const QWidget* w, QPalette::ColorRole role) {
    // The palette answers for the widget's present state, so a disabled control gives its disabled
    // colours.
    return w->palette().color(role);
}

// The lines that only some kinds have: text, colours they paint, font, picture, behaviour.
QStringList kindLines(const QWidget* c) {
    // Stays empty for a widget of an unknown kind, which is then described by the common lines of
    // controlBlock() alone.
    QStringList l;
    const QString font = u"  font "_s + fontText(c->font());
    if (const auto* b = qobject_cast<const widgets::FormButton*>(c)) {
        l << u"  text "_s + visibleText(b->text());
        // A graphical button has a face colour of its own; for a standard one the palette's button
        // colour is taken.
        const QColor face = b->isGraphical() ? b->face() : colour(b, QPalette::Button);
        l << u"  colours face %1, caption %2"_s.arg(hex(face),
                                                    hex(colour(b, QPalette::ButtonText)));
        l << font;
        QString picture = u"  picture "_s + pictureText(b->picture());
        if (!b->picture().isNull())
            picture += b->isGraphical() ? u", centred on the face"_s : u", never shown"_s;
        l << picture;
        // In a dialog these two decide which button the Enter key presses.
        l << u"  default %1, auto-default %2"_s.arg(yesNo(b->isDefault()), yesNo(b->autoDefault()));
        l << u"  checkable %1, repeats while held %2, flat %3, shortcut %4, menu %5"_s.arg(
            yesNo(b->isCheckable()), yesNo(b->autoRepeat()), yesNo(b->isFlat()),
            b->shortcut().isEmpty() ? u"none"_s
                                    : b->shortcut().toString(QKeySequence::PortableText),
            yesNo(b->menu()));
    } else if (const auto* f = qobject_cast<const QLineEdit*>(c)) {
        l << u"  text "_s + visibleText(f->text());
        l << u"  colours background %1, text %2"_s.arg(hex(colour(f, QPalette::Base)),
                                                       hex(colour(f, QPalette::Text)));
        l << font;
        l << u"  frame %1, alignment %2, read-only %3, longest text %4"_s.arg(
            yesNo(f->hasFrame()), alignmentText(f->alignment()), yesNo(f->isReadOnly()),
            QString::number(f->maxLength()));
        // Anything that would keep a typed text out, or hide it, or take it away at a click.
        l << u"  echo %1, input mask %2, validator %3, clear button %4, takes dropped text %5"_s
                 .arg(f->echoMode() == QLineEdit::Normal ? u"normal"_s : u"hidden"_s,
                      f->inputMask().isEmpty() ? u"none"_s : visibleText(f->inputMask()),
                      yesNo(f->validator()), yesNo(f->isClearButtonEnabled()),
                      yesNo(f->acceptDrops() && !f->isReadOnly()));
    } else if (const auto* box = qobject_cast<const QPlainTextEdit*>(c)) {
        // Each line of the text gets a line of its own, with ⏎ after the closing quote of all but
        // the last. A text that ends in a line break therefore shows a final empty pair of quotes.
        const QStringList lines = box->toPlainText().split(u'\n');
        for (int i = 0; i < lines.size(); ++i)
            l << (i == 0 ? u"  text "_s : u"       "_s) + visibleText(lines[i]) +
                     (i + 1 < lines.size() ? u"⏎"_s : QString());
        l << u"  colours background %1, text %2"_s.arg(hex(colour(box, QPalette::Base)),
                                                       hex(colour(box, QPalette::Text)));
        l << font;
        l << u"  read-only %1, tab moves the focus %2, wraps at the width %3, scroll bars %4"_s.arg(
            yesNo(box->isReadOnly()), yesNo(box->tabChangesFocus()),
            yesNo(box->lineWrapMode() == QPlainTextEdit::WidgetWidth),
            yesNo(box->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff ||
                  box->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff));
        l << u"  "_s + interactionText(box->textInteractionFlags());
    } else if (const auto* label = qobject_cast<const QLabel*>(c)) {
        l << u"  text "_s + visibleText(label->text());
        l << u"  colours text %1, %2"_s.arg(
            hex(colour(label, QPalette::WindowText)),
            label->autoFillBackground() ? u"background painted"_s : u"transparent"_s);
        l << font;
        l << u"  wraps %1, alignment %2"_s.arg(yesNo(label->wordWrap()),
                                               alignmentText(label->alignment()));
        // Plain text holds no links, so what Qt's flags allow with links cannot happen.
        Qt::TextInteractionFlags interaction = label->textInteractionFlags();
        if (label->textFormat() == Qt::PlainText) interaction &= ~Qt::LinksAccessibleByMouse;
        // A format left to Qt's guess counts as rich text here, because such a text may be read as
        // HTML. A plain label with only the mouse links allowed reads "the user can do nothing
        // with the text; plain text".
        l << u"  %1; %2"_s.arg(
            interactionText(interaction),
            label->textFormat() == Qt::PlainText
                ? u"plain text"_s
                : u"rich text, links open %1"_s.arg(yesNo(label->openExternalLinks())));
        if (const QWidget* buddy = label->buddy()) l << u"  names "_s + buddy->objectName();
    } else if (const auto* image = qobject_cast<const widgets::ImageView*>(c)) {
        l << u"  picture %1, %2"_s.arg(pictureText(image->picture()),
                                       image->isStretched()
                                           ? u"stretched to the frame"_s
                                           : u"at its natural size from the top-left corner"_s);
        l << u"  accepts dropped pictures "_s + yesNo(image->acceptDrops());
    }
    return l;
}

QStringList controlBlock(const QWidget* c, const QList<QWidget*>& tabs) {
    QStringList l;
    // The name has to come first and unindented, because blocksOf() takes it from here; every
    // later line of the block has to start with a blank.
    l << c->objectName() + u' ' + kindOf(c);
    l << u"  geometry "_s + rectText(c->geometry());
    // The cast only suits the list's element type; nothing is changed through it. Places count
    // from 0, so the control with the first focus is normally "tab 0".
    const qsizetype tab = tabs.indexOf(const_cast<QWidget*>(c));
    l << (tab < 0 ? u"  focus none, "_s : u"  focus tab %1, "_s.arg(tab)) +
             focusPolicyText(c->focusPolicy());
    // isVisible() also needs the window itself to be shown, unlike isVisibleTo() in tabOrder(): in
    // a window not yet shown, every control gets this line.
    if (!c->isEnabled() || !c->isVisible()) l << u"  hidden or disabled"_s;
    if (c->testAttribute(Qt::WA_TransparentForMouseEvents)) l << u"  the mouse passes through"_s;
    l << kindLines(c);
    return l;
}

QStringList windowBlock(QWidget* w, const QRect& asked, const QList<QWidget*>& tabs) {
    QStringList l;
    // Null for a window of another class, whose movable line then reads "unknown".
    const auto* screen = qobject_cast<const widgets::ScreenWindow*>(w);
    l << w->objectName() + u" window ("_s + className(w) + u')';
    l << u"  caption "_s + visibleText(w->windowTitle());
    l << u"  client "_s + sizeText(w->size());
    l << u"  start-up "_s + startUpText(w, asked);
    l << u"  kind "_s + flagsText(w);
    l << u"  movable "_s + (screen ? yesNo(screen->isMovable()) : u"unknown"_s);
    l << u"  sizable "_s + sizableText(w);
    l << u"  state %1, modal %2, enabled %3, accepts drops %4"_s.arg(
        stateText(w), modalityText(w->windowModality()), yesNo(w->isEnabled()),
        yesNo(w->acceptDrops()));
    l << u"  colours background %1, button face %2, button text %3"_s.arg(
        hex(colour(w, QPalette::Window)), hex(colour(w, QPalette::Button)),
        hex(colour(w, QPalette::ButtonText)));
    l << u"  background picture "_s + backgroundPictureText(w);
    const QIcon icon = w->windowIcon();
    QStringList sizes;
    for (QSize s : icon.availableSizes()) sizes << sizeText(s);
    l << u"  icon "_s + (icon.isNull() ? u"none"_s : sizes.join(u", "_s));
    l << u"  font "_s + fontText(w->font());
    l << u"  tab order "_s + names(tabs);
    // The only place where the stacking order is compared, as snapshotDifferences() pairs the
    // blocks by name and not by position.
    l << u"  front to back "_s + names(controlsFrontToBack(w));
    return l;
}

struct Block {
    // The first word of the block's heading. The heading itself is also kept in `lines`, so a
    // control that changed its kind shows up as a difference.
    QString name;
    QStringList lines;
};

QList<Block> blocksOf(const QString& text) {
    QList<Block> blocks;
    for (const QString& line : text.split(u'\n', Qt::SkipEmptyParts)) {
        // Asking for isEmpty() makes sure that there is a block to add to, even when the text
        // begins with an indented line.
        if (!line.startsWith(u' ') || blocks.isEmpty())
            blocks.append({line.section(u' ', 0, 0), {}});
        blocks.last().lines << line;
    }
    return blocks;
}

const Block* find(const QList<Block>& blocks, const QString& name) {
    // The result points into the caller's list and holds only while that list is unchanged. Of two
    // blocks with one name the first is found.
    for (const Block& b : blocks)
        if (b.name == name) return &b;
    return nullptr;
}

// The lines of two versions of a block, marked as a diff marks them (longest common subsequence).
QStringList diffLines(const QStringList& a, const QStringList& b) {
    const qsizetype n = a.size(), m = b.size();
    // common[i][j] is the length of the longest common subsequence of a from i on and b from j on.
    // The extra row and column of zeros stand for a list that is used up, and the table is filled
    // from the end because each cell needs its neighbours at i + 1 and j + 1.
    QList<QList<int>> common(n + 1, QList<int>(m + 1, 0));
    for (qsizetype i = n - 1; i >= 0; --i)
        for (qsizetype j = m - 1; j >= 0; --j)
            common[i][j] = a[i] == b[j] ? common[i + 1][j + 1] + 1
                                        : std::max(common[i + 1][j], common[i][j + 1]);
    QStringList out;
    qsizetype i = 0, j = 0;
    // Walks both lists from the start, passing over equal lines and otherwise dropping the line
    // whose loss keeps more in common. On a tie the reference's line goes first: x, y, z against
    // x, w, z gives "- y" and then "+ w".
    while (i < n || j < m) {
        if (i < n && j < m && a[i] == b[j]) {
            ++i, ++j;
        } else if (j >= m || (i < n && common[i + 1][j] >= common[i][j + 1])) {
            out << u"    - "_s + a[i++].trimmed();
        } else {
            out << u"    + "_s + b[j++].trimmed();
        }
    }
    return out;
}

}  // namespace

QString visibleText(const QString& text) {
    QString out = u"\""_s;
    // Goes by UTF-16 units, so a character beyond U+FFFF comes as two surrogates. These are not
    // printable, and each is written by its code.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u' ') {
            qsizetype run = 1;
            while (i + run < text.size() && text[i + run] == u' ') ++run;
            out += run == 1 ? u" "_s : u"⟨%1 blanks⟩"_s.arg(run);
            // Stops on the last blank of the run, as the loop's own step moves past it: three
            // blanks become one ⟨3 blanks⟩.
            i += run - 1;
        } else if (c == u'"' || c == u'\\') {
            out += u'\\' + c;
        } else if (c == u'\t') {
            out += u"⟨tab⟩"_s;
        } else if (c == u'\r') {
            out += u"⟨CR⟩"_s;
        } else if (c == u'\n') {
            out += u"⟨LF⟩"_s;
        } else if (c == QChar::Nbsp) {
            out += u"⟨non-breaking blank⟩"_s;
        } else if (!c.isPrint()) {
            // Has to come after the tests for tab, CR and LF, which are not printable either and
            // would lose their names here. The code has at least four digits, as in ⟨U+0007⟩.
            out += u"⟨U+%1⟩"_s.arg(uint(c.unicode()), 4, 16, QChar(u'0'));
        } else {
            out += c;
        }
    }
    return out + u'"';
}

QString snapshotOf(QWidget* window, const QRect& asked) {
    // Shared by the window's tab order line and the tab numbers of the controls, so that the two
    // agree.
    const QList<QWidget*> tabs = tabOrder(window);
    QStringList lines = windowBlock(window, asked, tabs);
    for (const QWidget* c : controlsFrontToBack(window))
        lines << QString() << controlBlock(c, tabs);
    return lines.join(u'\n') + u'\n';
}

QString snapshotDifferences(const QString& expected, const QString& actual) {
    const QList<Block> was = blocksOf(expected), now = blocksOf(actual);
    // snapshotOf() writes the window's block first, so its name stands for the screen in every
    // line of the report.
    const QString screen = now.isEmpty() ? u"(no screen)"_s : now.first().name;
    const auto where = [&](const QString& name) {
        return screen + u' ' + (name == screen ? u"window"_s : name);
    };
    QStringList out;
    // Goes through the reference first, for controls that are gone or changed; the loop after it
    // finds those that are new.
    for (const Block& b : was) {
        const Block* n = find(now, b.name);
        if (!n)
            out << where(b.name) + u": in the reference, not built"_s;
        else if (n->lines != b.lines)
            out << where(b.name) + u':' << diffLines(b.lines, n->lines);
    }
    for (const Block& n : now)
        if (!find(was, n.name)) out << where(n.name) + u": built, not in the reference"_s;
    return out.join(u'\n');
}
