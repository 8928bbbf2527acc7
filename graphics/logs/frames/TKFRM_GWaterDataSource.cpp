/*
 * Lets the user choose the layer table of a groundwater column and shows beside it the table in
 * use. FillEdits asks the graphic element for the list and the entry to select; a choice is stored
 * as the bracketed key of its text. UpdateUsedTable then has the element resolve the stored source
 * to a table name, so it must follow the store. The object number is handled by Index, which gets
 * the same element for its hint.
 */
#include "graphics/logs/frames/TKFRM_GWaterDataSource.h"

#include "core/collections/TStringList.h"
#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "core/util/TextUtils.h"
#include "graphics/document/TK_GraphicElementar.h"
#include "graphics/logs/TK_DrawGWater.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtCore/QStringList>

#include <cmath>

namespace TKFRM_GWaterDataSource_impl {
namespace {

constexpr quint16 kChangePicture = 203;
constexpr quint16 kMsgAutomatic = 1038;
constexpr quint16 kMsgCurrent = 3134;

} // namespace
} // namespace TKFRM_GWaterDataSource_impl

TKFRM_GWaterDataSource::TKFRM_GWaterDataSource(QWidget* owner)
    : TKLogPropertyFrame(owner)
{
    using namespace TKFRM_GWaterDataSource_impl;
    MakeFrameLabel(FramePanel(), "LBTab", MessageText(1151), 8, 8);
    CBSources = new TKolvexCBDropDownList(FramePanel());
    CBSources->setObjectName(QStringLiteral("CBSources"));
    CBSources->setGeometry(8, 26, 280, 21);
    LBAuto = MakeFrameLabel(FramePanel(), "LBAuto", QString(), 8, 51);
    // Index.Spin is tagged and connected below, so Make has to come first.
    Index.Make(FramePanel(), 8, 74, 280);
    SetPropertyTag(CBSources, TKClass_GWaterSource::PropDataSource);
    SetPropertyTag(Index.Spin, TKClass_GWaterSource::PropMFrameObjIndex);
    connect(CBSources, &QComboBox::currentIndexChanged, this, [this] {
        // Clearing the list sets the index to -1, which is no choice and must not overwrite the
        // stored source.
        if (CBSources->currentIndex() < 0)
            return;
        // The automatic entry has no key: an empty source.
        const QString source = ExtractBracketed(CBSources->currentText(), u'[', u']');
        // Code 0 here keeps the steps apart: the source is stored, the label is refreshed from it,
        // and only then is the picture change announced. If Edit returns false, both later steps
        // are skipped.
        if (Edit<TKClass_GWaterSource>(0, [&](TKClass_GWaterSource& s) { s.SetDataSource(source); })) {
            UpdateUsedTable();
            PropertyChange(kChangePicture);
        }
    });
    connect(Index.Spin, &QLineEdit::textChanged, this, [this] {
        // TypedValue serves only as a check that a number is there; the value itself comes from
        // Index.Value().
        if (!TypedValue(Index.Spin))
            return;
        const quint16 index = Index.Value();
        if (Edit<TKClass_GWaterSource>(kChangePicture, [&](TKClass_GWaterSource& s) { s.SetMFrameObjIndex(index); }))
            Index.UpdateHint(GraphicElement(), index);
    });
    SetDesignSize(320, 134);
}

void TKFRM_GWaterDataSource::FillEdits()
{
    using namespace TKFRM_GWaterDataSource_impl;
    const auto* source = PropertyObjectAs<TKClass_GWaterSource>();
    if (!source)
        return;
    TStringList items;
    qint32 index = 0;
    // The element fills items and returns the position to select. Without an element the list
    // holds the automatic entry alone, at index 0.
    if (TKClass_GraphicElementar* element = GraphicElement())
        index = element->SetLogDataTabName(items, source->DataSource());
    else
        items.Add(InParentheses(MessageText(kMsgAutomatic)));
    CBSources->clear();
    CBSources->addItems(items.ToQStringList());
    // QComboBox selects entry 0 by itself when an empty list is filled, so for index 0 this call
    // emits no signal; the label is therefore updated explicitly below.
    CBSources->setCurrentIndex(index);
    UpdateUsedTable();
    Index.Fill(GraphicElement(), source->MFrameObjIndex());
}

void TKFRM_GWaterDataSource::FillHelpValues()
{
    using namespace TKFRM_GWaterDataSource_impl;
    CBSources->clear();
    CBSources->SetKolvexHelpText(InParentheses(MessageText(kMsgAutomatic)));
    LBAuto->SetCaption(MessageText(kMsgAutomatic));
}

void TKFRM_GWaterDataSource::UpdateUsedTable()
{
    using namespace TKFRM_GWaterDataSource_impl;
    const auto* source = PropertyObjectAs<TKClass_GWaterSource>();
    TKClass_GraphicElementar* element = GraphicElement();
    // Resolving the name needs both the source and the element; if either is absent the label is
    // emptied.
    if (!source || !element) {
        LBAuto->SetCaption(QString());
        return;
    }
    TStringList items;
    // Takes the entries from the box, so the element resolves against the same list the user sees.
    for (int i = 0; i < CBSources->count(); ++i)
        items.Add(CBSources->itemText(i));
    const QString used = element->GetLogDataTabName(items, CBSources->currentText(), source->DataSource());
    LBAuto->SetCaption(GetResMessageColon(kMsgCurrent) + u' ' + used);
    LBAuto->setToolTip(used);
}
