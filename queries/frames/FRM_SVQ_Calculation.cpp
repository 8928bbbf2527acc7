/*
 * Edits one calculation of a layer query, whose basis decides which controls apply. ShowBasis
 * switches the panels and refills the generalisation combo, then FillItems lists the layers,
 * packets or geothermic entries that fit the basis. Combo entries carry their id in square
 * brackets, and the handlers read it back out of the chosen text. Refilling can emit the same
 * signals as a user's choice, so it runs under a TKFrameSetup, and the handlers return while
 * FInSetup is set.
 */
#include "queries/frames/FRM_SVQ_Calculation.h"

#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexCollection.h"
#include "core/util/TextUtils.h"
#include "queries/frames/FRM_SVQ_Controls.h"
#include "queries/frames/QueriesFramesControls.h"
#include "queries/layer/TK_SVQ_Calculation.h"
#include "queries/layer/TK_SVQ_Classifications.h"
#include "queries/layer/TK_SVQ_Definitions.h"
#include "queries/layer/TK_SVQ_Execute.h"
#include "queries/layer/TK_SVQ_Generalisations.h"
#include "queries/layer/TK_SVQ_Geothermic.h"
#include "queries/layer/TK_SVQ_Geothermics.h"
#include "queries/layer/TK_SVQ_Layer.h"
#include "queries/layer/TK_SVQ_LayerQuery.h"
#include "queries/layer/TK_SVQ_Layers.h"
#include "queries/layer/TK_SVQ_Operation.h"
#include "queries/layer/TK_SVQ_Paket.h"
#include "queries/layer/TK_SVQ_Pakete.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtWidgets/QButtonGroup>

namespace FRM_SVQ_Calculation_impl {
namespace {

// "name [id]" of the packets a generalisation builds (all packets for the single id 0).
QStringList generalisationPakete(const TKClass_SVQ_LayerQuery& Query, quint16 GeneralID)
{
    QStringList entries;
    const TKClass_SVQ_Operation* general = Query.FindGeneralisation(GeneralID);
    // An id that matches no generalisation gives an empty list, and the item combo then offers
    // nothing.
    if (!general)
        return entries;
    if (general->OperationID0())
        return SVQNamedEntries(Query.Definitions()->Pakete(), TKClass_SVQ_Paket::PropPaketName,
                               TKClass_SVQ_Paket::PropPaketID);
    // A missing id list ends the loop at once, and ids without a packet in the query are skipped:
    // for the ids 2 and 5 with no packet 5, only the entry ending in "[2]" is added. The bracket
    // form matters, as the handler of CBItem reads the id from it.
    const TKClass_IDList* ids = general->IDs();
    for (qsizetype i = 0; ids && i < ids->Count(); ++i) {
        if (const TKClass_SVQ_Paket* paket = Query.FindPaket(qint32(ids->GetID(i))))
            entries.append(paket->PaketName() + QStringLiteral(" [") + QString::number(paket->PaketID()) + u']');
    }
    return entries;
}

} // namespace
} // namespace FRM_SVQ_Calculation_impl

