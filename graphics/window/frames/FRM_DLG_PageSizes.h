#pragma once

#include <QtCore/QPoint>
#include <QtWidgets/QDialog>

class TKolvexButton;
class TKolvexLabel;
class TKolvexSpinEdit;

// The size dialog of the page frame: a borderless modal form with a user-defined width and
// height in centimetres (5 to 1000). Enter is OK, Escape Cancel; OK with a value outside the
// range shows message 1054 and keeps the dialog open.
class TGRF_PageSizes : public QDialog {
    Q_OBJECT
public:
    explicit TGRF_PageSizes(QWidget* parent);

    TKolvexLabel* LBX = nullptr;
    TKolvexLabel* LBY = nullptr;
    TKolvexSpinEdit* REX = nullptr;
    TKolvexSpinEdit* REY = nullptr;
    TKolvexButton* BTOK = nullptr;
    TKolvexButton* BTCancel = nullptr;

    // Width and height in 1/10 mm; focuses the width for 1, else the height.
    void SetValues(qint32 SizeX, qint32 SizeY, int FocusField);
    qint32 SizeX() const { return FSizeX; }
    qint32 SizeY() const { return FSizeY; }

    void accept() override;

private:
    qint32 FSizeX = 0;
    qint32 FSizeY = 0;
};

// Opens the dialog with its top-left corner at the screen point; true when the user confirmed
// and at least one value changed, the sizes (1/10 mm) then hold the new ones.
bool ExecutePageSizesDialog(QWidget* Owner, qint32& SizeX, qint32& SizeY, int FocusField, const QPoint& ScreenPoint);
