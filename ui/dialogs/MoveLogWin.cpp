#include "ui/dialogs/MoveLogWin.h"

#include "session/MoveLog.h"
#include "ui/text/MoveText.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TMoveLogFrm::TMoveLogFrm(const TMoveLog& log, QWidget* parent)
    : QDialog(parent), moves_(new QListWidget(this)) {
    setObjectName(QStringLiteral("MoveLogFrm"));
    setWindowTitle(MoveLogTitle());
    moves_->setObjectName(QStringLiteral("MovesList"));
    moves_->setSelectionMode(QAbstractItemView::NoSelection);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setObjectName(QStringLiteral("CloseBtn"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(moves_);
    layout->addWidget(buttons);
    resize(440, 520);
    for (const TMove& move : log.Moves()) {
        Append(move);
    }
    connect(&log, &TMoveLog::Added, this, &TMoveLogFrm::Append);
    connect(&log, &TMoveLog::Cleared, moves_, &QListWidget::clear);
}

void TMoveLogFrm::Append(const TMove& move) {
    moves_->addItem(MoveText(move));
    // The newest move stays in sight.
    moves_->scrollToBottom();
}