TKFRM_SVQ_Calculation::TKFRM_SVQ_Calculation(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    SetDesignSize(360, 460);
    SetPostPropertyChange(false);
    SetAutoClassValid(true);
    LBName = MakeFrameLabel(FramePanel(), "LBName", FrameCaptionWithColon(2051), 8, 12);
    EDName = MakeSVQNameEdit(this, FramePanel(), TKClass_SVQ_Calculation::PropCalculationName, 100, 8, 252);
    GBBasis = MakeSVQGroupBox(FramePanel(), "GBBasis", MessageText(4544), 8, 36, 344, 70);
    RBLayer = MakeFrameRadioButton(GBBasis, "RBLayer", MessageText(4545), 8, 20, 160);
    RBPaket = MakeFrameRadioButton(GBBasis, "RBPaket", MessageText(4546), 176, 20, 160);
    RBGeothermic = MakeFrameRadioButton(GBBasis, "RBGeothermic", MessageText(2153), 8, 44, 160);
    RBMulti = MakeFrameRadioButton(GBBasis, "RBMulti", MessageText(4739), 176, 44, 160);
    Basis = MakeSVQChoice(this, TKClass_SVQ_Calculation::PropCalculationBasis,
                          {{RBLayer, qlc_layer}, {RBPaket, qlc_paket}, {RBGeothermic, qlc_geothermic},
                           {RBMulti, qlc_MultiClassification}},
                          [this](int value) {
                              auto* calculation = PropertyObjectAs<TKClass_SVQ_Calculation>();
                              if (FInSetup || !calculation)
                                  return;
                              // Stored before ShowBasis runs, because ShowBasis reads the basis
                              // from the object and not from the buttons.
                              calculation->SetCalculationBasis(TSVQ_CalcBasis(value));
                              // ShowBasis refills both combos. Without the guard their index
                              // changes would run the handlers below and overwrite the stored ids.
                              TKFrameSetup setup(this);
                              ShowBasis();
                          });
    LBGeneral = MakeFrameLabel(FramePanel(), "LBGeneral", MessageText(4563), 8, 118);
    CBGeneral = new TKolvexCBDropDownList(FramePanel());
    CBGeneral->setObjectName(QStringLiteral("CBGeneral"));
    CBGeneral->setGeometry(120, 114, 232, 21);
    SetPropertyTag(CBGeneral, TKClass_SVQ_Calculation::PropGeneralID);
    connect(CBGeneral, &QComboBox::currentIndexChanged, this, [this](int index) {
        auto* calculation = PropertyObjectAs<TKClass_SVQ_Calculation>();
        if (FInSetup || !calculation || index < 0)
            return;
        // An entry "Base [7]" yields 7. A negative result is raised to 0 before the narrowing,
        // since quint16 would turn -1 into 65535.
        const int id = BracketedInt(CBGeneral->itemText(index), u'[', u']');
        calculation->SetGeneralID(quint16(qMax(id, 0)));
        // Another generalisation builds other packets.
        calculation->SetBasisID(0);
        // Both ids are already stored at this point, as FillItems builds the list from GeneralID
        // and looks for BasisID in it. The guard keeps the refill from storing an item the user
        // did not choose.
        TKFrameSetup setup(this);
        FillItems();
    });
    LBItem = MakeFrameLabel(FramePanel(), "LBItem", MessageText(4412), 8, 146);
    CBItem = new TKolvexCBDropDownList(FramePanel());
    CBItem->setObjectName(QStringLiteral("CBItem"));
    CBItem->setGeometry(120, 142, 232, 21);
    SetPropertyTag(CBItem, TKClass_SVQ_Calculation::PropBasisID);
    connect(CBItem, &QComboBox::currentIndexChanged, this, [this](int index) {
        auto* calculation = PropertyObjectAs<TKClass_SVQ_Calculation>();
        if (FInSetup || !calculation || index < 0)
            return;
        // The bracketed number is the id that counts, not the index, so the order of the entries
        // is free to change.
        const int id = BracketedInt(CBItem->itemText(index), u'[', u']');
        calculation->SetBasisID(quint16(qMax(id, 0)));
    });
    GBExpression = MakeSVQGroupBox(FramePanel(), "GBExpression", MessageText(4539), 8, 172, 344, 52);
    EDExpression = MakeFrameEdit(GBExpression, "EDExpression", 8, 22, 328);
    SetPropertyTag(EDExpression, TKClass_SVQ_Calculation::PropExpression);
    connect(EDExpression, &QLineEdit::textChanged, this, [this] {
        auto* calculation = PropertyObjectAs<TKClass_SVQ_Calculation>();
        if (FInSetup || !calculation)
            return;
        calculation->SetExpression(TrimText(EDExpression->Text()));
    });
    GBHelp = MakeSVQGroupBox(FramePanel(), "GBHelp", QString(), 8, 230, 344, 90);
    LBHelp = MakeFrameLabel(GBHelp, "LBHelp", MessageText(4558) + u'\n' + MessageText(4559), 8, 12);
    LBHelp->setWordWrap(true);
    LBHelp->setGeometry(8, 12, 328, 72);
    // This box starts at the same top, 172, as GBExpression and reaches down to 452, over the area
    // of GBHelp. ShowBasis therefore shows either this box or the other two.
    GBMulti = MakeSVQGroupBox(FramePanel(), "GBMulti", QString(), 8, 172, 344, 280);
    LBMulti = MakeFrameLabel(GBMulti, "LBMulti", MessageText(4392) + u':', 8, 26);
    // The id list is looked up on each call, because the frame can later show another calculation
    // or none; null stands for none.
    EDMulti = MakeSVQIDEdit(this, GBMulti, "EDMulti", 120, 22, 216, [this]() -> TKClass_IDList* {
        auto* calculation = PropertyObjectAs<TKClass_SVQ_Calculation>();
        return calculation ? calculation->MultiClassification() : nullptr;
    });
    SetPropertyTag(EDMulti, TKClass_SVQ_Calculation::ObjMultiClassification);
    LVClassifications = MakeSVQDefinitionList(GBMulti, "LVClassifications", MessageText(4392), 8, 50, 328, 222);
}

