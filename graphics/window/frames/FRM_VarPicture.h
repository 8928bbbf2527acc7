#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class QPushButton;
class TKClass_PictureDataSource;
class TKolvexBtnEdit;
class TKolvexCBDropDownList;
class TKolvexCheckBox;
class TKolvexImage;
class TKolvexLabel;
class TKolvexRadioButton;

// The source of a variable picture element (TKClass_PictureDataSource shown as
// TKFrame_VarPictureDataSource): file, layout list, archive documents or object graphic, with
// the data-source query, the macro and its translation. Source, query, macro and translation
// post 203, the document symbol 293, the single-document option 201. The archive document
// search needs the archive macro dialog and stays disabled until that is installed.
class TKFRM_VarPicture : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_VarPicture, TK3PropertyFrame)
public:
    explicit TKFRM_VarPicture(QWidget* owner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TKClass_PictureDataSource* Source() const;
    void SetEnabling();
    void EditQuery();
    void EditMacro();
    // The archive macro dialog with its link choice; OK shows the new macro (203).
    void SearchDocument();

    TKolvexLabel* LBQuery = nullptr;
    TKolvexBtnEdit* EDQuery = nullptr;
    TKolvexImage* Leg1 = nullptr;
    TKolvexRadioButton* RBFile = nullptr;
    TKolvexRadioButton* RBLayoutList = nullptr;
    TKolvexRadioButton* RBADC = nullptr;
    TKolvexRadioButton* RBClass = nullptr;
    TKolvexLabel* LBMacro = nullptr;
    TKolvexBtnEdit* EDMacro = nullptr;
    TKolvexLabel* LBTRC = nullptr;
    TKolvexCBDropDownList* CBL_TRC = nullptr;
    QPushButton* BTADC = nullptr;
    TKolvexCheckBox* CBPrintIcon = nullptr;
    TKolvexCheckBox* CBRepeat = nullptr;

private:
    void SourceChosen(quint8 Source);
    // The nodes of the enclosing picture anew, this object's node selected again.
    void RebuildPictureTree();
};
