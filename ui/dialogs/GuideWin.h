// The player's guide window: the guide in the player's language, with a search field that finds
// the next place of the words typed. Modeless; made once and kept.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QTextBrowser;
struct TRules;

class TGuideFrm : public QDialog {
    Q_OBJECT

public:
    explicit TGuideFrm(QWidget* parent = nullptr);

    /// Tells the guide with the numbers of `rules`, the rules of the game in play.
    void ShowRules(const TRules& rules);

private:
    /// Finds the next place of the searched words, from the top again after the last one.
    void FindNext();

    QLineEdit* find_;
    QLabel* notFound_;
    QTextBrowser* text_;
    QString shown_;
};
