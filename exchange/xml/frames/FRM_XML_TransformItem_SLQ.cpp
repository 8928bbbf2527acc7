/*
 * Lets the user choose the source field of a layer query. The entries come from the item itself,
 * and both directions use the same ExtractBracketed call: the handler to store the name in
 * brackets, SetupEdits to find the entry whose name is stored.
 */
#include "exchange/xml/frames/FRM_XML_TransformItem_SLQ.h"

#include "core/collections/TStringList.h"
#include "core/util/TextUtils.h"
#include "core/messages/MessageText.h"
#include "exchange/xml/TK_XML_TransformItem.h"
#include "exchange/xml/frames/XMLFramesCommon.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

TKFRM_XML_TransformItem_SLQ::TKFRM_XML_TransformItem_SLQ(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    SetDesignSize(370, 40);
    Label1 = MakeFrameLabel(FramePanel(), "Label1", XMLFrameCaption(5709), 8, 12);
    CB_SourceField = new TKolvexCBDropDownList(FramePanel());
    CB_SourceField->setObjectName(QStringLiteral("CB_SourceField"));
    CB_SourceField->setGeometry(110, 8, 250, 21);
    SetPropertyTag(CB_SourceField, TKClass_XML_TransformItem_SLQ::PropSourceField);
    connect(CB_SourceField, &QComboBox::currentTextChanged, this, [this](const QString& text) {
        auto* item = PropertyObjectAs<TKClass_XML_TransformItem_SLQ>();
        if (FInSetup || !item)
            return;
        // An entry such as "Top [TOP]" is stored as TOP, without the text before the bracket.
        item->SetSourceField(ExtractBracketed(text, QLatin1Char('['), QLatin1Char(']')));
    });
}

void TKFRM_XML_TransformItem_SLQ::SetupEdits()
{
    TKFrameSetup setup(this);
    // Cleared before the test for an item, so that no fields of an earlier item remain. The guard
    // above keeps this and the filling from storing a field.
    CB_SourceField->clear();
    const auto* item = PropertyObjectAs<TKClass_XML_TransformItem_SLQ>();
    if (!item)
        return;
    TStringList fields;
    item->GetPossibleFieldNames(fields);
    CB_SourceField->addItems(fields.ToQStringList());
    int selected = -1;
    for (int i = 0; i < CB_SourceField->count(); ++i)
        if (ExtractBracketed(CB_SourceField->itemText(i), QLatin1Char('['), QLatin1Char(']')) == item->SourceField()) {
            // The first matching entry wins. If none matches, selected stays -1, the box shows no
            // choice and the stored field is left alone.
            selected = i;
            break;
        }
    CB_SourceField->setCurrentIndex(selected);
}
