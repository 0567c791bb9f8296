#include "session/GameSession.h"

#include "strategy/Hint.h"

#include <exception>
#include <utility>

TGameSession::TGameSession(IGameView& view, const TSessionPlaces& places, QObject* parent)
    : QObject(parent), view_(view), flow_(GameState),
      computer_(
          flow_, [this] { RunMove(&TTurnFlow::Throw); }, [this] { RunMove(&TTurnFlow::Bank); },
          this),
      tables_(places.ExpertTable, places.ExpertTableCache), players_(tables_),
      kept_(places.KeptGameFile),
      records_(places.RecordsFile,
               [this](const TRecordsFault& fault) {
                   return view_.Ask(fault.Kind == TRecordsFault::TKind::TooManyNames
                                        ? TQuestion::ForgetOldNames
                                        : TQuestion::ReplaceRecords,
                                    fault);
               }),
      story_(records_, [this](const TFileFault& fault) { view_.ShowFileError(fault); }) {
    computer_.SetChooser([this](const TTurnFlow& flow) { return players_.WantsBank(flow); });
    // The log has a move before the view shows its box; the view hears each step before the
    // statistics count it, as a player sees it first.
    flow_.AddObserver(moves_);
    flow_.AddObserver(*this);
    flow_.AddObserver(story_);
    FollowExpertSolve();
}

TGameSession::~TGameSession() {
    computer_.Stop();
    flow_.RemoveObserver(story_);
    flow_.RemoveObserver(*this);
    flow_.RemoveObserver(moves_);
}

// --- Commands ------------------------------------------------------------------------------------

void TGameSession::NewGame(std::uint8_t count, const TPlayerNames& names, const TSeats& seats,
                           const TRules& rules) {
    ShowComputerNotice(players_.SeatPlayers(seats, rules));
    flow_.Start(count, names, seats, rules);
    SolveExpertTableIfNeeded();
    computer_.Continue();
}

void TGameSession::ThrowCards() {
    flow_.Throw();
    computer_.Continue();
}

void TGameSession::AddPoints() {
    flow_.Bank();
    OfferNextGame();
    computer_.Continue();
}

void TGameSession::OfferNextGame() {
    if (!ended_) {
        return;
    }
    const TGameOver over = *std::exchange(ended_, std::nullopt);
    if (view_.ShowGameOver(over)) {
        // The next game of the same players keeps the rules of the one just won.
        const TRules rules = flow_.Rules();
        NewGame(over.NumPlayers, over.Names, over.Seats, rules);
    }
}

void TGameSession::ShowHint() {
    const TExpertTable* table =
        flow_.Game().NumPlayers == 2 ? players_.ExpertTable(flow_.Rules()) : nullptr;
    const std::optional<THint> hint = MakeHint(flow_, table);
    if (!hint) {
        return;
    }
    view_.ShowHint(*hint, flow_.Game().PlayerNames[flow_.CurrentPlayer()],
                   flow_.Game().NumPlayers == 2);
}

void TGameSession::PauseComputer() {
    computer_.Stop();
}

void TGameSession::ContinueComputer() {
    computer_.Continue();
}

void TGameSession::SetComputerPace(TComputerPace pace) {
    computer_.SetPace(pace);
}

void TGameSession::RunMove(bool (TTurnFlow::*command)()) {
    try {
        (flow_.*command)();
        OfferNextGame();
    } catch (const EFileError& error) {
        view_.ShowFileError(error.Fault());
    } catch (const std::exception& error) {
        view_.ShowError(QString::fromUtf8(error.what()));
    }
}

void TGameSession::ShowComputerNotice(const std::optional<TExpertTableFault>& fault) {
    if (fault) {
        TNotice notice = TNotice::Of(TNotice::TKind::ComputerPlayers);
        notice.ExpertTable = *fault;
        view_.ShowNotice(notice);
    }
}

