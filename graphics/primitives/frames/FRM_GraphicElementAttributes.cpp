/*
 * Finds the graphic element behind the bound object and opens its attribute record for editing
 * from a single button. Binding caches the element in FElement; SetupEdits and the click handler
 * work only from that pointer, so SetPropertyClassObject has to run before SetupEdits for the
 * button state to match the object.
 */
#include "graphics/primitives/frames/FRM_GraphicElementAttributes.h"

#include "config/KolvexConfigServices.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_FrameModelAccess.h"
#include "core/model/TK_Kolvex.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexRecordMaskDialog.h"

#include <QtWidgets/QPushButton>

namespace FRM_GraphicElementAttributes_impl {
namespace {

constexpr quint16 kMsgAttribution = 2745;

} // namespace
} // namespace FRM_GraphicElementAttributes_impl

TKFRM_GraphicElementAttributes::TKFRM_GraphicElementAttributes(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    BTAttr = new QPushButton(MessageText(FRM_GraphicElementAttributes_impl::kMsgAttribution), FramePanel());
    BTAttr->setObjectName(QStringLiteral("BTAttr"));
    BTAttr->setGeometry(8, 8, 160, 25);
    BTAttr->setEnabled(false);
    SetDesignSize(320, 41);
    connect(BTAttr, &QPushButton::clicked, this, &TKFRM_GraphicElementAttributes::BTAttrClick);
}

void TKFRM_GraphicElementAttributes::SetPropertyClassObject(TK_Kolvex* AProperty,
                                                            TKolvexFrameHandler* AParentFrameHandler)
{
    TK3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    // Cleared first because the loop below runs only while FElement is null; an element left from
    // an earlier binding would end the search at once and stay in use.
    FElement = nullptr;
    // The element itself or the nearest owner that is one.
    for (TK_Kolvex* object = AProperty; object && !FElement; object = object->ParentKolvex)
        FElement = dynamic_cast<IKolvexGraphicElementAttributesAccess*>(object);
}

void TKFRM_GraphicElementAttributes::SetupEdits()
{
    TKFrameSetup setup(this);
    BTAttr->setEnabled(FElement && FElement->ATTRIBUTES_Defined() && FElement->ATTRIBUTES_GraphicAttributes());
}

void TKFRM_GraphicElementAttributes::BTAttrClick()
{
    // Tests the conditions of SetupEdits again, as the element may have changed since the button
    // was enabled.
    if (!FElement || !FElement->ATTRIBUTES_Defined() || !FElement->ATTRIBUTES_GraphicAttributes())
        return;
    FElement->ATTRIBUTES_CheckType();
    // Type 1 selects the polyline attributes; any other value falls to the line attributes. Either
    // may be null, and then no dialog opens.
    TKClass_TableStructure* structure =
        FElement->ATTRIBUTES_Type() == 1 ? FElement->GetPolylineAttributes() : FElement->GetLineAttributes();
    if (!structure)
        return;
    // The dictionaries are requested before the dialog is shown; without a definitions service the
    // dialog still opens.
    if (IKolvexObjectTypeDefinitions* definitions = KolvexObjectTypeDefinitions())
        definitions->LoadObjectTypeDictionaries(nullptr, FElement->GetObjectTypeDescription(), false);
    const QString description = structure->Description() ? structure->Description()->Tab_Desc() : QString();
    if (ShowEditRecordMaskDialog(MessageText(FRM_GraphicElementAttributes_impl::kMsgAttribution), description,
                                 structure, FElement->GetAttributeRecord(), true))
        PropertyChange(293);
}
