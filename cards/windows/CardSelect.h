// The single card picker: one card chosen by face and suit, with a preview. The six-slot window
// shows it modally and reads PickedCard afterwards, however it was closed.
#pragma once

#include <QDialog>

#include <array>
#include <cstdint>
#include <memory>

class QPixmap;

namespace Ui {
class TCardSFrm;
}

/// Added to a face's offset, the first number of each suit (Clubs, Diamonds, Hearts, Spades).
inline constexpr std::array<std::int32_t, 4> SuitBase{0, 13, 26, 39};
/// A face's place within its suit, Ace to King.
inline constexpr std::array<std::int32_t, 13> FaceOffset{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};

class TCardSFrm : public QDialog {
    Q_OBJECT

public:
    explicit TCardSFrm(QWidget* parent = nullptr);
    ~TCardSFrm() override;

    /// Puts a picture into the preview before the picker is shown.
    void ShowPreview(const QPixmap& picture);

    /// The card that "OK" last produced; 0 until the first pick, kept from one use to the next.
    std::int32_t PickedCard = 0;

private slots:
    void FaceSelectChange();
    void SuitSelectChange();
    void Button1Click();

private:
    /// Orders the two lists and the word between them as the player's language names a card.
    void FollowLanguagesOrder();
    /// The card of the two selections, or 0 while a list has none.
    std::int32_t SelectedCard() const;
    void ShowSelectedCard();

    std::unique_ptr<Ui::TCardSFrm> ui;
};

/// The one picker of the program, created hidden at start-up.
extern TCardSFrm* CardSFrm;
