/*
 * Keeps six card numbers and their pictures in step. SetCardSlots loads both at once; after that
 * each "Choose..." button runs ChooseCard, which borrows the one shared picker modally and changes
 * a single slot if the picker was accepted. UsePicker has to be called first, or those buttons do
 * nothing.
 */
#include "cards/windows/CardSWin.h"
#include "cards/windows/CardSelect.h"
#include "ui_CardSWin.h"

#include "cards/Mostrels.h"

TCardSelectFrm* CardSelectFrm = nullptr;

TCardSelectFrm::TCardSelectFrm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      ui(std::make_unique<Ui::TCardSelectFrm>()) {
    ui->setupUi(this);
    setFixedSize(561, 237);
    move(264, 570);
    connect(ui->Button1, &QPushButton::clicked, this, &TCardSelectFrm::Button1Click);
    connect(ui->Button2, &QPushButton::clicked, this, &TCardSelectFrm::Button2Click);
    connect(ui->Button3, &QPushButton::clicked, this, &TCardSelectFrm::Button3Click);
    connect(ui->Button4, &QPushButton::clicked, this, &TCardSelectFrm::Button4Click);
    connect(ui->Button5, &QPushButton::clicked, this, &TCardSelectFrm::Button5Click);
    connect(ui->Button6, &QPushButton::clicked, this, &TCardSelectFrm::Button6Click);
    connect(ui->Button7, &QPushButton::clicked, this, &QDialog::accept);
}

TCardSelectFrm::~TCardSelectFrm() = default;

// "OK" is the window's only way out.
void TCardSelectFrm::reject() {}

QLabel* TCardSelectFrm::SlotPicture(int slot) const {
    const std::array<QLabel*, 6> pictures{ui->Card1, ui->Card2, ui->Card3,
                                          ui->Card4, ui->Card5, ui->Card6};
    return pictures[static_cast<std::size_t>(slot - 1)];
}

void TCardSelectFrm::SetCardSlots(const std::array<std::uint8_t, 6>& cards) {
    CardSlots = cards;
    for (int slot = 1; slot <= 6; ++slot) {
        SlotPicture(slot)->setPixmap(LoadCardBitmap(CardSlots[static_cast<std::size_t>(slot - 1)]));
    }
}

void TCardSelectFrm::ChooseCard(int slot) {
    if (picker_ == nullptr) {
        return;
    }
    // A reference, so the assignment at the end writes straight into CardSlots; slot 4 is element
    // 3.
    std::uint8_t& entry = CardSlots[static_cast<std::size_t>(slot - 1)];
    picker_->ShowPreview(LoadCardBitmap(entry));
    // Closing the picker any other way than with its "OK" is a cancel: the slot keeps its card.
    if (picker_->exec() != QDialog::Accepted) {
        return;
    }
    // PickedCard keeps its value from one use of the picker to the next, so it is read only after
    // an accepted close; following a cancel it could still hold another slot's card.
    SlotPicture(slot)->setPixmap(LoadCardBitmap(picker_->PickedCard));
    entry = static_cast<std::uint8_t>(picker_->PickedCard & 0xFF);
}
