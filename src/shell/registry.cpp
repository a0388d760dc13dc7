/*
 * Takes each screen from its description to a window, runs the actions of its buttons and ends the
 * program when no window is visible. checked() fetches and validates a description once, and
 * ensure() builds from it, using up any build that buildAhead() has begun. The clicks that
 * ensure() connects go through run() to navigate(), formula(), clear() or the runtime's end. The
 * slots, the checked descriptions and the builds ahead are arrays indexed by screen number less
 * one. Builds keep references into the checked descriptions, so a whole one must stay in place and
 * unchanged.
 */
#include "shell/registry.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLineEdit>
#include <algorithm>
#include <utility>

#include "description/validate.h"
#include "engine/figures.h"
#include "shell/notice.h"

namespace shell {

using namespace description;

namespace {
template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;
}  // namespace

QString spokenName(QWidget* field) {
    QAccessibleInterface* spoken = field ? QAccessible::queryAccessibleInterface(field) : nullptr;
    if (!spoken) return {};
    // simplified() trims the ends, then the loop takes off colons and spaces in turn: "Base :"
    // loses the colon, then the space.
    QString name = spoken->text(QAccessible::Name).simplified();
    while (name.endsWith(u':') || name.endsWith(u' ')) name.chop(1);
    return name;
}

ScreenRegistry::ScreenRegistry(runtime::Runtime& runtime, Catalogue catalogue)
    : m_runtime(runtime), m_catalogue(std::move(catalogue)) {}

ScreenRegistry::~ScreenRegistry() = default;

// Emits shown before it returns, so whoever needs the first one must be connected by then.
bool ScreenRegistry::start() {
    widgets::ScreenWindow* welcome = ensure(1);
    if (!welcome) return false;
    m_runtime.show(welcome);
    emit shown(1);
    return true;
}

widgets::ScreenWindow* ScreenRegistry::instance(int number) const {
    return m_slots.at(number - 1).get();
}

std::vector<int> ScreenRegistry::existing() const {
    std::vector<int> numbers;
    for (int n = 1; n <= kScreenCount; ++n)
        if (m_slots[n - 1]) numbers.push_back(n);
    return numbers;
}

ScreenRegistry::Known& ScreenRegistry::checked(int number) {
    Known& known = m_known.at(number - 1);
    if (known.state == Known::State::Unchecked) {
        Screen screen = m_catalogue(number);
        known.faults = validate(screen);
        known.state = known.faults.isEmpty() ? Known::State::Whole : Known::State::Faulty;
        if (known.state == Known::State::Whole) known.screen = std::move(screen);
    }
    return known;
}

const Screen* ScreenRegistry::whole(int number) {
    Known& known = checked(number);
    // Taken before the report is up, so that a click meanwhile does not report it a second time.
    if (const QStringList faults = std::exchange(known.faults, {}); !faults.isEmpty())
        m_runtime.messageBox(faultyScreenNotice(faults));
    // Judged by the state, not by the fault list, which has just been emptied.
    return known.state == Known::State::Whole ? &known.screen : nullptr;
}

std::vector<int> ScreenRegistry::oneClickAway(int number) const {
    std::vector<int> next;
    // Read without a check: a screen not yet fetched counts as having no neighbours.
    const Known& known = m_known.at(number - 1);
    if (known.state != Known::State::Whole) return next;
    // Two buttons leading to 5 give one 5; a target that is this screen or already has an instance
    // is left out.
    for (const Action& action : known.screen.actions)
        if (const auto* nav = std::get_if<Navigate>(&action))
            if (nav->target != number && !instance(nav->target) &&
                std::find(next.begin(), next.end(), nav->target) == next.end())
                next.push_back(nav->target);
    return next;
}

const Screen* ScreenRegistry::wholeQuietly(int number) {
    const Known& known = checked(number);
    return known.state == Known::State::Whole ? &known.screen : nullptr;
}

bool ScreenRegistry::buildAhead(int number) {
    if (instance(number)) return false;
    auto& build = m_ahead.at(number - 1);
    if (!build) {
        const Screen* screen = wholeQuietly(number);
        if (!screen) return false;
        build = std::make_unique<widgets::ScreenBuild>(screen->desc);
    }
    return build->step();
}

ScreenRegistry::Ahead ScreenRegistry::ahead(int number) const {
    const auto& build = m_ahead.at(number - 1);
    if (!build) return Ahead::None;
    return build->made() ? Ahead::Made : Ahead::UnderWay;
}

widgets::ScreenWindow* ScreenRegistry::ensure(int number) {
    auto& slot = m_slots.at(number - 1);
    if (slot) return slot.get();
    const Screen* screen = whole(number);
    if (!screen) return nullptr;
    // A build ahead is taken whole or in part; the rest is made here.
    std::unique_ptr<widgets::ScreenBuild> ahead = std::move(m_ahead.at(number - 1));
    // The entry in m_ahead is null from here on, so once this window is closed a later
    // buildAhead() starts afresh.
    slot = ahead ? ahead->finish() : widgets::buildScreen(screen->desc);
    widgets::ScreenWindow* window = slot.get();
    // The description is whole: each action's button, and each field its action names, is there.
    // A discarded window lives on until it is deleted and may still send a click or a close:
    // only the slot's own instance is answered.
    for (const Action& action : screen->actions) {
        auto* button = qobject_cast<QAbstractButton*>(window->control(buttonOf(action)));
        // The lambda holds its own copy of the action, and only compares the window pointer
        // without following it.
        connect(button, &QAbstractButton::clicked, this, [this, number, action, window] {
            if (instance(number) == window) run(number, action);
        });
    }
    connect(window, &widgets::ScreenWindow::closeBoxUsed, this, [this, number, window] {
        if (instance(number) == window) closeBoxUsed(number);
    });
    return window;
}

void ScreenRegistry::run(int screen, const Action& action) {
    std::visit(Overloaded{
                   [&](const Navigate& a) { navigate(screen, a); },
                   [&](const End&) { m_runtime.end(); },
                   [&](const engine::Formula& f) { formula(screen, f); },
                   [&](const engine::ClearList& c) { clear(screen, c); },
               },
               action);
}

void ScreenRegistry::navigate(int from, const Navigate& action) {
    // A faulty target runs nothing of the action, not even the notice: the user stays here.
    if (!whole(action.target)) return;
    if (action.resolutionNotice) m_runtime.messageBox(resolutionNotice());
    widgets::ScreenWindow* source = instance(from);
    widgets::ScreenWindow* target = ensure(action.target);
    // Show before hide, so that exactly one screen is visible when the action ends.
    m_runtime.show(target);
    // The source is null if its slot is empty, and equals the target when a screen navigates to
    // itself, which must stay visible.
    if (source && source != target) m_runtime.hide(source);
    // Sent last, when the target is in its slot, so that listeners can fetch it with instance().
    emit shown(action.target);
}

void ScreenRegistry::formula(int screen, const engine::Formula& formula) {
    // The slot must be filled; a click has passed that check in ensure().
    widgets::ScreenWindow* window = instance(screen);
    const engine::FormulaOutcome outcome = engine::runFormula(
        formula, [&](const QString& name) { return m_runtime.text(window->field(name)); },
        [](const QString& text) { return engine::readFigure(text); },
        [](double figure) { return engine::figureToText(figure); });
    if (outcome.failure) {
        const engine::Failure& failure = *outcome.failure;
        // A failure tied to no field gets an empty name; otherwise the report uses the label's
        // words, not the control's name.
        const QString name =
            failure.field.isEmpty() ? QString() : spokenName(window->field(failure.field));
        m_runtime.failureReport(failure, engine::failureMessage(failure, name));
    } else {
        m_runtime.messageBox(outcome.prompt);
    }
}

void ScreenRegistry::clear(int screen, const engine::ClearList& list) {
    widgets::ScreenWindow* window = instance(screen);
    engine::runClear(list, [&](const QString& name, const QString& text) {
        m_runtime.setText(window->field(name), text);
    });
}

void ScreenRegistry::closeBoxUsed(int screen) {
    // The instance goes with everything typed into it; the slot is empty again.
    std::unique_ptr<widgets::ScreenWindow> closed = std::move(m_slots.at(screen - 1));
    closed->hide();
    // This runs inside a signal the window sent, so deleting it here would destroy the sender in
    // mid-call; release() gives up ownership and the event loop deletes it later.
    closed.release()->deleteLater();
    // Never left running with nothing on screen.
    bool anyVisible = false;
    // The closed window has left its slot and is not counted, and hidden ones do not count either:
    // if the others are all hidden, the program ends.
    for (const auto& s : m_slots) anyVisible = anyVisible || (s && s->isVisible());
    if (!anyVisible) m_runtime.end();
}

}  // namespace shell
