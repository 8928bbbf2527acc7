#pragma once

// STORED FORMAT: variable texts and the page-number start setting are stored in graphic
// documents and layouts. A change needs a round-trip test.

#include "graphics/document/TK_DrawText.h"
#include "graphics/document/TK_KLLink.h"   // TKClass_KLLinkParams
#include "graphics/document/TK_QVConfigs.h"
#include "graphics/document/TK_View3DRenderer.h"

#include <QtCore/QString>

class TKClass_ObjectTypeVars;
class TKClass_Table;

// ---- Helpers over the template text ----

// The text is one macro: exactly two "$", the first and the last character.
bool VarTextIsSingleVar(const QString& Text);
// A prepared text is calculated again for a device drawing when the object type has a run-time
// variable (type 3) of a page, date, time, file or graphic value (7, 8, 11 to 14, 33, 39 to 41,
// 71 to 73) whose "%" + descriptor occurs in the text (both compared upper-cased). False without
// variables.
bool VarTextNeedsRecalculation(const TKClass_ObjectTypeVars* Variables, const QString& Text);
// The printed page-number macro "$%PRNBLATT...$" (else "$%PRNPAGE...$", any case) with its first
// page number after "@" before the closing "$". Reading answers that number (1 without the
// macro, without the marker, or when the characters after it are no integer). Writing puts
// Number there, inserting "@" and the number when the macro has no marker; a text without the
// macro, or whose macro is not closed, stays as it is. The marker is looked for only inside the
// macro, so an "@" in front of it (an e-mail address) is left alone.
qint32 GetSetPrnActPage(QString& Text, qint32 Number, bool Reading);

// The text element whose text is a template (class id 209, element kind KLOT_ESCText): its
// macros are filled from the frame object (general data, object-type variables, calculated
// values of the graphic and its group), from the first row of a query data source, from
// measurement data and from quick-view selectors. Sub-objects of the text element, then the
// object link (3: which object of a multi-object frame, and the query data source) and the
// conditional portal links (4). It carries the printed page-number macros whose start number a
// layout offers as a quick setting, and it can label its object in a 3-D view.
class TKClass_DrawVarText : public TKClass_DrawText {
    TK_DECLARE_CLASS(TKClass_DrawVarText, TKClass_DrawText)
public:
    static constexpr quint8 ObjGraphicObjectLink = 3;
    static constexpr quint8 ObjConditionLinks = 4;

    TKClass_GraphicObjectLink* GraphicObjectLink() const override;
    TKClass_KLConditionLinks* ConditionLinks() const override;

    // ---- Run time ----
    // The portal link parameters of the current object; none until a condition link holds.
    TKOwned<TKClass_KLLinkParams> KLLinkParams;
    // The colour a condition link chose.
    qint32 ConditionFontColor = 0;
    // The link to the 3-D view that shows the label; none until VIEW3D_InitRenderer.
    TKOwned<TKClass_View3DRenderer> View3DRenderer;

    // ---- Own operations ----
    // The final form of OutPutText: with AsRTF the rich text's "\" become line breaks and then
    // its "¶" become "\" ("?" for an empty plain text); without, "\" becomes a carriage return
    // when multi-line is allowed, then "¶" becomes "\".
    void FinalFormatOutPutText(bool AllowMultiLine);
    bool IsSingleVar() const;
    // GetSetPrnActPage on Text; reading gives Number.
    void GetSetPrnActPage(qint32& Number, bool Reading);
    // On 202 or 203, while the label shape is still on its layer: the text is calculated again
    // and written into the label.
    void VIEW3D_HandlePropertyChange(quint16 ChangeCode);

