#pragma once

#include <QObject>
#include <array>
#include <functional>
#include <memory>

#include "description/screen.h"
#include "runtime/runtime.h"
#include "widgets/builder.h"
#include "widgets/screenwindow.h"

namespace shell {

// What a screen reader calls a field, the text of the label that names it, without the label's
// closing colon: the name a failure report gives the field. Empty for a field nothing names.
QString spokenName(QWidget* field);

// Where the screens' descriptions come from: screen number 1 to 15 gives its Screen.
using Catalogue = std::function<description::Screen(int number)>;

// The screen registry: one slot per screen, each empty or holding that screen's only
// instance. It runs every button's action and answers the close boxes. A screen's description
// is checked once, the first time the screen is asked for; a faulty one is reported that once
// and never built, and the user stays where they were.
class ScreenRegistry : public QObject {
    Q_OBJECT
  public:
    ScreenRegistry(runtime::Runtime& runtime, Catalogue catalogue);
    ~ScreenRegistry() override;

    // Start-up: creates the welcome screen and shows it; nothing else runs. False when the
    // welcome screen's description is faulty: that is reported, and nothing is shown.
    bool start();

    // The instance in a slot, or null while the slot is empty.
    widgets::ScreenWindow* instance(int number) const;
    // The instance, created from its description if the slot is empty; null for a screen whose
    // description is faulty.
    widgets::ScreenWindow* ensure(int number);
    // The screen numbers whose slots hold an instance.
    std::vector<int> existing() const;

    void run(int screen, const description::Action& action);

    // The screens whose slots are empty that a navigation of this screen shows.
    std::vector<int> oneClickAway(int number) const;
    // The screen's description when it is whole; a faulty one is not reported here but at its
    // first use, and gives null.
    const description::Screen* wholeQuietly(int number);

    // Builds a screen ahead of its first showing, a control a call, outside its slot: the slot
    // stays empty until a navigation shows the screen, which takes the build and makes what is
    // left. False once nothing is left to do: the build is made, the screen has an instance, or
    // its description is faulty (not reported here).
    bool buildAhead(int number);
    // How far a screen's build ahead has come.
    enum class Ahead { None, UnderWay, Made };
    Ahead ahead(int number) const;

  signals:
    // A screen has been shown, at start-up or by a navigation.
    void shown(int number);

  private:
    // The screen's description once it is known to be whole, or null. The first call for a
    // screen fetches and checks it, and reports its faults.
    const description::Screen* whole(int number);
    void navigate(int from, const description::Navigate& action);
    void formula(int screen, const engine::Formula& formula);
    void clear(int screen, const engine::ClearList& list);
    void closeBoxUsed(int screen);

    // What is known of a screen's description: not fetched yet, faulty, or whole.
    struct Known {
        enum class State { Unchecked, Faulty, Whole } state = State::Unchecked;
        description::Screen screen;  // held once whole
        QStringList faults;          // a faulty screen's, until they have been reported
    };
    // What is known of a screen's description, fetched and checked the first time it is asked for.
    Known& checked(int number);

    runtime::Runtime& m_runtime;
    Catalogue m_catalogue;
    std::array<std::unique_ptr<widgets::ScreenWindow>, description::kScreenCount> m_slots;
    std::array<Known, description::kScreenCount> m_known;
    // Screens built ahead of their showing, whole or in part; each builds from its Known.
    std::array<std::unique_ptr<widgets::ScreenBuild>, description::kScreenCount> m_ahead;
};

}  // namespace shell
