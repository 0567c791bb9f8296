#include "ui/dialogs/MsgForm.h"
#include "ui_MsgForm.h"

#include "ui/app/WindowPlacement.h"

TMessageFrm* MessageFrm = nullptr;

// Frameless from the start, as the new-game dialog: later flags would restyle every control.
TMessageFrm::TMessageFrm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      ui(std::make_unique<Ui::TMessageFrm>()) {
    ui->setupUi(this);
    setFixedSize(size());
    if (parent != nullptr) {
        KeepCentredOn(*this, *parent);
    }
}

TMessageFrm::~TMessageFrm() = default;

void TMessageFrm::SetCaption(const QString& caption, const QColor& color) {
    ui->CaptionLbl->setText(caption);
    // Task lists and screen readers name the box by its title, so it reads as the caption does.
    setWindowTitle(caption);
    if (color.isValid()) {
        // The colour goes to the text: on the box's panel that keeps every caption readable.
        ui->CaptionLbl->setStyleSheet(ui->CaptionLbl->styleSheet() +
                                      QStringLiteral(" color: %1;").arg(color.name()));
    }
    ui->CaptionLbl->adjustSize();
}

void TMessageFrm::SetMessage(const QString& message) {
    ui->MsgLbl->setText(message);
}

void TMessageFrm::reject() {
    accept();
}
