/*
 * Lets the user choose a solid colour, a picture or a pair of colours for a background, and leaves
 * the answer in public fields. The radio buttons decide whether the picture button works, and the
 * colour and picture buttons run replaceable dialog functions and store what was confirmed. OK
 * fills in the file name and kind and clears Cancelled, while Cancel sets it, so a caller checks
 * Cancelled before using the rest.
 */
#include "settings/windows/BackSWin.h"
#include "settings/windows/ColorCode.h"
#include "ui_BackSWin.h"

#include "settings/words/OptionsWords.h"

#include <QColorDialog>
#include <QFileDialog>

TBackSelectFrm* BackSelectFrm = nullptr;

namespace {

std::optional<QColor> RunColorDialog(QWidget* owner, const QColor& preset) {
    const QColor picked = QColorDialog::getColor(preset, owner);
    // getColor reports a cancelled dialog as an invalid colour, which becomes the empty result
    // here.
    return picked.isValid() ? std::optional<QColor>(picked) : std::nullopt;
}

std::optional<QString> RunPictureDialog(QWidget* owner, const QString& filter) {
    QFileDialog dialog(owner);
    dialog.setNameFilter(filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile); // path and file must exist
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().constFirst();
}

} // namespace

TBackSelectFrm::TBackSelectFrm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), ColorDialog1(RunColorDialog),
      OpenDialog(RunPictureDialog), ui(std::make_unique<Ui::TBackSelectFrm>()) {
    ui->setupUi(this);
    setFixedSize(263, 158);
    connect(ui->ColorBtn, &QPushButton::clicked, this, &TBackSelectFrm::ColorBtnClick);
    connect(ui->BitmapBtn, &QPushButton::clicked, this, &TBackSelectFrm::BitmapBtnClick);
    connect(ui->SolidBack, &QRadioButton::clicked, this, &TBackSelectFrm::SolidBackClick);
    connect(ui->PictureBack, &QRadioButton::clicked, this, &TBackSelectFrm::PictureBackClick);
    connect(ui->Button3, &QPushButton::clicked, this, &TBackSelectFrm::Button3Click);
    connect(ui->Button4, &QPushButton::clicked, this, &TBackSelectFrm::Button4Click);
    // No click has happened yet, so the rule runs once by hand to match the radio buttons' initial
    // state.
    UpdateBitmapBtn();
}

// Defined here because unique_ptr needs the complete Ui type to delete it, and the header only
// forward-declares it.
TBackSelectFrm::~TBackSelectFrm() = default;

void TBackSelectFrm::SetTwoColorMode(bool twoColors) {
    // This enabled state is the mode itself, which UpdateBitmapBtn reads, so it has to change
    // before that call.
    ui->PictureBack->setEnabled(!twoColors);
    ui->BitmapBtn->setText(BackPictureButtonText(twoColors));
    UpdateBitmapBtn();
}

// "Choose Image..." is offered while a picture is wanted, and in two-colour mode always, for the
// second colour.
void TBackSelectFrm::UpdateBitmapBtn() {
    ui->BitmapBtn->setEnabled(!ui->PictureBack->isEnabled() || ui->PictureBack->isChecked());
}

// Only OK and Cancel close the chooser, so that Cancelled always tells how it was left.
void TBackSelectFrm::reject() {}

// The colour serves as preset and result and is written only on confirmation, at once, without
// waiting for the chooser's OK.
bool TBackSelectFrm::PickColor(std::uint32_t& color) {
    const std::optional<QColor> picked = ColorDialog1(this, CodeToColor(color));
    if (!picked) {
        return false;
    }
    color = ColorToCode(*picked);
    return true;
}

void TBackSelectFrm::ColorBtnClick() {
    PickColor(BackColor);
}

// The mode shows in the "Picture" button: disabled means the second colour is being chosen.
void TBackSelectFrm::BitmapBtnClick() {
    if (!ui->PictureBack->isEnabled()) {
        PickColor(BackColor2);
        return;
    }
    if (const std::optional<QString> file = OpenDialog(this, BackPictureFilter())) {
        OpenDialogFileName = *file;
        BackFileName = *file;
    }
}

void TBackSelectFrm::SolidBackClick() {
    // setChecked does not emit clicked, so the two radio handlers cannot set each other off.
    ui->PictureBack->setChecked(!ui->SolidBack->isChecked());
    UpdateBitmapBtn();
}

void TBackSelectFrm::PictureBackClick() {
    ui->SolidBack->setChecked(!ui->PictureBack->isChecked());
    UpdateBitmapBtn();
}

void TBackSelectFrm::Button3Click() {
    BackFileName = OpenDialogFileName;
    BackKind = ui->SolidBack->isChecked() ? 1 : 2;
    Cancelled = false;
    done(QDialog::Accepted);
}

void TBackSelectFrm::Button4Click() {
    Cancelled = true;
    done(QDialog::Rejected);
}
