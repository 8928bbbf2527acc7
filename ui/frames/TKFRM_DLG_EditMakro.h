#pragma once

#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QFlags>
#include <QtCore/QPoint>
#include <QtCore/QSize>
#include <QtCore/QString>

class QSplitter;
class TKClass_FieldDef;
class TKFRM_BasicRTF;
class TKolvexButton;
class TKolvexCxTreeList;
class TKolvexCxTreeListNode;
class TKolvexEdit;
class TKolvexLabel;
class TKolvexMemo;
class TKolvexPanel;
class TKolvexSpeedButton;
class TK_Kolvex;

// What the macro-field dialog edits or picks.
enum TEditMacroType : quint8 {
    tedmt_formel,        // a formula text
    tedmt_selection,     // a selection text
    tedmt_makro,         // a macro text
    tedmt_sndparam,      // pick a field by name
    tedmt_formelparam,   // pick a formula parameter
    tedmt_paramdesc,     // pick a field by descriptor
    tedmt_simpleparam,   // pick a field name
};
enum TEditMacroOption : quint8 {
    tedmo_rtf = 0x1,   // the macro text is rich text
};
Q_DECLARE_FLAGS(TEditMacroOptions, TEditMacroOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TEditMacroOptions)

// The macro-field dialog: the data fields a model object offers for one of its properties as a
// searchable tree (built by the object's BuildParameterTree, else by its frame-information
// handler's). For the text types (formula, selection, macro) the user writes the text and
// inserts "$macro name$" fields from the tree with a double click; for the picking types one
// leaf is chosen and gives the result. The tree nodes' data given by BuildParameterTree is a
// model object (TKBaseObject) or none; a field definition there is the picked field.
class TKFRM_DLG_EditMakro : public TKolvexDlgForm {
    Q_OBJECT
public:
    // The image of parameter nodes in the property image list (PR_Parameter).
    static constexpr qint32 ParameterImage = 110;

    explicit TKFRM_DLG_EditMakro(QWidget* owner = nullptr);

    // Controls, in declared order.
    TKolvexPanel* MemoPanel = nullptr;
    TKolvexPanel* ButtonPanel = nullptr;
    TKolvexButton* ButtonHelp = nullptr;
    TKolvexButton* ButtonOK = nullptr;
    TKolvexButton* ButtonCancel = nullptr;
    QSplitter* VerSplitter = nullptr;
    TKolvexPanel* FieldPanel = nullptr;
    TKolvexMemo* Makro = nullptr;
    TKolvexPanel* FieldCaptionPanel = nullptr;
    TKolvexLabel* LBInfo = nullptr;
    TKolvexLabel* LBFields = nullptr;
    TKolvexPanel* RTFPanel = nullptr;
    TKolvexPanel* PNWork = nullptr;
    TKolvexPanel* StatBar = nullptr;
    TKolvexSpeedButton* BTRight = nullptr;
    TKolvexLabel* LBSearch = nullptr;
    TKolvexEdit* EDSearch = nullptr;
    TKFRM_BasicRTF* RTFFrame = nullptr;
    TKolvexCxTreeList* ParameterList = nullptr;

    // What the dialog works on; set before it is shown.
    void Prepare(TK_Kolvex* AObject, qint32 APropID, TEditMacroType AMacroType, TEditMacroOptions AMacroOptions,
                 const QString& AMacro);
    // After OK: the result text and the picked field (or none).
    QString ResultMacro() const { return FMacro; }
    TKClass_FieldDef* SelectedField() const { return FSelectedFld; }
    TEditMacroType MacroType() const { return FMacroType; }
    bool IsPickingType() const { return FMacroType >= tedmt_sndparam; }
    bool HasCASNumbers() const { return FIsCAS; }

    // The selected node when it is a leaf; none otherwise.
    TKolvexCxTreeListNode* SelectedLeaf() const;
    void SearchChanged();
    void NodeDoubleClicked(TKolvexCxTreeListNode* Node);
    void ButtonOKClick();
    void CallHelp() override;

    // The size every macro-field dialog of the run opens with (500 x 450 at start), written
    // back when a dialog is destroyed.
    static QSize& ProgramWideSize();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void BeforeDestruction() override;

private:
    void FirstActivation();
    void LayoutByType();
    void BuildTree();
    void Preselect();
    void UpdateOKState();
    void SizeColumns();
    void InsertMacro(const QString& macroName);

    bool FInSetup = false;
    bool FIsCAS = false;
    bool FActivated = false;
    TK_Kolvex* FPropKolvex = nullptr;   // not owned
    qint32 FPropID = 0;
    TEditMacroType FMacroType = tedmt_formel;
    TEditMacroOptions FMacroOptions;
    QString FMacro;
    TKClass_FieldDef* FSelectedFld = nullptr;   // not owned
};

// Runs the dialog centred at the point: caption, fields label and the help button (for the
// text types only). On confirmation AMacro receives the result and ASelectedFld the picked
// field (or none); on cancel ASelectedFld becomes none and AMacro stays.
bool ExecuteEditMakroDialog(TK_Kolvex* AObject, qint32 APropID, const QString& ACaption, const QString& AFieldsLabel,
                            TEditMacroType AMacroType, TEditMacroOptions AMacroOptions, QString& AMacro,
                            TKClass_FieldDef*& ASelectedFld, const QPoint& APoint);
// The family; each labels the fields "Available data fields:" unless it takes a label.
bool EditMakroDialogEx(TK_Kolvex* AObject, qint32 APropID, const QString& ACaption, const QPoint& APoint,
                       QString& AMacro, TEditMacroOptions AOptions, TEditMacroType AMacroType);
bool EditMakroDialog(TK_Kolvex* AObject, qint32 APropID, const QString& ACaption, const QPoint& APoint,
                     QString& AMacro, TEditMacroType AMacroType);
bool EditMakroDialogCaption(TK_Kolvex* AObject, qint32 APropID, const QString& ACaption, const QPoint& APoint,
                            QString& AMacro, TEditMacroType AMacroType, const QString& AFieldsLabel);
bool EditMakroDialogField(TK_Kolvex* AObject, qint32 APropID, const QString& ACaption, const QPoint& APoint,
                          TKClass_FieldDef*& ASelectedFld, QString& AMacro, TEditMacroType AMacroType);
// Picks a field name of a measurement data type; the picked field definition, or none.
TKClass_FieldDef* EditMakroDialogDataType(TK_Kolvex* ADataType, qint32 APropID, const QString& ACaption,
                                          const QPoint& APoint);
