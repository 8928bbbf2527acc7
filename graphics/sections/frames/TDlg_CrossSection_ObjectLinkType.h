#pragma once

#include "core/util/KolvexInteraction.h"
#include "ui/forms/KolvexBaseForms.h"

class QGroupBox;
class QLabel;
class QRadioButton;
class TKolvexButton;

// How a finished cross section keeps its objects: their data in the graphic (RBEmb, static) or
// links to the database (RBLink, dynamic), each with its explanation. Modal, centred on its
// parent; Enter is OK, Escape Cancel.
class TDlg_CrossSection_ObjectLinkType : public TKolvexDlgForm {
    Q_OBJECT
public:
    explicit TDlg_CrossSection_ObjectLinkType(QWidget* owner = nullptr);

    QGroupBox* GB = nullptr;
    QRadioButton* RBEmb = nullptr;
    QLabel* LBEmb = nullptr;
    QRadioButton* RBLink = nullptr;
    QLabel* LBLink = nullptr;
    TKolvexButton* ButtonOK = nullptr;
    TKolvexButton* ButtonCancel = nullptr;

    // The choice shown: the link preselected or the data; the data disabled when not allowed.
    void SetChoice(bool Dynamic, bool StaticAllowed);
    void SetControlResources() override;

protected:
    void AfterConstruction() override;
};

// The dialog for TKSectionObjectLinkTypeArguments: OK with the choice in the arguments, else
// Cancel; none for other arguments.
TModalResult ShowCrossSectionObjectLinkType(TKDialogArguments& Arguments);
