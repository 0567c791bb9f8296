#include "MsgForm.h"

#include "WindowPlacement.h"

TMessageFrm* MessageFrm = nullptr;

TMessageFrm::TMessageFrm(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(size());
    if (parent != nullptr) {
        KeepCentredOn(*this, *parent);
    }
}

void TMessageFrm::SetCaption(const QString& caption, const QColor& color) {
    CaptionLbl->setText(caption);
    // Task lists and screen readers name the box by its title, so it reads as the caption does.
    setWindowTitle(caption);
    if (color.isValid()) {
        // The colour goes to the text: on the box's panel that keeps every caption readable.
        CaptionLbl->setStyleSheet(CaptionLbl->styleSheet() +
                                  QStringLiteral(" color: %1;").arg(color.name()));
    }
    CaptionLbl->adjustSize();
}

void TMessageFrm::SetMessage(const QString& message) {
    MsgLbl->setText(message);
}

void TMessageFrm::reject() {
    accept();
}
