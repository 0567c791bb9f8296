#include "session/ComputerTurns.h"

TComputerPace PaceOf(TComputerSpeed speed) {
    switch (speed) {
    case TComputerSpeed::Slow:
        return {1400, 2500};
    case TComputerSpeed::Normal:
        return {700, 1400};
    case TComputerSpeed::Fast:
        return {280, 600};
    case TComputerSpeed::Instant:
        break;
    }
    return {0, 0};
}

TComputerTurns::TComputerTurns(const TTurnFlow& flow, std::function<void()> throwCards,
                               std::function<void()> addPoints, QObject* parent)
    : QObject(parent), flow_(flow), throwCards_(std::move(throwCards)),
      addPoints_(std::move(addPoints)) {
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &TComputerTurns::Move);
}

bool TComputerTurns::ComputerToMove() const {
    return flow_.CanThrow() && flow_.PlayedBy(flow_.CurrentPlayer()) != TPlayedBy::Person;
}

void TComputerTurns::Continue() {
    if (moving_ || !ComputerToMove() || !choose_) {
        return;
    }
    // Even at full speed the move waits for the event loop, so the window stays responsive.
    timer_.start(pace_.MoveMs);
}

void TComputerTurns::Stop() {
    timer_.stop();
}

void TComputerTurns::Move() {
    if (!ComputerToMove() || flow_.Busy()) {
        return;
    }
    const TSubmitResult verdict = flow_.BankVerdictNow();
    const bool bankable = flow_.CanBank() && (verdict == SubmitOk || verdict == SubmitWin);
    const bool bank = bankable && choose_(flow_);
    // The commands handed in catch their own errors, so the flag always comes down again.
    moving_ = true;
    if (bank) {
        addPoints_();
    } else {
        throwCards_();
    }
    moving_ = false;
    Continue();
}
