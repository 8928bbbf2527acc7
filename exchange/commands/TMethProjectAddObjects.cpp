/*
 * Copies the objects listed in the dialog into one target project and converts those whose type
 * fits the ticked conversion. LoadObjToMethod binds the target node, and CanAddToProject decides
 * which nodes may join the list. ButtonOKClick prepares data types and conversion configuration,
 * then ImportRun walks the list: TakeOverRule picks a route for each object, the route fills a new
 * object, and ImportObject stores it with its documents and measured values. The configuration has
 * to be loaded before the run because the SEP3 route reads its conversions from it. m_Conversion
 * carries the conversion kind out of the loop and selects the closing summary.
 */
#include "exchange/commands/TMethProjectAddObjects.h"

#include "config/KolvexConfigServices.h"
#include "config/TK_HTTP.h"
#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSpecialFunctions.h"
#include "config/TK_KolvexConfigSystem.h"
#include "config/TK_ObjectTypeInstall.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/messages/TK_SolutionDesign.h"
#include "core/util/KolvexInteraction.h"
#include "core/util/TextFiles.h"
#include "db/project/PJ_TC.h"
#include "db/project/TK_KQResult.h"
#include "dictionaries/TK_DictionaryRegistration.h"
#include "exchange/commands/TDlgCbxLink.h"
#include "exchange/commands/ExchangeCommandsWidgets.h"
#include "exchange/commands/TDlg_ShowDataTypeDiffs.h"
#include "layers/convert/TK_ObjectConversion.h"
#include "layers/convert/TK_ObjectConvertConfig.h"
#include "layers/sep3/SV_LayerStatistics.h"
#include "manager/nodes/TKOMDB_Objects.h"
#include "manager/nodes/TKOMDB_Project.h"
#include "projects/TK_DatabaseProject.h"
#include "projects/TK_KolvexObject.h"
#include "ui/forms/KolvexMethods.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/forms/KolvexProtokoll.h"
#include "ui/forms/KolvexServices.h"
#include "ui/forms/UiContext.h"

#include <QtCore/QFileInfo>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TMethProjectAddObjects_impl {
namespace {

constexpr quint16 kMsgAddObjects = 2393;
constexpr quint16 kMsgConversionCaption = 6090;
QString sep3Title() { return QStringLiteral("SEP1-SEP3 Konvertierung"); }
QString sep3Header() { return QStringLiteral("Es wurden die folgenden Meldungen erstellt:"); }

QString sep3Type() { return QStringLiteral("ABDBSEP3"); }
QString fumiType() { return QStringLiteral("FUMIGEOA"); }
QString prad2Type() { return QStringLiteral("PRADSTV2"); }
QString haldenrupType() { return QStringLiteral("HLDD4022"); }

// The object types each rule converts.
const QStringList& fumiTypes()
{
    // SSGALTLA and SSGALTLB stand in this list alone, so under any other conversion they are
    // copied unchanged.
    static const QStringList types{u"SSGKRZV1"_s, u"SSGSTDV1"_s, u"SSGBENV1"_s,
                                   u"SSGD4022"_s, u"SSGALTLA"_s, u"SSGALTLB"_s};
    return types;
}
const QStringList& sep3Types()
{
    // PRADSTV2 is a source type here and also the type the PRAD2 route creates, so the result of
    // that route can itself be taken over to SEP3 later.
    static const QStringList types{u"SSGKRZV1"_s, u"SSGSTDV1"_s, u"SSGBENV1"_s, u"BWSTDLOC"_s,
                                   u"SSGMULBL"_s, u"PMVNHA"_s,   u"PRADSTV2"_s, u"SSGD4022"_s};
    return types;
}
const QStringList& havdTypes()
{
    static const QStringList types{u"SSGVOKST"_s};
    return types;
}
// Shared by the Haldenrup and the PRAD2 rule; a type added here widens both.
const QStringList& sepTypes()
{
    static const QStringList types{u"SSGKRZV1"_s, u"SSGSTDV1"_s, u"SSGBENV1"_s, u"SSGD4022"_s};
    return types;
}

// Whole names are compared without regard to case: "ssgkrzv1" matches the entry "SSGKRZV1", while
// "SSGKRZ" does not.
bool listed(const QStringList& Types, const QString& Type)
{
    return Types.contains(Type, Qt::CaseInsensitive);
}

// Null when there is no program configuration. Callers test the pointer and then treat the
// customer switches as off.
const TKClass_KolvexConfigSpecialFunctions* specialFunctions()
{
    TKClass_KolvexConfig* config = ProgramConfig();
    return config ? config->GetConfigSpecialFunctions() : nullptr;
}

QString configFolder()
{
    TKClass_KolvexConfig* config = ProgramConfig();
    return config && config->ConfigSystem() ? config->ConfigSystem()->ConfigFolder() : QString();
}

QString syslibFolder()
{
    TKClass_KolvexConfig* config = ProgramConfig();
    return config && config->ConfigSystem() ? config->ConfigSystem()->SyslibFolder() : QString();
}

// A conversion list of the system library; empty when the file is missing.
void readConversionList(const QString& FileName, TStringList& List)
{
    // Folder and name are joined directly, so the folder has to end with a delimiter. Without the
    // file the list is left untouched, which means empty for the fresh lists ImportRun passes in.
    const QString path = syslibFolder() + FileName;
    if (QFileInfo::exists(path))
        List.SetText(LoadTextFile(path));
}

} // namespace
} // namespace TMethProjectAddObjects_impl