TGameMessage TGameSession::MessageOf(const TFlowEvent& event, const TTurnFlow& flow) const {
    TGameMessage message;
    message.Rules = flow.Rules();
    if (event.Kind == TFlowEventKind::ScoreMessage) {
        message.Kind = TGameMessage::TKind::Verdict;
        message.Code = event.Code;
        message.Number = event.Number;
    } else {
        message.Info = event.Message;
    }
    if (IsPlayerNumber(event.Player)) {
        message.Name = flow.Game().PlayerNames[event.Player];
        message.PlayedBy = flow.PlayedBy(event.Player);
        if (message.Kind == TGameMessage::TKind::Info && message.Info == TMessage::ZeroThrow) {
            // Counted already when the zero throw is told; below the starting gate none is.
            message.Number = flow.Game().Minuses[event.Player];
        }
    }
    // The boxes of the computer's own moves close by themselves (OK closes them sooner), and so
    // does the box that hands the turn to a computer seat: nobody at the screen need answer it.
    // The box that hands the turn to a person waits for that person, and the winner's box waits.
    const bool turnBegins =
        message.Kind == TGameMessage::TKind::Info && message.Info == TMessage::TurnBegins;
    const bool closes = turnBegins ? message.PlayedBy != TPlayedBy::Person
                                   : computer_.Moving() && message.Code != SubmitWin;
    if (closes) {
        message.CloseAfterMs = computer_.Pace().BoxMs;
    }
    return message;
}

namespace {

// The news of the player to move: who, played by whom, with the minuses they have.
TMoveNews MoverNews(TMoveNews::TKind kind, const TTurnFlow& flow) {
    const std::int32_t p = flow.CurrentPlayer();
    TMoveNews news;
    news.Kind = kind;
    news.Rules = flow.Rules();
    if (IsPlayerNumber(p)) {
        news.Name = flow.Game().PlayerNames[p];
        news.Minuses = flow.Game().Minuses[p];
    }
    news.PlayedBy = flow.PlayedBy(p);
    return news;
}

} // namespace

TMoveNews TGameSession::ThrowNews(const TFlowEvent& event, const TTurnFlow& flow) const {
    TMoveNews news = MoverNews(TMoveNews::TKind::Throw, flow);
    for (int k = 1; k <= HandSize; ++k) {
        if (DealsCard(event.Hand, k)) {
            news.Values.push_back(flow.Hand()[k].Value);
        }
    }
    news.Points = event.Number;
    // A zero throw's pot is lost; the flow empties it only when the turn has passed.
    news.Pot = event.Number != 0 ? flow.Pot() : 0;
    news.Total = flow.CurrentTotal();
    return news;
}

TMoveNews TGameSession::BankNews(const TTurnFlow& flow) const {
    TMoveNews news = MoverNews(TMoveNews::TKind::Bank, flow);
    news.Points = flow.Pot();
    news.Total = flow.CurrentTotal();
    return news;
}

void TGameSession::ShowComputersBank(const TTurnFlow& flow) {
    // A person's board is refreshed once the next player's box is answered, as designed; a
    // computer's bank would then never be seen, so its board shows it first: the new total in
    // the grid, the pot gone. At Instant speed nobody is meant to watch.
    if (!computer_.Moving() || computer_.Pace().BoxMs == 0) {
        return;
    }
    view_.ShowScores(flow.Game());
    TStatusView banked = Status();
    banked.Pot = 0;
    view_.ShowStatus(banked);
}

// --- What the view reads -------------------------------------------------------------------------

std::optional<THint> TGameSession::Odds() const {
    // The odds need no table: they are the same in every game.
    return MakeHint(flow_, nullptr);
}

