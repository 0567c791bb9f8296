// The background chooser: how one background area is filled (solid colour or picture) and with
// which colour. The options dialog shows it modally and reads the result fields afterwards; it
// keeps every choice from one use to the next.
#pragma once

#include <QDialog>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QColor;

namespace Ui {
class TBackSelectFrm;
}

/// Runs the colour dialog preset with a colour; the confirmed colour, or nothing when cancelled.
using TColorDialogRun = std::function<std::optional<QColor>(QWidget* owner, const QColor& preset)>;
/// Runs the picture open dialog with a filter; the confirmed file name, or nothing.
using TPictureDialogRun =
    std::function<std::optional<QString>(QWidget* owner, const QString& filter)>;

class TBackSelectFrm : public QDialog {
    Q_OBJECT

public:
    explicit TBackSelectFrm(QWidget* parent = nullptr);
    ~TBackSelectFrm() override;

    /// The caller's switch for the score background, which takes two colours and no picture.
    void SetTwoColorMode(bool twoColors);

    // Results, read by the caller once the chooser has closed.
    std::int32_t BackKind = 0; ///< 1 solid colour, 2 picture
    QString BackFileName;
    std::uint32_t BackColor = 0;  ///< settings colour code
    std::uint32_t BackColor2 = 0; ///< second colour of the two-colour mode
    bool Cancelled = false;

    // The two platform dialogs, replaceable so that tests can answer them.
    TColorDialogRun ColorDialog1;
    TPictureDialogRun OpenDialog;
    /// The file name last confirmed in the picture dialog; empty while none has been.
    QString OpenDialogFileName;

public slots:
    void reject() override;

private slots:
    void ColorBtnClick();
    void BitmapBtnClick();
    void SolidBackClick();
    void PictureBackClick();
    void Button3Click();
    void Button4Click();

private:
    bool PickColor(std::uint32_t& color);
    void UpdateBitmapBtn();

    std::unique_ptr<Ui::TBackSelectFrm> ui;
};

/// The one chooser of the program, created hidden at start-up.
extern TBackSelectFrm* BackSelectFrm;
