/*
 * Builds a page of labelled edits from a table of fields, one row for each entry. FFields, Labels
 * and Edits run in parallel: the same index means the same field in all three, and the loading
 * methods rely on it. Values travel as strings through the property identifier of the field, so
 * the frame needs no knowledge of the object's class.
 */
#include "queries/frames/FRM_KQTemplateDestFields.h"

#include "core/messages/MessageText.h"
#include "core/util/TextUtils.h"
#include "queries/object/TK_KQParts.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <algorithm>

TKQTemplateFieldsFrame::TKQTemplateFieldsFrame(QWidget* owner, const QList<TField>& Fields)
    : TK3PropertyFrame(owner)
    , FFields(Fields)
{
    SetDesignSize(360, 16 + 27 * int(Fields.size()));
    int top = 8;
    for (const TField& field : FFields) {
        // Drops the outer blanks and the closing colon: \" PRJ_ID:\" gives PRJ_ID, and the
        // controls become LBPRJ_ID and EDPRJ_ID. A role must therefore not be blank, as chopped
        // needs a character to remove.
        const QString name = QString::fromLatin1(field.Role).trimmed().chopped(1);
        TKolvexLabel* label = MakeFrameLabel(FramePanel(), qPrintable(QStringLiteral("LB") + name),
                                             MessageText(3470) + QString::fromLatin1(field.Role), 8, top + 4);
        TKolvexEdit* edit = MakeFrameEdit(FramePanel(), qPrintable(QStringLiteral("ED") + name), 170, top, 182);
        SetPropertyTag(edit, field.Ident);
        // Copied so that the handler does not depend on the loop's reference.
        const quint8 ident = field.Ident;
        connect(edit, &QLineEdit::textChanged, this, [this, edit, ident] {
            TK_Kolvex* object = GetPropertyClassObject();
            if (FInSetup || !object)
                return;
            object->SetPVString(ident, TrimText(edit->Text()));
            PropertyChange(304);
        });
        Labels.append(label);
        Edits.append(edit);
        top += 27;
    }
    // The edits begin behind the longest label, which is shown whole.
    int left = 170;
    // The as_const keeps the loop from detaching the shared Qt list.
    for (const TKolvexLabel* label : std::as_const(Labels))
        left = std::max(left, label->geometry().right() + 9);
    for (TKolvexEdit* edit : std::as_const(Edits))
        edit->move(left, edit->y());
    // If the longest label ends at 187, the edits move to 196 and the frame becomes 196 + 182 + 8
    // = 386 wide. With short labels 170 and 360 remain. Six fields give a height of 16 + 27 * 6 =
    // 178.
    SetDesignSize(std::max(360, left + 182 + 8), 16 + 27 * int(Fields.size()));
}

void TKQTemplateFieldsFrame::SetupEdits()
{
    TKFrameSetup setup(this);
    const TK_Kolvex* object = GetPropertyClassObject();
    if (!object)
        return;
    for (qsizetype i = 0; i < FFields.size(); ++i)
        Edits.at(i)->SetText(object->GetPVString(FFields.at(i).Ident));
}

void TKQTemplateFieldsFrame::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TK3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    TKFrameSetup setup(this);
    // A field without a sample is emptied, so no earlier text stays in its edit.
    for (qsizetype i = 0; i < FFields.size(); ++i)
        Edits.at(i)->SetText(FFields.at(i).Sample ? QString::fromLatin1(FFields.at(i).Sample) : QString());
}

// The leading blank of each role separates it from the message text in the label.
TKFRM_KQTemplateDestFields::TKFRM_KQTemplateDestFields(QWidget* owner)
    : TKQTemplateFieldsFrame(owner, {{TKClass_KQTemplateDestFields::PropDestPRJIDField, " PRJ_ID:",
                                      "KOLVEX_LOC_LOCREG.PRJ_ID"},
                                     {TKClass_KQTemplateDestFields::PropDestLOCIDField, " LOCID:",
                                      "KOLVEX_LOC_LOCREG.LOCID"},
                                     {TKClass_KQTemplateDestFields::PropDestINVIDField, " INVID:",
                                      "KOLVEX_LOC_LOCREG.INVID"},
                                     {TKClass_KQTemplateDestFields::PropDestXCOORDField, " XCOORD:", nullptr},
                                     {TKClass_KQTemplateDestFields::PropDestYCOORDField, " YCOORD:", nullptr},
                                     {TKClass_KQTemplateDestFields::PropDestOIDField, " OID:", nullptr}})
{
}
