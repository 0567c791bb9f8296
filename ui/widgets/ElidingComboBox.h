// A choice box whose chosen item, when longer than the box, is shown shortened with an ellipsis;
// its list shows every item whole, as wide as the longest.
#pragma once

#include <QComboBox>

class TElidingComboBox : public QComboBox {
    Q_OBJECT

public:
    explicit TElidingComboBox(QWidget* parent = nullptr);

    /// The width the chosen item's text has in the box.
    int TextRoom() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showPopup() override;
};