namespace poimpl = TMethProjectAddObjects_impl;

// The path is appended as it stands, so the server base has to end with a slash. The package bears
// the name of the object type that the SEP3 route creates.
QString SEP3ConversionPackageUrl()
{
    return ObjectTypeServerBaseUrl() + QStringLiteral("ObjectTypes/Convert/ABDBSEP3.zip");
}

QString SEP3ConversionHelpUrl()
{
    return ObjectTypeServerBaseUrl() + QStringLiteral("ObjectTypes/Convert/");
}

// The rules are tried in a fixed order and the first match wins. The order matters because
// SSGKRZV1 stands in several lists: with Fumi and Sep3 both set it becomes tkoFumi. A ticked box
// is not enough by itself, since the type must be listed too: SSGALTLA with only Sep3 set ends as
// tkoPlain.
TMethProjectAddObjects::TTakeOver TMethProjectAddObjects::TakeOverRule(const TConversionChoice& Choice,
                                                                       const QString& ObjectType, TConvType& Kind)
{
    using namespace TMethProjectAddObjects_impl;
    if (Choice.Fumi && listed(fumiTypes(), ObjectType)) {
        Kind = tcvFumi;
        return tkoFumi;
    }
    if (Choice.Sep3 && listed(sep3Types(), ObjectType)) {
        Kind = tcvSep1Sep3;
        return tkoSep3;
    }
    // These objects share the route and the kind of SEP3, and with them its configuration and its
    // summary. The customer switch is required besides the ticked box.
    if (Choice.NetworkHAVD && Choice.HAVD && listed(havdTypes(), ObjectType)) {
        Kind = tcvSep1Sep3;
        return tkoSep3;
    }
    // This result and the plain one leave Kind as it was. In a mixed list, a plain object that
    // follows a converted one therefore does not wipe the kind that ImportRun tests after the
    // loop.
    if (Choice.HaldenrupSolution && Choice.Haldenrup && listed(sepTypes(), ObjectType))
        return tkoHaldenrup;
    if (Choice.NetworkDOSVB && Choice.PRAD2 && listed(sepTypes(), ObjectType)) {
        Kind = tcvPRAD2;
        return tkoPRAD2;
    }
    return tkoPlain;
}

// Gives three lines for the layers, a blank line and three lines for the sublayers, with a tab
// between label and number. With 12 layers, 10 converted and 2 failed, the first three lines carry
// 12, "10 OK" and "2 Fehler gefunden."
QString TMethProjectAddObjects::SEP3Summary(const TLayerStatistic& Statistic)
{
    const QString tab(u'\t');
    const QStringList lines{
        u"Schichtanzahl: "_s + tab + QString::number(Statistic.m_LayerCnt),
        u"davon "_s + tab + QString::number(Statistic.m_succLayerCnt) + u" OK"_s,
        u"es wurden "_s + tab + QString::number(Statistic.m_ErrLayerCnt) + u" Fehler gefunden."_s,
        QString(),
        u"Subschichten: "_s + tab + QString::number(Statistic.m_SubLayerCnt),
        u"davon "_s + tab + QString::number(Statistic.m_succSubLayerCnt) + u" OK"_s,
        u"es wurden  "_s + tab + QString::number(Statistic.m_ErrSubLayerCnt) + u" Fehler gefunden."_s,
    };
    return lines.join(u"\r\n"_s);
}

