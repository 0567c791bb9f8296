// A view that shows nothing: it keeps what the session asked it to show, answers the session's
// questions as a test sets them, and so lets whole games run without a window.
#pragma once

#include "session/GameView.h"
#include "strategy/Hint.h"

#include <QString>

#include <optional>
#include <string>
#include <vector>

class FakeView : public IGameView {
public:
    void ShowHand(const TCardHand& hand, bool faceDown) override {
        Hand = hand;
        FaceDown = faceDown;
    }
    void ShowDeal(const TCardHand& before) override { Deals.push_back(before); }
    void ClearScores() override { ++GridClears; }
    void ShowNames(const TGameState& game) override { Names = game.PlayerNames; }
    void ShowScores(const TGameState& game) override { Scores = game.Scores; }
    void ShowStatus(const TStatusView& status) override { Status = status; }
    void ShowCommands(bool canThrow, bool canBank) override {
        CanThrow = canThrow;
        CanBank = canBank;
        PersonCouldMove = PersonCouldMove || canThrow;
    }
    void ShowNews(const TMoveNews& news) override { News.push_back(news); }
    void ShowMessage(const TGameMessage& message) override { Messages.push_back(message); }
    bool ShowGameOver(const TGameOver& over) override {
        GameOvers.push_back(over);
        return PlayAgain;
    }
    void PlaySound(TSound sound) override { Sounds.push_back(sound); }
    void ShowResumable(bool kept) override { Resumable = kept; }
    void ShowHint(const THint& hint, const std::string& name, bool twoPlayers) override {
        Hints.push_back({hint, name, twoPlayers});
    }
    QString AskSaveName() override { return SaveName; }
    QString AskOpenName() override { return OpenName; }
    bool Ask(TQuestion question, const TRecordsFault& detail) override {
        Questions.push_back({question, detail});
        return Answer;
    }
    void ShowNotice(const TNotice& notice) override { Notices.push_back(notice); }
    void ShowSolveProgress(double fraction, double secondsLeft) override {
        SolveProgress.push_back({fraction, secondsLeft});
    }
    void EndSolveProgress() override { ++SolveEnded; }
    void ShowFileError(const TFileFault& fault) override { FileErrors.push_back(fault); }
    void ShowError(const QString& message) override { Errors.push_back(message); }

    /// The messages of one kind, in order.
    std::vector<TGameMessage> MessagesOf(TGameMessage::TKind kind) const {
        std::vector<TGameMessage> found;
        for (const TGameMessage& message : Messages) {
            if (message.Kind == kind) {
                found.push_back(message);
            }
        }
        return found;
    }

    struct ShownHint {
        THint Hint;
        std::string Name;
        bool TwoPlayers;
    };
    struct Question {
        TQuestion Kind;
        TRecordsFault Detail;
    };

    TCardHand Hand{};
    bool FaceDown = false;
    std::vector<TCardHand> Deals;
    int GridClears = 0;
    TPlayerNames Names;
    OneBased<TLedger, MaxPlayers> Scores;
    TStatusView Status;
    std::vector<TMoveNews> News;
    bool CanThrow = false;
    bool CanBank = false;
    /// True once a person was let throw: a game of computer seats never lets anyone.
    bool PersonCouldMove = false;
    std::vector<TGameMessage> Messages;
    std::vector<TGameOver> GameOvers;
    std::vector<TSound> Sounds;
    std::optional<bool> Resumable;
    std::vector<ShownHint> Hints;
    std::vector<Question> Questions;
    std::vector<TNotice> Notices;
    /// The progress of an Expert table being computed, as (fraction, seconds left).
    std::vector<std::pair<double, double>> SolveProgress;
    int SolveEnded = 0;
    std::vector<TFileFault> FileErrors;
    std::vector<QString> Errors;

    // The answers a test sets.
    QString SaveName;
    QString OpenName;
    bool Answer = false;
    /// The answer at the end of a game: play again with the same players.
    bool PlayAgain = false;
};
