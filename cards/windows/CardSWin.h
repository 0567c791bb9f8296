// The six-slot window: the card picture chosen for each card value 1..6, each with its own
// "Choose..." button that opens the single card picker. The options dialog shows it modally and
// copies CardSlots when it has closed.
#pragma once

#include <QDialog>

#include <array>
#include <cstdint>
#include <memory>

namespace Ui {
class TCardSelectFrm;
}
class QLabel;
class TCardSFrm;

class TCardSelectFrm : public QDialog {
    Q_OBJECT

public:
    explicit TCardSelectFrm(QWidget* parent = nullptr);
    ~TCardSelectFrm() override;

    /// The card picker the slots open; it is made after this window, so it is handed in then.
    void UsePicker(TCardSFrm* picker) { picker_ = picker; }

    /// Puts the saved cards into the six slots (element v-1 for card value v), with pictures.
    void SetCardSlots(const std::array<std::uint8_t, 6>& cards);

    /// Element v-1: the card number chosen for card value v, 0 while none is.
    std::array<std::uint8_t, 6> CardSlots{};

public slots:
    void reject() override;

private slots:
    void Button1Click() { ChooseCard(1); }
    void Button2Click() { ChooseCard(2); }
    void Button3Click() { ChooseCard(3); }
    void Button4Click() { ChooseCard(4); }
    void Button5Click() { ChooseCard(5); }
    void Button6Click() { ChooseCard(6); }

private:
    /// Lets the user pick the card of one slot (1..6) with the single card picker.
    void ChooseCard(int slot);
    QLabel* SlotPicture(int slot) const;

    std::unique_ptr<Ui::TCardSelectFrm> ui;
    TCardSFrm* picker_ = nullptr;
};

/// The one six-slot window of the program, created hidden at start-up.
extern TCardSelectFrm* CardSelectFrm;
