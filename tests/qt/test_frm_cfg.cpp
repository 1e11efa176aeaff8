// The setup window at work: the settings after loading, the bars and
// character lists, START, MENU and QUIT, and character files it cannot use.
#include "setup_window_fixture.h"

namespace tavro::setup_testing {
namespace {

// Nothing is chosen here, so the values are those that load() leaves behind. Both columns start on
// row 0, so one character plays itself until the user picks another.
TEST_F(SetupWindow, LoadingSetsTheDefaultsAndSelectsTheFirstCharacterTwice) {
  open();
  const MatchSettings& s = window->settings();
  EXPECT_EQ(s.iKieKazu, 4);
  EXPECT_EQ(s.iKodama, (std::array<std::int16_t, 2>{3, 3}));
  EXPECT_EQ(s.iCharacter, (std::array<std::int16_t, 2>{0, 0}));
  // The folder is kept with its closing slash. Code that joins a file name to sPath, such as
  // readAttackPatternFile in a later test, is given the path in this form.
  EXPECT_EQ(s.sPath, folder.string() + "/");
  EXPECT_EQ(speedBar(0)->value(), 3);
  // The left speed bar is designed at 3 and loading moves it to 4, so its label must change with
  // it, from 普通 to 遅い. The right bar stays at 3.
  EXPECT_EQ(speedBar(1)->value(), 4);
  EXPECT_EQ(ratioBar(0)->value(), 3);
  EXPECT_EQ(ratioBar(1)->value(), 3);
  EXPECT_EQ(text("lblSpeed(0)"), "普通");
  EXPECT_EQ(text("lblSpeed(1)"), "遅い");
  EXPECT_EQ(text("lblKodama(0)"), "3");
  EXPECT_EQ(text("lblKodama(1)"), "3");
  EXPECT_EQ(text("lblCharacter(0)"), "Checker");
  EXPECT_EQ(text("lblCharacter(1)"), "Checker");
  // Column 1, the left one, is named before column 0. The names are equal here, so only the later
  // tests with different names can show the order.
  EXPECT_EQ(title(), "Tavro Sprovel!  Checker vs Checker");
  for (int k = 0; k < 2; ++k) {
    EXPECT_EQ(list(k)->currentRow(), 0);
    EXPECT_EQ(list(k)->selectedItems().size(), 1);
  }

  struct Box {
    SpecialBall ball;
    const char* name;
  };
  const Box boxes[] = {{SpecialBall::chkKara, "chkKara"},
                       {SpecialBall::chkSKara, "chkSKara"},
                       {SpecialBall::chkSKodama, "chkSKodama"},
                       {SpecialBall::chkZen, "chkZen"},
                       {SpecialBall::chkAku, "chkAku"}};
  // Loading leaves the boxes as designed, with chkKara alone ticked.
  for (const Box& b : boxes) EXPECT_EQ(window->checked(b.ball), b.ball == SpecialBall::chkKara) << b.name;
  // Each switch reads its own box.
  for (const Box& b : boxes) {
    SCOPED_TRACE(b.name);
    auto* box = child<QCheckBox>(b.name);
    box->toggle();
    // All five switches are compared after a single box has changed, so a switch that reads a
    // neighbour's box shows up. If the switch for chkAku read chkZen, toggling chkZen would turn
    // it on while chkAku is still clear.
    for (const Box& other : boxes)
      EXPECT_EQ(window->checked(other.ball), child<QCheckBox>(other.name)->isChecked()) << other.name;
    // The second toggle restores the box, so the next pass again differs from the defaults in one
    // box only.
    box->toggle();
  }
  EXPECT_TRUE(messages.empty());
}

// Every list holds the characters in one order: row i of both character
// lists and entry i of lstPdmFileName are the same character.
TEST_F(SetupWindow, ListsShareOneOrderAndEntriesNameTheFiles) {
  open();
  const int count = static_cast<int>(std::size(kSampleNames));
  ASSERT_EQ(list(0)->count(), count);
  ASSERT_EQ(list(1)->count(), count);
  ASSERT_EQ(child<QListWidget>("lstPdmFileName")->count(), count);
  for (int i = 0; i < count; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(list(0)->item(i)->text(), utf8(kSampleNames[i]));
    EXPECT_EQ(list(1)->item(i)->text(), utf8(kSampleNames[i]));
    // The hidden list holds name and file joined into one entry. Were it sorted apart from the
    // visible lists, a selected row would lead to another character's file.
    EXPECT_EQ(window->pdmFileEntry(i), makeCharacterEntry(kSampleNames[i], kSampleFiles[i]));
  }
  // An index outside the list gives an empty string. Both edges are tried: -1 lies before the
  // first row, and count (4 with the samples) is one past the last.
  EXPECT_EQ(window->pdmFileEntry(-1), "");
  EXPECT_EQ(window->pdmFileEntry(count), "");
}

// The index crosses over: bar k writes iKodama[1 - k]. Setting bar 0 to 7 puts 7 into iKodama[1],
// shows "7" in lblKodama(0) and leaves iKodama[0] as it was.
TEST_F(SetupWindow, RatioBarSetsTheOtherSidesRatioAndShowsNoneForZero) {
  open();
  struct Step {
    int k, value;
    const char* label;
  };
  const Step steps[] = {{0, 0, "なし"}, {0, 1, "1"}, {0, 7, "7"}, {1, 0, "なし"}, {1, 5, "5"}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.k * 10 + s.value);
    // Read before the bar moves, because the earlier steps have already changed these values from
    // the default of 3.
    const std::int16_t untouched = window->settings().iKodama[s.k];
    ratioBar(s.k)->setValue(s.value);
    EXPECT_EQ(text(indexed("lblKodama", s.k)), utf8(s.label));
    EXPECT_EQ(window->settings().iKodama[1 - s.k], s.value) << "the right bar is the computer's (side 1)";
    EXPECT_EQ(window->settings().iKodama[s.k], untouched);
  }
  // The arrows of the bar step by one.
  ratioBar(1)->triggerAction(QAbstractSlider::SliderSingleStepSub);
  // The last step left bar 1 at 5, so one arrow step gives 4, and it lands in iKodama[0] by the
  // same crossing.
  EXPECT_EQ(window->settings().iKodama[0], 4);
  EXPECT_EQ(text("lblKodama(1)"), "4");
}

TEST_F(SetupWindow, SpeedBarShowsTheWordOfItsStep) {
  open();
  // Ordered by bar value, which starts at 1: value 1 shows words[0] and value 5 shows words[4],
  // 停止. At that last value START sets the timer interval to 0.
  const char* const words[] = {"超速", "速い", "普通", "遅い", "停止"};
  for (int k = 0; k < 2; ++k) {
    for (int step = 1; step <= 5; ++step) {
      SCOPED_TRACE(k * 10 + step);
      speedBar(k)->setValue(step);
      EXPECT_EQ(text(indexed("lblSpeed", k)), utf8(words[step - 1]));
    }
  }
}

TEST_F(SetupWindow, SelectingARowByCodeKeyOrMouseShowsTheName) {
  open();
  // With the samples, rows 0 to 3 are Checker, Tall Tower, うずまき and かえで. Only column 1 moves here,
  // so the title changes in its first half alone.
  list(1)->setCurrentRow(2);
  EXPECT_EQ(text("lblCharacter(1)"), "うずまき");
  EXPECT_EQ(title(), "Tavro Sprovel!  うずまき vs Checker");

  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  list(0)->setFocus();
  QTest::keyClick(list(0), Qt::Key_Down);
  EXPECT_EQ(list(0)->currentRow(), 1);
  EXPECT_EQ(text("lblCharacter(0)"), "Tall Tower");
  EXPECT_EQ(title(), "Tavro Sprovel!  うずまき vs Tall Tower");

  // visualItemRect answers in viewport coordinates, so the click must go to the viewport and not
  // to the list widget around it.
  const QRect row3 = list(0)->visualItemRect(list(0)->item(3));
  QTest::mouseClick(list(0)->viewport(), Qt::LeftButton, {}, row3.center());
  EXPECT_EQ(text("lblCharacter(0)"), "かえで");
  EXPECT_EQ(title(), "Tavro Sprovel!  うずまき vs かえで");

  // START needs a selected row; a list cannot be left without one.
  list(0)->clearSelection();
  // Clearing has no effect: the row clicked last, row 3, is still both selected and current.
  EXPECT_EQ(list(0)->selectedItems().size(), 1);
  EXPECT_EQ(list(0)->currentRow(), 3);
}

TEST_F(SetupWindow, StartWithTheDefaults) {
  open();
  window->show();
  start();
  EXPECT_TRUE(window->isHidden());
  // The match window comes into being with the first START; until then matchWindow() is null. The
  // assertion must precede the dereference on the next line.
  ASSERT_NE(app->matchWindow(), nullptr);
  frmMain& match = *app->matchWindow();
  EXPECT_TRUE(match.isVisible());
  EXPECT_EQ(window->settings().iKieKazu, 4);
  EXPECT_EQ(window->settings().iKodama, (std::array<std::int16_t, 2>{3, 3}));
  // Timer1 follows the right bar at 300 ms a step and Timer3 the left bar at 1000 ms a step. The
  // defaults 3 and 4 therefore give 3 x 300 = 900 and 4 x 1000 = 4000.
  EXPECT_EQ(timer(1).interval(), 900);
  EXPECT_EQ(timer(3).interval(), 4000);
  EXPECT_TRUE(timer(1).enabled());
  EXPECT_TRUE(timer(3).enabled());
  // The match window's title has three spaces after the exclamation mark, the setup window's has
  // two. The strings must match exactly, so neither can be copied from the other.
  EXPECT_EQ(match.windowTitle(), "Tavro Sprovel!   Checker vs Checker");
  EXPECT_EQ(match.caption(Ctl::lblCharacter, 0), "Checker");
  EXPECT_EQ(match.caption(Ctl::lblCharacter, 1), "Checker");
  EXPECT_EQ(random->seedings, 1) << "the match window's load ran";
  EXPECT_TRUE(messages.empty());
}

// The rows follow the names, not the file names, and the attack pattern of
// board k comes from the file of the row chosen in column k.
TEST_F(SetupWindow, StartReadsTheFilesOfTheChosenRows) {
  open();
  // These two rows tell the sort orders apart: kaede.pdm comes before tower.pdm by file name, yet
  // its character stands at row 3 and Tall Tower at row 1.
  list(1)->setCurrentRow(1);  // Tall Tower, tower.pdm
  list(0)->setCurrentRow(3);  // かえで, kaede.pdm
  start();
  // Indexed by column, not in the order of the title: element 0 is the row of the right list (3),
  // element 1 that of the left list (1).
  EXPECT_EQ(window->settings().iCharacter, (std::array<std::int16_t, 2>{3, 1}));
  const frmMain& match = *app->matchWindow();
  EXPECT_EQ(match.windowTitle(), "Tavro Sprovel!   Tall Tower vs かえで");
  EXPECT_EQ(match.caption(Ctl::lblCharacter, 1), "Tall Tower") << "under the human's board";
  EXPECT_EQ(match.caption(Ctl::lblCharacter, 0), "かえで");
  const std::string sPath = folder.string() + "/";
  AttackPattern kaede, tower;
  // A result that tests false means the pattern was read. The test reads both files itself, so the
  // engine's patterns are compared with the files and not with fixed tables.
  ASSERT_FALSE(readAttackPatternFile(sPath, makeCharacterEntry("かえで", "kaede.pdm"), kaede));
  ASSERT_FALSE(readAttackPatternFile(sPath, makeCharacterEntry("Tall Tower", "tower.pdm"), tower));
  EXPECT_EQ(engine().state().attack[0].iAttackKomaNo, kaede.iAttackKomaNo);
  EXPECT_EQ(engine().state().attack[0].iAttackKoma, kaede.iAttackKoma);
  EXPECT_EQ(engine().state().attack[1].iAttackKomaNo, tower.iAttackKomaNo);
  EXPECT_EQ(engine().state().attack[1].iAttackKoma, tower.iAttackKoma);
}

TEST_F(SetupWindow, StartTakesTheVanishCountOfTheOptionButtons) {
  open();
  struct Option {
    const char* name;
    int count;
  };
  // opt4 comes last because it is selected from the start. Clicked first it would change nothing;
  // after opt5 it has to bring the count back from 5 to 4.
  for (const Option& o : {Option{"opt2", 2}, Option{"opt3", 3}, Option{"opt5", 5}, Option{"opt4", 4}}) {
    SCOPED_TRACE(o.name);
    child<QRadioButton>(o.name)->click();
    int selected = 0;
    // Adds up the ticked buttons; a sum of 1 proves that a click also released the button selected
    // before.
    for (const char* other : {"opt2", "opt3", "opt4", "opt5"})
      selected += child<QRadioButton>(other)->isChecked();
    EXPECT_EQ(selected, 1);
    start();
    EXPECT_EQ(window->settings().iKieKazu, o.count);
    // Goes back to the setup window so that the next option gets a START of its own in the same
    // program run.
    menu();
  }
}

TEST_F(SetupWindow, StartTurnsSpeedStepsIntoTimerIntervals) {
  open();
  struct Speeds {
    int right, left;  // hscSpeed(0), hscSpeed(1)
    int timer1, timer3;
  };
  // Steps 1 to 4 multiply by 300 for timer1 and by 1000 for timer3: {2, 3} gives 600 and 3000.
  // Step 5 gives 0 instead of 1500 or 5000. The last case sets only the right side to 5, so the
  // left side must keep its own 1000.
  const Speeds cases[] = {
      {1, 1, 300, 1000}, {2, 3, 600, 3000}, {4, 2, 1200, 2000}, {5, 5, 0, 0}, {5, 1, 0, 1000}};
  for (const Speeds& c : cases) {
    SCOPED_TRACE(c.right * 10 + c.left);
    speedBar(0)->setValue(c.right);
    speedBar(1)->setValue(c.left);
    start();
    EXPECT_EQ(timer(1).interval(), c.timer1);
    EXPECT_EQ(timer(3).interval(), c.timer3);
    menu();
  }
}

TEST_F(SetupWindow, MenuShowsTheWindowAsLeftAndTheMatchWindowLoadsOnce) {
  open();
  window->show();
  // The three choices made here all differ from the state after loading. If MENU reloaded or reset
  // the window, the checks that follow would find the defaults again.
  list(1)->setCurrentRow(2);
  ratioBar(0)->setValue(0);
  child<QCheckBox>("chkZen")->setChecked(true);
  start();
  frmMain* match = app->matchWindow();
  // Kept only to compare addresses: the second START must go on with the same engine, not build
  // another.
  const MatchEngine* engineOfFirstStart = app->matchEngine();
  write("added.pdm", "Added Later\n");  // not seen until the next run
  menu();
  EXPECT_TRUE(window->isVisible());
  EXPECT_FALSE(match->isVisible());
  EXPECT_TRUE(timersOff());
  EXPECT_EQ(list(1)->currentRow(), 2);
  EXPECT_EQ(text("lblKodama(0)"), "なし");
  EXPECT_TRUE(child<QCheckBox>("chkZen")->isChecked());
  EXPECT_EQ(title(), "Tavro Sprovel!  うずまき vs Checker");

  list(0)->setCurrentRow(1);
  child<QRadioButton>("opt3")->click();
  speedBar(0)->setValue(1);
  start();
  EXPECT_EQ(app->matchWindow(), match);
  EXPECT_EQ(random->seedings, 1) << "the match window's load runs once per run";
  EXPECT_EQ(app->matchEngine(), engineOfFirstStart);
  EXPECT_TRUE(match->isVisible());
  EXPECT_TRUE(window->isHidden());
  EXPECT_EQ(match->windowTitle(), "Tavro Sprovel!   うずまき vs Tall Tower");
  // Column 0 has the row chosen after MENU, column 1 still has row 2 from before the first START.
  EXPECT_EQ(window->settings().iCharacter, (std::array<std::int16_t, 2>{1, 2}));
  EXPECT_EQ(window->settings().iKieKazu, 3);
  EXPECT_EQ(timer(1).interval(), 300);
  // The folder holds five character files by now, so a count of 4 shows that neither MENU nor the
  // second START read it again for the lists.
  EXPECT_EQ(list(0)->count(), 4) << "the lists are those of program start";
}

// A character file whose name could be listed but whose pattern is refused:
// the engine has told the user; the setup window comes back to choose again.
TEST_F(SetupWindow, RefusedCharacterFileBringsTheSetupWindowBack) {
  copySamples();
  // "Broken" sorts before "Checker" and so becomes row 0, which loading selects in both columns.
  // START then meets the bad file without any selection by the test. It must be written before
  // load(), which fills the lists.
  write("broken.pdm", "Broken\nR01\n");  // lists first, has no pattern
  make();
  ASSERT_TRUE(app->load());
  window->show();
  ASSERT_EQ(list(0)->item(0)->text(), "Broken");

  start();
  // Both columns name the broken file, yet the user gets one warning, not two.
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].kind, MessageKind::Warning);
  EXPECT_NE(messages[0].text.find("broken.pdm"), std::string::npos) << messages[0].text;
  EXPECT_TRUE(window->isVisible());
  // The match window already exists after a refused START and is merely not shown, so the pointer
  // can be used here.
  EXPECT_FALSE(app->matchWindow()->isVisible());
  EXPECT_TRUE(timersOff()) << "no timer may play a match that did not begin";
  EXPECT_EQ(title(), "Tavro Sprovel!  Broken vs Broken");

  list(0)->setCurrentRow(1);
  list(1)->setCurrentRow(1);
  start();
  // Still the one warning from before: a START with usable files adds none.
  EXPECT_EQ(messages.size(), 1u);
  EXPECT_TRUE(app->matchWindow()->isVisible());
  EXPECT_TRUE(window->isHidden());

  // The same after MENU: the hidden match window stays hidden.
  menu();
  // Column 1 keeps its good row, so one refused file is enough to stop the match.
  list(0)->setCurrentRow(0);
  start();
  EXPECT_EQ(messages.size(), 2u);
  EXPECT_TRUE(window->isVisible());
  EXPECT_FALSE(app->matchWindow()->isVisible());
  EXPECT_TRUE(timersOff());
  // Three STARTs, two of them refused, and still one seeding: a refused START neither repeats nor
  // undoes the match window's load.
  EXPECT_EQ(random->seedings, 1);
}