TMethProjectAddObjects::TMethProjectAddObjects(QWidget* owner)
    : TKolvexAddObjectsForm(owner)
{
    setObjectName(QStringLiteral("MethProjectAddObjects"));
    GBConversion = NamedChild<QGroupBox>(this, "GBConversion");
    auto* conversion = new QVBoxLayout(GBConversion);
    // Each pair holds the address of a member, so the loop can create the box, store it in that
    // member and add it to the layout in one pass. The order of the pairs is the order in the
    // group.
    for (auto [box, name] : {std::pair{&CBxSEP3, "CBxSEP3"}, std::pair{&CBxFUMI, "CBxFUMI"},
                             std::pair{&CBxPRAD2, "CBxPRAD2"}, std::pair{&CBxFESK, "CBxFESK"},
                             std::pair{&CBxHAVD, "CBxHAVD"}}) {
        *box = NamedChild<QCheckBox>(GBConversion, name);
        conversion->addWidget(*box);
    }
    GBHaldenrup = NamedChild<QGroupBox>(this, "GBHaldenrup");
    CBxHaldenrup = NamedChild<QCheckBox>(GBHaldenrup, "CBxHaldenrup");
    (new QVBoxLayout(GBHaldenrup))->addWidget(CBxHaldenrup);
    ExtraLayout->addWidget(GBConversion);
    ExtraLayout->addWidget(GBHaldenrup);
    GBHaldenrup->hide();
    // All five boxes must exist by now, because ShowConversionBox touches each of them. This is
    // just a starting state; CreateMethodObjects chooses the box that fits the configuration.
    ShowConversionBox(CBxSEP3, false);
}

TMethProjectAddObjects::~TMethProjectAddObjects() = default;

// Leaves at most one box visible. The others are unticked as well as hidden, so no earlier tick
// survives a change of box. Null matches no box and thus hides and unticks them all, whatever
// Ticked says.
void TMethProjectAddObjects::ShowConversionBox(QCheckBox* Box, bool Ticked)
{
    for (QCheckBox* each : {CBxSEP3, CBxFUMI, CBxPRAD2, CBxFESK, CBxHAVD}) {
        each->setVisible(each == Box);
        each->setChecked(each == Box && Ticked);
    }
}

void TMethProjectAddObjects::CreateMethodObjects()
{
    using namespace TMethProjectAddObjects_impl;
    TKolvexAddObjectsForm::CreateMethodObjects();
    m_Protokoll = std::make_unique<TPTO_Protokoll>();
    m_ObjectConvertConfig = TK_Kolvex::CreateRoot<TKClass_ObjectConvertConfig>();
    // The configuration created above is still empty, so the cache of its conversions and the flag
    // for the prepared target start over with it.
    FSEP3Prepared = false;
    FSEP3Conversions.clear();
    // One box of the group, the customer's replacing the general one; the Haldenrup solution
    // has a group of its own.
    const TKClass_KolvexConfigSpecialFunctions* functions = specialFunctions();
    if (IsSpecialCustomerSolution()) {
        GBConversion->hide();
        ShowConversionBox(nullptr, false);
        GBHaldenrup->show();
        CBxHaldenrup->setChecked(true);
    } else {
        GBConversion->show();
        GBHaldenrup->hide();
        CBxHaldenrup->setChecked(false);
        // The first switch that is set decides, so FUMI wins over the network switches. FUMI and
        // the general SEP3 box start unticked and need the user's choice, while the three network
        // boxes start ticked.
        if (functions && functions->ConvertSep2Fumi())
            ShowConversionBox(CBxFUMI, false);
        else if (functions && functions->NetworkDOSVB())
            ShowConversionBox(CBxPRAD2, true);
        else if (functions && functions->NetworkFESK())
            ShowConversionBox(CBxFESK, true);
        else if (functions && functions->NetworkHAVD())
            ShowConversionBox(CBxHAVD, true);
        else
            ShowConversionBox(CBxSEP3, false);
    }
}

void TMethProjectAddObjects::FreeMethodObjects()
{
    // The cache is emptied before the configuration goes, because its entries hold transformers
    // obtained from that configuration.
    FSEP3Conversions.clear();
    m_ObjectConvertConfig.reset();
    m_Protokoll.reset();
    TargetNode = nullptr;
    TKolvexAddObjectsForm::FreeMethodObjects();
}

