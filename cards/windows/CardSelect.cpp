#include "cards/windows/CardSelect.h"
#include "ui_CardSelect.h"

#include "cards/Mostrels.h"
#include "ui/text/CardWords.h"

#include <QComboBox>

TCardSFrm* CardSFrm = nullptr;

TCardSFrm::TCardSFrm(QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                          Qt::WindowCloseButtonHint),
      ui(std::make_unique<Ui::TCardSFrm>()) {
    ui->setupUi(this);
    move(380, 224);
    for (const char* face : FaceNames) {
        ui->FaceSelect->addItem(CardWord(face));
    }
    for (const char* suit : SuitNames) {
        ui->SuitSelect->addItem(CardWord(suit));
    }
    ui->FaceSelect->setCurrentIndex(-1);
    ui->SuitSelect->setCurrentIndex(-1);
    // A pick needs both a face and a suit, so "OK" waits for both.
    ui->Button1->setEnabled(false);

    connect(ui->FaceSelect, &QComboBox::currentIndexChanged, this, &TCardSFrm::FaceSelectChange);
    connect(ui->FaceSelect, &QComboBox::activated, this, &TCardSFrm::FaceSelectChange);
    connect(ui->SuitSelect, &QComboBox::currentIndexChanged, this, &TCardSFrm::SuitSelectChange);
    connect(ui->SuitSelect, &QComboBox::activated, this, &TCardSFrm::SuitSelectChange);
    connect(ui->Button1, &QPushButton::clicked, this, &TCardSFrm::Button1Click);
}

TCardSFrm::~TCardSFrm() = default;

void TCardSFrm::ShowPreview(const QPixmap& picture) {
    ui->Card1->setPixmap(picture);
}

std::int32_t TCardSFrm::SelectedCard() const {
    const int face = ui->FaceSelect->currentIndex();
    const int suit = ui->SuitSelect->currentIndex();
    if (face < 0 || suit < 0) {
        return 0;
    }
    return SuitBase[static_cast<std::size_t>(suit)] + FaceOffset[static_cast<std::size_t>(face)];
}

void TCardSFrm::ShowSelectedCard() {
    const std::int32_t card = SelectedCard();
    ui->Button1->setEnabled(card != 0);
    if (card != 0) {
        ShowPreview(LoadCardBitmap(card));
    }
}

void TCardSFrm::FaceSelectChange() {
    ShowSelectedCard();
}

void TCardSFrm::SuitSelectChange() {
    ShowSelectedCard();
}

void TCardSFrm::Button1Click() {
    PickedCard = SelectedCard();
    accept();
}
