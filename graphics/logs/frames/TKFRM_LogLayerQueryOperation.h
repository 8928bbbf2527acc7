#pragma once

#include "graphics/logs/frames/TKLogPropertyFrame.h"

class TKolvexCBDropDownList;
class TKolvexLabel;
class TKolvexRadioButton;

// The operation of a log's layer query (TKClass_LogLayerQueryOperation), all 203: the
// layer-query file of the registry (a stored file the registry does not know stays as the first
// entry), the kind of operation (the geothermal options node shown only for its kind) and the
// operation of that kind in the file. Another file or kind starts without an operation.
class TKFRM_LogLayerQueryOperation : public TKLogPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_LogLayerQueryOperation, TKLogPropertyFrame)
public:
    explicit TKFRM_LogLayerQueryOperation(QWidget* owner);

    TKolvexLabel* LBFiles = nullptr;
    TKolvexCBDropDownList* CBFiles = nullptr;
    TKolvexLabel* LBChoose = nullptr;
    TKolvexRadioButton* RBClass = nullptr;
    TKolvexRadioButton* RBGen = nullptr;
    TKolvexRadioButton* RBProf = nullptr;
    TKolvexRadioButton* RBGeothermic = nullptr;
    TKolvexCBDropDownList* CBOperations = nullptr;

protected:
    void FillEdits() override;
    void FillHelpValues() override;

private:
    TKolvexRadioButton* ButtonOf(quint8 Type) const;
    void FillFiles();
    void FillOperations();
    void FileChange();
    void KindClick(quint8 Type);
    void OperationChange();
};
