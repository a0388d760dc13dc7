#pragma once

#include <QObject>
#include <array>
#include <functional>
#include <memory>

#include "description/screen.h"
#include "runtime/runtime.h"
#include "widgets/screenwindow.h"

namespace shell {

// Where the screens' descriptions come from: screen number 1 to 15 gives its Screen.
using Catalogue = std::function<description::Screen(int number)>;

// The screen registry: one slot per screen, each empty or holding that screen's only
// instance. It runs every button's action and answers the close boxes.
class ScreenRegistry : public QObject {
    Q_OBJECT
  public:
    ScreenRegistry(runtime::Runtime& runtime, Catalogue catalogue);
    ~ScreenRegistry() override;

    // Start-up: creates the welcome screen and shows it; nothing else runs.
    void start();

    // The instance in a slot, or null while the slot is empty.
    widgets::ScreenWindow* instance(int number) const;
    // The instance, created from its description if the slot is empty.
    widgets::ScreenWindow* ensure(int number);
    // The screen numbers whose slots hold an instance.
    std::vector<int> existing() const;

    void run(int screen, const description::Action& action);

  private:
    void navigate(int from, const description::Navigate& action);
    void formula(int screen, const engine::Formula& formula);
    void clear(int screen, const engine::ClearList& list);
    void closeBoxUsed(int screen);

    runtime::Runtime& m_runtime;
    Catalogue m_catalogue;
    std::array<std::unique_ptr<widgets::ScreenWindow>, description::kScreenCount> m_slots;
};

}  // namespace shell
