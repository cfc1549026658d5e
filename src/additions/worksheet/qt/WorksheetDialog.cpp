#include "WorksheetDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "access/qt/SpokenNotice.h"
#include "i18n/qt/QtText.h"
#include "worksheet/MomentList.h"

namespace additions::worksheet {

namespace {

// What is wrong with the list, as the dialog says it; empty where it reads.
QString ListProblem(const QString& list) {
    const TMomentListRead read = ParseMomentList(list.toStdString());
    switch (read.problem) {
    case TListProblem::None: return {};
    case TListProblem::BadMoment:
        //: In the worksheet's dialog: %1 is what was typed; the movies' words stay in English
        return i18n::QTr("Worksheet", "\"%1\" is not a moment: write the movie and the frame, such as flip:21.")
            .arg(QString::fromStdString(read.item));
    default:
        //: In the worksheet's dialog
        return i18n::QTr("Worksheet", "Write 1 to %1 moments, comma-separated.").arg(kMostMoments);
    }
}

}  // namespace

TWorksheetDialog::TWorksheetDialog(QWidget& parent, const TSheetChoice& proposed, bool offersLink) : QDialog(&parent) {
    //: The title of the dialog that "Print Worksheet…" opens
    setWindowTitle(i18n::QTr("Worksheet", "Print Worksheet"));
    auto* layout = new QVBoxLayout(this);
    //: The label of the worksheet dialog's list of moments; the movies' words stay in English
    auto* label = new QLabel(i18n::QTr("Worksheet", "Moments, comma-separated (rotation:25,flip:21,scaling:20):"));
    moments_ = new QLineEdit(proposed.moments);
    label->setBuddy(moments_);
    layout->addWidget(label);
    layout->addWidget(moments_);
    problem_ = new QLabel;
    problem_->setWordWrap(true);
    problem_->hide();
    layout->addWidget(problem_);
    // A reader hears the refusal at once, as the list keeps the focus.
    notice_ = new access::TSpokenNotice(*this);

    auto* shown = new QGroupBox(i18n::QTr("Menu", "Show"));
    auto* shownLayout = new QVBoxLayout(shown);
    for (std::size_t i = 0; i < views_.size(); ++i) {
        const views::TViewName& name = views::kViewNames[i];
        views_[i] = new QCheckBox(i18n::QTr("Views", name.menu));
        views_[i]->setChecked(proposed.views.Has(name.view));
        shownLayout->addWidget(views_[i]);
    }
    layout->addWidget(shown);
    //: A choice in the worksheet's dialog: pages with the blanks filled in
    answers_ = new QCheckBox(i18n::QTr("Worksheet", "With the answers"));
    answers_->setChecked(proposed.answers);
    //: A choice in the worksheet's dialog: the pictures so large that one unit of the axes is 1 cm on paper
    trueScale_ = new QCheckBox(i18n::QTr("Worksheet", "To true scale: one unit is 1 cm"));
    trueScale_->setChecked(proposed.trueScale);
    layout->addWidget(answers_);
    layout->addWidget(trueScale_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel);
    //: A button of the worksheet's dialog
    QPushButton* save = buttons->addButton(i18n::QTr("Worksheet", "Save as PDF\u2026"), QDialogButtonBox::AcceptRole);
    //: A button of the worksheet's dialog
    QPushButton* print = buttons->addButton(i18n::QTr("Worksheet", "Print\u2026"), QDialogButtonBox::AcceptRole);
    save->setDefault(true);
    if (offersLink) {
        //: A button of the worksheet's dialog: the page's link to the sheet, for a colleague
        QPushButton* link = buttons->addButton(i18n::QTr("Worksheet", "Copy Link"), QDialogButtonBox::ActionRole);
        connect(link, &QPushButton::clicked, this, [this] { Choose(TWay::CopyLink); });
    }
    connect(save, &QPushButton::clicked, this, [this] { Choose(TWay::Save); });
    connect(print, &QPushButton::clicked, this, [this] { Choose(TWay::Print); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

void TWorksheetDialog::Choose(TWay way) {
    const QString problem = ListProblem(moments_->text().trimmed());
    if (!problem.isEmpty()) {
        problem_->setText(problem);
        problem_->show();
        notice_->Say(problem);
        moments_->setFocus();
        return;
    }
    TSheetChoice choice{moments_->text().trimmed(), {}, answers_->isChecked(), trueScale_->isChecked()};
    for (std::size_t i = 0; i < views_.size(); ++i)
        choice.views = choice.views.With(views::kViewNames[i].view, views_[i]->isChecked());
    if (way != TWay::CopyLink) accept();
    if (OnChosen) OnChosen(choice, way);
}

}  // namespace additions::worksheet
