// The options dialog: sound, animations, the four backgrounds, custom cards and the card back.
// It writes the settings file on OK (and stays open) and reloads part of it on Cancel, its way
// out. It is created once, hidden, and keeps its whole state between showings.
#pragma once

#include "settings/QemSettings.h"

#include <QDialog>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>

class QCheckBox;
class QPushButton;
class TBackSelectFrm;
class TCardSelectFrm;
class TForm2;

namespace Ui {
class TOptionsFrm;
}

class TOptionsFrm : public QDialog {
    Q_OBJECT

public:
    /// Starts from what "QEM.INI" holds (its defaults when it cannot be read).
    explicit TOptionsFrm(QWidget* parent = nullptr);
    ~TOptionsFrm() override;

    /// The choosers the dialog opens; they are made after it, so they are handed in then.
    void UseChoosers(TBackSelectFrm* backgrounds, TCardSelectFrm* cards, TForm2* cardBacks);

    /// Writes the seven saved check boxes and the fields to "QEM.INI"; throws EFileError.
    void SaveOptions();

    /// What OK writes besides the check boxes the dialog shows: the custom cards, the card back
    /// and the three backgrounds with their kinds, colours and pictures. The check-box fields
    /// are filled in when the settings are collected.
    TSavedOptions Choices;
    // Colours of rows that are shown but never saved (settings colour codes, red lowest).
    std::uint32_t PlScoreBackColor = 0;
    std::uint32_t CardBackColor = 0;

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void UseStdBackgroundsClick();
    void UseStdCardsClick();
    void StdProgBackClick();
    void StdScoreBackClick();
    void StdCardBackClick();
    void StdPlScoreBackClick();
    void ProgBackBtnClick();
    void ScoreBackBtnClick();
    void CardBackBtnClick();
    void PlScorBackBtnClick();
    void ChooseCardsBtnClick();
    void CardBacksBtnClick();
    void OkBtnClick();
    void CancelBtnClick();

private:
    void ConnectRules();
    /// After a reload that failed: Cancel, renamed "Close", and Escape close without reloading.
    void OfferCloseWithoutReload(bool offer);
    /// Sets the reloadable check boxes in their fixed order, then the custom cards and back.
    void ApplySavedChoices(const TSavedOptions& saved);
    TSavedOptions CollectOptions() const;
    /// The shared rule of the four "Standard" boxes.
    void StandardRowRule(const QCheckBox* box, QPushButton* button,
                         std::initializer_list<std::uint32_t*> colours, std::uint32_t standard);
    /// The shared rule of the three one-colour-or-picture background buttons.
    void ChooseBackground(std::uint32_t& colour, std::string& file, std::uint8_t& kind);

    std::unique_ptr<Ui::TOptionsFrm> ui;
    TBackSelectFrm* backgrounds_ = nullptr;
    TCardSelectFrm* cards_ = nullptr;
    TForm2* cardBacks_ = nullptr;
    // The choosers start from what this dialog loaded; they are handed it on their first use.
    bool cardSlotsHanded = false;
    bool chosenBackHanded = false;
    bool closeWithoutReload = false;
};

/// The one options dialog of the program, created hidden at start-up.
extern TOptionsFrm* OptionsFrm;
