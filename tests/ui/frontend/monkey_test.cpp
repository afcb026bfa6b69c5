// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's own random-input test: the real application in this process, played by a seeded
// monkey with the keys the game knows (pressed, held and rolled over), clicks on the controls
// on show and anywhere, drags, the wheel, window sizes from 1x1 to larger than the screen, full
// screen and close requests, biased towards progress so that every screen is reached. After
// each step an accessibility client walks the whole tree, as a screen reader does, and every
// story slot on disk must still read back.
//
// Each seed plays a fixed number of steps. KV_MONKEY_SECONDS plays each seed for that long
// instead; KV_MONKEY_SEED plays that seed alone, to replay a failure. A failure prints the
// seed and the steps since the game last started, which replay it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QMainWindow>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

#include "rules/core/globals.h"
#include "rules/core/save_slots.h"
#include "support/advisor.h"
#include "support/screen_reader.h"
#include "support/world.h"
#include "ui/frontend/app.h"
#include "ui/kit/application.h"
#include "ui/kit/input_layers.h"
#include "ui/kit/navigator.h"
#include "ui/kit/settings.h"
#include "ui/kit/sliced_run.h"
#include "ui/kit/sliding_panels.h"

namespace kv {
namespace {

using testing::TempFolder;
using testing::World;

constexpr int kStepsPerSeed = 600;

// The steps of the current start, for the report of a crash as well as of a failed check.
std::vector<std::string>* g_steps = nullptr;
std::uint32_t g_seed = 0;
int g_start = 0;

void write_out(const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(2, text.data() + done, text.size() - done);
        if (n <= 0) {
            return;
        }
        done += static_cast<std::size_t>(n);
    }
}

std::string steps_report() {
    std::string text = "\nMonkey seed " + std::to_string(g_seed) + ", start " +
                       std::to_string(g_start) +
                       "; replay with KV_MONKEY_SEED=" + std::to_string(g_seed) +
                       ". The steps since that start:\n";
    if (g_steps != nullptr) {
        const std::size_t first = g_steps->size() > 400 ? g_steps->size() - 400 : 0;
        if (first > 0) {
            text += "  (" + std::to_string(first) + " earlier steps left out)\n";
        }
        for (std::size_t i = first; i < g_steps->size(); ++i) {
            text += "  " + std::to_string(i) + ": " + (*g_steps)[i] + "\n";
        }
    }
    return text;
}

// A crash still tells which steps led to it.
void report_on_death() {
    write_out(steps_report());
}

void on_fatal_signal(int signal_number) {
    report_on_death();
    std::signal(signal_number, SIG_DFL);
    std::raise(signal_number);
}

void report_crashes() {
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(report_on_death);
#endif
    for (int signal_number : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE}) {
        std::signal(signal_number, on_fatal_signal);
    }
}

std::string describe(const QWidget* widget) {
    std::string path;
    for (const QWidget* up = widget; up != nullptr && !up->isWindow(); up = up->parentWidget()) {
        const QString name = up->objectName();
        if (!name.isEmpty()) {
            path = name.toStdString() + (path.empty() ? "" : ">" + path);
        }
    }
    return std::string(widget->metaObject()->className()) + " " + path;
}

struct Key {
    int key;
    Qt::KeyboardModifiers modifiers;
    int weight;
};

// The game's keys, weighted as a player presses them, and a few it has no use for.
const Key kKeys[] = {
    {Qt::Key_Space, {}, 12},
    {Qt::Key_Return, {}, 8},
    {Qt::Key_Escape, {}, 4},
    {Qt::Key_Tab, {}, 8},
    {Qt::Key_Tab, Qt::ShiftModifier, 3},
    {Qt::Key_Left, {}, 3},
    {Qt::Key_Right, {}, 3},
    {Qt::Key_Up, {}, 3},
    {Qt::Key_Down, {}, 3},
    {Qt::Key_E, {}, 8},
    {Qt::Key_Enter, Qt::KeypadModifier, 2},
    {Qt::Key_U, {}, 3},
    {Qt::Key_R, {}, 5},
    {Qt::Key_Y, {}, 5},
    {Qt::Key_B, {}, 5},
    {Qt::Key_H, {}, 6},
    {Qt::Key_J, {}, 6},
    {Qt::Key_N, {}, 6},
    {Qt::Key_M, {}, 5},
    {Qt::Key_T, {}, 5},
    {Qt::Key_Q, {}, 2},
    {Qt::Key_I, {}, 2},
    {Qt::Key_F11, {}, 1},
    {Qt::Key_F8, {}, 1},
    {Qt::Key_Q, Qt::ControlModifier, 1},
    {Qt::Key_Comma, Qt::ControlModifier, 2},
    {Qt::Key_A, Qt::ControlModifier, 1},
    {Qt::Key_Z, {}, 1},
    {Qt::Key_Backspace, {}, 1},
};

