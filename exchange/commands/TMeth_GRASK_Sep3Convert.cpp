/*
 * Rebuilds the SEP3 layers of the objects found by a query and saves each object back to its
 * project. TakeCustomerNode accepts the query node, prepares the dictionaries and has
 * PrepareConversion fetch the conversion definition, which decides whether the OK button is
 * enabled. ButtonOKClick then runs the query and passes the loaded objects one by one to
 * ConvertObject, which uses the options and the code transformer kept from the preparation.
 * Conversion errors and exceptions go to the protocol, which is shown at the end of the run.
 */
#include "exchange/commands/TMeth_GRASK_Sep3Convert.h"

#include "config/KolvexConfigServices.h"
#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/util/DateTimeText.h"
#include "core/util/FormatSettings.h"
#include "core/util/KolvexInteraction.h"
#include "db/project/PJ_Services.h"
#include "db/project/PJ_TC.h"
#include "db/project/TK_KQResult.h"
#include "dictionaries/TK_Dictionary.h"
#include "dictionaries/TK_DictionaryCode.h"
#include "dictionaries/TK_DictionaryCodeDef.h"
#include "dictionaries/TK_DictionaryCodeDefs.h"
#include "dictionaries/TK_DictionaryCodeGraphic.h"
#include "dictionaries/TK_DictionaryCodes.h"
#include "dictionaries/TK_DictionaryRegistration.h"
#include "exchange/commands/CustomerProtocolTime.h"
#include "exchange/commands/ObjectCommandForms.h"
#include "exchange/commands/TMethProjectAddObjects.h"
#include "layers/convert/TK_ObjectConversion.h"
#include "layers/convert/TK_ObjectConvertConfig.h"
#include "layers/sep3/SV_LayerStatistics.h"
#include "manager/nodes/TKOMDB_Objects.h"
#include "projects/TK_DatabaseProject.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "ui/forms/KolvexApplication.h"
#include "ui/forms/KolvexUIResources.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

using namespace Qt::StringLiterals;

namespace TMeth_GRASK_Sep3Convert_impl {
namespace {

constexpr quint16 kMsgCaption = 6017;
constexpr quint16 kMsgHelp = 6018;
constexpr quint16 kMsgAction = 9114;
constexpr quint16 kMsgNoDefinition = 6097;
constexpr qint32 kImage = 120;


} // namespace
} // namespace TMeth_GRASK_Sep3Convert_impl

namespace s3impl = TMeth_GRASK_Sep3Convert_impl;