void TMethProjectAddObjects::SetControlResources()
{
    TKolvexAddObjectsForm::SetControlResources();
    // TakeOverRule changes this only for some of the conversions; a list of plain copies leaves it
    // alone and so ends without a conversion summary.
    m_Conversion = tcvNoConversion;
    GBConversion->setTitle(GetResMessage(7845));
    GBHaldenrup->setTitle(GetResMessage(7845));
    CBxSEP3->setText(QStringLiteral("SEP1 -> SEP3"));
    CBxFUMI->setText(QStringLiteral("SEP1 -> FUMI"));
    CBxPRAD2->setText(QStringLiteral("SEP1 -> PRAD2"));
    CBxFESK->setText(QStringLiteral("SEP1 -> SEP3 (FESK)"));
    CBxHAVD->setText(QStringLiteral("HAVD MP -> SEP3"));
    const TKClass_SolutionDesign* design = SolutionDesign();
    // Without a solution design or its resources the name stays empty, and the label then ends
    // after the arrow.
    const QString solution = design && design->Resources() ? design->Resources()->SolutionName() : QString();
    CBxHaldenrup->setText(QStringLiteral("SEP1 -> ") + solution);
    // The texts may be set before a target is bound; in that case LoadObjToMethod supplies the
    // caption.
    if (TargetNode)
        SetTargetCaption(TargetNode->ProjectParams().PrjName());
}

void TMethProjectAddObjects::LanguageChanged()
{
    TKolvexAddObjectsForm::LanguageChanged();
    // Done after the base class has changed its texts, so that the caption with the project name
    // is set last.
    if (TargetNode)
        SetTargetCaption(TargetNode->ProjectParams().PrjName());
}

bool TMethProjectAddObjects::LoadObjToMethod()
{
    auto* node = ObjectAs<TKOMDB_Project>(KOMClass());
    // TargetNode is assigned only for a project node that has a project behind it. On failure the
    // method returns before it touches the caption or the controls.
    if (!node || !node->GetProjekt())
        return false;
    TargetNode = node;
    SetTargetCaption(node->ProjectParams().PrjName());
    SetControlStatus();
    return true;
}

// The project is fetched from the node at each call instead of being kept, so null stays possible
// even after a successful LoadObjToMethod. The callers test for it.
TKClass_DatabaseProject* TMethProjectAddObjects::TargetProject() const
{
    return TargetNode ? TargetNode->GetProjekt() : nullptr;
}

TMethProjectAddObjects::TConversionChoice TMethProjectAddObjects::ConversionChoice() const
{
    const TKClass_KolvexConfigSpecialFunctions* functions = poimpl::specialFunctions();
    // isHidden asks about the widget's own hidden state, whereas isVisible would also be false
    // while a parent is not shown. The group is tested separately for that reason: a ticked box
    // inside a hidden group does not count.
    const auto ticked = [](const QCheckBox* Box, const QGroupBox* Group) {
        return !Box->isHidden() && !Group->isHidden() && Box->isChecked();
    };
    TConversionChoice choice;
    choice.Fumi = ticked(CBxFUMI, GBConversion);
    choice.Sep3 = ticked(CBxSEP3, GBConversion);
    choice.HAVD = ticked(CBxHAVD, GBConversion);
    choice.PRAD2 = ticked(CBxPRAD2, GBConversion);
    choice.Haldenrup = ticked(CBxHaldenrup, GBHaldenrup);
    choice.NetworkHAVD = functions && functions->NetworkHAVD();
    choice.NetworkDOSVB = functions && functions->NetworkDOSVB();
    choice.HaldenrupSolution = IsSpecialCustomerSolution();
    return choice;
}

// Database and project id are compared together, since an equal id in another database does not
// mean the same project. The database is compared by address, the id without regard to case.
bool TMethProjectAddObjects::IsTargetObject(const TKClass_KQResultObject& Hit, const TPJO_Database& Database) const
{
    return TargetNode && TargetNode->GetDatabase() == &Database &&
           Hit.GetPRJID().compare(TargetNode->ProjectParams().PrjID(), Qt::CaseInsensitive) == 0;
}

// Accepts objects and object queries and refuses every other node. An object must be a location,
// have a database, lie outside the target project and not be in the list yet. Without a bound
// target nothing is accepted.
bool TMethProjectAddObjects::CanAddToProject(TK_Kolvex* AKOMClass)
{
    auto* node = ObjectAs<TKOM_Elementar>(AKOMClass);
    if (!node || !TargetNode)
        return false;
    if (auto* object = ObjectAs<TKOMDB_Object>(node)) {
        const TKClass_KQResultObject* hit = object->PKQ_TKObject;
        TPJO_Database* database = object->GetDatabase();
        if (!hit || !hit->IsLocation() || !database || IsTargetObject(*hit, *database))
            return false;
        const TKClass_KQResult* result = ListResult();
        // The list is searched only when it already draws on the same database. With another
        // source database, equal project and location numbers would not mean the same object.
        return !(SourceDatabase == database && result &&
                 result->GetObjects()->FindLocationObject(hit->GetPRJID(), hit->GetLocationID()));
    }
    // A query that belongs to the target project is refused unless IsChildInTableSetDB holds for
    // it; queries of other projects pass.
    if (node->IsKOMNodeKind(komnk_ObjectQuery))
        return node->IsChildInTableSetDB() || node->GetProjektKnoten() != TargetNode;
    return false;
}

