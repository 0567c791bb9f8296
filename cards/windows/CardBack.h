// The card back chooser: eighteen backs from the card library, each in a captioned frame; a click
// on a frame or its picture, or Enter on the back marked with the arrow keys, chooses that back
// and closes the chooser.
#pragma once

#include "cards/CardNumbers.h"

#include <QDialog>

#include <array>
#include <cstdint>
#include <memory>

namespace Ui {
class TForm2;
}
class QGroupBox;
class QLabel;

/// The number of the chosen card back; the options dialog reads it after the chooser closes.
extern std::int32_t ChosenBack;

class TForm2 : public QDialog {
    Q_OBJECT

public:
    explicit TForm2(QWidget* parent = nullptr);
    ~TForm2() override;

    /// The back marked as the current choice, or 0 when ChosenBack is none of the eighteen.
    std::int32_t MarkedBack() const { return markedBack; }

    /// Makes the frames before the chooser is first shown.
    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    /// The arrow keys move the mark over the backs; Enter or Space chooses the marked back.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void MakeFrames();
    /// Fills the pictures from the card library and marks the current choice.
    void FormActivate();
    void BackClick(QObject* Sender);
    /// Rims the back `number`, or none when it is none of the eighteen.
    void MarkBack(std::int32_t number);

    std::unique_ptr<Ui::TForm2> ui;
    std::array<QGroupBox*, BackCount> frames{};
    std::array<QLabel*, BackCount> images{};
    std::int32_t markedBack = 0;
};

/// The one card back chooser of the program, created hidden at start-up after all other windows.
extern TForm2* Form2;