TEST_F(SetupWindow, EnterPressesTheFocusedButtonElseStart) {
  struct Case {
    const char* focused;
    bool starts;
  };
  // A list, a check box and a bar leave Enter to the default button, which is START. A focused
  // push button takes Enter itself, so on cmdQuit it ends the program and no match window is made.
  for (const Case& c : {Case{"cmdStart", true}, Case{"lstCharacter(1)", true}, Case{"chkAku", true},
                        Case{"hscKodama(0)", true}, Case{"cmdQuit", false}}) {
    SCOPED_TRACE(c.focused);
    // Each case gets a new program, an emptied folder and a count of 0, so no result can come from
    // the case before it.
    app.reset();
    fs::remove_all(folder);
    fs::create_directories(folder);
    programEnds = 0;
    open();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    QTest::keyClick(child(c.focused), Qt::Key_Return);
    EXPECT_EQ(app->matchWindow() != nullptr, c.starts);
    EXPECT_EQ(programEnds, c.starts ? 0 : 1);
  }
}

TEST_F(SetupWindow, QuitEndsTheProgramAndClosesALoadedMatchWindow) {
  open();
  window->show();
  child<QPushButton>("cmdQuit")->click();
  EXPECT_EQ(programEnds, 1);
  EXPECT_EQ(app->matchWindow(), nullptr) << "QUIT before START loads no match window";

  app.reset();
  programEnds = 0;
  // The samples are still in the folder from open(), so a new program can load without copying
  // them again.
  make();
  ASSERT_TRUE(app->load());
  window->show();
  start();
  menu();
  child<QPushButton>("cmdQuit")->click();
  EXPECT_EQ(programEnds, 1);
  EXPECT_FALSE(app->matchWindow()->isVisible());
}

