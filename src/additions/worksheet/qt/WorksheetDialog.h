#pragma once
// "Print Worksheet…": the moments, the views, the answers and true scale, chosen in a small
// dialog that leaves the message loop to the program, so that a movie plays on behind it.
// A list that cannot be read is said in the dialog, where it was typed.
#include <QDialog>
#include <QString>
#include <array>
#include <functional>

#include "views/Views.h"

class QCheckBox;
class QLabel;
class QLineEdit;

namespace additions::access {
class TSpokenNotice;
}  // namespace additions::access

namespace additions::worksheet {

struct TSheetChoice {
    QString moments;  // as --moments takes it
    views::TViewSet views;
    bool answers = false;
    bool trueScale = false;
};

class TWorksheetDialog : public QDialog {
public:
    enum class TWay { Save, Print, CopyLink };

    // With offersLink, a button copies the teacher's link to the sheet.
    TWorksheetDialog(QWidget& parent, const TSheetChoice& proposed, bool offersLink = false);
    // Told the choice and the way, once the list reads.
    std::function<void(const TSheetChoice&, TWay)> OnChosen;

private:
    void Choose(TWay way);

    QLineEdit* moments_;
    std::array<QCheckBox*, views::kViewNames.size()> views_{};
    QCheckBox* answers_;
    QCheckBox* trueScale_;
    QLabel* problem_;
    access::TSpokenNotice* notice_;
};

}  // namespace additions::worksheet
