// The review part of the Statistics window: the chart of both players' chances to win, each
// player's account, and their costliest choices; picking a choice marks it on the chart. A game
// without a review says why in its place.
#pragma once

#include "session/GameReviewer.h"

#include <QGroupBox>

#include <cstddef>
#include <optional>

class QLabel;
class QListWidget;
class TChartMaker;

class TReviewPanel : public QGroupBox {
    Q_OBJECT

public:
    /// The chart comes from `charts`, which outlives the panel.
    TReviewPanel(TChartMaker& charts, QWidget* parent);

    /// Shows the review as it stands now; a choice picked before stays picked.
    void Show(const TReviewNow& now);

private:
    void Draw();
    void Pick();

    TChartMaker& charts_;
    QWidget* chartView_ = nullptr;
    QLabel* note_ = nullptr;
    QLabel* accounts_[2] = {};
    QListWidget* costliest_ = nullptr;
    TReviewNow now_;
    /// The choice picked in the list, by its place in the review's choices.
    std::optional<std::size_t> picked_;
};