std::optional<double> TGameSession::WinChance(std::int32_t player) {
    const TGameStats& stats = story_.Stats();
    if (stats.NumPlayers != 2) {
        return std::nullopt;
    }
    if (stats.Winner != 0) {
        return player == stats.Winner ? 1.0 : 0.0;
    }
    const TExpertTable* table = players_.ExpertTable(flow_.Rules());
    if (table == nullptr || flow_.Phase() == TPhase::GameWon) {
        return std::nullopt;
    }
    const std::optional<double> mover = MoverWinChance(flow_, *table);
    if (!mover) {
        return std::nullopt;
    }
    return player == flow_.CurrentPlayer() ? *mover : 1.0 - *mover;
}

TStatusView TGameSession::Status() const {
    const std::int32_t p = flow_.CurrentPlayer();
    TStatusView status;
    status.Player = p;
    status.Rules = flow_.Rules();
    if (IsPlayerNumber(p)) {
        status.Name = flow_.Game().PlayerNames[p];
        status.Minuses = flow_.Game().Minuses[p];
    }
    status.Total = flow_.CurrentTotal();
    status.Pot = flow_.Pot();
    return status;
}

TReviewNow TGameSession::Review() {
    const TGameStats& stats = story_.Stats();
    // The table is read only for a game the review is for.
    const TExpertTable* table =
        stats.NumPlayers == 2 ? players_.ExpertTable(flow_.Rules()) : nullptr;
    return reviewer_.Review(stats, story_.Decisions(), table);
}

// --- The flow's steps, shown --------------------------------------------------------------------

void TGameSession::OnFlowEvent(const TFlowEvent& event, const TTurnFlow& flow) {
    switch (event.Kind) {
    case TFlowEventKind::GameStarted:
        // The cards lie face down until the game's first throw.
        cardsDealt_ = false;
        ended_.reset();
        break;
    case TFlowEventKind::GameRestored:
        // A game kept before its first throw shows its cards face down, as it did then.
        cardsDealt_ = !flow.BeforeFirstThrow();
        ended_.reset();
        break;
    case TFlowEventKind::ClearScoreField:
        view_.ClearScores();
        break;
    case TFlowEventKind::ShowNames:
        view_.ShowNames(flow.Game());
        break;
    case TFlowEventKind::ShowScoreField:
        view_.ShowScores(flow.Game());
        break;
    case TFlowEventKind::UpdateStatus:
        view_.ShowHand(flow.Hand(), !cardsDealt_);
        view_.ShowStatus(Status());
        break;
    case TFlowEventKind::HandThrown:
        cardsDealt_ = true;
        break;
    case TFlowEventKind::ShowDeal:
        view_.ShowDeal(event.Hand);
        view_.ShowNews(ThrowNews(event, flow));
        break;
    case TFlowEventKind::Message:
    case TFlowEventKind::ScoreMessage:
        if (event.Kind == TFlowEventKind::ScoreMessage && event.Code == SubmitWin) {
            // The last bank is in the ledger until the flow clears the won game.
            ended_ = TGameOver{
                flow.Game().NumPlayers, flow.Game().PlayerNames, flow.Seats(), {}, event.Player};
            for (int p = 1; p <= ended_->NumPlayers; ++p) {
                ended_->Totals[p] = CurrentTotal(flow.Game(), p);
            }
        }
        view_.ShowMessage(MessageOf(event, flow));
        break;
    case TFlowEventKind::PhaseChanged: {
        // A computer seat plays through the same commands, never through the buttons.
        const bool person = flow.PlayedBy(flow.CurrentPlayer()) == TPlayedBy::Person;
        const bool canThrow =
            person && (event.Phase == TPhase::TurnBegins || event.Phase == TPhase::PotPending);
        view_.ShowCommands(canThrow, person && event.Phase == TPhase::PotPending);
        break;
    }
    case TFlowEventKind::Sound:
        view_.PlaySound(event.Sound);
        // Only an accepted bank sounds so; the pot and the player are still the banker's.
        if (event.Sound == TSound::Bank) {
            view_.ShowNews(BankNews(flow));
            ShowComputersBank(flow);
        }
        break;
    case TFlowEventKind::TurnPassed:
    case TFlowEventKind::GameWon:
        break;
    }
}
