/*
 * Edits one condition of a layer query. The name and field are handled here, while the search
 * codes, quantity grades and certainty markers go to the shared Codes helper, which gets its three
 * panels and two lookup functions once in the constructor and the current values in SetupEdits.
 * The kind of query then decides which of the panels stay visible.
 */
#include "queries/frames/FRM_SVQ_Clausel.h"

#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"
#include "core/util/TextLists.h"
#include "core/util/TextUtils.h"
#include "queries/frames/QueriesFramesControls.h"
#include "queries/layer/TK_SVQ_Clausel.h"
#include "queries/layer/TK_SVQ_LayerQuery.h"
#include "queries/layer/TK_SVQ_SearchDef.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

TKFRM_SVQ_Clausel::TKFRM_SVQ_Clausel(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    SetDesignSize(360, 262);
    SetPostPropertyChange(false);
    SetAutoClassValid(true);
    LBName = MakeFrameLabel(FramePanel(), "LBName", FrameCaptionWithColon(2051), 8, 12);
    EDName = MakeSVQNameEdit(this, FramePanel(), TKClass_SVQ_Clausel::PropClauselName, 100, 8, 252);
    LBField = MakeFrameLabel(FramePanel(), "LBField", MessageText(4094), 8, 36);
    CBField = new TKolvexCBDropDownList(FramePanel());
    CBField->setObjectName(QStringLiteral("CBField"));
    CBField->setGeometry(8, 54, 344, 21);
    SetPropertyTag(CBField, TKClass_SVQ_Clausel::PropClauselField);
    connect(CBField, &QComboBox::currentIndexChanged, this, [this](int index) {
        auto* condition = PropertyObjectAs<TKClass_SVQ_Clausel>();
        if (FInSetup || !condition || index < 0)
            return;
        // Just the text between the brackets is stored: an entry "Petrography [PETRO]" gives
        // "PETRO". SetupEdits finds the entry again by this tag.
        condition->SetClauselField(ExtractBracketed(CBField->itemText(index), u'[', u']'));
    });
    GBCodes = MakeSVQGroupBox(FramePanel(), "GBCodes", MessageText(4086) + u' ' + MessageText(4096), 8, 84, 344, 66);
    GBQuant = MakeSVQGroupBox(FramePanel(), "GBQuant", MessageText(4087), 8, 156, 344, 48);
    GBFZ = MakeSVQGroupBox(FramePanel(), "GBFZ", MessageText(4095), 8, 208, 344, 48);
    // Looked up on each call and not kept as a pointer, so the helper follows the frame to another
    // condition and gets null when there is none.
    auto condition = [this] { return PropertyObjectAs<TKClass_SVQ_Clausel>(); };
    Codes.BuildInPanels(
        this, GBCodes, GBQuant, GBFZ,
        [condition]() -> TKClass_SVQ_SearchDef* {
            TKClass_SVQ_Clausel* c = condition();
            return c ? c->ClauselDef() : nullptr;
        },
        condition);
}

void TKFRM_SVQ_Clausel::SetupEdits()
{
    // Adding the first entry to an empty combo selects it. Without the guard that signal would
    // store the first field over the condition's own before it is read for the selection below.
    TKFrameSetup setup(this);
    const auto* condition = PropertyObjectAs<TKClass_SVQ_Clausel>();
    if (!condition)
        return;
    EDName->SetText(condition->ClauselName());
    TStringList fields;
    condition->SetupClauselFieldNames(fields);
    CBField->clear();
    for (qsizetype i = 0; i < fields.Count(); ++i)
        CBField->addItem(fields.Strings(i));
    // An index of -1 leaves the combo without a selection, and the handler ignores negative
    // indexes.
    CBField->setCurrentIndex(int(IndexOfBracketTag(fields, condition->ClauselField())));
    Codes.Fill(condition->ClauselDef());
    const TKClass_SVQ_LayerQuery* query = OwningLayerQuery(condition);
    // Without an owning query this is false, and all three panels stay visible. Visibility is set
    // both ways, as the frame may have shown a condition of the other kind before.
    const bool plain = query && (query->QueryVOSK() || query->QueryUIS());
    GBQuant->setVisible(!plain);
    GBFZ->setVisible(!plain);
    GBCodes->setTitle(MessageText(4086) + u' ' + MessageText(plain ? 9113 : 4096));
}

void TKFRM_SVQ_Clausel::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TK3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // Guards the refill of the combo as well as the sample texts, since both emit change signals.
    TKFrameSetup setup(this);
    EDName->SetText(QStringLiteral("Sand"));
    CBField->clear();
    CBField->addItem(QStringLiteral("Petro"));
    CBField->setCurrentIndex(0);
    Codes.EDCodes->SetText(QStringLiteral("S%"));
}