bool TMethProjectAddObjects::CanDropNode(TKOM_Elementar& Node) const
{
    // A drop is accepted only while this method is among the running ones. The cast is needed
    // because CanAddToProject is not const, although it assigns no member itself.
    const TKolvexMethods* methods = KOMRunningMethods();
    return methods && methods->MethodList.HasMethod(CWT_ProjectAddObjF) &&
           const_cast<TMethProjectAddObjects*>(this)->CanAddToProject(&Node);
}

void TMethProjectAddObjects::NodesAdded()
{
    PostMainWindowCommand(kmc_RefreshMethodList, 0);
}

// ---------------------------------------------------------------------------------------------
// OK

bool LoadSEP3ConversionConfiguration(TKClass_ObjectConvertConfig& Config)
{
    using namespace TMethProjectAddObjects_impl;
    const QString fileName = TKClass_ObjectConvertConfig::StandardFileName();
    // An existing file skips both the dialog and the download. Otherwise the user has to agree
    // first; a refusal, an unknown configuration folder or a failed download returns false before
    // anything is loaded.
    if (fileName.isEmpty() || !QFileInfo::exists(fileName)) {
        // With no standard file name to show, the dialog still names the file that is needed.
        const QString shown = fileName.isEmpty() ? QStringLiteral("ABDBSEP3.CNV") : fileName;
        if (!ShowCheckBoxLinkDialog(GetResMessage(kMsgConversionCaption), GetResMessage(5500),
                                    GetResMessageFmt(5498, {shown}), false, SEP3ConversionHelpUrl(),
                                    GetResMessage(5499)))
            return false;
        const QString folder = configFolder();
        if (folder.isEmpty() || !KolvexHTTP().DownloadAndUnzip(kMsgConversionCaption, SEP3ConversionPackageUrl(),
                                                               false, folder))
            return false;
    }
    try {
        Config.LoadStandard();
    } catch (const EKolvexError& e) {
        // The lines of the first error are carried over under message 6100, so the report keeps
        // the cause. A configuration that cannot be read thus leaves by exception, while false
        // stands for a step that was declined or not completed; callers have to handle both.
        EKolvexError error = EKolvexError::CreateRes(6100);
        for (const QString& line : e.Errors())
            error.AddErrorLine(line);
        throw error;
    }
    return true;
}

bool TMethProjectAddObjects::SEP3ConfigurationReady()
{
    if (!LoadSEP3ConversionConfiguration(*m_ObjectConvertConfig))
        return false;
    // Entries cached from an earlier load would hide the conversions just read, so
    // SEP3ConversionOf has to look them up afresh.
    FSEP3Conversions.clear();
    return true;
}

void TMethProjectAddObjects::ButtonOKClick()
{
    using namespace TMethProjectAddObjects_impl;
    // Each check ahead of ImportRun may return, and no object has been imported by then. Source
    // database, target database and configuration are all needed for any route, so they are tested
    // first.
    TKClass_DatabaseProject* target = TargetProject();
    TPJO_Database* targetDatabase = target ? target->Database() : nullptr;
    if (!SourceDatabase || !targetDatabase || !m_ObjectConvertConfig)
        return;
    // The measured values: the data types of both databases compared and extended.
    if (CBxMES->isChecked()) {
        CopyObjectOptions = {cpop_measurements, cpop_addDataTypes, cpop_addParameters};
        // The target's system data are loaded before the comparison. A refused comparison returns
        // before the target is extended, and the extension precedes the run because ImportObject
        // copies measured values as soon as an object is stored.
        targetDatabase->MEASUREMENTS_LoadSystemData();
        const QStringList types = AddedObjectTypes.ToQStringList();
        if (!CheckDataTypeDiffs(*SourceDatabase, *targetDatabase, types, CopyObjectOptions))
            return;
        targetDatabase->MEASUREMENTS_ExtendObjectsDataTypes(types, *SourceDatabase, CopyObjectOptions);
    } else {
        CopyObjectOptions = {};
    }
    // The SEP3 conversion configuration.
    const TConversionChoice choice = ConversionChoice();
    const bool fesk = !CBxFESK->isHidden() && !GBConversion->isHidden() && CBxFESK->isChecked();
    // Asked for only when a ticked box calls for it, so that a plain copy never leads to the
    // download dialog.
    if ((choice.Sep3 || choice.HAVD || fesk) && !SEP3ConfigurationReady())
        return;
    // The PRAD2 conversions.
    if (choice.PRAD2) {
        // This file is optional: when it is absent the run goes on, and the PRAD2 route works with
        // whatever the configuration already offers.
        const QString fileName = TKClass_ObjectConvertConfig::ObjectTypeFileName(prad2Type());
        if (QFileInfo::exists(fileName))
            m_ObjectConvertConfig->LoadKolvexClassFromFile(fileName, true);
    }
    // Documents the target cannot hold.
    if (ADCDataExists && CBxADC->isChecked() && !targetDatabase->DOCUMENTS_CanUse()) {
        if (MsgBoxResAsk(2972, kMsgAddObjects, {mbYes, mbNo}, mbNo, mtConfirmation) != mrYes)
            return;
        // The answer Yes means going on without documents. ImportRun reads this box again, so
        // unticking it is what keeps the documents out of the copy.
        CBxADC->setChecked(false);
        CBxADC->setEnabled(false);
    }
    ImportRun();
    // FUMI messages pile up during the run and are shown once here, whereas ImportRun displays the
    // SEP3 protocol itself.
    if (m_Conversion == tcvFumi && m_Protokoll->GetCount() > 0)
        m_Protokoll->Show(windowTitle(), QString(), true);
    if (TargetNode) {
        TargetNode->RefreshOpenQuerys();
        TargetNode->TreeViewUI_SelectNode();
    }
    PostMainWindowCommand(kmc_TryCloseMethod, MIdent);
    PostMainWindowCommand(kmc_ShowMethodList, 1);
}

