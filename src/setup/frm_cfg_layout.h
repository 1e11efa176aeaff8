// The setup window's fixed appearance: builds every control at its designed
// place with its caption, font and colour, and hands back the ones the
// window's handlers use.
#pragma once

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QWidget;

namespace tavro {

// The client area, 5175 by 5400 twips.
inline constexpr int kSetupClientWidth = 345;
inline constexpr int kSetupClientHeight = 360;

// Two-sided controls are indexed by setup column: 1 the left column (the
// human), 0 the right column (the computer).
struct SetupWidgets {
  QLabel* Image1 = nullptr;
  std::array<QLabel*, 2> lblCharacter{};
  std::array<QListWidget*, 2> lstCharacter{};
  std::array<QLabel*, 2> lblSpeed{};
  std::array<QScrollBar*, 2> hscSpeed{};
  std::array<QLabel*, 2> lblKodama{};
  std::array<QScrollBar*, 2> hscKodama{};
  QCheckBox* chkZen = nullptr;
  QCheckBox* chkAku = nullptr;
  QCheckBox* chkKara = nullptr;
  QCheckBox* chkSKara = nullptr;
  QCheckBox* chkSKodama = nullptr;
  QGroupBox* frmKieKazu = nullptr;
  QRadioButton* opt2 = nullptr;
  QRadioButton* opt3 = nullptr;
  QRadioButton* opt4 = nullptr;
  QRadioButton* opt5 = nullptr;
  QPushButton* cmdStart = nullptr;
  QPushButton* cmdQuit = nullptr;
  QListWidget* lstPdmFileName = nullptr;
};

// Creates the controls as children of `window`, the background picture
// lowest, and sets the tab order. Scroll bars hold their design value 3 and
// have no handlers yet.
SetupWidgets buildSetupControls(QWidget& window);

}  // namespace tavro
