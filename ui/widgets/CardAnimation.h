// The turn of freshly dealt cards: each shows its back, narrows to an edge and widens again
// showing its face. The animation never holds up input: whatever comes next finishes it first.
#pragma once

#include <QObject>
#include <QPixmap>
#include <QVariantAnimation>

#include <vector>

class QLabel;
class QWidget;

class TCardAnimation : public QObject {
    Q_OBJECT

public:
    /// The whole turn, for every card of a throw at once.
    static constexpr int DurationMs = 240;
    static_assert(DurationMs <= 300, "a throw's cards must have turned within 300 ms");

    explicit TCardAnimation(QObject* parent = nullptr);

    /// A card to turn: the label that shows it, the face it ends with, and a widget that is to
    /// show only once that face is up (hidden while the card turns), or none.
    struct TTurn {
        QLabel* Card;
        QPixmap Face;
        QWidget* ShownWhenFaceUp = nullptr;
    };

    /// Finishes any turn under way, shows the back on the given cards and starts turning them.
    void Start(std::vector<TTurn> turns, const QPixmap& back);
    /// Jumps to the end: every card of the turn shows its face, and what waited for it shows.
    void Finish();
    bool IsRunning() const { return !turns_.empty(); }

private:
    void ShowFrame(double progress);

    QVariantAnimation animation_;
    std::vector<TTurn> turns_;
    QPixmap back_;
};