    // ---- Element operations ----
    // The text fills its template: the frame object (in a multi-object frame the one at
    // MFrameObjIndex), the reuse rule for device drawings, two translation passes with the
    // calculated values, measurement macros and the first row of the query data source between
    // them; "?" on screen only when nothing results. Then the portal link and the final form.
    void GetOutPutText(bool ForDrawToDevice) override;
    qint32 GetConditionFontColor() override;
    // tclpo_PasteClass of another variable text copies its text output, render options, object
    // link and condition links.
    void ExecutePasteFromClipboard(TK_Kolvex* ClipClass, TClipInsertOption InsertOption) override;
    // The placement, then the text output with the object link as its first child; with portal
    // output the condition links and the render options under the text output too.
    void TreeViewUI_CreateChildNodes() override;
    // Message 2715.
    QString TabList_GetInfoHint(qint32 PropID) const override;
    // The object link: the object manager's query ("->UTQREP") and the frame's query data
    // sources; a layout-interface setting (524): the quick-view names of the destination layout.
    void TabList_AddListItems(TK_Kolvex* PropKolvex, qint32 PropID, TStringList& List) override;
    // The text parameters: the head tables and run-time variables of the current object's type
    // and the fields of the query data source; anything else the portal link parameters.
    bool BuildParameterTree(TK_Kolvex* PropKolvex, qint32 PropID, TKClass_KolvexTree* Tree,
                            QString& InfoHint) override;
    // Width 300 for the user width -1, else the user width; no depths.
    bool GetMinElWide(qint32 UserWidth, qint32& Width, double& TopDepth, double& BottomDepth) override;
    using TKClass_DrawText::GetMinElWide;
    // Message 1155 "Variable text".
    QString GetObjName() override;
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 50; }
    // The base's, then the 3-D label.
    void SetParams() override;
    // A page-number start setting when the text holds "%PRNBLATT" or "%PRNPAGE"; a text setting
    // with AllowQuickConfig.
    TKClass_GraphicElementar* QView_IAmQVClassHandler(TK_Kolvex* QVSetting) override;
    bool QView_PrepareConfigClass(TK_Kolvex* QVSetting) override;
    void QView_DoPropChange(TK_Kolvex* QVSetting, quint16 ChangeCode) override;
    // The text used selector content.
    bool QView_SelectorParamChange(const QString& SelectorName, const QString& Parameter) override;
    void PORTAL_GetLinkMap(const TWO_System& World, TKClass_LinkMapItems& LinkMap) override;
    // A frame query ("-> " name) of the old name is renamed; the data source goes to the list.
    void DATA_HandleFrameQueryNames(const QString& OldName, const QString& NewName, TStringList* List) override;
    void VIEW3D_InitRenderer(IKolvexVectorLayer3D* LayerVector) override;
    TKClass_View3DRenderer* VIEW3D_GetRenderer() override;
    // The placement's Ident becomes KLOT_ESCText.
    void AfterInitProperties() override;

protected:
    TKClass_DrawVarText() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
    void FreeRuntimeFields() override;
    void InitHelpClassID() override;

private:
    // The object the text shows and its frame facts (step 1 of GetOutPutText).
    struct TFrameFacts {
        TKClass_LoadedKolvexObject* Object = nullptr;
        qint32 ObjectType = 0;
        QString ObjectID;
        QString INVID;
    };
    TFrameFacts GatherFrameFacts();
    // The calculated values of the group, the well, the locations and the graphic.
    void AddCalculatedVariables(TLTO_CalculatedLocTypeVars& Variables);
    // Steps 4 c to e with an object; whether multi-line stays allowed.
    bool FillFromObject(const TFrameFacts& Facts, const QString& WorkText);
    // The first row of the query data source into the text; query exceptions go to the graphic's
    // error list and the text keeps what it had.
    QString FillFromQuery(const TFrameFacts& Facts, const QString& Text);
    void SetEmptyPlaceholder();
    // The 3-D label's first shape, when the renderer has one.
    quint32 LabelShape() const;
    void WriteLabelText();
};

// The first number of the printed page-number macros of a layout (class id 491), a quick-view
// setting: StartNumber (1), default 1. Edited by TKFRM_QVC_PrintPageStartNumber.
class TKClass_QVC_PrintPageStartNumber : public TKClass_QVC_Elementar {
    TK_DECLARE_CLASS(TKClass_QVC_PrintPageStartNumber, TKClass_QVC_Elementar)
public:
    static constexpr quint8 PropStartNumber = 1;

    quint16 StartNumber() const { return GetPVWord16(PropStartNumber); }
    void SetStartNumber(quint16 Value) { SetPVWord16(PropStartNumber, Value); }

    // Message 3615 "Page print number".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 58; }
    quint16 ClassChangeMsg() const override { return 202; }

protected:
    TKClass_QVC_PrintPageStartNumber() = default;
    void InitProperties() override;
    // StateIndex 0.
    void InitRuntimeFields() override;
    void InitHelpClassID() override;
};
