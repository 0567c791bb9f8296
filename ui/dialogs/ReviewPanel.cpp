/*
 * Shows a game's review as a chart beside a list of costly choices, or only a note while no review
 * is ready. Show keeps a copy of the state in now_, rebuilds the list and draws; picking a list
 * item goes through Pick, which sets picked_ and draws again. The list and the chart are tied by a
 * choice's place in the review's Choices, stored in each item under ChoiceRole.
 */
#include "ui/dialogs/ReviewPanel.h"

#include "ui/modules/ChartMaker.h"
#include "ui/text/ReviewText.h"
#include "ui/widgets/ReviewChart.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace {

// The role of a list item that holds the choice's place in the review's choices.
constexpr int ChoiceRole = Qt::UserRole;

// Finds the choice by its Point, since a player's costliest choices are a list of their own.
// Without a match it returns the size: of 40 choices the places are 0 to 39, and 40 means none.
std::size_t PlaceOf(const TGameReview& review, const TReviewedChoice& choice) {
    for (std::size_t k = 0; k < review.Choices.size(); ++k) {
        if (review.Choices[k].Point == choice.Point) {
            return k;
        }
    }
    return review.Choices.size();
}

} // namespace

TReviewPanel::TReviewPanel(TChartMaker& charts, QWidget* parent)
    : QGroupBox(ReviewTitle(), parent), charts_(charts) {
    setObjectName(QStringLiteral("ReviewBox"));
    auto* row = new QHBoxLayout(this);
    auto* chartArea = new QWidget(this);
    chartArea->setMinimumHeight(200);
    auto* chartLayout = new QVBoxLayout(chartArea);
    chartLayout->setContentsMargins(0, 0, 0, 0);
    chartView_ = charts_.MakeView(chartArea);
    // Named apart from the game's chart, so that each is found by its own name.
    if (chartView_->objectName() == QLatin1String("ChartView")) {
        chartView_->setObjectName(QStringLiteral("ReviewChartView"));
    }
    // A picture to the eye: its name tells what it shows.
    chartView_->setAccessibleName(ReviewChartRoofTitle());
    chartLayout->addWidget(chartView_);
    auto* side = new QVBoxLayout;
    note_ = new QLabel(this);
    note_->setObjectName(QStringLiteral("ReviewNoteLbl"));
    note_->setWordWrap(true);
    side->addWidget(note_);
    for (int seat = 0; seat < 2; ++seat) {
        accounts_[seat] = new QLabel(this);
        accounts_[seat]->setObjectName(seat == 0 ? QStringLiteral("FirstAccountLbl")
                                                 : QStringLiteral("SecondAccountLbl"));
        accounts_[seat]->setWordWrap(true);
        side->addWidget(accounts_[seat]);
    }
    costliest_ = new QListWidget(this);
    costliest_->setObjectName(QStringLiteral("CostliestList"));
    costliest_->setWordWrap(true);
    costliest_->setAccessibleName(ReviewTitle());
    side->addWidget(costliest_, 1);
    row->addWidget(chartArea, 3);
    row->addLayout(side, 2);
    connect(costliest_, &QListWidget::currentItemChanged, this, [this] { Pick(); });
}

// The state is stored first because Draw reads now_, also later when an item is picked.
void TReviewPanel::Show(const TReviewNow& now) {
    now_ = now;
    const bool ready = now.State == TReviewNow::TState::Ready && now.Review != nullptr;
    note_->setText(ReviewNoteText(now.State));
    note_->setVisible(!ready);
    // Hides the whole chart area, not just the view in it, so that its minimum height takes no
    // room beside the note.
    chartView_->parentWidget()->setVisible(ready);
    costliest_->setVisible(ready);
    for (QLabel* account : accounts_) {
        account->setVisible(ready);
    }
    if (!ready) {
        picked_.reset();
        return;
    }
    const TGameReview& review = *now.Review;
    // A pick kept from an earlier call may lie beyond the end of this review's choices.
    if (picked_ && *picked_ >= review.Choices.size()) {
        picked_.reset();
    }
    // Without the blocker, clear() would change the current item and run Pick, which would forget
    // picked_ before the loop below can select its item again.
    const QSignalBlocker quiet(costliest_);
    costliest_->clear();
    for (std::size_t seat = 0; seat < 2; ++seat) {
        const TPlayerReview& player = review.Players[seat];
        accounts_[seat]->setText(ReviewAccountText(now.Names[seat], player));
        // This line carries no ChoiceRole, so picking it clears the mark on the chart. A player
        // who had no choices at all gets no line.
        if (player.Costliest.empty() && player.Choices > 0) {
            costliest_->addItem(NothingGivenUpText(now.Names[seat]));
        }
        for (const TReviewedChoice& choice : player.Costliest) {
            auto* item = new QListWidgetItem(CostlyChoiceText(now.Names[seat], choice), costliest_);
            // Seats count from 0 here but colours from 1: seat 0 takes colour 1.
            item->setForeground(PlayerColor(static_cast<int>(seat) + 1));
            const std::size_t place = PlaceOf(review, choice);
            item->setData(ChoiceRole, QVariant::fromValue<qulonglong>(place));
            // False for every item while nothing is picked, as an empty optional equals no place.
            if (picked_ == place) {
                costliest_->setCurrentItem(item);
            }
        }
    }
    Draw();
}

void TReviewPanel::Draw() {
    if (now_.Review != nullptr) {
        charts_.Draw(chartView_, ReviewChartOf(*now_.Review, now_.Names, picked_));
    }
}

// No current item, or one without a place, gives an invalid QVariant and so no pick; the chart is
// then drawn without a mark.
void TReviewPanel::Pick() {
    const QListWidgetItem* item = costliest_->currentItem();
    const QVariant place = item != nullptr ? item->data(ChoiceRole) : QVariant();
    picked_ = place.isValid() ? std::optional<std::size_t>(place.toULongLong()) : std::nullopt;
    Draw();
}
