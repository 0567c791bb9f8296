/*
 * Turns a face and a suit into one card number. Both lists feed ShowSelectedCard, which asks
 * SelectedCard for the number, enables "OK" and refreshes the preview; "OK" stores the number in
 * PickedCard and accepts. Selections outlast a closing, so a reopened picker still has the last
 * ones.
 */
#include "cards/windows/CardSelect.h"
#include "ui_CardSelect.h"

#include "cards/Mostrels.h"
#include "cards/words/CardWords.h"

#include <QComboBox>

#include <algorithm>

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
    FollowLanguagesOrder();
    // Filling an empty list makes its first entry current, so both are cleared here, before the
    // signals are connected.
    ui->FaceSelect->setCurrentIndex(-1);
    ui->SuitSelect->setCurrentIndex(-1);
    // A pick needs both a face and a suit, so "OK" waits for both.
    ui->Button1->setEnabled(false);

    // Picking the entry that is already current sends only activated. Without it, the preview
    // would go on showing the slot's old card when the selection kept from last time is picked
    // again.
    connect(ui->FaceSelect, &QComboBox::currentIndexChanged, this, &TCardSFrm::FaceSelectChange);
    connect(ui->FaceSelect, &QComboBox::activated, this, &TCardSFrm::FaceSelectChange);
    connect(ui->SuitSelect, &QComboBox::currentIndexChanged, this, &TCardSFrm::SuitSelectChange);
    connect(ui->SuitSelect, &QComboBox::activated, this, &TCardSFrm::SuitSelectChange);
    connect(ui->Button1, &QPushButton::clicked, this, &TCardSFrm::Button1Click);
}

TCardSFrm::~TCardSFrm() = default;

void TCardSFrm::FollowLanguagesOrder() {
    // A card is named face first in English ("Ace OF Clubs"), suit first in German ("Kreuz
    // Ass"): the lists take the language's order, with its word between them or none.
    const QString order = CardPickerOrder();
    const qsizetype face = order.indexOf(QLatin1String("%1"));
    const qsizetype suit = order.indexOf(QLatin1String("%2"));
    if (face < 0 || suit < 0) {
        return;
    }
    const qsizetype first = std::min(face, suit);
    // With "%1 OF %2" the marks stand at 0 and 6, so four characters from position 2 are taken and
    // trimmed to "OF". With "%2 %1" only a blank is left, and the label is hidden.
    const QString between = order.mid(first + 2, std::max(face, suit) - first - 2).trimmed();
    ui->Label1->setText(between);
    ui->Label1->setVisible(!between.isEmpty());
    if (suit < face) {
        const QRect top = ui->FaceSelect->geometry();
        ui->FaceSelect->setGeometry(ui->SuitSelect->geometry());
        ui->SuitSelect->setGeometry(top);
        setTabOrder(ui->SuitSelect, ui->FaceSelect);
        setTabOrder(ui->FaceSelect, ui->Button1);
    }
}

void TCardSFrm::ShowPreview(const QPixmap& picture) {
    ui->Card1->setPixmap(picture);
}

std::int32_t TCardSFrm::SelectedCard() const {
    const int face = ui->FaceSelect->currentIndex();
    const int suit = ui->SuitSelect->currentIndex();
    if (face < 0 || suit < 0) {
        return 0;
    }
    // Queen of Diamonds is suit 1 and face 11: 13 + 12 = 25. Results run from 1 to 52, which
    // leaves 0 free for "no card".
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
