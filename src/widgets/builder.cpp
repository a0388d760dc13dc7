/*
 * Turns a screen's description into a window filled with Qt controls, either in one go through
 * buildScreen() or a control at a time. ScreenBuild's constructor sets up the window; step() then
 * has makeControl() choose a maker by kind, and names, positions and records the result. finish()
 * makes whatever is missing before it links labels and sets the focus order, since both need the
 * controls to exist. The window is the parent of its controls and owns them, so the raw pointers
 * kept in the build delete nothing.
 */
#include "widgets/builder.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <algorithm>
#include <climits>

#include "description/units.h"
#include "widgets/fonts.h"
#include "widgets/formbutton.h"
#include "widgets/imageview.h"
#include "widgets/pictures.h"

using namespace Qt::Literals::StringLiterals;

namespace widgets {

using namespace description;

QColor toQColor(const Color& color) {
    switch (color.role) {
        case Color::Role::Rgb:
            return QColor::fromRgb(color.rgb);
        case Color::Role::WindowBackground:
            return QColor(0xFF, 0xFF, 0xFF);
        case Color::Role::WindowText:
            return QColor(0, 0, 0);
        case Color::Role::ButtonFace:
            return QColor(0xD4, 0xD0, 0xC8);
        case Color::Role::ButtonText:
            return QColor(0, 0, 0);
    }
    return {};
}

namespace {

QRect toPixels(const Rect& r) {
    // Width and height are converted on their own, not as differences of converted edges, so
    // controls of equal stored size get equal pixel sizes wherever they stand.
    return {px(r.left), px(r.top), px(r.width), px(r.height)};
}

void applyFont(QWidget* w, const ControlDesc& d) {
    // Without a stored font the widget is left alone, so that Qt can pass the window's font down
    // to it.
    if (d.font) w->setFont(toQFont(*d.font));
}

void setColors(QWidget* w, QPalette::ColorRole backRole, const Color& back,
               QPalette::ColorRole textRole, const Color& text) {
    QPalette pal = w->palette();
    pal.setColor(backRole, toQColor(back));
    pal.setColor(textRole, toQColor(text));
    w->setPalette(pal);
}

QWidget* makeButton(const ControlDesc& d, QWidget* parent) {
    auto* b = new FormButton(d.text, parent);
    applyFont(b, d);
    if (d.isGraphical)  // a standard button ignores its stored picture and colour
        b->setGraphical(toQColor(d.background.value_or(kButtonFace)),
                        d.picture.isEmpty() ? QPixmap() : Pictures::get(d.picture));
    return b;
}

QWidget* makeField(const ControlDesc& d, QWidget* parent) {
    auto* f = new QLineEdit(parent);
    applyFont(f, d);
    // Qt's own limit is 32767 characters.
    f->setMaxLength(INT_MAX);  // any text of any length; nothing typed is cut off
    f->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setColors(f, QPalette::Base, d.background.value_or(kWindowBackground), QPalette::Text,
              d.foreground.value_or(kWindowText));
    return f;
}

QWidget* makeExplanation(const ControlDesc& d, QWidget* parent) {
    auto* box = new QPlainTextEdit(parent);
    applyFont(box, d);
    QString text = d.text;
    text.replace(u"\r\n"_s, u"\n"_s);
    box->setPlainText(text);
    box->setReadOnly(true);
    // setReadOnly() puts in interaction flags of its own, so these must come after it for the text
    // to be selectable by keyboard too.
    box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box->setTabChangesFocus(true);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    box->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    box->document()->setDocumentMargin(2);
    box->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    box->setFocusPolicy(Qt::StrongFocus);
    setColors(box, QPalette::Base, d.background.value_or(kWindowBackground), QPalette::Text,
              d.foreground.value_or(kWindowText));
    return box;
}

QWidget* makeLabel(const ControlDesc& d, QWidget* parent) {
    auto* l = new QLabel(parent);
    applyFont(l, d);
    // Keeps a caption with something like "<b>" in it from being read as rich text.
    l->setTextFormat(Qt::PlainText);
    l->setText(d.text);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // An auto-sized label must not wrap: step() takes its size from sizeHint(), which should be
    // that of the unbroken lines. Other labels wrap within their stored width.
    l->setWordWrap(!d.isAutoSized);
    l->setAutoFillBackground(false);  // every label is transparent
    l->setFocusPolicy(Qt::NoFocus);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, toQColor(d.foreground.value_or(kButtonText)));
    l->setPalette(pal);
    return l;
}

QWidget* makeImage(const ControlDesc& d, QWidget* parent) {
    auto* img = new ImageView(Pictures::get(d.picture), d.isStretched, parent);
    img->setAcceptsPictures(d.acceptsDrops);
    return img;
}

QWidget* makeControl(const ControlDesc& d, QWidget* parent) {
    switch (d.kind) {
        case Kind::Button:
            return makeButton(d, parent);
        case Kind::InputField:
            return makeField(d, parent);
        case Kind::ExplanationBox:
            return makeExplanation(d, parent);
        case Kind::Label:
            return makeLabel(d, parent);
        case Kind::Image:
            return makeImage(d, parent);
    }
    // Reached only by a value that is none of the enumerators; with no default case a compiler can
    // warn of a kind left out.
    return nullptr;
}

bool takesFocus(Kind k) {
    return k == Kind::Button || k == Kind::InputField || k == Kind::ExplanationBox;
}

// Each label that names a field is made its buddy, which a screen reader says as the field's name;
// a caption without an '&' looks the same either way.
void linkLabels(ScreenWindow* w, const ScreenDesc& screen) {
    // Looks controls up by name, so it runs after the last one is made.
    for (const ControlDesc& d : screen.controls) {
        if (d.kind != Kind::Label || d.namedField.isEmpty()) continue;
        auto* label = qobject_cast<QLabel*>(w->control(d.name));
        if (QWidget* field = w->field(d.namedField); label && field) label->setBuddy(field);
    }
}

void place(ScreenWindow* w, const WindowDesc& d) {
    w->resize(px(d.clientWidth), px(d.clientHeight));
    switch (d.startUp) {
        case StartUp::Manual:
            // The client area's corner at the stored place, even partly off the desktop.
            w->placeClientArea(QPoint(px(d.storedLeft), px(d.storedTop)));
            break;
        case StartUp::Centred:
            w->centreOnDesktop();
            break;
        case StartUp::SystemDefault:
            break;
    }
}

}  // namespace

