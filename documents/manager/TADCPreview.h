#pragma once

#include "ui/forms/KolvexBaseForms.h"

#include <functional>

class QLabel;
class QPushButton;
class TADCObject;
class TPJO_Database;

// The preview window beside the object manager: it follows the selection and draws the selected
// document node's document; a document open in a document method is not previewed.
class TADCPreview : public TKolvexMethodForm {
    Q_OBJECT
public:
    explicit TADCPreview(QWidget* owner = nullptr);

    TADCObject* ADCObject = nullptr;        // not owned: the node's document
    TPJO_Database* TheDataBase = nullptr;   // not owned
    bool DocumentMethodActive = false;

    QLabel* CaptionPanel = nullptr;
    QWidget* PaintBoxPreview = nullptr;
    QPushButton* BTExplorerPreview = nullptr;
    QPushButton* ButtonClose = nullptr;

    void SetControlResources() override;
    // TakeNode: the node's document prepared and drawn, unless a document method has it.
    bool LoadObjToMethod() override;
    void HandleObjDataChange(TMethodIdent SenderType) override;
    void RemoveObjFromMethod() override;
    void ExecuteModalOK(bool& TreeFocus) override { TreeFocus = false; }
    void CallHelp() override;

    void PaintBoxPreviewPaint(QPainter& Painter);
    void DocumentNowLoadedInDocumentMethod();
    void RefreshPreview();
    void BTExplorerPreviewClick();
};
