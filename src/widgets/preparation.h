#pragma once

#include <QFont>
#include <QString>
#include <QStringList>
#include <vector>

#include "description/description.h"

namespace widgets {

// What a screen's first paint needs, made ready ahead of its first showing: its pictures decoded
// off the GUI thread, and its fonts loaded and their glyphs drawn once, a small step at a time.
// Nothing it does changes a pixel; a screen built before it is done does the rest itself.
class ScreenPreparation {
  public:
    explicit ScreenPreparation(const description::ScreenDesc& screen);

    // The pictures the builder shows for this screen.
    const QStringList& pictures() const { return m_pictures; }
    // Hands the pictures to the worker thread.
    void startPictures() const;
    // One bounded step on the GUI thread: a decoded picture made a pixmap, a font loaded, or one
    // word drawn at one position; false when nothing is left.
    bool step();

  private:
    // A font the screen draws and the words it draws in it, each drawn once at each position.
    struct Text {
        QFont font;
        QStringList words;
        qsizetype done = -1;  // -1: the font is not loaded yet; else the drawings done
    };
    QStringList m_pictures;
    std::vector<Text> m_texts;
    size_t m_next = 0;
};

}  // namespace widgets
