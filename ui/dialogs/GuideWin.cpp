/*
 * Fills a text browser with the guide's HTML and searches in it. ShowRules builds the text from
 * the rules and remembers it in shown_, so a call that gives the same text leaves the view alone.
 * Typing searches from the top, Enter from the current place; both go through FindNext, which also
 * shows or hides the not-found label.
 */
#include "ui/dialogs/GuideWin.h"

#include "engine/Rules.h"
#include "ui/text/GuideText.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

TGuideFrm::TGuideFrm(QWidget* parent)
    : QDialog(parent), find_(new QLineEdit(this)), notFound_(new QLabel(this)),
      text_(new QTextBrowser(this)) {
    setObjectName(QStringLiteral("GuideFrm"));
    setWindowTitle(PlayersGuideTitle());
    text_->setObjectName(QStringLiteral("GuideText"));
    find_->setObjectName(QStringLiteral("FindEdit"));
    notFound_->setObjectName(QStringLiteral("NotFoundLbl"));
    notFound_->setText(GuideNotFoundText());
    notFound_->hide();
    auto* caption = new QLabel(GuideFindLabel(), this);
    caption->setBuddy(find_);
    auto* search = new QHBoxLayout;
    search->addWidget(caption);
    search->addWidget(find_, 1);
    search->addWidget(notFound_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setObjectName(QStringLiteral("CloseBtn"));
    // Off, or Enter in the search field would also press Close as the dialog's default button.
    buttons->button(QDialogButtonBox::Close)->setAutoDefault(false);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(search);
    layout->addWidget(text_, 1);
    layout->addWidget(buttons);
    resize(560, 520);
    // Enter in the field finds the next place; typing finds the first.
    connect(find_, &QLineEdit::returnPressed, this, &TGuideFrm::FindNext);
    // Going back to the top first lets a lengthened word match again where its beginning was
    // found, not only beyond it.
    connect(find_, &QLineEdit::textEdited, this, [this] {
        text_->moveCursor(QTextCursor::Start);
        FindNext();
    });
}

void TGuideFrm::ShowRules(const TRules& rules) {
    const QString html = PlayersGuideHtml(rules);
    // Unchanged, the guide keeps its place and what was found.
    if (html != shown_) {
        shown_ = html;
        text_->setHtml(html);
    }
}

void TGuideFrm::FindNext() {
    const QString words = find_->text();
    // An empty field counts as found, so clearing it hides the label.
    bool found = words.isEmpty() || text_->find(words);
    if (!found) {
        // The search above runs from the cursor to the end. Past the last of three places it
        // fails, and this second one finds the first again.
        text_->moveCursor(QTextCursor::Start);
        found = text_->find(words);
    }
    notFound_->setVisible(!found);
}