TEST_F(SetupWindow, ClosingTheWindowIsQuit) {
  open();
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  window->close();
  EXPECT_EQ(programEnds, 1);
}

TEST_F(SetupWindow, SkippedFilesAreNamedInOneWarningAndTheRestIsListed) {
  copySamples();
  // The three files fail in different ways: one is empty, one has 21 letters before its extension,
  // and one holds a name of 61 characters. The four samples beside them keep load() successful.
  write("empty.pdm", "");
  write("abcdefghijklmnopqrstu.pdm", "Long File\nR01\n");
  write("longname.pdm", std::string(61, 'N') + "\n");
  make();
  ASSERT_TRUE(app->load());
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].kind, MessageKind::Warning);
  for (const char* file : {"empty.pdm", "abcdefghijklmnopqrstu.pdm", "longname.pdm"})
    EXPECT_NE(messages[0].text.find(file), std::string::npos) << file;
  int quotedLines = 0;  // a line a skipped file, opening with its quoted name
  // Each search resumes one character after the last hit, so no line is counted twice. Together
  // with the loop above, a count of 3 means one line for each file and none for a sample.
  for (std::size_t at = messages[0].text.find("\n\""); at != std::string::npos;
       at = messages[0].text.find("\n\"", at + 1))
    ++quotedLines;
  EXPECT_EQ(quotedLines, 3) << "three files skipped, no other: " << messages[0].text;
  EXPECT_EQ(list(0)->count(), 4);
  EXPECT_EQ(title(), "Tavro Sprovel!  Checker vs Checker");
}

