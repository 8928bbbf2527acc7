/*
 * Builds the property frame for a single layer-query condition and ties its two edits to the
 * edited object. SetupEdits fills the edits and works out the source field and source table from
 * the objects above the condition. Both dictionary buttons go through FieldDictionary, which turns
 * that pair into a dictionary and its descriptor, so SetupEdits has to have run for the current
 * object before a click can give a result. Chosen codes return to the object through the same
 * change binding as typed text.
 */
#include "exchange/xml/frames/FRM_XML_TransformItem_SingleLayerQuery.h"

#include "config/TK_ObjectTypeDefinitions.h"
#include "db/project/PJ_Services.h"
#include "dictionaries/TK_Dictionary.h"
#include "dictionaries/frames/DLG_SearchCode.h"
#include "exchange/xml/TK_XML_Node.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_TableStructure.h"
#include "core/messages/MessageText.h"
#include "exchange/xml/TK_XML_TransformItem.h"
#include "exchange/xml/frames/XMLFramesCommon.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

namespace FRM_XML_TransformItem_SingleLayerQuery_impl {
namespace {

// The glyphs of the dictionary search and the result list, as in the layer-query frames.
constexpr int kGlyphDict = 23;
constexpr int kGlyphWild = 24;

} // namespace
} // namespace FRM_XML_TransformItem_SingleLayerQuery_impl

TKFRM_XML_TransformItem_SingleLayerQuery::TKFRM_XML_TransformItem_SingleLayerQuery(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    using namespace FRM_XML_TransformItem_SingleLayerQuery_impl;
    using T = TKClass_XML_TransformItem_SingleLayerQuery;
    SetDesignSize(400, 110);
    LBInfo = MakeFrameLabel(FramePanel(), "LBInfo", MessageText(5721), 8, 8);
    Label1 = MakeFrameLabel(FramePanel(), "Label1", XMLFrameCaption(5738), 8, 42);
    ED_Conditions = MakeFrameEdit(FramePanel(), "ED_Conditions", 130, 38, 200);
    SetPropertyTag(ED_Conditions, T::PropSingleCondition);
    // Change code 0 and no flags leave XMLFrameAfterEdit with nothing to do, so a changed
    // condition is stored without a tree refresh or a reported change.
    XMLBindText(this, ED_Conditions, &T::SetSingleCondition, 0);
    Label2 = MakeFrameLabel(FramePanel(), "Label2", XMLFrameCaption(5719), 8, 69);
    Edit_DestKey = MakeFrameEdit(FramePanel(), "Edit_DestKey", 130, 65, 200);
    SetPropertyTag(Edit_DestKey, T::PropDestKey);
    XMLBindText(this, Edit_DestKey, &T::SetDestKey, 208, xef_Rename);
    MakeFrameSpeedButtons(FramePanel(), 336, 37,
                          {{&S_P2_DictSearch, "S_P2_DictSearch", 1747, kGlyphDict}, {&S_P2_DictWild, "S_P2_DictWild", 5932, kGlyphWild}});
    connect(S_P2_DictSearch, &QAbstractButton::clicked, this, [this] { DictSearchClick(); });
    connect(S_P2_DictWild, &QAbstractButton::clicked, this, [this] { DictWildClick(); });
}

void TKFRM_XML_TransformItem_SingleLayerQuery::SetupEdits()
{
    TKFrameSetup setup(this);
    const auto* condition = PropertyObjectAs<TKClass_XML_TransformItem_SingleLayerQuery>();
    // Emptied first so that a frame without an object, or with a condition outside a layer query
    // or table, does not go on searching with the previous object's field.
    FSourceField.clear();
    FSourceTable.clear();
    if (!condition)
        return;
    if (const auto* slq = dynamic_cast<const TKClass_XML_TransformItem_SLQ*>(
            condition->GetParentClass(TK_KolvexClass::Of<TKClass_XML_TransformItem_SLQ>())))
        FSourceField = slq->SourceField();
    // Walks up from the direct parent and stops at the first table node, so with nested tables the
    // innermost one supplies the source table.
    for (const TK_Kolvex* up = condition->ParentKolvex; up; up = up->ParentKolvex) {
        const auto* node = dynamic_cast<const TKClass_XML_Node*>(up);
        if (node && node->TransformKind() == Transform_Table) {
            FSourceTable = node->TransformItem()->XML_TransformItem_Table()->SourceTable();
            break;
        }
    }
    ED_Conditions->SetText(condition->SingleCondition());
    Edit_DestKey->SetText(condition->DestKey());
}

TKClass_Dictionary* TKFRM_XML_TransformItem_SingleLayerQuery::FieldDictionary(QString& Descriptor) const
{
    Descriptor.clear();
    const TKClass_ObjectTypeDefinitions* types = ObjectTypeDefinitions();
    if (FSourceField.isEmpty() || !types)
        return nullptr;
    const TKClass_TableStructure* structure = types->TableStructureByDescriptor(FSourceTable);
    const TKClass_FieldDef* field = structure ? structure->FieldDefs()->FindFieldDef(FSourceField) : nullptr;
    if (!field || field->Field_Dic().isEmpty())
        return nullptr;
    // Set before the cast below: the descriptor can be filled although the result is null, and
    // DictWildClick relies on the descriptor alone.
    Descriptor = field->Field_Dic();
    return dynamic_cast<TKClass_Dictionary*>(structure->GetFieldDictionary(FSourceField));
}

void TKFRM_XML_TransformItem_SingleLayerQuery::DictSearchClick()
{
    QString descriptor;
    TKClass_Dictionary* dictionary = FieldDictionary(descriptor);
    if (!dictionary)
        return;
    const QString current = ED_Conditions->Text();
    QString chosen;
    if (!SearchDictionaryCode(dictionary, current, chosen) || chosen.isEmpty())
        return;
    // No TKFrameSetup is held here, so the change binding stores the new text in the object. With
    // "A1" present and "B2" chosen the edit becomes "A1,B2".
    ED_Conditions->SetText(current.isEmpty() ? chosen : current + QLatin1Char(',') + chosen);
}

void TKFRM_XML_TransformItem_SingleLayerQuery::DictWildClick()
{
    QString descriptor;
    FieldDictionary(descriptor);
    if (descriptor.isEmpty())
        return;
    KolvexSystemQueries().ShowDlgQueryCode(descriptor, ED_Conditions->Text());
}

void TKFRM_XML_TransformItem_SingleLayerQuery::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TK3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    TKFrameSetup setup(this);
    // Sample texts; the setup guard keeps the bindings from storing them in an object.
    ED_Conditions->SetText(QStringLiteral("*Am%"));
    Edit_DestKey->SetText(QStringLiteral("Amp"));
}
