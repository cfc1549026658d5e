#pragma once
// The "Your Map" window on the desktop: the four entries laid out as the matrix, the
// ready-made maps, the path, Play and Inverse, and the map's exact name; below, the maps in a
// row, the one edited, Add, Remove and Swap with Next, and the product's name. Y in either of the
// program's windows, or "Your Map…" in the picture's menu, shows or hides it. An entry that
// cannot be read is refused where it was typed, and a screen reader hears why.
#include <QStringList>
#include <QWidget>
#include <array>
#include <optional>
#include <functional>

#include "yourmap/ChainChoice.h"

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QVBoxLayout;
class TControl_Panel;
class TDraw2D;

namespace additions::access {
class TSpokenNotice;
}  // namespace additions::access

namespace additions::yourmap {

class TYourMapWindow : public QWidget {
public:
    TYourMapWindow(TDraw2D& drawing, TControl_Panel& panel);

    QAction& ShowAction() { return *show_; }
    // The map edited: the first, or the one chosen in the row.
    TMapChoice& Choice() { return Chains().Current(); }
    // After the choice was set from outside (the command line, a link): the window shows it.
    void ChoiceChanged();
    // The maps in a row as a link or the command line give them, the first one edited.
    void SetChain(const TChain& chain);
    TChain Chain() const { return Chains().Chain(); }
    // Plays the chosen map, as Play does: from the program's loop, returning when it ends.
    void Play();
    // The map and its path as the command line takes them: "--map=1,2,0,1", "--path=turning".
    QStringList CommandLineOptions() const;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void MakeControls();
    void MakeChainControls(QVBoxLayout& layout);
    void ChainChanged();
    void Toggle();
    void Typed(int entry);
    void Chosen();
    void ShowChoice();
    void Tell(const QString& text);
    // The maps, made when first asked for: a map is named exactly, which a start that never
    // opens the window need not wait for.
    TChainChoice& Chains() const;

    mutable std::optional<TChainChoice> chain_;
    QAction* show_;
    std::array<QLineEdit*, 4> entries_{};
    QComboBox* presets_ = nullptr;
    QLineEdit* parameter_ = nullptr;
    QRadioButton* straight_ = nullptr;
    QRadioButton* turning_ = nullptr;
    QPushButton* play_ = nullptr;  // none until the controls are made
    QPushButton* inverse_ = nullptr;
    QLabel* name_ = nullptr;
    QLabel* problem_ = nullptr;
    QComboBox* maps_ = nullptr;
    QPushButton* add_ = nullptr;
    QPushButton* remove_ = nullptr;
    QPushButton* swap_ = nullptr;
    QLabel* product_ = nullptr;
    access::TSpokenNotice* notice_ = nullptr;
};

}  // namespace additions::yourmap
