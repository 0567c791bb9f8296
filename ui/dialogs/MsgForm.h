// The game's own message box: a frameless modal box with a caption, a message and one OK.
#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class TMessageFrm;
}

class TMessageFrm : public QDialog {
    Q_OBJECT

public:
    explicit TMessageFrm(QWidget* parent = nullptr);
    ~TMessageFrm() override;

    /// Sets the caption in the layout's colour, or in `color` when one is given.
    void SetCaption(const QString& caption, const QColor& color = QColor());
    void SetMessage(const QString& message);

    /// Escape closes the box as its only button, OK, does.
    void reject() override;

private:
    std::unique_ptr<Ui::TMessageFrm> ui;
};

/// The instance made at start-up; every message is shown in a fresh box instead.
extern TMessageFrm* MessageFrm;