// Looks a type up once and keeps its options and transformers for the following objects. The key
// is in upper case, so "ssgkrzv1" and "SSGKRZV1" share one entry, in line with the matching in
// TakeOverRule. The result points into the cache and should be used before the next lookup or
// clearing. Null means that there is no conversion and that the user has already been told.
const TMethProjectAddObjects::TSEP3Conversion* TMethProjectAddObjects::SEP3ConversionOf(const QString& ObjectType,
                                                                                     const QString& LongName,
                                                                                     bool Last)
{
    using namespace TMethProjectAddObjects_impl;
    const QString key = ObjectType.toUpper();
    if (auto found = FSEP3Conversions.constFind(key); found != FSEP3Conversions.cend())
        return &found.value();
    const TKClass_ObjectConversion* conversion = m_ObjectConvertConfig->GetObjectConversion(ObjectType);
    if (!conversion) {
        QString text = GetResMessageFmt(6096, {LongName}) + u' ' + GetResMessageFmt(6097, {ObjectType});
        if (!Last)
            text += u'\n' + GetResMessage(6098);
        MsgBoxOK(text, GetResMessage(kMsgAddObjects), mtWarning);
        return nullptr;
    }
    TSEP3Conversion& entry = FSEP3Conversions[key];
    entry.Options = conversion->GetObjectConvertOptions();
    entry.CodeTransformer = conversion->GetGenCodeTransformer();
    entry.SvzTransformer = conversion->GetSvzCodeTransformer();
    return &entry;
}

void TMethProjectAddObjects::ImportObject(TKClass_DatabaseProject& Source, TKClass_KolvexObject& SourceObject,
                                          TKClass_KolvexObject& NewObject, const TKClass_KQResultObject& Hit,
                                          bool CopyDocuments)
{
    TKClass_DatabaseProject* target = TargetProject();
    if (!target)
        return;
    TPJO_Database& sourceDatabase = *Source.Database();
    TPJO_Database& targetDatabase = *target->Database();
    TPJO_ImportLOCOptions options = ilo_RemoveLink | ilo_KeepOriginalData;
    // When both projects lie in one database, the original keeps its automatic ids there, so new
    // ones are requested for the copy. Databases are compared by address.
    if (&sourceDatabase == &targetDatabase)
        options |= ilo_CalculateNewAutoIDs;
    // Has to come before the copying below: the number of the new object is read after the import
    // and is the destination for documents and measured values.
    target->OBJECT_Import(-1, NewObject, SourceObject.LocRegOptions(), options, Hit.VisName());
    if (TargetNode)
        TargetNode->CheckForNewLTP(NewObject.GetObjectDescriptor());
    const qint32 sourceID = SourceObject.GetLocID();
    const qint32 newID = NewObject.GetLocID();
    // Both conditions are needed: the user's choice for the whole run and a hit that actually has
    // documents.
    if (CopyDocuments && Hit.HasADC)
        sourceDatabase.DOCUMENTS_CopyADCs(targetDatabase, Source.ProjectParams(), target->ProjectParams(), sourceID,
                                          newID, 0);
    // The matching data types were added to the target in ButtonOKClick, before the run began.
    if (CBxMES->isChecked())
        sourceDatabase.MEASUREMENTS_CopyObject(targetDatabase, SourceObject.GetObjectDescriptor(), Source.ProjectID(),
                                               target->ProjectID(), sourceID, newID);
}

