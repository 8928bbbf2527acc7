#pragma once

// The save question for work on a quick layout of the layout overview: save, save under a new
// name in the same folder, save in a chosen format and place, or discard.

#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QPoint>
#include <QtCore/QString>

class QLabel;
class QLineEdit;
class QRadioButton;
class TKClass_QVLayout;
class TKolvexButton;

enum TQVLayoutDlgType : quint8 { qvldt_save, qvldt_saveas };

class TDLGGRF_SaveQVLayout : public TKolvexDlgForm {
    Q_OBJECT
public:
    explicit TDLGGRF_SaveQVLayout(QWidget* owner = nullptr);

    QLabel* LBLayout = nullptr;
    QLabel* LBName = nullptr;
    QLabel* LBChanged = nullptr;
    QLabel* LBSource = nullptr;
    QRadioButton* RBSave = nullptr;
    QLabel* LBSave = nullptr;
    QRadioButton* RBSaveAs = nullptr;
    QLabel* LBSaveAs = nullptr;
    QLineEdit* EDNewName = nullptr;
    QRadioButton* RBSaveAsFree = nullptr;
    QLabel* LBSaveAsFree = nullptr;
    QRadioButton* RBNo = nullptr;
    QLabel* LBNo = nullptr;
    TKolvexButton* ButtonOK = nullptr;
    TKolvexButton* ButtonCancel = nullptr;

    // The quick layout asked about (not owned) and the dialog's form.
    void Prepare(TQVLayoutDlgType DlgType, TKClass_QVLayout* Layout);
    void SetControlResources() override;
    void UpdateControlState();
    // The input checks of OK; true when the dialog may close.
    bool CheckInput();
    // 0 cancelled, 1 discard, 2 save, 3 save as (NewName), 4 save in a chosen format.
    qint32 Answer() const;
    QString NewName() const;

protected:
    void AfterConstruction() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TQVLayoutDlgType FDlgType = qvldt_save;
    TKClass_QVLayout* FLayout = nullptr;
};

// The dialog centred on Pos; the answer as TDLGGRF_SaveQVLayout::Answer, NewName set for 3.
qint32 ShowSaveQVLayoutDialog(TQVLayoutDlgType DlgType, TKClass_QVLayout* QVLayout, QString& NewName, const QPoint& Pos);