TMeth_GRASK_Sep3Convert::TMeth_GRASK_Sep3Convert(QWidget* owner)
    : TKolvexCustomerMethod(owner)
{
    setObjectName(u"Meth_GRASK_Sep3Convert"_s);
    MethodIcon = NewMethodIcon(*this);
    LBHelp = new QLabel(this);
    LBHelp->setWordWrap(true);
    ButtonOK = NewFormButton(*this, "ButtonOK", true);
    ButtonCancel = NewFormButton(*this, "ButtonCancel");
    LayOutCommandForm(*this, MethodIcon, {LBHelp}, {}, {ButtonOK, ButtonCancel});
    setMinimumSize(420, 200);
    connect(ButtonOK, &QPushButton::clicked, this, [this] { ButtonOKClick(); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
}

TMeth_GRASK_Sep3Convert::~TMeth_GRASK_Sep3Convert() = default;

// The OK button stays off until TakeCustomerNode has prepared a conversion, so that call must come
// after this one.
void TMeth_GRASK_Sep3Convert::AfterConstruction()
{
    TKolvexCustomerMethod::AfterConstruction();
    SetMethodIcon(*MethodIcon, s3impl::kImage);
    ButtonOK->setEnabled(false);
}

void TMeth_GRASK_Sep3Convert::SetControlResources()
{
    using namespace TMeth_GRASK_Sep3Convert_impl;
    setWindowTitle(GetResMessage(kMsgCaption));
    LBHelp->setText(GetResMessage(kMsgHelp));
    ButtonOK->setText(GetResMessage(1651));
    ButtonCancel->setText(GetResMessage(1659));
}

// Returns false if the configuration cannot be loaded, which leaves the dialog open with OK
// disabled. A configuration without a definition for the object type throws instead. Definition,
// transformer and options are all obtained through the configuration held in the member, so they
// have to be renewed together.
bool TMeth_GRASK_Sep3Convert::PrepareConversion()
{
    using namespace TMeth_GRASK_Sep3Convert_impl;
    // 1. and 2.
    m_ObjectConvertConfig = TK_Kolvex::CreateRoot<TKClass_ObjectConvertConfig>();
    if (!LoadSEP3ConversionConfiguration(*m_ObjectConvertConfig))
        return false;
    // 3.
    m_ObjectConversion = m_ObjectConvertConfig->GetObjectConversion(ObjectType());
    if (!m_ObjectConversion)
        throw EKolvexError::CreateResFmt(kMsgNoDefinition, {ObjectType()});
    // 4.
    m_SvzTransformer = m_ObjectConversion->GetSvzCodeTransformer();
    m_ObjectConvertOptions = m_ObjectConversion->GetObjectConvertOptions();
    return true;
}

// Refuses a node that is not an object query or has no database node. A failed preparation is no
// refusal: the method still returns true and only the OK button stays disabled.
bool TMeth_GRASK_Sep3Convert::TakeCustomerNode()
{
    QueryNode = ObjectAs<TKOMDB_ObjectQuery>(KOMClass());
    if (!QueryNode || !QueryNode->GetDataBaseKnoten())
        return false;
    if (TKClass_DictionaryRegistration* registration = SystemDictionaryRegistration())
        registration->SEP3_PrepareDicsForConv();
    ButtonOK->setEnabled(PrepareConversion());
    return true;
}

// Changes the groundwater codes in the loaded PMVZUSA dictionary; nothing is written back here. A
// dictionary that is not loaded, or a code it does not contain, is passed over without a message.
// The code gwfs, for example, gets symbol log group 2 and graphic type 3.
void TMeth_GRASK_Sep3Convert::AdjustAdditiveDictionary()
{
    TKClass_DictionaryRegistration* registration = SystemDictionaryRegistration();
    const TKClass_Dictionary* dictionary = registration ? registration->FindLoadedDictionary(u"PMVZUSA"_s) : nullptr;
    if (!dictionary)
        return;
    static const struct {
        const char16_t* Code;
        quint16 First;
    } groundwater[] = {{u"gw", 1}, {u"gwf", 2}, {u"gwfs", 3}, {u"gwr", 4}};
    for (const auto& entry : groundwater) {
        TKClass_DictionaryCode* code = dictionary->Codes()->SEARCH_SearchCode(QString::fromUtf16(entry.Code), false);
        if (!code)
            continue;
        code->SetSymbolLogGroup(2);
        TKClass_DictionaryCodeDefs* definitions = code->GetCodeDefs();
        // Comes before DefaultCodeDef so that the default entry is checked before it is read; a
        // definition without a graphic is left as it is.
        definitions->CheckDefaultItem();
        if (TKClass_DictionaryCodeDef* definition = definitions->DefaultCodeDef(); definition && definition->GetGraphic())
            definition->GetGraphic()->SetGraphicType(entry.First);
    }
}

// Discards the old PMVSCHS3 rows first, so the result holds no layers from an earlier conversion.
// The statistic belongs to the caller and is handed on to the converter.
void TMeth_GRASK_Sep3Convert::ConvertObject(TKClass_DatabaseProject& Project, TKClass_KolvexObject& Object,
                                            TLayerStatistic& Statistic)
{
    TKClass_Table* layers = Object.TABLES_TableNeeded(u"PMVSCHS3"_s);
    if (layers) {
        layers->GetTableData()->ClearRecords();
        layers->GetTableData()->WasUpdateC = true;
    }
    // The converter rebuilds the object's SEP3 layers in place; the destination it is called
    // on stays empty.
    TKOwned<TKClass_KolvexObject> destination = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
    TStringList errors;
    destination->CONVERT_SEPToSEP3(Object, errors, &Statistic, m_ObjectConvertOptions, m_SvzTransformer);
    // Reported errors are only listed; the object is saved all the same. An exception, by
    // contrast, skips the save and ends the caller's loop.
    if (errors.Count() > 0)
        Protocol().AddList(errors, QString());
    Project.OBJECT_Save(Object, {});
}

void TMeth_GRASK_Sep3Convert::ButtonOKClick()
{
    using namespace TMeth_GRASK_Sep3Convert_impl;
    if (!QueryNode || !m_ObjectConversion)
        return;
    // 1.
    const QString heading = u"Konvertierung der Schichten am "_s + CustomerProtocolNow();
    // Started ahead of the try block, so that the handler has a protocol to write an exception
    // into.
    StartProtocol({heading});
    // One statistic serves the whole run; every converted object is given the same instance.
    TLayerStatistic statistic;
    try {
        // 2.
        TKActionScope action(kMsgAction, 100, kdaOpt_AllowCancel);
        IKolvexInteraction& interaction = KolvexInteraction();
        IKolvexObjectQuery* query = QueryNode->ExecutedObjectQueryNeeded();
        // Cancelling is tested again here because the user may already have stopped while the
        // query was being executed.
        if (query && query->IsExecuted() && !interaction.ActionCancelled()) {
            interaction.SetMax(query->ObjectCount() + 1);
            // 3.
            for (qint32 i = 0; i < query->ObjectCount() && !interaction.ActionCancelled(); ++i) {
                TKClass_KQResultObject* hit = query->ObjectAt(i);
                interaction.SetActionTxtInc(hit->VisName());
                auto* project = ObjectAs<TKClass_DatabaseProject>(query->ProjektNeeded(*hit));
                // An object whose project cannot be obtained is left out, and the run goes on with
                // the next hit.
                if (!project)
                    continue;
                // A new object for each hit keeps tables of the previous one from carrying over.
                TKOwned<TKClass_KolvexObject> object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
                TLTO_TabSet tables;
                for (const int type : {1, 2, 16, 18, 19})
                    tables.set(type);
                project->OBJECT_LoadByID(*object, qint16(hit->GetLocationID()), tuc_original, tables, {},
                                         lim_NoCheck);
                if (i == 0) {
                    project->DatabaseOTD().LoadObjectTypeDictionaries(project->Database(), ObjectType(), false);
                    // Must follow the dictionary load, since it looks only for a dictionary that
                    // is already loaded, and must precede the conversion of this object.
                    AdjustAdditiveDictionary();
                }
                ConvertObject(*project, *object, statistic);
            }
        }
        // Reached only without an exception; otherwise the scope object is destroyed during
        // unwinding, before the handler runs. In both cases the action is over when the protocol
        // opens.
        action.Stop();
    } catch (const std::exception& e) {
        // 4.
        AddExceptionToProtocol(e);
    }
    ShowProtocol(GetResMessage(kMsgCaption));
    // The dialog also closes with mrOk after a cancelled run or a logged exception, so the result
    // does not tell whether all objects were converted.
    SetModalResult(mrOk);
}
