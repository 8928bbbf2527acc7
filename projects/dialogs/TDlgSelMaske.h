#pragma once

#include "projects/TK_InputMaskRegistration.h"
#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QStringList>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class TKolvexListView;

// The choice of an input mask among the mask names "name [descriptor]" of one kind, with the
// display size of form masks (stored at once, effective at the next start).
class TDlgSelMaske : public TKolvexSubForm {
    Q_OBJECT
public:
    TDlgSelMaske(TKClass_InputMaskRegistration& registration, QWidget* owner = nullptr);

    void SetControlResources() override;
    void FormCreate();
    void FormShow();
    // Reloads the selected mask from its file and closes with OK; without a selection, or when
    // the mask cannot be read (reported), the dialog stays open.
    void ButtonOKClick();

    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
    QGroupBox* GB = nullptr;
    QLabel* LB1 = nullptr;
    QRadioButton* RB1 = nullptr;
    QRadioButton* RB2 = nullptr;
    TKolvexListView* DescView = nullptr;

    TKolvexMaskType MskType = kmaskt_GeneralData;
    TKolvexSharedMask LMask;

protected:
    void showEvent(QShowEvent* event) override;

private:
    TKClass_InputMaskRegistration& FRegistration;
};

// The chosen mask, none on cancel.
TKolvexSharedMask SelectInputMask(TKClass_InputMaskRegistration& registration, const QStringList& List,
                                  TKolvexMaskType MaskType);
