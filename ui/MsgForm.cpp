#include "MsgForm.h"

TMessageFrm* MessageFrm = nullptr;

TMessageFrm::TMessageFrm(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(size());
}

void TMessageFrm::SetCaption(const QString& caption, const QColor& color) {
    CaptionLbl->setText(caption);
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
