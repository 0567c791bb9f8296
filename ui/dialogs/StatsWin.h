// The Statistics window: a chart of the game in progress (or the game just won), each player's
// statistics, and the records across games. Modeless; it follows the game while it is open.
#pragma once

#include <QDialog>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace Ui {
class TStatsFrm;
}

class TChartMaker;
class TGameStory;

class TStatsFrm : public QDialog {
    Q_OBJECT

public:
    /// A player's chance to win now, when it is known (two-player games with the Expert's table).
    using TWinChance = std::function<std::optional<double>(std::int32_t player)>;

    /// The chart comes from `charts`, which outlives the window.
    TStatsFrm(TGameStory& story, TWinChance winChance, TChartMaker& charts,
              QWidget* parent = nullptr);
    ~TStatsFrm() override;

    /// Shows the story as it stands now.
    void Refresh();

private:
    void ShowGame();
    void ShowPlayers();
    void ShowRecords();
    void ClearRecordsBtnClick();

    std::unique_ptr<Ui::TStatsFrm> ui;
    TGameStory& story_;
    TWinChance winChance_;
    TChartMaker& charts_;
    QWidget* chartView_ = nullptr;
};