// How much a control draws the monkey: the ones that move the game on more, the ones that
// end it less.
int weight_of(const QWidget* control) {
    const QString name = control->objectName();
    const QString kind = QString::fromLatin1(control->metaObject()->className());
    if (name == QLatin1String("Quit") || name == QLatin1String("Exit") ||
        name == QLatin1String("QuitDontSave") || name == QLatin1String("QuitSave")) {
        return 1;
    }
    for (const char* progress :
         {"EndTurn", "NewStory", "NewGame", "LoadGame", "ReturnToTown", "SaveGame", "Confirm",
          "StartGame", "SaveConfirmButton", "MainMenuSave", "CardLibrary", "shop", "deck", "Buy",
          "Sell", "editdeck_button", "back_button", "Stats"}) {
        if (name.contains(QLatin1String(progress), Qt::CaseInsensitive)) {
            return 8;
        }
    }
    if (kind.contains(QLatin1String("Portrait")) || kind.contains(QLatin1String("Ladder")) ||
        kind.contains(QLatin1String("CardView")) || kind.contains(QLatin1String("SaveSlot"))) {
        return 6;
    }
    return 3;
}

// The panels and popups whose showing the summary counts.
const char* const kShownParts[] = {"CardLibrary",    "Shop",           "EditDeck",  "LoadSavePopup",
                                   "NameCharacters", "HowToPlayPopup", "MenuPopup", "ConfirmDialog",
                                   "StatsPopup",     "SettingsPopup"};

class Monkey {
  public:
    explicit Monkey(std::uint32_t seed) : seed_(seed), random_(seed) {
        g_steps = &steps_;
        g_seed = seed;
        QApplication::setQuitOnLastWindowClosed(false);
        // The enemy plays without its long pauses, which would only make the monkey wait.
        preferences_.change([this](Preferences& p) {
            p.enemy_pace = below(2) == 0 ? EnemyPace::instant : EnemyPace::fast;
            p.muted = true;
        });
        start();
        // A menu or dialog that runs an event loop of its own holds the monkey inside its
        // step, as it would hold the game beneath it: it is closed and reported.
        QObject::connect(&watchdog_, &QTimer::timeout, [this] {
            if (!in_step_ ||
                std::chrono::steady_clock::now() - step_began_ < std::chrono::seconds(3)) {
                return;
            }
            QWidget* holding = QApplication::activePopupWidget();
            if (holding == nullptr) {
                holding = QApplication::activeModalWidget();
            }
            if (holding != nullptr && failure.empty()) {
                failure = "a modal loop held the game: " +
                          std::string(holding->metaObject()->className());
                holding->close();
            }
        });
        watchdog_.start(500);
    }
    ~Monkey() {
        release_all();
        app_.reset();
        settle();
        g_steps = nullptr;
        QApplication::setQuitOnLastWindowClosed(true);
    }
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;

    // One step, and the checks after it. False once a check failed.
    bool step() {
        ++total_steps_;
        step_began_ = std::chrono::steady_clock::now();
        in_step_ = true;
        act();
        in_step_ = false;
        if (!failure.empty()) {
            return false;
        }
        QApplication::processEvents();
        if (ended_) {
            restart();
        }
        note_shown_parts();
        const std::vector<std::string> problems = testing::read_accessibility_tree();
        if (!problems.empty()) {
            failure = "a screen reader meets " + problems.front();
            return false;
        }
        return slots_read_back();
    }

    std::string summary() const {
        std::string text = "Monkey seed " + std::to_string(seed_) + ": " +
                           std::to_string(total_steps_) + " steps, " + std::to_string(starts_) +
                           " starts; screens reached:";
        for (ScreenKind kind :
             {ScreenKind::MainMenu, ScreenKind::Game, ScreenKind::StoryMode, ScreenKind::Battle}) {
            const auto found = reached_.find(kind);
            text += " " + screen_name(kind).toStdString() + " " +
                    std::to_string(found == reached_.end() ? 0 : found->second);
        }
        text += "; shown:";
        for (const char* part : kShownParts) {
            const auto found = shown_.find(part);
            text += std::string(" ") + part + " " +
                    std::to_string(found == shown_.end() ? 0 : found->second);
        }
        return text;
    }

