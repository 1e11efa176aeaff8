// The program put together over a folder of its own and a scripted
// platform, for the setup window tests.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <optional>

#include "app/application.h"
#include "common/character_entry.h"
#include "match/attack_pattern.h"
#include "match/frm_main.h"
#include "setup/frm_cfg.h"
#include "support/engine_access.h"
#include "support/fake_platform.h"

namespace tavro::setup_testing {

namespace fs = std::filesystem;

struct Message {
  MessageKind kind;
  std::string text;
};

// The sample characters in list order: Checker (checker.pdm), Tall Tower
// (tower.pdm, UTF-8 with a byte-order mark), うずまき (uzumaki.pdm), かえで
// (kaede.pdm, Shift-JIS).
const char* const kSampleFiles[] = {"checker.pdm", "tower.pdm", "uzumaki.pdm", "kaede.pdm"};
const char* const kSampleNames[] = {"Checker", "Tall Tower", "うずまき", "かえで"};

// The program over a folder of its own, with a scripted platform for the
// match and recorders for messages and the end of the program; `window` is
// its setup window.
class SetupWindow : public ::testing::Test {
 protected:
  SetupWindow() {
    static std::atomic<int> counter{0};
    folder = fs::temp_directory_path() /
             ("tavro_cfg_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  ~SetupWindow() override {
    app.reset();
    fs::remove_all(folder);
  }

  void copySamples() {
    for (const char* file : kSampleFiles) fs::copy_file(fs::path(TAVRO_CHARACTERS) / file, folder / file);
  }
  void write(const std::string& fileName, const std::string& bytes) {
    std::ofstream(folder / fileName, std::ios::binary) << bytes;
  }

  // The fakes, owned by the program; `random` and `timers` point at theirs.
  ProgramPlatform fakePlatform() {
    ProgramPlatform p;
    auto clock = std::make_unique<testing::FakeClock>();
    p.pump = std::make_unique<testing::FakePump>(*clock);
    p.clock = std::move(clock);
    auto scripted = std::make_unique<testing::ScriptedRandom>();
    random = scripted.get();
    p.random = std::move(scripted);
    auto fakeTimers = std::make_unique<testing::FakeTimers>();
    timers = fakeTimers.get();
    p.timers = std::move(fakeTimers);
    recordMessagesAndEnd(p);
    return p;
  }
  void recordMessagesAndEnd(ProgramPlatform& p) {
    p.report = [this](MessageKind kind, const std::string& text) { messages.push_back({kind, text}); };
    p.endProgram = [this] { ++programEnds; };
  }
  frmCFG& make(ProgramPlatform platform) {
    app.reset();
    app =
        std::make_unique<Application>(folder.string(), std::move(platform));  // loading adds the trailing '/'
    window = programsSetupWindow();
    return *window;
  }
  frmCFG& make() { return make(fakePlatform()); }
  // The program's setup window, found among the top-level windows as the
  // user would find it; the program has one.
  static frmCFG* programsSetupWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* setup = qobject_cast<frmCFG*>(w)) return setup;
    ADD_FAILURE() << "the program has no setup window";
    return nullptr;
  }
  // Constructs the program over the sample characters and runs its load.
  frmCFG& open() {
    copySamples();
    make();
    EXPECT_TRUE(app->load());
    return *window;
  }

  template <typename W = QWidget>
  W* child(const QString& name) const {
    W* w = window->findChild<W*>(name);
    EXPECT_NE(w, nullptr) << name.toStdString();
    return w;
  }
  template <typename W = QWidget>
  W* child(const char* name) const {
    return child<W>(QString::fromUtf8(name));
  }
  static QString indexed(const char* name, int k) { return QString::fromUtf8(name) + QString("(%1)").arg(k); }
  QListWidget* list(int k) const { return child<QListWidget>(indexed("lstCharacter", k)); }
  QScrollBar* speedBar(int k) const { return child<QScrollBar>(indexed("hscSpeed", k)); }
  QScrollBar* ratioBar(int k) const { return child<QScrollBar>(indexed("hscKodama", k)); }
  QString text(const QString& name) const { return child<QLabel>(name)->text(); }
  QString text(const char* name) const { return text(QString::fromUtf8(name)); }
  QString title() const { return window->windowTitle(); }

  void start() { child<QPushButton>("cmdStart")->click(); }
  void menu() { qobject_cast<QAbstractButton*>(app->matchWindow()->control(Ctl::cmdCFG, 0))->click(); }
  MatchEngine& engine() const { return *app->matchEngine(); }
  // The engine's Timer1, Timer2 or Timer3, by number, on either platform.
  GameTimer& timer(int n) const { return testing::EngineAccess::timer(engine(), n); }
  bool timersOff() const { return !timer(1).enabled() && !timer(2).enabled() && !timer(3).enabled(); }

  fs::path folder;
  std::vector<Message> messages;
  int programEnds = 0;
  testing::ScriptedRandom* random = nullptr;
  testing::FakeTimers* timers = nullptr;  // in the order made: Timer1, Timer2, Timer3
  std::unique_ptr<Application> app;
  frmCFG* window = nullptr;
};

inline QString utf8(const char* s) { return QString::fromUtf8(s); }

}  // namespace tavro::setup_testing
