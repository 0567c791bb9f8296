// The Statistics window: a chart of the game in progress (or the game just won), each player's
// statistics, the records across games, and on request the review of the game's choices.
// Modeless; it follows the game while it is open.
#pragma once

#include "session/GameReviewer.h"

#include <QDialog>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace Ui {
class TStatsFrm;
}

class QPushButton;
class QScrollArea;
class TChartMaker;
class TGameStory;
class TReviewPanel;

class TStatsFrm : public QDialog {
    Q_OBJECT

public:
    /// A player's chance to win now, when it is known (two-player games with the Expert's table).
    using TWinChance = std::function<std::optional<double>(std::int32_t player)>;
    /// The review of the game's choices as it stands now.
    using TReviewSource = std::function<TReviewNow()>;

    /// The charts come from `charts`, which outlives the window; without `review` the window has
    /// no review part.
    TStatsFrm(TGameStory& story, TWinChance winChance, TChartMaker& charts,
              TReviewSource review = {}, QWidget* parent = nullptr);
    ~TStatsFrm() override;

    /// Shows the story as it stands now.
    void Refresh();
    /// Shows the review part (as its button does) with the review as it stands now.
    void ShowReview();

    /// The least size, with the tables one above the other as they stand when narrow.
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    /// Below this width the players' table and the records stand one above the other.
    static constexpr int StackedBelowWidth = 760;

    void ShowGame();
    void ShowPlayers();
    void ShowRecords();
    void ClearRecordsBtnClick();
    void ReviewBtnToggled(bool on);

    std::unique_ptr<Ui::TStatsFrm> ui;
    TGameStory& story_;
    TWinChance winChance_;
    TChartMaker& charts_;
    QWidget* chartView_ = nullptr;
    TReviewSource review_;
    QPushButton* reviewBtn_ = nullptr;
    QScrollArea* reviewScroll_ = nullptr;
    TReviewPanel* reviewPanel_ = nullptr;
};
