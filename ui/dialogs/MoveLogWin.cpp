/*
 * Turns the moves of a log into lines of a list, with headings between turns and a line of totals
 * above. The constructor first appends the moves already made, then connects to the log, so later
 * moves take the same path through Append. Clear empties the window and its counters when the log
 * is cleared.
 */
#include "ui/dialogs/MoveLogWin.h"

#include "session/MoveLog.h"
#include "ui/text/MoveText.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

TMoveLogFrm::TMoveLogFrm(const TMoveLog& log, QWidget* parent)
    : QDialog(parent), totals_(new QLabel(this)), moves_(new QListWidget(this)) {
    setObjectName(QStringLiteral("MoveLogFrm"));
    setWindowTitle(MoveLogTitle());
    moves_->setObjectName(QStringLiteral("MovesList"));
    moves_->setSelectionMode(QAbstractItemView::NoSelection);
    // A long line wraps rather than being cut where the window is narrow.
    moves_->setWordWrap(true);
    moves_->setTextElideMode(Qt::ElideNone);
    totals_->setObjectName(QStringLiteral("TotalsLbl"));
    totals_->setWordWrap(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setObjectName(QStringLiteral("CloseBtn"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(totals_);
    layout->addWidget(moves_);
    layout->addWidget(buttons);
    resize(440, 520);
    // Hidden until Append has a first total to show.
    totals_->hide();
    for (const TMove& move : log.Moves()) {
        Append(move);
    }
    connect(&log, &TMoveLog::Added, this, &TMoveLogFrm::Append);
    connect(&log, &TMoveLog::Cleared, this, &TMoveLogFrm::Clear);
}

// The counters must go with the lines: with lastPlayer_ left over, a next game begun by the same
// player would lack its first heading, and turn_ would count on from the old game.
void TMoveLogFrm::Clear() {
    moves_->clear();
    totals_->clear();
    totals_->hide();
    playerTotals_.clear();
    lastPlayer_ = 0;
    turn_ = 0;
}

// Moves of players 1, 1, 2 (overtaken), 1, 2 give two headings: turn 1 before the first move and
// turn 2 before the last. The overtaken move leaves lastPlayer_ at 1, so player 1's turn goes on
// under the same heading, yet it still updates the totals.
void TMoveLogFrm::Append(const TMove& move) {
    // Each turn under its own heading; an overtaken player loses points in another's turn.
    if (move.Player != lastPlayer_ && move.Kind != TMove::TKind::Overtaken) {
        lastPlayer_ = move.Player;
        // Made with the list as its parent, the item adds itself at the end, ahead of the move's
        // own line.
        auto* heading = new QListWidgetItem(MoveTurnText(++turn_, move.Name), moves_);
        QFont bold = heading->font();
        bold.setBold(true);
        heading->setFont(bold);
    }
    moves_->addItem(MoveText(move));
    auto known = std::find_if(playerTotals_.begin(), playerTotals_.end(),
                              [&move](const auto& each) { return each.first == move.Name; });
    if (known == playerTotals_.end()) {
        playerTotals_.emplace_back(move.Name, move.Total);
    } else {
        known->second = move.Total;
    }
    totals_->setText(MoveTotalsText(playerTotals_));
    totals_->show();
    // The newest move stays in sight.
    moves_->scrollToBottom();
}