    int times_reached(ScreenKind kind) const {
        const auto found = reached_.find(kind);
        return found == reached_.end() ? 0 : found->second;
    }

    std::string failure;

  private:
    int below(int n) { return static_cast<int>(random_() % static_cast<std::uint32_t>(n)); }
    bool chance(int percent) { return below(100) < percent; }

    static void settle() {
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }

    // The game started afresh, as a player starts it again: what is on disk stays.
    void start() {
        ++starts_;
        g_start = starts_;
        steps_.clear();
        ended_ = false;
        world_ = std::make_unique<World>(seed_ * 7919u + static_cast<std::uint32_t>(starts_));
        world_->g.data_dir = folder_.path();
        setup_save_slots(world_->g);
        app_ = std::make_unique<App>(world_->g);
        app_->navigator().set_end_program_handler([this] { ended_ = true; });
        QObject::connect(&app_->navigator(), &Navigator::screen_switched,
                         [this](ScreenKind kind) { ++reached_[kind]; });
        app_->start(ScreenKind::Game);
        ++reached_[ScreenKind::Game];
        app_->window().activateWindow();
        settle();
    }

    void restart() {
        steps_.push_back("-- the game ended; it starts again");
        release_all();
        app_.reset();
        settle();
        start();
    }

    QMainWindow& window() const { return app_->window(); }