void TMethProjectAddObjects::ImportRun()
{
    using namespace TMethProjectAddObjects_impl;
    TKClass_DatabaseProject* target = TargetProject();
    TPJO_Database* targetDatabase = target ? target->Database() : nullptr;
    const qint32 count = ListCount();
    if (!target || !targetDatabase || count == 0)
        return;
    // Settled once for the whole run, so every object is treated alike. A target that cannot hold
    // documents overrides the tick.
    const bool copyDocuments = targetDatabase->DOCUMENTS_CanUse() && CBxADC->isChecked();
    TStringList petroList;
    TStringList geneseList;
    TStringList stratList;
    const TKClass_KolvexConfigSpecialFunctions* functions = specialFunctions();
    // Only the FUMI route uses these lists, so they are read only where the configuration offers
    // that conversion.
    if (functions && functions->ConvertSep2Fumi()) {
        readConversionList(QStringLiteral("Fumi_petro_sep.txt"), petroList);
        readConversionList(QStringLiteral("Fumi_genese_sep.txt"), geneseList);
        readConversionList(QStringLiteral("Fumi_strat_sep.txt"), stratList);
    }
    const TConversionChoice choice = ConversionChoice();
    IKolvexObjectTypeDefinitions* system = KolvexObjectTypeDefinitions();
    TKClass_DictionaryRegistration* dictionaries = SystemDictionaryRegistration();
    TStringList errors;
    TLayerStatistic statistic;
    m_Protokoll->Clear();
    // Each run prepares the target for SEP3 anew, when it meets its first such object.
    FSEP3Prepared = false;
    // The callback returns true to go on with the next object and false to end the run. The result
    // counts the refused objects for the closing message.
    const qint32 refused =
        TakeListedObjects([&](qint32 index, TKClass_KQResultObject& hit, TKClass_DatabaseProject& source) {
            const qint16 locID = qint16(hit.GetLocationID());
            // The registration data come first because the type alone decides the route. An object
            // without a SEP3 conversion can then be passed over without being loaded.
            source.LOCREG_ReadInfo(locID, lrlLOC, tuc_original);
            const QString objectType = source.LOCRegInfo().LocType;
            const QString longName = source.LOCRegInfo().LongName;
            const TTakeOver takeOver = TakeOverRule(choice, objectType, m_Conversion);
            TKOwned<TKClass_KolvexObject> sourceObject = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
            TKOwned<TKClass_KolvexObject> newObject = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
            switch (takeOver) {
            case tkoPlain:
                source.OBJECT_LoadByID(*sourceObject, locID, tuc_original, {}, {}, lim_NoCheck);
                // A plain copy keeps its type, so the target is prepared from the definitions of
                // the source database. This precedes the assignment of the type versions, which
                // relies on the target knowing the type.
                target->PROJECT_PrepareCopyObjects(objectType, &source.DatabaseOTD());
                target->OBJECT_AssignObjectTypeVersions(*sourceObject, *newObject, false);
                break;
            case tkoSep3: {
                // The preparation depends on the target and on a fixed type, not on the single
                // object. With 100 SEP3 objects in the list it runs once, at the first of them.
                if (!FSEP3Prepared) {
                    target->PROJECT_PrepareCopyObjects(sep3Type(), system);
                    target->DatabaseOTD().LoadObjectTypeDictionaries(targetDatabase, sep3Type(), false);
                    if (dictionaries)
                        dictionaries->SEP3_PrepareDicsForConv();
                    FSEP3Prepared = true;
                }
                const TSEP3Conversion* conversion = SEP3ConversionOf(objectType, longName, index == count - 1);
                // Returning true skips this object only; the rest of the list is still processed.
                if (!conversion)
                    return true;
                source.OBJECT_LoadByID(*sourceObject, locID, tuc_original, {}, {}, lim_NoCheck);
                // The new object first receives its type and its place in the target, then the
                // transformer, and the conversion afterwards builds on both. Errors and statistic
                // are shared by all objects of the run, so the summary covers the whole list.
                newObject->RUNTIME_InitialisationNewInProject(target, 0, target->DatabaseOTD(), sep3Type());
                newObject->CONVERT_InitTransformer(conversion->CodeTransformer);
                newObject->CONVERT_SEPToSEP3(*sourceObject, errors, &statistic, conversion->Options,
                                             conversion->SvzTransformer);
                break;
            }
            case tkoFumi: {
                target->PROJECT_PrepareCopyObjects(fumiType(), system);
                QString missing;
                // All four dictionaries are required. A null result and an EKolvexError count
                // alike as not loaded, and the loop stops at the first such name so that the
                // message can show it.
                for (const char16_t* name : {u"S3PETRO", u"S3SART", u"S3GENES", u"S3STRAT"}) {
                    const QString descriptor = QString::fromUtf16(name);
                    bool loaded = false;
                    try {
                        loaded = dictionaries && dictionaries->LoadDictionary(descriptor, targetDatabase) != nullptr;
                    } catch (const EKolvexError&) {
                        loaded = false;
                    }
                    if (!loaded) {
                        missing = descriptor;
                        break;
                    }
                }
                if (!missing.isEmpty()) {
                    // The run ends here; the user learns which dictionary stopped it.
                    MsgBoxOK(GetResMessageFmt(1745, {missing}) + u'\n' + GetResMessageFmt(6096, {longName}),
                             GetResMessage(kMsgAddObjects), mtWarning);
                    return false;
                }
                target->DatabaseOTD().LoadObjectTypeDictionaries(targetDatabase, fumiType(), false);
                source.OBJECT_LoadByID(*sourceObject, locID, tuc_original, {}, {}, lim_NoCheck);
                newObject->RUNTIME_InitialisationNewInProject(target, 0, target->DatabaseOTD(), fumiType());
                newObject->AssignSEPToFUMI(sourceObject.get(), petroList, geneseList, stratList, errors, &statistic);
                // The messages of each object are moved to the protocol, closed with a line of 60
                // "=" and cleared. Otherwise the next object would repeat them.
                if (errors.Count() > 0) {
                    m_Protokoll->AddList(errors, QString());
                    m_Protokoll->Add(QString(60, u'='));
                    errors.Clear();
                }
                break;
            }
            case tkoPRAD2: {
                target->PROJECT_PrepareCopyObjects(prad2Type(), system);
                target->DatabaseOTD().LoadObjectTypeDictionaries(targetDatabase, prad2Type(), false);
                source.OBJECT_LoadByID(*sourceObject, locID, tuc_original, {}, {}, lim_NoCheck);
                target->PROJECT_PrepareCopyObjects(prad2Type(), &source.DatabaseOTD());
                const TKClass_ObjectConversion* conversion = m_ObjectConvertConfig->GetObjectConversion(objectType);
                newObject->RUNTIME_InitialisationNewInProject(target, 0, target->DatabaseOTD(), prad2Type());
                // The transformer is optional on this route. Unlike in the SEP3 route, a missing
                // conversion does not skip the object: the null pointer is handed on to
                // CONVERT_SEPToPRAD2.
                if (conversion && conversion->GetGenCodeTransformer())
                    newObject->CONVERT_InitTransformer(conversion->GetGenCodeTransformer());
                newObject->CONVERT_SEPToPRAD2(sourceObject.get(), conversion);
                break;
            }
            case tkoHaldenrup:
                target->PROJECT_PrepareCopyObjects(haldenrupType(), system);
                target->PROJECT_PrepareCopyObjects(haldenrupType(), &source.DatabaseOTD());
                source.OBJECT_LoadByID(*sourceObject, locID, tuc_original, {}, {}, lim_NoCheck);
                newObject->RUNTIME_InitialisationNewInProject(target, 0, target->DatabaseOTD(),
                                                              haldenrupType());
                newObject->CONVERT_SEPToHaldenrup(*sourceObject);
                break;
            }
            // All routes meet here with a filled object that is not yet stored in the target.
            // Skipped objects and an ended run have returned before this point.
            ImportObject(source, *sourceObject, *newObject, hit, copyDocuments);
            return true;
        });
    // The summaries.
    if (m_Conversion == tcvFumi && errors.Count() > 0)
        m_Protokoll->AddList(errors, QString());
    if (m_Conversion == tcvSep1Sep3) {
        // Without errors the figures appear in a simple message box. Otherwise they are put in
        // front of the collected messages, set off by a line of 30 "=", and the whole is shown as
        // a protocol.
        const QString summary = SEP3Summary(statistic);
        if (errors.Count() == 0) {
            MsgBoxOK(summary, sep3Title(), mtInformation);
        } else {
            errors.Insert(0, summary + u"\r\n"_s + QString(30, u'='));
            m_Protokoll->AddList(errors, QString());
            m_Protokoll->Show(sep3Title(), sep3Header(), true);
        }
    }
    if (refused > 0)
        MsgBoxFmtResOK(2622, {refused}, kMsgAddObjects, mtInformation);
}
