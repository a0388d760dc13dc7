#include "widgets/preparation.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <algorithm>

#include "widgets/fonts.h"
#include "widgets/pictures.h"

using namespace Qt::Literals::StringLiterals;

namespace widgets {

using namespace description;

namespace {

// The positions between two pixels that a glyph is cached for.
constexpr qsizetype kPositions = 4;

void addUnique(QStringList& list, const QString& name) {
    if (!name.isEmpty() && !list.contains(name)) list << name;
}

}  // namespace

ScreenPreparation::ScreenPreparation(const ScreenDesc& screen) {
    addUnique(m_pictures, screen.window.backgroundPicture);
    auto addText = [this](const Font& stored, const QString& text) {
        const QFont font = toQFont(stored);
        auto it = std::find_if(m_texts.begin(), m_texts.end(),
                               [&](const Text& t) { return t.font == font; });
        if (it == m_texts.end()) it = m_texts.insert(m_texts.end(), Text{font, {}});
        // Whole words, since a font may choose a glyph by the letters around it.
        for (qsizetype from = 0; from < text.size();) {
            qsizetype to = from;
            while (to < text.size() && !text[to].isSpace()) ++to;
            const QString word = text.mid(from, to - from);
            if (!word.isEmpty() && !it->words.contains(word)) it->words << word;
            from = to + 1;
        }
    };
    addText(screen.window.font, QString());
    // A new field lays out its empty text in the application's font before it takes its own.
    m_texts.push_back(Text{QFont(), {}});
    // In the order the builder asks for them, back to front, so that a click that comes early
    // finds the worker on the picture it needs first; a standard button never shows its picture.
    for (auto d = screen.controls.rbegin(); d != screen.controls.rend(); ++d) {
        if (d->kind == Kind::Image || (d->kind == Kind::Button && d->isGraphical))
            addUnique(m_pictures, d->picture);
        if (d->kind != Kind::Image) addText(d->font.value_or(screen.window.font), d->text);
    }
}

void ScreenPreparation::startPictures() const {
    Pictures::prepare(m_pictures);
}

bool ScreenPreparation::step() {
    if (Pictures::adoptPrepared()) return true;
    // Every font engine first, since each costs the most; then the glyphs, one character a step.
    for (Text& t : m_texts)
        if (t.done < 0) {
            QFontMetricsF(t.font).horizontalAdvance(u"a0"_s);
            t.done = 0;
            return true;
        }
    while (m_next < m_texts.size()) {
        Text& t = m_texts[m_next];
        if (t.done >= t.words.size() * kPositions) {
            ++m_next;
            continue;
        }
        // Drawn as the screens draw, into a window-like surface, so that the glyphs are cached,
        // at each of the positions between pixels that glyphs are cached for.
        static QImage surface(64, 64, QImage::Format_RGB32);
        QPainter painter(&surface);
        painter.setFont(t.font);
        painter.drawText(QPointF(double(t.done % kPositions) / kPositions, 40),
                         t.words[t.done / kPositions]);
        ++t.done;
        return true;
    }
    return Pictures::preparing() && Pictures::adoptPrepared();
}

}  // namespace widgets
