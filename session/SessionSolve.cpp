// The session's part in computing the Expert's table of a game's house rules: the game goes on
// at once, the Expert playing as Good until the table is ready, and the view shows the progress.
#include "session/GameSession.h"

#include <algorithm>

void TGameSession::FollowExpertSolve() {
    connect(&tables_, &TExpertTables::Progress, this, [this](double fraction, double secondsLeft) {
        view_.ShowSolveProgress(fraction, secondsLeft);
    });
    connect(&tables_, &TExpertTables::Finished, this, [this](bool) { view_.EndSolveProgress(); });
}

void TGameSession::SolveExpertTableIfNeeded() {
    const TRules& rules = flow_.Rules();
    if (!players_.ExpertWithoutTable() || rules.IsDesigned()) {
        return;
    }
    tables_.Solve(rules);
    if (!tables_.Solving()) {
        return;
    }
    view_.ShowSolveProgress(0.0, -1.0);
    if (std::find(solveTold_.begin(), solveTold_.end(), rules) == solveTold_.end()) {
        solveTold_.push_back(rules);
        view_.ShowNotice(TNotice::Of(TNotice::TKind::ExpertSolving));
    }
}

void TGameSession::CancelExpertSolve() {
    tables_.Cancel();
}