    // Where input goes: the popup that has the keyboard and mouse, else the game's window.
    QWidget* input_window() const {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            return popup;
        }
        return &window();
    }

    std::vector<QWidget*> shown_controls() const {
        std::vector<QWidget*> found;
        QWidget* top = input_window();
        for (QWidget* widget : top->findChildren<QWidget*>()) {
            const bool control = qobject_cast<QAbstractButton*>(widget) != nullptr ||
                                 qobject_cast<QLineEdit*>(widget) != nullptr ||
                                 qobject_cast<QTabBar*>(widget) != nullptr;
            const QPoint centre = widget->mapTo(top, widget->rect().center());
            if (control && widget->isEnabled() && in_view(widget) && top->rect().contains(centre) &&
                (top != &window() || layers::takes_input(widget))) {
                found.push_back(widget);
            }
        }
        return found;
    }

    QPoint random_point(const QWidget* on) {
        return QPoint(below(std::max(1, on->width())), below(std::max(1, on->height())));
    }

    void act() {
        const int roll = below(100);
        if (roll < 38) {
            click_control();
        } else if (roll < 70) {
            press_key();
        } else if (roll < 78) {
            click_anywhere();
        } else if (roll < 82) {
            drag();
        } else if (roll < 85) {
            wheel();
        } else if (roll < 88) {
            type_text();
        } else if (roll < 91) {
            resize();
        } else if (roll < 92) {
            steps_.push_back("close the window");
            window().close();
        } else {
            wait();
        }
    }

    void click_control() {
        const std::vector<QWidget*> controls = shown_controls();
        if (controls.empty()) {
            click_anywhere();
            return;
        }
        int total = 0;
        for (QWidget* control : controls) {
            total += leaning(control);
        }
        int pick = below(total);
        QWidget* chosen = controls.front();
        for (QWidget* control : controls) {
            pick -= leaning(control);
            if (pick < 0) {
                chosen = control;
                break;
            }
        }
        QWidget* top = input_window();
        const QPoint at = chosen->mapTo(top, chosen->rect().center());
        const bool twice = chance(8);
        steps_.push_back(std::string(twice ? "double-click " : "click ") + describe(chosen));
        QWindow* handle = top->windowHandle();
        if (handle == nullptr) {
            return;
        }
        QTest::mouseClick(handle, Qt::LeftButton, {}, at);
        if (twice) {
            QTest::mouseClick(handle, Qt::LeftButton, {}, at);
        }
    }

    // A control's weight, more for one that leads to the screen reached least so far.
    int leaning(const QWidget* control) const {
        ScreenKind least = ScreenKind::MainMenu;
        for (ScreenKind kind : {ScreenKind::StoryMode, ScreenKind::Battle}) {
            if (times_reached(kind) < times_reached(least)) {
                least = kind;
            }
        }
        const QString name = control->objectName();
        const QString kind = QString::fromLatin1(control->metaObject()->className());
        const bool leads =
            least == ScreenKind::MainMenu
                ? name == QLatin1String("MainMenu") || name == QLatin1String("MainMenuDontSave")
            : least == ScreenKind::StoryMode
                ? name == QLatin1String("NewStory") || name == QLatin1String("StartGame") ||
                      kind.contains(QLatin1String("SaveSlot"))
                : kind.contains(QLatin1String("Portrait")) ||
                      kind.contains(QLatin1String("Ladder"));
        return weight_of(control) * (leads ? 8 : 1);
    }

    void click_anywhere() {
        QWidget* top = input_window();
        QWindow* handle = top->windowHandle();
        if (handle == nullptr) {
            return;
        }
        const QPoint at = random_point(top);
        const Qt::MouseButton button = chance(80) ? Qt::LeftButton : Qt::RightButton;
        steps_.push_back(std::string(button == Qt::LeftButton ? "click" : "right-click") + " at " +
                         std::to_string(at.x()) + "," + std::to_string(at.y()));
        QTest::mouseClick(handle, button, {}, at);
    }

    void drag() {
        QWidget* top = input_window();
        QWindow* handle = top->windowHandle();
        if (handle == nullptr) {
            return;
        }
        const QPoint from = random_point(top);
        const QPoint to = random_point(top);
        steps_.push_back("drag " + std::to_string(from.x()) + "," + std::to_string(from.y()) +
                         " to " + std::to_string(to.x()) + "," + std::to_string(to.y()));
        QTest::mousePress(handle, Qt::LeftButton, {}, from);
        QTest::mouseMove(handle, (from + to) / 2);
        QTest::mouseMove(handle, to);
        QTest::mouseRelease(handle, Qt::LeftButton, {}, to);
    }

    void wheel() {
        QWidget* top = input_window();
        const QPoint at = random_point(top);
        QWidget* under = top->childAt(at);
        if (under == nullptr) {
            under = top;
        }
        const int delta = chance(50) ? 120 : -120;
        steps_.push_back("wheel " + std::to_string(delta) + " on " + describe(under));
        const QPoint local = under->mapFrom(top, at);
        QWheelEvent event(local, under->mapToGlobal(local), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(under, &event);
    }

    void type_text() {
        auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        if (field == nullptr) {
            press_key();
            return;
        }
        const char* const texts[] = {"Zed", "<b>Zed [color=red]", "A", "Ärwen", "          x"};
        const char* text = texts[below(5)];
        steps_.push_back(std::string("type \"") + text + "\"");
        QTest::keyClicks(field, QString::fromUtf8(text));
    }

    void resize() {
        const int kind = below(10);
        if (kind == 0) {
            steps_.push_back("maximise");
            window().showMaximized();
        } else if (kind == 1) {
            steps_.push_back("normal size");
            window().showNormal();
        } else {
            // From 1x1 to 1.6 times the screen; the window keeps its smallest size.
            const int width = 1 + below(3072);
            const int height = 1 + below(1728);
            steps_.push_back("resize to " + std::to_string(width) + "x" + std::to_string(height));
            window().resize(width, height);
        }
    }

    // Time for the slides, the enemy's pauses and the hint's look ahead; or all of that
    // finished at once.
    void wait() {
        if (chance(40)) {
            steps_.push_back("finish the slides and the look ahead");
            SlidingPanels::finish_all_slides();
            testing::run_sliced_work();
            return;
        }
        const int ms = chance(10) ? 400 : below(40);
        steps_.push_back("wait " + std::to_string(ms) + " ms");
        QTest::qWait(ms);
    }

    const Key& pick_key() {
        int total = 0;
        for (const Key& key : kKeys) {
            total += key.weight;
        }
        int pick = below(total);
        for (const Key& key : kKeys) {
            pick -= key.weight;
            if (pick < 0) {
                return key;
            }
        }
        return kKeys[0];
    }

    QWindow* key_window() const {
        QWidget* top = input_window();
        return top->windowHandle();
    }

    static std::string key_name(int key, Qt::KeyboardModifiers modifiers) {
        return QKeySequence(static_cast<int>(modifiers) | key).toString().toStdString();
    }

    // A key tapped, pressed and held, or a held one let go: roll-overs come from the keys
    // held across steps.
    void press_key() {
        QWindow* handle = key_window();
        if (handle == nullptr) {
            return;
        }
        const int roll = below(100);
        if ((roll < 20 && !held_.empty()) || held_.size() >= 3) {
            auto it = held_.begin();
            std::advance(it, below(static_cast<int>(held_.size())));
            const int key = *it;
            held_.erase(it);
            steps_.push_back("let go of " + key_name(key, {}));
            QTest::keyRelease(handle, static_cast<Qt::Key>(key));
            return;
        }
        const Key& key = pick_key();
        if (roll < 45 && key.modifiers == Qt::NoModifier) {
            const bool repeat = held_.count(key.key) > 0;
            held_.insert(key.key);
            steps_.push_back("press and hold " + key_name(key.key, {}));
            QTest::simulateEvent(handle, true, key.key, {}, QString(), repeat);
            return;
        }
        steps_.push_back("press " + key_name(key.key, key.modifiers));
        QTest::keyClick(handle, static_cast<Qt::Key>(key.key), key.modifiers);
    }

    void release_all() {
        if (app_ != nullptr) {
            if (QWindow* handle = key_window()) {
                for (int key : held_) {
                    QTest::keyRelease(handle, static_cast<Qt::Key>(key));
                }
            }
        }
        held_.clear();
        if (Application* application = Application::instance()) {
            application->forget_held_keys();
        }
    }

    void note_shown_parts() {
        for (const char* part : kShownParts) {
            bool now = false;
            for (QWidget* widget : window().findChildren<QWidget*>(QString::fromLatin1(part))) {
                if (in_view(widget)) {
                    now = true;
                    break;
                }
            }
            bool& before = was_shown_[part];
            if (now && !before) {
                ++shown_[part];
            }
            before = now;
        }
    }

    bool slots_read_back() {
        for (int index = 0; index < 3; ++index) {
            const SlotContents contents = read_save_slot(world_->g, index);
            if (contents.state == SlotState::damaged || contents.state == SlotState::missing) {
                failure =
                    "slot " + std::to_string(index) + " no longer reads back: " + contents.problem;
                return false;
            }
        }
        return true;
    }

    std::uint32_t seed_;
    std::mt19937 random_;
    QTimer watchdog_;
    bool in_step_ = false;
    std::chrono::steady_clock::time_point step_began_;
    TempFolder folder_;
    ScopedPreferences preferences_;
    std::unique_ptr<World> world_;
    std::unique_ptr<App> app_;
    std::vector<std::string> steps_;
    std::set<int> held_;
    bool ended_ = false;
    int starts_ = 0;
    long total_steps_ = 0;
    std::map<ScreenKind, int> reached_;
    std::map<std::string, int> shown_;
    std::map<std::string, bool> was_shown_;
};