std::unique_ptr<ScreenWindow> buildScreen(const ScreenDesc& screen) {
    return ScreenBuild(screen).finish();
}

ScreenBuild::ScreenBuild(const ScreenDesc& screen)
    : m_screen(screen), m_window(std::make_unique<ScreenWindow>(screen.window)) {
    const WindowDesc& wd = screen.window;
    m_window->setFont(toQFont(wd.font));
    QPalette pal = m_window->palette();
    pal.setColor(QPalette::Window, toQColor(wd.background));
    pal.setColor(QPalette::Button, toQColor(kButtonFace));
    pal.setColor(QPalette::ButtonText, toQColor(kButtonText));
    m_window->setPalette(pal);
    m_window->setAutoFillBackground(true);
    if (!wd.icon.isEmpty()) m_window->setWindowIcon(Pictures::icon(wd.icon));
}

ScreenBuild::~ScreenBuild() = default;

// Both counts must reach the end: three controls take three steps to make and three to prepare,
// and the seventh step() returns false.
bool ScreenBuild::made() const {
    return m_controls.size() == m_screen.controls.size() && m_prepared == m_controls.size();
}

bool ScreenBuild::step() {
    if (m_controls.size() == m_screen.controls.size()) {
        // Ahead of its showing, a screen also has its buttons' first paint prepared.
        if (m_prepared == m_controls.size()) return false;
        // The counter moves past every control, button or not, so this step does nothing but count
        // for a label.
        if (auto* button = qobject_cast<FormButton*>(m_controls[m_prepared++]))
            button->prepareFirstPaint();
        return true;
    }
    // Created back to front, so that the first stored control lies in front.
    const ControlDesc& d = m_screen.controls[m_screen.controls.size() - 1 - m_controls.size()];
    // With three controls the index runs 2, 1, 0; Qt stacks later children on top, so index 0 ends
    // in front.
    QWidget* c = makeControl(d, m_window.get());
    m_controls.push_back(c);
    c->setObjectName(d.name);
    c->setGeometry(toPixels(d.rect));
    // Comes after setGeometry(): the corner stays and the stored size gives way to the text's. The
    // maker has already set font and text, on which sizeHint() depends.
    if (d.kind == Kind::Label && d.isAutoSized) c->resize(c->sizeHint());
    if (!d.accessibleName.isEmpty()) c->setAccessibleName(d.accessibleName);
    if (takesFocus(d.kind)) m_focusable.emplace_back(d.focusIndex, c);
    return true;
}

std::unique_ptr<ScreenWindow> ScreenBuild::finish() {
    while (m_controls.size() < m_screen.controls.size()) step();
    linkLabels(m_window.get(), m_screen);
    // The pairs were gathered back to front, say with indexes 7, 2, 4, and become 2, 4, 7.
    std::sort(m_focusable.begin(), m_focusable.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    // Chains neighbours, 2 to 4 and then 4 to 7; starting at 1 makes an empty or single-entry list
    // do nothing.
    for (size_t i = 1; i < m_focusable.size(); ++i)
        QWidget::setTabOrder(m_focusable[i - 1].second, m_focusable[i].second);
    // The window has not been shown yet, so Qt remembers this control and gives it the focus once
    // the window is active.
    if (!m_focusable.empty()) m_focusable.front().second->setFocus(Qt::OtherFocusReason);
    place(m_window.get(), m_screen.window);
    // Leaves m_window null, so the build is spent and finish() must not be called again.
    return std::move(m_window);
}

}  // namespace widgets
