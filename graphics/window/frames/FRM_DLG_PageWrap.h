#pragma once

#include <QtCore/QPoint>
#include <QtWidgets/QDialog>

class TKolvexButton;
class TKolvexCheckBox;
class TKolvexSpinEdit;

// The user-defined page break of the scale frame: a borderless modal form with "User-defined"
// and the depth "at" (-10000 to 100000). OK with the break on needs a depth above 0 (else 2603,
// the form stays open).
class TFRMDLG_PageWrap : public QDialog {
    Q_OBJECT
public:
    explicit TFRMDLG_PageWrap(QWidget* parent);

    TKolvexCheckBox* CBWrap = nullptr;
    TKolvexSpinEdit* REBei = nullptr;
    TKolvexButton* BTOK = nullptr;
    TKolvexButton* BTCancel = nullptr;

    void SetValues(bool Wrap, double Depth);
    bool Wrap() const { return FWrap; }
    double Depth() const { return FDepth; }

    void accept() override;

private:
    bool FWrap = false;
    double FDepth = 0;
};

// Opens the dialog with its top-left corner at the screen point; true when confirmed and the
// flag or the depth changed, the values then hold the new ones.
bool ExecutePageWrapDialog(QWidget* Owner, bool& Wrap, double& Depth, const QPoint& ScreenPoint);