std::vector<std::uint32_t> monkey_seeds() {
    const QByteArray chosen = qgetenv("KV_MONKEY_SEED");
    if (!chosen.isEmpty()) {
        return {static_cast<std::uint32_t>(chosen.toULong())};
    }
    return {1, 2, 3};
}

class MonkeyTest : public ::testing::TestWithParam<std::uint32_t> {};

TEST_P(MonkeyTest, RandomInputNeverCrashesStrandsOrDamagesASlot) {
    report_crashes();
    const double seconds = qEnvironmentVariable("KV_MONKEY_SECONDS").toDouble();
    const auto deadline = std::chrono::steady_clock::now() +
                          std::chrono::milliseconds(static_cast<long>(seconds * 1000));
    Monkey monkey(GetParam());
    for (long step = 0;
         seconds > 0 ? std::chrono::steady_clock::now() < deadline : step < kStepsPerSeed; ++step) {
        if (!monkey.step()) {
            FAIL() << monkey.failure << steps_report();
        }
    }
    std::printf("%s\n", monkey.summary().c_str());
    for (ScreenKind kind :
         {ScreenKind::MainMenu, ScreenKind::Game, ScreenKind::StoryMode, ScreenKind::Battle}) {
        EXPECT_GT(monkey.times_reached(kind), 0)
            << screen_name(kind).toStdString() << " never reached: " << monkey.summary();
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, ::testing::ValuesIn(monkey_seeds()),
                         [](const ::testing::TestParamInfo<std::uint32_t>& each) {
                             return "Seed" + std::to_string(each.param);
                         });

}  // namespace
}  // namespace kv
