// A flat coloured panel framed by a raised outer bevel, a border of the panel's colour and a
// lowered inner bevel, the frame every panel of the game's windows wears.
#pragma once

#include <QColor>
#include <QFrame>

class TBevelPanel : public QFrame {
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor)

public:
    explicit TBevelPanel(QWidget* parent = nullptr);

    QColor color() const { return color_; }
    void setColor(const QColor& color);

    /// Width of each of the three frame rings, in pixels.
    static constexpr int RingWidth = 5;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor color_{Qt::lightGray};
};
