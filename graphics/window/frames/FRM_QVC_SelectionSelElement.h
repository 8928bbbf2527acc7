#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class TKClass_Graphic;
class TKClass_QVC_SelectionSelElement;
class TKClass_Selector;
class TKolvexCBDropDownList;
class TKolvexEdit;
class TKolvexLabel;

// The selector a layout's object frames use in the layout overview
// (TKClass_QVC_SelectionSelElement): its name chosen from the selectors the document's
// elements offer (posts nothing), and its parameter, changed in the selector's own dialog when
// the user enters the parameter edit (posts 203).
class TKFRM_QVC_SelectionSelElement : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_QVC_SelectionSelElement, TK3PropertyFrame)
public:
    explicit TKFRM_QVC_SelectionSelElement(QWidget* owner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TKClass_QVC_SelectionSelElement* Setting() const;
    // The document above the setting; none outside one.
    TKClass_Graphic* Graphic() const;
    // The selector the setting found; none.
    TKClass_Selector* Selector() const;
    // The selected name into the setting, the selector looked up again and its parameter shown.
    void ChooseSelector();
    // The selector's parameter dialog at the edit; a changed parameter is shown and posts 203.
    void EditParam();

    TKolvexLabel* LBLinkTo = nullptr;
    TKolvexCBDropDownList* CBLinkTo = nullptr;
    TKolvexLabel* LBParam = nullptr;
    TKolvexEdit* EDParam = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The parameter of the known selector into the edit and the setting.
    void RefreshParam();
    bool FInParamDialog = false;
};
