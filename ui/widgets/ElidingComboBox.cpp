/*
 * Draws a combo box in two steps, frame first and then a label shortened to the room the style
 * leaves for text, and widens the list before it opens.
 */
#include "ui/widgets/ElidingComboBox.h"

#include <QAbstractItemView>
#include <QStyleOptionComboBox>
#include <QStylePainter>

TElidingComboBox::TElidingComboBox(QWidget* parent) : QComboBox(parent) {}

int TElidingComboBox::TextRoom() const {
    QStyleOptionComboBox option;
    initStyleOption(&option);
    return style()
        ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this)
        .width();
}

void TElidingComboBox::paintEvent(QPaintEvent* /*event*/) {
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    // Only the option's copy is shortened; the box's own current text stays whole.
    option.currentText = fontMetrics().elidedText(option.currentText, Qt::ElideRight, TextRoom());
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

void TElidingComboBox::showPopup() {
    // The list may reach past the box, so that each item reads whole.
    view()->setMinimumWidth(view()->sizeHintForColumn(0) + 2 * view()->frameWidth() + 8);
    QComboBox::showPopup();
}