TEST_F(SetupWindow, SingleCharacterStartsBothColumnsOnIt) {
  write("only.pdm", "ひとり\nR01\n");
  make();
  ASSERT_TRUE(app->load());
  EXPECT_EQ(list(0)->count(), 1);
  EXPECT_EQ(list(1)->count(), 1);
  EXPECT_EQ(title(), "Tavro Sprovel!  ひとり vs ひとり");
}

TEST_F(SetupWindow, WithoutAnyUsableCharacterLoadingFailsWithOneError) {
  struct Case {
    const char* label;
    std::vector<std::pair<std::string, std::string>> files;
    // Null where no character file was skipped and the message has no file to name.
    const char* mentions;
  };
  const Case cases[] = {
      {"empty folder", {}, nullptr},
      {"other files only", {{"readme.txt", "Hello\n"}}, nullptr},
      {"every character file skipped", {{"blank.pdm", ""}}, "blank.pdm"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // The old program goes before its folder is emptied, and the messages are cleared so that the
    // count of 1 below belongs to this case alone.
    app.reset();
    messages.clear();
    fs::remove_all(folder);
    fs::create_directories(folder);
    for (const auto& [name, bytes] : c.files) write(name, bytes);
    make();
    EXPECT_FALSE(app->load());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].kind, MessageKind::Error);
    EXPECT_NE(messages[0].text.find(folder.string() + "/"), std::string::npos) << "names the folder";
    EXPECT_NE(messages[0].text.find("beside the program"), std::string::npos);
    // A skipped file is named inside the one error. A separate warning, as when other characters
    // remain, would make two messages.
    if (c.mentions) {
      EXPECT_NE(messages[0].text.find(c.mentions), std::string::npos);
    }
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(list(0)->count(), 0);
  }
}