// Refills the item combo from the stored basis and selects the stored BasisID. For the
// multi-classification basis, or without a calculation or its query, the list stays empty under
// the general caption 4412. Callers must hold a setup guard.
void TKFRM_SVQ_Calculation::FillItems()
{
    using namespace FRM_SVQ_Calculation_impl;
    const auto* calculation = PropertyObjectAs<TKClass_SVQ_Calculation>();
    const TKClass_SVQ_LayerQuery* query = OwningLayerQuery(calculation);
    QStringList items;
    quint16 caption = 4412;
    if (calculation && query) {
        switch (calculation->CalculationBasis()) {
        case qlc_layer:
            caption = 4547;
            items = SVQNamedEntries(query->Definitions()->Layers(), TKClass_SVQ_Layer::PropLayerName,
                                    TKClass_SVQ_Layer::PropLayerID);
            break;
        case qlc_paket:
            caption = 4538;
            // Packets depend on the generalisation as well, so a change of GeneralID has to be
            // followed by this method.
            items = generalisationPakete(*query, calculation->GeneralID());
            break;
        case qlc_geothermic:
            caption = 2153;
            items = SVQNamedEntries(query->Execute()->Geothermics(), TKClass_SVQ_Geothermic::PropGeothermicName,
                                    TKClass_SVQ_Geothermic::PropGeothermicID);
            break;
        default:
            break;
        }
    }
    LBItem->setText(MessageText(caption) + u':');
    LBItem->adjustSize();
    // Ids stored by this frame are 0 or more, so -1 matches no entry when there is no calculation.
    FillSVQEntryCombo(CBItem, items, calculation ? calculation->BasisID() : -1);
}

// Brings panels, enabled states and both combos in line with the stored basis; callers must hold a
// setup guard. With qlc_paket both combos are enabled, with qlc_layer and qlc_geothermic only the
// item combo. With qlc_MultiClassification both are disabled and GBMulti replaces the formula and
// help boxes. Without a calculation the layer basis is assumed.
void TKFRM_SVQ_Calculation::ShowBasis()
{
    const auto* calculation = PropertyObjectAs<TKClass_SVQ_Calculation>();
    const TKClass_SVQ_LayerQuery* query = OwningLayerQuery(calculation);
    const TSVQ_CalcBasis basis = calculation ? calculation->CalculationBasis() : qlc_layer;
    const bool multi = basis == qlc_MultiClassification;
    GBExpression->setVisible(!multi);
    GBHelp->setVisible(!multi);
    GBMulti->setVisible(multi);
    LBGeneral->setEnabled(basis == qlc_paket);
    CBGeneral->setEnabled(basis == qlc_paket);
    LBItem->setEnabled(!multi);
    CBItem->setEnabled(!multi);
    const QStringList generalisations =
        query ? SVQNamedEntries(query->Execute()->Generalisations(), TKClass_SVQ_Operation::PropOperationName,
                                TKClass_SVQ_Operation::PropOperationID)
              : QStringList();
    // Filled for the other bases too, so the disabled combo still reflects the stored GeneralID.
    FillSVQEntryCombo(CBGeneral, generalisations, calculation ? calculation->GeneralID() : -1);
    FillItems();
}

void TKFRM_SVQ_Calculation::SetupEdits()
{
    TKFrameSetup setup(this);
    const auto* calculation = PropertyObjectAs<TKClass_SVQ_Calculation>();
    if (!calculation)
        return;
    EDName->SetText(calculation->CalculationName());
    SetSVQChoice(Basis, calculation->CalculationBasis());
    EDExpression->SetText(calculation->Expression());
    EDMulti->SetText(SVQIDListText(calculation->MultiClassification()));
    const TKClass_SVQ_LayerQuery* query = OwningLayerQuery(calculation);
    FillSVQDefinitionList(LVClassifications, query ? query->Execute()->Classifications() : nullptr,
                          TKClass_SVQ_Operation::PropOperationID);
    // Runs last and within the guard. The basis handler returns during setup, so setting the
    // choice above does not lead here by itself, and the two combos get their entries only through
    // this call.
    ShowBasis();
}

void TKFRM_SVQ_Calculation::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TK3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // The samples below are for display; the guard keeps them from being stored in a calculation.
    TKFrameSetup setup(this);
    EDName->SetText(MessageText(4537) + QStringLiteral(" 1"));
    SetSVQChoice(Basis, qlc_layer);
    EDExpression->SetText(QStringLiteral("$%MAECHT@SUM$"));
}
