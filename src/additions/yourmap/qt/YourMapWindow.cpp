#include "YourMapWindow.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "access/qt/SpokenNotice.h"
#include "forms/Application.h"
#include "forms/WindowAction.h"
#include "i18n/qt/QtText.h"
#include "yourmap/MapField.h"
#include "program/ControlPanel.h"
#include "program/Graph2d_2005.h"
#include "yourmap/MapMovie.h"

namespace additions::yourmap {

namespace {

QAction* ToggleKey(QWidget& window, const QString& text) { return forms::AddWindowAction(window, text, {Qt::Key_Y}); }

QString Lines(const std::vector<std::string>& lines) {
    QStringList out;
    for (const std::string& line : lines) out << QString::fromStdString(line);
    return out.join(QLatin1Char('\n'));
}

}  // namespace

TYourMapWindow::TYourMapWindow(TDraw2D& drawing, TControl_Panel& panel)
    : QWidget(&drawing), show_(ToggleKey(drawing, i18n::QTr("Menu", "Your Map\u2026"))) {
    setWindowFlags(Qt::Window);
    //: The window where the class types its own map, and the movie that plays the map: the
    //: name the menu's "Your Map…" and --help give it
    setWindowTitle(i18n::QTr("Description", "Your Map"));
    i18n::InDirection(this);
    show_->setCheckable(true);
    connect(show_, &QAction::triggered, this, [this] { Toggle(); });
    connect(ToggleKey(panel, show_->text()), &QAction::triggered, this, [this] { Toggle(); });
}

TChainChoice& TYourMapWindow::Chains() const {
    if (!chain_) chain_.emplace();
    return *chain_;
}

// The controls are made when the window first shows: most lessons never open it, and the
// program's start does not wait for them.
void TYourMapWindow::MakeControls() {
    auto* layout = new QVBoxLayout(this);
    //: The line above the four entries: how the matrix is read
    auto* how = new QLabel(i18n::QTr("YourMapWindow",
                                     "(x, y) \u21a6 (a\u00b7x + b\u00b7y, c\u00b7x + d\u00b7y): the first column is "
                                     "where (1, 0) goes, the second where (0, 1) goes."));
    how->setWordWrap(true);
    layout->addWidget(how);
    auto* matrix = new QGridLayout;
    for (int i = 0; i < 4; ++i) {
        entries_[i] = new QLineEdit(this);
        entries_[i]->setAccessibleName(QString::fromStdString(TMapChoice::EntryLabel(i)));
        entries_[i]->setMaxLength(40);
        matrix->addWidget(entries_[i], i / 2, i % 2);
        connect(entries_[i], &QLineEdit::textEdited, this, [this, i] { Typed(i); });
    }
    layout->addLayout(matrix);
    auto* ready = new QHBoxLayout;
    presets_ = new QComboBox(this);
    presets_->setAccessibleName(i18n::QTr("YourMapWindow", "Ready-made maps"));
    //: The first entry of the ready-made maps: the map as typed
    presets_->addItem(i18n::QTr("YourMapWindow", "Ready-made maps"));
    for (const TPresetInfo& preset : kPresets) presets_->addItem(i18n::QTr("YourMap", preset.label));
    parameter_ = new QLineEdit(this);
    parameter_->setMaxLength(40);
    //: The parameter of a ready-made map: the shear's k, the stretch's s, the rotation's angle
    parameter_->setAccessibleName(i18n::QTr("YourMapWindow", "Parameter"));
    ready->addWidget(presets_, 1);
    ready->addWidget(parameter_);
    layout->addLayout(ready);
    connect(presets_, &QComboBox::activated, this, [this] { Chosen(); });
    connect(parameter_, &QLineEdit::textEdited, this, [this] {
        if (presets_->currentIndex() > 0) Chosen();
    });
    auto* path = new QHBoxLayout;
    //: The path from the identity to the map: every entry straight from I to M
    straight_ = new QRadioButton(i18n::QTr("YourMapWindow", "Straight"), this);
    //: The path from the identity to the map: the turning part at an even pace
    turning_ = new QRadioButton(i18n::QTr("YourMapWindow", "Turning"), this);
    straight_->setChecked(true);
    path->addWidget(straight_);
    path->addWidget(turning_);
    layout->addLayout(path);
    connect(turning_, &QRadioButton::toggled, this,
            [this](bool on) { Choice().SetPath(on ? TPath::Turning : TPath::Straight); });
    auto* buttons = new QHBoxLayout;
    play_ = new QPushButton(i18n::QTr("YourMapWindow", "Play"), this);
    inverse_ = new QPushButton(i18n::QTr("YourMapWindow", "Inverse"), this);
    buttons->addWidget(play_);
    buttons->addWidget(inverse_);
    layout->addLayout(buttons);
    connect(play_, &QPushButton::clicked, this, [this] { forms::Application.Dispatch([this] { Play(); }); });
    connect(inverse_, &QPushButton::clicked, this, [this] {
        Chains().Invert();
        ShowChoice();
        if (!Chains().Problem().empty()) Tell(problem_->text());
    });
    name_ = new QLabel(this);
    name_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    name_->setFocusPolicy(Qt::StrongFocus);
    //: What the window says the map is: its kind, its determinant and its eigenvalues
    name_->setAccessibleName(i18n::QTr("YourMapWindow", "The map"));
    layout->addWidget(name_);
    problem_ = new QLabel(this);
    problem_->setWordWrap(true);
    layout->addWidget(problem_);
    MakeChainControls(*layout);
    notice_ = new access::TSpokenNotice(*this);
}

void TYourMapWindow::MakeChainControls(QVBoxLayout& layout) {
    auto* row = new QHBoxLayout;
    maps_ = new QComboBox(this);
    //: The maps in a row, M1 first: which one the entries above edit
    maps_->setAccessibleName(i18n::QTr("YourMapWindow", "Map edited"));
    //: Adds a map after the last of the row, up to five
    add_ = new QPushButton(i18n::QTr("YourMapWindow", "Add Map"), this);
    //: Takes the map edited out of the row
    remove_ = new QPushButton(i18n::QTr("YourMapWindow", "Remove Map"), this);
    //: The map edited and the one after it change places
    swap_ = new QPushButton(i18n::QTr("YourMapWindow", "Swap with Next"), this);
    row->addWidget(maps_, 1);
    row->addWidget(add_);
    row->addWidget(remove_);
    row->addWidget(swap_);
    layout.addLayout(row);
    product_ = new QLabel(this);
    product_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    //: What the window says of the maps in a row: their product, as a textbook writes it, and its name
    product_->setAccessibleName(i18n::QTr("YourMapWindow", "The product"));
    layout.addWidget(product_);
    connect(maps_, &QComboBox::activated, this, [this](int i) {
        Chains().Select(static_cast<std::size_t>(i));
        ChainChanged();
    });
    connect(add_, &QPushButton::clicked, this, [this] {
        Chains().Add();
        ChainChanged();
    });
    connect(remove_, &QPushButton::clicked, this, [this] {
        Chains().Remove();
        ChainChanged();
    });
    connect(swap_, &QPushButton::clicked, this, [this] {
        Chains().SwapWithNext();
        ChainChanged();
    });
}

// Another map edited, or the row changed: the entries show the map edited, and a screen
// reader hears the product's name.
void TYourMapWindow::ChainChanged() {
    presets_->setCurrentIndex(0);
    ShowChoice();
    Tell(product_->text().isEmpty() ? name_->text() : product_->text());
}

void TYourMapWindow::ChoiceChanged() { ShowChoice(); }

void TYourMapWindow::SetChain(const TChain& chain) {
    Chains().Set(chain);
    ShowChoice();
}

void TYourMapWindow::Play() {
    if (!Chains().Ready()) return;
    // A copy: what is typed while the run plays is for the next one.
    const TChain chain = Chains().Chain();
    PlayChain(chain);
}

QStringList TYourMapWindow::CommandLineOptions() const {
    QStringList options;
    for (const TChainLink& link : Chains().Chain())
        options << QStringLiteral("--map=") + QString::fromStdString(MapField(link.map))
                << QStringLiteral("--path=") + QString::fromStdString(PathWord(link.path));
    return options;
}

void TYourMapWindow::Toggle() { setVisible(!isVisible()); }

void TYourMapWindow::showEvent(QShowEvent* event) {
    if (!play_) MakeControls();
    ShowChoice();
    show_->setChecked(true);
    QWidget::showEvent(event);
}

void TYourMapWindow::hideEvent(QHideEvent* event) {
    show_->setChecked(false);
    QWidget::hideEvent(event);
}

void TYourMapWindow::Typed(int entry) {
    Choice().Type(entry, entries_[entry]->text().toStdString());
    Chains().Edited();
    presets_->setCurrentIndex(0);
    ShowChoice();
    if (!Chains().Problem().empty()) Tell(problem_->text());
    else Tell(name_->text());
}

void TYourMapWindow::Chosen() {
    if (presets_->currentIndex() == 0) return;
    // The parameter's letter and what it is until one is typed: "k = 2", "θ = 30".
    const TPresetInfo& info = kPresets[presets_->currentIndex() - 1];
    parameter_->setPlaceholderText(
        info.parameter ? QStringLiteral("%1 = %2").arg(QString::fromUtf8(info.parameter)).arg(info.byDefault)
                       : QString());
    parameter_->setEnabled(info.parameter != nullptr);
    Choice().Choose(presets_->currentIndex() - 1, parameter_->text().toStdString());
    Chains().Edited();
    ShowChoice();
    Tell(name_->text());
}

// The entries as the choice holds them, but for the one being typed, whose text stays as it is.
void TYourMapWindow::ShowChoice() {
    if (!play_) return;
    for (int i = 0; i < 4; ++i) {
        const QString text = QString::fromStdString(Choice().Entries()[i]);
        if (entries_[i]->text() != text) entries_[i]->setText(text);
    }
    turning_->setChecked(Choice().Path() == TPath::Turning);
    straight_->setChecked(Choice().Path() == TPath::Straight);
    play_->setEnabled(Chains().Ready());
    name_->setText(Lines(Choice().Name()));
    problem_->setText(QString::fromStdString(Chains().Problem()));
    maps_->clear();
    for (const std::string& map : Chains().MapNames()) maps_->addItem(QString::fromStdString(map));
    maps_->setCurrentIndex(static_cast<int>(Chains().Index()));
    add_->setEnabled(Chains().CanAdd());
    remove_->setEnabled(Chains().CanRemove());
    swap_->setEnabled(Chains().CanSwap());
    product_->setText(Lines(Chains().ProductName()));
}

// What a screen reader says at once: the name after a change, or the refusal.
void TYourMapWindow::Tell(const QString& text) { notice_->Say(text); }

}  // namespace additions::yourmap
