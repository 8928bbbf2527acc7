/*
 * Lets the user pick the kind of a transformation. OfferedKinds filters the kind table by the
 * item's owner and the template's object type, FillTransformTypes lists the names of what is left,
 * and TransformTypeChange turns a chosen name back into a kind. Names and not positions link the
 * box to the table, because the filtered list has other indexes than the table.
 */
#include "exchange/xml/frames/FRM_XML_TransformItem.h"

#include "core/messages/MessageText.h"
#include "exchange/xml/TK_XML_Document.h"
#include "exchange/xml/TK_XML_Node.h"
#include "exchange/xml/frames/XMLFramesCommon.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

TKFRM_XML_TransformItem::TKFRM_XML_TransformItem(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    SetDesignSize(360, 64);
    Label1 = MakeFrameLabel(FramePanel(), "Label1", XMLFrameCaption(5736), 8, 12);
    Cbx_TransformType = new TKolvexCBDropDownList(FramePanel());
    Cbx_TransformType->setObjectName(QStringLiteral("Cbx_TransformType"));
    Cbx_TransformType->setGeometry(110, 8, 240, 21);
    SetPropertyTag(Cbx_TransformType, TKClass_XML_TransformItem::PropTransformType);
    connect(Cbx_TransformType, &QComboBox::currentTextChanged, this,
            [this](const QString& text) { TransformTypeChange(text); });
    CB_UseForExport = MakeFrameCheckBox(FramePanel(), "CB_UseForExport", QStringLiteral("use for export"), 8, 38, 240);
    BindBoolean(CB_UseForExport, TKClass_XML_TransformItem::PropUseForExport, 308);
    // Hidden, yet still bound and still loaded by SetupEdits.
    CB_UseForExport->hide();
}

QList<TTransformItemType> TKFRM_XML_TransformItem::OfferedKinds(const TKClass_XML_TransformItem* Item)
{
    const TK_Kolvex* owner = XMLFrameItemOwner(Item);
    const bool ofAttribute = dynamic_cast<const TKClass_XML_Attribute*>(owner) != nullptr;
    const TKClass_XML_Document* document = XMLFrameDocument(Item);
    const QString objectType = document ? document->OTDescriptor() : QString();
    // Without a document both flags are false, so the kinds tied to one object type are left out.
    // The comparison is exact, case included.
    const bool sep3 = document && objectType == QLatin1String("ABDBSEP3");
    const bool tarbeck = document && objectType == QLatin1String("WRUISAG");
    QList<TTransformItemType> kinds;
    for (const TTransformItemKind& row : TransformItemKinds()) {
        const TTransformItemType kind = row.Kind;
        // The walk computes only these kinds for an attribute.
        if (ofAttribute && kind != Transform_Nothing && kind != Transform_Simple && kind != Transform_Macro &&
            kind != Transform_Coord)
            continue;
        // Example: a node's item in an ABDBSEP3 template keeps the three SEP3 kinds here but loses
        // Transform_LithoTarbeck below; under WRUISAG it is the other way round. For an attribute
        // all four have been dropped already.
        if ((kind == Transform_LithoSEP3 || kind == Transform_ColorSEP3 || kind == Transform_GeneseSEP3) && !sep3)
            continue;
        if (kind == Transform_LithoTarbeck && !tarbeck)
            continue;
        kinds.append(kind);
    }
    return kinds;
}

void TKFRM_XML_TransformItem::FillTransformTypes()
{
    // Clearing the box and adding its first entry change the current text; the guard keeps
    // TransformTypeChange from storing that entry. It is taken here as well as in SetupEdits
    // because this method is public and can be called alone.
    TKFrameSetup setup(this);
    Cbx_TransformType->clear();
    const auto* item = PropertyObjectAs<TKClass_XML_TransformItem>();
    if (!item)
        return;
    qsizetype selected = -1;
    const QList<TTransformItemType> kinds = OfferedKinds(item);
    for (qsizetype i = 0; i < kinds.size(); ++i) {
        Cbx_TransformType->addItem(MessageText(TransformItemKindOf(kinds[i]).NameMsg));
        if (kinds[i] == item->TransformType())
            selected = i;
    }
    // When the stored kind is not among those offered, selected is still -1: the box shows no
    // choice and the item keeps its kind.
    Cbx_TransformType->setCurrentIndex(int(selected));
}

void TKFRM_XML_TransformItem::SetupEdits()
{
    TKFrameSetup setup(this);
    FillTransformTypes();
    if (const auto* item = PropertyObjectAs<TKClass_XML_TransformItem>())
        CB_UseForExport->setChecked(item->UseForExport());
}

void TKFRM_XML_TransformItem::TransformTypeChange(const QString& Text)
{
    auto* item = PropertyObjectAs<TKClass_XML_TransformItem>();
    if (FInSetup || !item)
        return;
    // Searches the whole table, not just the offered kinds, and takes the first row whose name
    // matches without regard to case. A text that fits no row changes and reports nothing.
    for (const TTransformItemKind& row : TransformItemKinds()) {
        if (MessageText(row.NameMsg).compare(Text, Qt::CaseInsensitive) != 0)
            continue;
        item->SetTransformType(row.Kind);
        // The kind has to be set before both refreshes, or they would work from the old one.
        XMLFrameRefreshOwner(item);
        item->TreeViewUI_RefreshChildNodes(true);
        PropertyChange(308);
        return;
    }
}

void TKFRM_XML_TransformItem::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TK3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
}
