// The setup window's handlers: loading, the option bars, the character
// lists, START, QUIT, and showing the window again.
#include "setup/frm_cfg.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <array>

#include "assets/pictures.h"
#include "common/colour.h"
#include "common/program_title.h"
#include "common/qt_colour.h"
#include "common/qt_window.h"

namespace tavro {

namespace {

// The window's own grey, on which the check boxes and the frame stand too.
constexpr Rgb kWindowGrey{192, 192, 192};

// Words of the speed steps 1 to 5.
constexpr std::array<const char*, kSpeedSteps> kSpeedWords{"超速", "速い", "普通", "遅い", "停止"};

// Steps count from 1, so step 3 reads index 2, "普通"; a step outside 1 to 5 gives an empty text
// instead of reading past the array.
QString speedWord(int step) {
  if (step < 1 || step > static_cast<int>(kSpeedWords.size())) return {};
  return QString::fromUtf8(kSpeedWords[static_cast<std::size_t>(step - 1)]);
}

QString shellRatioText(int ratio) { return ratio == 0 ? QStringLiteral("なし") : QString::number(ratio); }

}  // namespace

frmCFG::frmCFG(std::string folder, MessageReporter report)
    : QWidget(nullptr, kTitleBarOnly), folder_(std::move(folder)), report_(std::move(report)) {
  setUpFixedWindow(*this, QStringLiteral("frmCFG"), {kSetupClientWidth, kSetupClientHeight}, makeIcon());
  setWindowTitle(QString::fromUtf8(kProgramTitle));
  QPalette pal = palette();
  pal.setColor(QPalette::Window, toQColor(kWindowGrey));
  setPalette(pal);
  setAutoFillBackground(true);
  w_ = buildSetupControls(*this);
  // Connecting comes after buildSetupControls because it takes the widget pointers from w_. No
  // folder is read here; that waits for load().
  connectEvents();
}

frmCFG::~frmCFG() = default;

void frmCFG::connectEvents() {
  // Each lambda holds its own copy of k, the column it serves. The handlers ignore the value a
  // signal carries and read the control again, so they can also be called directly.
  for (int k = 0; k < kSetupColumns; ++k) {
    connect(w_.hscKodama[k], &QScrollBar::valueChanged, this, [this, k] { onKodamaChange(k); });
    connect(w_.hscSpeed[k], &QScrollBar::valueChanged, this, [this, k] { onSpeedChange(k); });
    QListWidget* list = w_.lstCharacter[k];
    connect(list, &QListWidget::currentRowChanged, this, [this, k] { onCharacterSelected(k); });
    // A control-click can empty a single-selection list; START needs a
    // selected row in both, so the current row stays selected.
    connect(list, &QListWidget::itemSelectionChanged, this, [list] {
      // Selecting the row raises this signal once more, but the selection is then no longer empty,
      // so it ends there.
      if (list->selectedItems().isEmpty() && list->currentItem()) list->currentItem()->setSelected(true);
    });
  }
  connect(w_.cmdStart, &QPushButton::clicked, this, [this] { cmdStartClick(); });
  connect(w_.cmdQuit, &QPushButton::clicked, this, [this] { cmdQuitClick(); });
}

bool frmCFG::load() {
  // A repeated call changes nothing and gives the first call's answer again, since only load()
  // triggers the listing.
  if (loaded_) return !characters_.empty();
  loaded_ = true;

  std::string path = folder_;
  // File names are listed from a path that ends with '/': "game" becomes "game/", while "game/"
  // stays as it is.
  if (path.empty() || path.back() != '/') path += '/';
  settings_.sPath = path;
  centreOnScreen();
  settings_.iKieKazu = kDefaultVanishCount;
  // Set directly because a bar already standing at the default reports no change, and its handler
  // would then never fill these in.
  settings_.iKodama = {kDefaultShellRatio, kDefaultShellRatio};
  // Only a value that differs from the bar's runs its handler, as when the
  // window was designed: here only hscSpeed(1).
  w_.hscKodama[0]->setValue(kDefaultShellRatio);
  w_.hscKodama[1]->setValue(kDefaultShellRatio);
  w_.hscSpeed[0]->setValue(kDefaultComputerSpeedStep);
  w_.hscSpeed[1]->setValue(kDefaultHumanSpeedStep);

  listCharacterFiles(settings_.sPath, [this](const std::string& sMyFile) { fnNameAdd(sMyFile); });
  if (characters_.empty()) {
    report(MessageKind::Error, noCharacterMessage(settings_.sPath, characters_.skipped()));
    return false;
  }
  // Skipped files alone do not stop the program; one usable character is enough to go on.
  if (!characters_.skipped().empty())
    report(MessageKind::Warning, skippedFilesMessage(characters_.skipped()));

  settings_.iCharacter = {0, 0};
  selectCharacter(0, 0);
  // Each selection rebuilds the title from both labels, so the title holds both names only after
  // this second call.
  selectCharacter(1, 0);
  w_.cmdStart->setFocus(Qt::OtherFocusReason);
  return true;
}

void frmCFG::fnNameAdd(const std::string& sMyFile) {
  // The row that add() returns is used for all three lists, which keeps one row number meaning one
  // character everywhere. With A and C listed, B comes back as row 1 and C moves to row 2 in each
  // list. Sorting or filtering a single list would break this.
  const std::optional<std::size_t> at = characters_.add(settings_.sPath, sMyFile);
  if (!at) return;
  const CharacterFile& character = characters_.characters()[*at];
  const int row = static_cast<int>(*at);
  w_.lstPdmFileName->insertItem(row, QString::fromStdString(character.entry));
  const QString name = QString::fromStdString(character.name);
  w_.lstCharacter[0]->insertItem(row, name);
  w_.lstCharacter[1]->insertItem(row, name);
}

bool frmCFG::checked(SpecialBall box) const {
  switch (box) {
    case SpecialBall::chkKara:
      return w_.chkKara->isChecked();
    case SpecialBall::chkSKara:
      return w_.chkSKara->isChecked();
    case SpecialBall::chkSKodama:
      return w_.chkSKodama->isChecked();
    case SpecialBall::chkZen:
      return w_.chkZen->isChecked();
    case SpecialBall::chkAku:
      return w_.chkAku->isChecked();
  }
  return false;
}

std::string frmCFG::pdmFileEntry(int position) const {
  // A position outside the list yields a null item, hence the empty string.
  const QListWidgetItem* item = w_.lstPdmFileName->item(position);
  return item ? item->text().toStdString() : std::string{};
}

// The qualifier is needed: inside the class the plain name finds this member, which takes no
// argument.
void frmCFG::centreOnScreen() { tavro::centreOnScreen(*this); }

void frmCFG::onKodamaChange(int k) {
  const int value = w_.hscKodama[k]->value();
  // The bar of one column sets the ratio of the other side: bar 0 writes iKodama[1] and bar 1
  // writes iKodama[0]. The label stays with the bar's own column.
  settings_.iKodama[1 - k] = static_cast<std::int16_t>(value);
  w_.lblKodama[k]->setText(shellRatioText(value));
}

void frmCFG::onSpeedChange(int k) { w_.lblSpeed[k]->setText(speedWord(w_.hscSpeed[k]->value())); }

void frmCFG::onCharacterSelected(int k) {
  const QListWidgetItem* item = w_.lstCharacter[k]->currentItem();
  w_.lblCharacter[k]->setText(item ? item->text() : QString());
  setWindowTitle(literalTitle(QString::fromUtf8(kProgramTitle) + QStringLiteral("  ") +
                              w_.lblCharacter[1]->text() + QStringLiteral(" vs ") +
                              w_.lblCharacter[0]->text()));
}

void frmCFG::selectCharacter(int k, int row) {
  QListWidget* list = w_.lstCharacter[k];
  if (list->currentRow() == row) {
    // Already current, so the list reports no change; the handler runs all the same.
    if (QListWidgetItem* item = list->item(row)) item->setSelected(true);
    onCharacterSelected(k);
    return;
  }
  // The change of row runs onCharacterSelected through its signal, so calling it here as well
  // would run it twice.
  list->setCurrentRow(row);
}

void frmCFG::cmdStartClick() {
  // 5 is the remaining case, taken when none of the three tested buttons is checked.
  settings_.iKieKazu = w_.opt2->isChecked() ? 2 : w_.opt3->isChecked() ? 3 : w_.opt4->isChecked() ? 4 : 5;
  settings_.iCharacter[0] = static_cast<std::int16_t>(w_.lstCharacter[0]->currentRow());
  settings_.iCharacter[1] = static_cast<std::int16_t>(w_.lstCharacter[1]->currentRow());
  hide();
  StartChoices choices;
  for (int k = 0; k < kSetupColumns; ++k) {
    choices.names[k] = w_.lblCharacter[k]->text().toStdString();
    choices.speedSteps[k] = w_.hscSpeed[k]->value();
  }
  // By now the settings are complete and the window is hidden, so the receiver can read settings()
  // at once. The choices are a local object; a receiver that needs them after the call must copy
  // them.
  if (startRequest_) startRequest_(choices);
}

void frmCFG::cmdQuitClick() {
  // Set before the request goes out, because a receiver that closes this window re-enters
  // closeEvent, which would otherwise send a second request.
  quitting_ = true;
  if (quitRequest_) quitRequest_();
}

void frmCFG::showAgain() { showInFront(*this); }

void frmCFG::closeEvent(QCloseEvent* event) {
  // Closing the window by the window manager is QUIT.
  if (!quitting_) cmdQuitClick();
  event->accept();
}

void frmCFG::keyPressEvent(QKeyEvent* event) {
  // START is the default button: Enter that no control took presses it.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    // The click goes through the button's signal to cmdStartClick, the same path as the mouse.
    w_.cmdStart->click();
    return;
  }
  QWidget::keyPressEvent(event);
}

void frmCFG::report(MessageKind kind, const std::string& text) {
  if (report_) report_(kind, text);
}

}  // namespace tavro