// The computer's move is the computer player's, not the pair dropped as
// dealt in column 2: on an empty board it takes the leftmost column.
TEST_F(SetupWindow, TheComputerPlayerMovesSideOne) {
  open();
  start();
  ASSERT_FALSE(timers->made.empty()) << "the match made no timer";
  // The first timer made is ticked by hand, so the move happens at once and not after the interval
  // of 900 ms.
  timers->made[0]->tick();  // Timer1
  const Board& board = engine().state().iField[1];
  // A pair is two balls, so two filled cells mean one dropped pair. The count alone would also fit
  // a pair that fell where it was dealt, which is why the cell in column 2 is checked as well.
  EXPECT_EQ(std::count_if(board.begin(), board.end(), [](BallCode c) { return c != kNoBall; }), 2)
      << "one pair dropped";
  EXPECT_EQ(board[cellIndex(0, 2)], kNoBall) << "the pair was left where it was dealt";
}

// The program's own platform: Qt timers and a clock-seeded generator.
TEST_F(SetupWindow, StartsOnQtsOwnPlatform) {
  copySamples();
  ProgramPlatform qt = qtProgramPlatform();
  recordMessagesAndEnd(qt);
  // The platform is moved into make(), so qt must not be used after this line. The message and end
  // hooks have to be set before it.
  make(std::move(qt));
  ASSERT_TRUE(app->load());
  start();
  ASSERT_NE(app->matchEngine(), nullptr);
  EXPECT_EQ(timer(1).interval(), 900);
  EXPECT_TRUE(app->matchWindow()->isVisible());
  menu();
  EXPECT_TRUE(timersOff());
}

}  // namespace
}  // namespace tavro::setup_testing
