/*
 * Runs a four-stage import of measurement data from a file: choosing the source, linking its
 * records to measuring points, linking its columns to parameters, and executing. FMesImport is the
 * shared definition that the stages read and write; the preview control reports file changes
 * through callbacks, which copy table and field names into that definition's link objects.
 * CreateMethodObjects has to run before LoadObjToMethod, because AssignNode fills an existing
 * definition with the node's points and data type. ShowStage switches the panels and refreshes the
 * stage being entered. FInSetup marks changes made by the code itself, so that the preview
 * callbacks do not write them back. What a node adds to the database is held by FNodeResources and
 * released before the definition.
 */
#include "exchange/measuredvalues/frames/Meth_Import_MeasurementData.h"

#include "config/TK_ObjectTypeDefinitions.h"
#include "core/collections/KolvexRegistry.h"
#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexClassStream.h"
#include "core/model/TK_KolvexStream.h"
#include "core/model/TK_KolvexStringList.h"
#include "core/model/TK_Stream.h"
#include "core/util/KolvexInteraction.h"
#include "core/util/TextFiles.h"
#include "db/project/PJ_TC.h"
#include "dictionaries/TK_DictionaryRegistration.h"
#include "exchange/imports/KolvexImport.h"
#include "exchange/imports/frames/KolvexImportFilePreview.h"
#include "exchange/measuredvalues/frames/DLG_KMesImport_LoadConfig.h"
#include "lab/TK_DataEditNodeInfo.h"
#include "manager/nodes/TKOM_Elementar.h"
#include "measurements/TK_MeasurementDataType.h"
#include "measurements/TK_MeasurementDescription.h"
#include "measurements/data/TK_KMesImportDataSource.h"
#include "measurements/data/TK_KMesImportMesPointLink.h"
#include "measurements/data/TK_KMesImportOptions.h"
#include "measurements/data/TK_KMesImportParameterLink.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexApplication.h"
#include "ui/forms/KolvexFileDialogs.h"
#include "ui/forms/KolvexServices.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace Meth_Import_MeasurementData_impl {
namespace {

constexpr quint16 kMsgImport = 7125;
constexpr quint16 kMsgImportSamples = 6125;
constexpr quint16 kMsgDataSource = 3141;
constexpr quint16 kMsgMesPointLinks = 6509;
constexpr quint16 kMsgParameterLinks = 8888;
constexpr quint16 kMsgExecute = 2303;
constexpr quint16 kMsgHelp = 2684;
constexpr quint16 kMsgClose = 1659;
constexpr quint16 kMsgLoadConfig = 8943;
constexpr quint16 kMsgSaveConfig = 8944;
constexpr quint16 kMsgConfigFilter = 8893;
constexpr quint16 kMsgNoDataTypes = 5160;
constexpr quint16 kMsgNoSampleTable = 8979;
constexpr quint16 kMsgNoSampleImport = 8980;
constexpr quint16 kMsgNoMesPoints = 8889;
constexpr quint16 kMsgNoMesImport = 8890;
constexpr quint16 kMsgNoImportDataType = 6137;
constexpr quint16 kMsgDataType = 6420;
constexpr quint16 kMsgMesPoints = 2379;
constexpr quint16 kMsgPerformImport = 8930;
// Not a message id like its neighbours: AssignNode passes it to TableStructureByType to find the
// sample table of the node's object type.
constexpr quint16 kSampleTableType = 9;
constexpr quint16 kMsgCannotOpenFile = 1044;
const QString kSampleImportDataType = u"$SI"_s;
const QString kRegKey = u"ImportMeasurementData"_s;
// Indexed by FStage in CallHelp, so the order has to follow the stage enumeration.
constexpr qint32 kHelpTopics[4] = {8818, 8819, 8820, 8821};

// Runs a control's handler; a failure goes to the error dialog, not through the toolkit.
template <class F>
void Guarded(QObject* Sender, F&& Handler)
{
    // The handler runs synchronously inside this call, so callers may pass lambdas that capture
    // their locals by reference. Qt does not support exceptions leaving a slot, hence the catch of
    // everything, including types not derived from std::exception.
    try {
        Handler();
    } catch (...) {
        HandleCurrentException(Sender);
    }
}

// The class id of the object record of a class-stream file of the definition: after the stream
// header the definition's files carry (when its class has one), the record's type code, ident
// and class id. 0 when the file holds no object record there.
quint16 StreamRecordClassID(const QString& FileName, const TK_Kolvex& Object)
{
    // A file that cannot be opened, a first byte of another record type and a read that throws a
    // standard exception all end in 0, so the caller needs just one comparison with the expected
    // class id.
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    try {
        TSReader reader(&file);
        quint16 oldStreamClassId = 0;
        TSTMIdf identifier;
        // The reads are sequential and have no field names to resynchronise on. The header's word,
        // string and two bytes must therefore be consumed in exactly this order, and only when the
        // class has a stream identifier; one read too many or too few would take the record's type
        // code from the wrong position.
        if (GetKolvexStmIdf(Object, oldStreamClassId, identifier) && !identifier.STM_ID.isEmpty()) {
            reader.ReadWord16();
            reader.ReadAnsiString();
            reader.ReadByte();
            reader.ReadByte();
        }
        constexpr quint8 kObjectRecord = 1;
        if (reader.ReadByte() != kObjectRecord)
            return 0;
        // The ident is read just to move past it. With the bytes 1, ident, then a word W after the
        // header, the function returns W.
        reader.ReadByte();
        return reader.ReadWord16();
    } catch (const std::exception&) {
        return 0;
    }
}

QString Joined(std::initializer_list<QString> Texts)
{
    QStringList parts(Texts);
    return parts.join(u' ');
}

} // namespace
} // namespace Meth_Import_MeasurementData_impl

// What the form adds to the program for a node and must take back on every way out: the
// placeholder data type "$SI" of a sample import in the database's measurement configuration
// and the measurement-point dictionary of the link.
class TMeth_Import_MeasurementData::TNodeResources {
public:
    // Acquires nothing by itself. It keeps a reference to the database, which therefore has to
    // outlive this object, since the destructor still calls into it.
    explicit TNodeResources(TPJO_Database& Database) : FDatabase(Database) {}
    ~TNodeResources()
    {
        // Deletes the placeholder only if this object brought it in; a data type of that code that
        // was there before stays.
        if (FAddedSampleType)
            FDatabase.DatabaseINV().DATATYPE_COMPLEX_DeleteDataType(
                Meth_Import_MeasurementData_impl::kSampleImportDataType);
        // An empty name means that no dictionary was handed over, for instance when AssignNode
        // refused the node before the points were set up.
        if (!FDictionary.isEmpty()) {
            if (TKClass_DictionaryRegistration* registration = SystemDictionaryRegistration())
                registration->UnLoadDictionary(FDictionary);
        }
    }
    // A copy would release the same data type and dictionary a second time.
    TNodeResources(const TNodeResources&) = delete;
    TNodeResources& operator=(const TNodeResources&) = delete;

    void AddSampleType(const QString& InvType)
    {
        using Meth_Import_MeasurementData_impl::kSampleImportDataType;
        TKClass_MeasurementDescription& description = FDatabase.DatabaseINV();
        // The lookup has to come before the add, or the type would always be found. The flag is
        // sticky: a first call that finds nothing sets it to true, and a second call, which now
        // finds the type, leaves it true, so the destructor still removes the placeholder.
        FAddedSampleType = FAddedSampleType || !description.DATATYPE_ROOT_FindDataType(kSampleImportDataType);
        description.DATATYPE_AddEmptyDataTypeSampleImport(InvType);
    }
    void SetDictionary(const QString& Name) { FDictionary = Name; }

private:
    TPJO_Database& FDatabase;
    bool FAddedSampleType = false;
    QString FDictionary;
};

// Sets the form's set-up flag for its lifetime and restores the previous value.
class TMeth_Import_MeasurementData::TSetupGuard {
public:
    // FPrevious takes the old value in the initialiser list, before the body sets the flag. Nested
    // guards therefore work: an inner one finds true and restores true, and the outer one then
    // restores false. The destructor also runs when an exception leaves the scope.
    explicit TSetupGuard(bool& Flag) : FFlag(Flag), FPrevious(Flag) { FFlag = true; }
    ~TSetupGuard() { FFlag = FPrevious; }
    TSetupGuard(const TSetupGuard&) = delete;
    TSetupGuard& operator=(const TSetupGuard&) = delete;

private:
    bool& FFlag;
    bool FPrevious;
};

// Builds the controls and connections only. The captions, the import definition and the file
// preview follow in CreateMethodObjects, so no handler that uses FMesImport may run before that.
TMeth_Import_MeasurementData::TMeth_Import_MeasurementData(QWidget* owner)
    : TKolvexMethodForm(owner)
{
    setObjectName(u"Meth_Import_MeasurementData"_s);
    resize(980, 700);
    const auto stageButton = [this](const QString& name) {
        auto* button = new QToolButton(this);
        button->setObjectName(name);
        button->setCheckable(true);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        // Connected to clicked rather than toggled: ShowStage calls setChecked on these buttons,
        // which emits toggled but not clicked, so a stage change made by code does not come back
        // here as another one.
        connect(button, &QToolButton::clicked, this,
                [this, button] { Meth_Import_MeasurementData_impl::Guarded(this, [&] { TB_ClassClick(button); }); });
        return button;
    };
    TB_DataSource = stageButton(u"TB_DataSource"_s);
    TB_MesPointLink = stageButton(u"TB_MesPointLink"_s);
    TB_ParameterLink = stageButton(u"TB_ParameterLink"_s);
    TB_Execute = stageButton(u"TB_Execute"_s);
    FStageButtons = new QButtonGroup(this);
    FStageButtons->setExclusive(true);
    for (QToolButton* button : {TB_DataSource, TB_MesPointLink, TB_ParameterLink, TB_Execute})
        FStageButtons->addButton(button);
    LBHelp = new QLabel(this);
    LBHelp->setObjectName(u"LBHelp"_s);
    LBHelp->setWordWrap(true);
    const auto stagePanel = [this](const QString& name) {
        auto* panel = new TKolvexPanel(this);
        panel->setObjectName(name);
        // All stage panels start hidden; ShowStage makes one of them visible.
        panel->setVisible(false);
        return panel;
    };
    PNDataSource = stagePanel(u"PNDataSource"_s);
    PNMesPoints = stagePanel(u"PNMesPoints"_s);
    PNParameters = stagePanel(u"PNParameters"_s);
    PNExecute = stagePanel(u"PNExecute"_s);
    // The layout installs itself on the panel. InitMethodData later fetches it through
    // PNDataSource->layout() to insert the preview, so it has to exist by then.
    new QVBoxLayout(PNDataSource);
    CBMesPointField = new QComboBox(PNMesPoints);
    CBMesPointField->setObjectName(u"CBMesPointField"_s);
    auto* mesPoints = new QVBoxLayout(PNMesPoints);
    mesPoints->addWidget(CBMesPointField);
    CreateMesPointStage();
    CBDataType = new QComboBox(PNParameters);
    CBDataType->setObjectName(u"CBDataType"_s);
    LBMesEditDataType = new QLabel(PNParameters);
    LBMesEditDataType->setObjectName(u"LBMesEditDataType"_s);
    // Stands in for the combo box when start parameters fix the data type; AssignStartParams shows
    // this label and hides CBDataType.
    LBMesEditDataType->setVisible(false);
    auto* parameters = new QVBoxLayout(PNParameters);
    auto* dataType = new QHBoxLayout;
    dataType->addWidget(new QLabel(MessageText(6420) + u":"_s, PNParameters));
    dataType->addWidget(CBDataType, 1);
    dataType->addWidget(LBMesEditDataType, 1);
    parameters->addLayout(dataType);
    CreateParameterStage();
    new QVBoxLayout(PNExecute);
    CreateExecuteStage();

    ButtonHelp = new QPushButton(this);
    ButtonHelp->setObjectName(u"ButtonHelp"_s);
    ButtonCancel = new QPushButton(this);
    ButtonCancel->setObjectName(u"ButtonCancel"_s);
    BTLoadConfig = new QPushButton(this);
    BTLoadConfig->setObjectName(u"BTLoadConfig"_s);
    BTSaveConfig = new QPushButton(this);
    BTSaveConfig->setObjectName(u"BTSaveConfig"_s);

    auto* layout = new QVBoxLayout(this);
    auto* stages = new QHBoxLayout;
    for (QToolButton* button : {TB_DataSource, TB_MesPointLink, TB_ParameterLink, TB_Execute})
        stages->addWidget(button);
    stages->addStretch();
    layout->addLayout(stages);
    layout->addWidget(LBHelp);
    for (TKolvexPanel* panel : {PNDataSource, PNMesPoints, PNParameters, PNExecute})
        layout->addWidget(panel, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BTLoadConfig);
    buttons->addWidget(BTSaveConfig);
    buttons->addStretch();
    buttons->addWidget(ButtonHelp);
    buttons->addWidget(ButtonCancel);
    layout->addLayout(buttons);

    connect(ButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    connect(BTLoadConfig, &QPushButton::clicked, this,
            [this] { Meth_Import_MeasurementData_impl::Guarded(this, [this] { BTLoadConfigClick(); }); });
    connect(BTSaveConfig, &QPushButton::clicked, this,
            [this] { Meth_Import_MeasurementData_impl::Guarded(this, [this] { BTSaveConfigClick(); }); });
    // The activated signal comes from a choice by the user and not from setCurrentIndex, so
    // filling the two combo boxes by code does not trigger these handlers.
    connect(CBDataType, &QComboBox::activated, this,
            [this](int index) { Meth_Import_MeasurementData_impl::Guarded(this, [&] { ParameterLink_DataTypeChange(index); }); });
    connect(CBMesPointField, &QComboBox::activated, this,
            [this](int index) { Meth_Import_MeasurementData_impl::Guarded(this, [&] { MesPointLink_FieldChange(index); }); });
}

// FreeMethodObjects may already have released everything. FreeMethodData can be repeated because
// it nulls the preview pointer and resets the owners, so a second pass finds nothing of theirs to
// delete.
TMeth_Import_MeasurementData::~TMeth_Import_MeasurementData()
{
    FreeMethodData();
}

void TMeth_Import_MeasurementData::CreateMethodObjects()
{
    InitControlTexts();
    InitMethodData();
}

void TMeth_Import_MeasurementData::FreeMethodObjects()
{
    FreeMethodData();
}

void TMeth_Import_MeasurementData::InitControlTexts()
{
    using namespace Meth_Import_MeasurementData_impl;
    setWindowTitle(MessageText(kMsgImport));
    TB_DataSource->setText(MessageText(kMsgDataSource));
    TB_MesPointLink->setText(MessageText(kMsgMesPointLinks));
    TB_ParameterLink->setText(MessageText(kMsgParameterLinks));
    TB_Execute->setText(MessageText(kMsgExecute));
    for (QToolButton* button : {TB_DataSource, TB_MesPointLink, TB_ParameterLink, TB_Execute})
        button->setToolTip(button->text());
    ButtonHelp->setText(MessageText(kMsgHelp));
    ButtonCancel->setText(MessageText(kMsgClose));
    BTLoadConfig->setText(MessageText(kMsgLoadConfig));
    BTSaveConfig->setText(MessageText(kMsgSaveConfig));
    // The form opens on the data source stage, so its help text is set here; ShowStage replaces it
    // on each change of stage.
    LBHelp->setText(HelpText(kis_DataSource));
    setMinimumSize(640, 480);
}

void TMeth_Import_MeasurementData::InitMethodData()
{
    // The definition has to exist before the preview gets its callbacks, since they dereference
    // FMesImport without a check.
    FMesImport = TK_Kolvex::CreateRoot<TKClass_KMesImport>();
    FDataEditNodeInfo = TK_Kolvex::CreateRoot<TKClass_DataEditNodeInfo>();
    FImportFilePreview = new TKolvexImportFilePreview(PNDataSource);
    PNDataSource->layout()->addWidget(FImportFilePreview);
    FImportFilePreview->OnChange = [this](QObject* sender) { DataSource_OnDataSourceChange(sender); };
    connect(FImportFilePreview->EDDateFormat, &QLineEdit::textChanged, this,
            [this](const QString& text) { DataSource_OnDateFormatChange(text); });
    FImportFilePreview->OnAfterDeleteRecords = [this](TKolvexCxTableView* view) { DataSource_OnAfterDeleteRecords(view); };
    // The preview receives a pointer into FMesImport, not an object of its own. This is one reason
    // why FreeMethodData deletes the preview before it resets the definition.
    FImportFilePreview->OnGetOptionsClass = [this](QObject* sender) { return DataSource_OnGetOptionsClass(sender); };
    FImportFilePreview->SetKolvexRegKey(Meth_Import_MeasurementData_impl::kRegKey);
    FImportFilePreview->SetSelectAllRecords(false);
    FImportFilePreview->SetAllowDelete(true);
    {
        // The handler is called directly, so the stored legend choice is applied even if the box
        // already had that state. The guard marks both steps as set-up and not as an action of the
        // user.
        TSetupGuard setup(FInSetup);
        CBShowLegend->setChecked(ReadSystemRegistryBool(u"ChildWindows\\"_s, u"Import"_s, u"ShowLegend"_s, true));
        Execute_ShowLegendClick();
    }
    TB_DataSource->setChecked(true);
    // Comes last because showing a stage uses the objects created above. The data source stage
    // needs no node, so this works before AssignNode has run.
    ShowStage(kis_DataSource);
}

void TMeth_Import_MeasurementData::FreeMethodData()
{
    // The preview grid shows the definition's import table.
    Execute_FreePreview();
    if (FImportFilePreview) {
        FImportFilePreview->ResetAll();
        // Deleted by hand although the panel is its parent: child widgets are otherwise destroyed
        // in the QWidget destructor, after this class's members are gone, and the callbacks of the
        // preview refer to those members.
        delete FImportFilePreview;
        FImportFilePreview = nullptr;
    }
    // The placeholder data type and the dictionary go before the definition that named them.
    FNodeResources.reset();
    FMesImport.reset();
    FDataEditNodeInfo.reset();
}

bool TMeth_Import_MeasurementData::LoadObjToMethod()
{
    // An object of another class makes the cast yield null, which AssignNode answers with false.
    return AssignNode(dynamic_cast<TKOM_Elementar*>(KOMClass()));
}

// Binds the form to a node and returns false if nothing can be imported for it. A point or
// measurement query takes the investigation type from the node's first entry, an object query
// takes it from the sample table's description. The data types and the points are then collected
// for that type, and either list being empty refuses the node.
bool TMeth_Import_MeasurementData::AssignNode(TKOM_Elementar* Node)
{
    using namespace Meth_Import_MeasurementData_impl;
    // Takes back what an earlier node added before anything is registered for the new one.
    // FDatabase stays null until the checks on the database have passed, and FillDataTypeList
    // treats null as having nothing to offer.
    FNodeResources.reset();
    FDatabase = nullptr;
    if (!Node)
        return false;
    const TKOMNodeKind kind = Node->GetKOMNodeKind();
    if (kind != komnk_MesPoint && kind != komnk_MesQuery && kind != komnk_ObjectQuery)
        return false;
    FCurrentKnoten = Node;
    FImportSamples = kind == komnk_ObjectQuery;
    FMethodCaptionID = FImportSamples ? kMsgImportSamples : kMsgImport;
    setWindowTitle(MessageText(FMethodCaptionID));
    TPJO_Database* database = Node->GetDatabase();
    if (!database)
        return false;
    TKClass_MeasurementDescription& description = database->DatabaseINV();
    if (!description.GetDataTypes() || !description.GetDataTypes()->DataType(0)) {
        KolvexInteraction().Inform(MessageText(kMsgNoDataTypes), MessageText(FMethodCaptionID), mtInformation);
        return false;
    }
    FDatabase = database;
    // Every way out from here takes back what the node added.
    FNodeResources = std::make_unique<TNodeResources>(*database);
    Node->DataEdit_Prepare();
    Node->DataEdit_GetNodeInfo(FDataEditNodeInfo.get());
    TKClass_MESEditInvTypes* invTypes = FDataEditNodeInfo->GetNodeInvTypes();
    TKClass_MESEditInvType* firstInvType = invTypes ? invTypes->InvType(0) : nullptr;
    // Shared exit for refusals after resources were attached: it informs the user, releases the
    // resources and returns false, so that callers can write it as a single return statement.
    const auto refuse = [this](const QString& text, const QString& caption) {
        KolvexInteraction().Inform(text, caption, mtInformation);
        FNodeResources.reset();
        FDatabase = nullptr;
        return false;
    };
    FMesINVTypeDesc.clear();
    FSampleTableDesc.clear();
    // Cleared for each node, because the sample branch fills these fields only in part when a
    // lookup fails, and values of the previous node would then pass the emptiness test below.
    FSampleTableStructure = nullptr;
    if (FImportSamples) {
        const auto* types = dynamic_cast<const TKClass_ObjectTypeDefinitions*>(&database->DatabaseOTD());
        if (firstInvType && types) {
            FSampleTableStructure = types->TableStructureByType(kSampleTableType, false, -1,
                                                                 FDataEditNodeInfo->ObjectType());
            if (const TKClass_TableDescription* table =
                    FSampleTableStructure ? FSampleTableStructure->Description() : nullptr) {
                FMesINVTypeDesc = table->GetPVString(TKClass_TableDescription::PropTab_InvestigationType);
                FSampleTableDesc = table->GetPVString(TKClass_TableDescription::PropTab_Desc);
            }
        }
        // One test covers all the ways the lookup can fail: no investigation type on the node, no
        // type definitions, no table structure, no description, or a description without an
        // investigation type.
        if (FMesINVTypeDesc.isEmpty())
            return refuse(MessageText(kMsgNoSampleTable) + u"\r\n"_s + MessageText(kMsgNoSampleImport),
                          MessageText(kMsgImportSamples));
        // Has to precede FillDataTypeList, which reads the data types from the measurement
        // configuration that this call extends.
        FNodeResources->AddSampleType(FMesINVTypeDesc);
    } else {
        if (!firstInvType)
            return refuse(MessageText(kMsgNoMesPoints) + u"\r\n"_s + MessageText(kMsgNoMesImport),
                          MessageText(FMethodCaptionID));
        FMesINVTypeDesc = firstInvType->InvType();
    }
    FillDataTypeList();
    // The combo box is the result of FillDataTypeList, so an empty one means that no data type of
    // this investigation type accepts an import.
    if (CBDataType->count() == 0)
        return refuse(MessageText(kMsgNoImportDataType), MessageText(FMethodCaptionID));
    TStringList points;
    // firstInvType is not null here in either branch: the sample branch sets the investigation
    // type only when it exists, and the other branch refuses null. FSampleTableDesc is empty
    // unless samples are imported.
    Node->MESEdit_GetInvIDList(firstInvType, FSampleTableDesc, points);
    if (points.Count() == 0)
        return refuse(MessageText(kMsgNoMesPoints) + u"\r\n"_s + MessageText(kMsgNoMesImport),
                      MessageText(FMethodCaptionID));
    QStringList lines;
    for (qsizetype i = 0; i < points.Count(); ++i)
        lines.append(points.Strings(i));
    TKClass_KMesImportMesPointLink* mesPointLink = FMesImport->GetMesPointLink();
    // Kept beside the link because loading a configuration overwrites the link's own points;
    // TakeOverConfiguration puts these lines back.
    FMesPointLines = lines;
    mesPointLink->SetupMesPoints(lines);
    // The name is read after SetupMesPoints and handed over at once, so that the dictionary is
    // unloaded together with the node's other resources.
    FNodeResources->SetDictionary(mesPointLink->MesPointDictionary());
    // With a single point there is nothing to assign: the definition gets the point's id directly
    // and the linking stage loses its button.
    if (kind == komnk_MesPoint) {
        FMesImport->SetMesPointINVID(Node->INV_ID());
        TB_MesPointLink->setVisible(false);
    }
    return true;
}

// Rebuilds the combo box and brings it into line with the parameter link. This can also change the
// definition, since a link type that is not on offer is replaced by the first entry.
void TMeth_Import_MeasurementData::FillDataTypeList()
{
    TSetupGuard setup(FInSetup);
    CBDataType->clear();
    if (!FDatabase)
        return;
    const TKClass_MeasurementDescription& description = FDatabase->DatabaseINV();
    TKClass_KMesImportParameterLink* link = FMesImport->GetParameterLink();
    QList<const TKClass_MeasurementDataType*> offered;
    // With start parameters the data type is already fixed, so at most that one is offered, and it
    // need not be a root type. Otherwise the candidates are the root types of the investigation
    // type that can be imported.
    if (FMesEditParameters) {
        if (const TKClass_MeasurementDataType* type = description.DATATYPE_COMPLEX_FindDataType(link->DataType());
            type && type->INFO_CanImportData())
            offered.append(type);
    } else if (const TKClass_MeasurementInvType* invType =
                   description.GetInvTypes() ? description.GetInvTypes()->FindInvType(FMesINVTypeDesc) : nullptr) {
        for (const QString& code : invType->GetDataTypes()) {
            const TKClass_MeasurementDataType* type = description.DATATYPE_COMPLEX_FindDataType(code);
            if (type && type->INFO_IsRootDataType() && type->INFO_CanImportData())
                offered.append(type);
        }
    }
    std::sort(offered.begin(), offered.end(), [](const TKClass_MeasurementDataType* a, const TKClass_MeasurementDataType* b) {
        return QString::compare(a->Name(), b->Name(), Qt::CaseInsensitive) < 0;
    });
    // The user sees the name, while the item data carries the code; the link stores the code, and
    // the selection below compares codes.
    for (const TKClass_MeasurementDataType* type : std::as_const(offered))
        CBDataType->addItem(type->Name(), type->Code());
    int selected = -1;
    for (int i = 0; i < CBDataType->count() && selected < 0; ++i)
        if (CBDataType->itemData(i).toString().compare(link->DataType(), Qt::CaseInsensitive) == 0)
            selected = i;
    // With the codes A, B, C and a link on b, the loop stops at index 1 because case is ignored. A
    // link on X finds nothing, so index 0 is selected and the link is set to A. An empty list
    // keeps -1 and leaves the link as it is.
    if (selected < 0 && CBDataType->count() > 0) {
        selected = 0;
        link->SetDataType(CBDataType->itemData(0).toString());
    }
    CBDataType->setCurrentIndex(selected);
}

void TMeth_Import_MeasurementData::AssignStartParams(TKBaseObject* Params)
{
    // Parameters that are not a string list are ignored, and the form keeps its free choice of
    // data type.
    auto* params = dynamic_cast<TKClass_StringList*>(Params);
    if (!params)
        return;
    FMesEditParameters = params;
    FMesImport->GetParameterLink()->SetDataType(params->GetValue(u"DATATYPE"_s));
    const QString parent = params->GetValue(u"PARSMPID"_s);
    // The round trip through a number normalises the id: "0042" becomes "42". Text that is not a
    // number becomes "0", and an empty value leaves the parent sample unset.
    if (!parent.isEmpty())
        FMesImport->ParentSampleID = QString::number(parent.toInt());
    LBMesEditDataType->setText(params->GetValue(u"Name"_s));
    LBMesEditDataType->setVisible(true);
    CBDataType->setVisible(false);
    // Lets the parameters arrive before or after the node: without a database the list is filled
    // later by AssignNode, which then finds FMesEditParameters set.
    if (FDatabase)
        FillDataTypeList();
}

void TMeth_Import_MeasurementData::PrepareFromParams(const QString& FileName)
{
    const QString text = LoadTextFile(FileName);
    TPJO_Database* database = FDatabase;
    QStringList errors;
    FMesImport->InitializeFromParams(database, text, errors);
    // On errors the preview and the data type list keep their state; the messages are shown
    // together, one to a line.
    if (!errors.isEmpty()) {
        KolvexInteraction().Inform(errors.join(u"\r\n"_s), MessageText(FMethodCaptionID), mtError);
        return;
    }
    FImportFilePreview->SetImportFile(FMesImport->FParamsImportFile);
    FImportFilePreview->SetImportTable(FMesImport->FParamsImportTable);
    // The combo box still shows the selection from before, so it is rebuilt to match the data type
    // now held by the parameter link.
    FillDataTypeList();
}

QString TMeth_Import_MeasurementData::HelpText(TImportStage Stage) const
{
    using namespace Meth_Import_MeasurementData_impl;
    // The formatted messages receive the same texts that caption the controls, so the help names a
    // button or field exactly as it is labelled.
    switch (Stage) {
    case kis_DataSource:
        return Joined({MessageText(8935), MessageText(8938), MessageText(8936), MessageText(8937)});
    case kis_MesPoints:
        return Joined({MessageText(8886),
                       GetResMessageFmt(8885, {MessageText(kMsgMesPoints), MessageText(kMsgDataSource)})});
    case kis_Parameters:
        return Joined({MessageText(8891),
                       GetResMessageFmt(8892, {MessageText(kMsgDataType), MessageText(kMsgDataSource)})});
    case kis_Execute:
        return Joined({MessageText(8971), MessageText(8972), MessageText(8975),
                       GetResMessageFmt(8973, {MessageText(kMsgPerformImport)})});
    }
    return {};
}

void TMeth_Import_MeasurementData::TB_ClassClick(QObject* Sender)
{
    // The data source button has a second use: pressed while its stage is already showing and no
    // data is loaded, it opens a file. Pressed from another stage, it just switches back.
    if (Sender == TB_DataSource && FStage == kis_DataSource &&
        !FImportFilePreview->ImportHelper()->GetHasImportData()) {
        FImportFilePreview->OpenFile();
        return;
    }
    if (Sender == TB_DataSource)
        ShowStage(kis_DataSource);
    else if (Sender == TB_MesPointLink)
        ShowStage(kis_MesPoints);
    else if (Sender == TB_ParameterLink)
        ShowStage(kis_Parameters);
    else if (Sender == TB_Execute)
        ShowStage(kis_Execute);
}

void TMeth_Import_MeasurementData::ShowStage(TImportStage Stage)
{
    FStage = Stage;
    // Done for every change of stage, also when the same stage is shown again, so the execution
    // preview is never kept across a call.
    Execute_FreePreview();
    // Both arrays are indexed by the stage value, so their order and that of the enumeration have
    // to agree. For kis_Parameters, index 2 shows PNParameters and checks TB_ParameterLink.
    const TKolvexPanel* panels[4] = {PNDataSource, PNMesPoints, PNParameters, PNExecute};
    QToolButton* buttons[4] = {TB_DataSource, TB_MesPointLink, TB_ParameterLink, TB_Execute};
    for (int i = 0; i < 4; ++i) {
        const_cast<TKolvexPanel*>(panels[i])->setVisible(i == Stage);
        // Qt ignores unchecking the checked button of an exclusive group. Going from stage 0 to 3,
        // the call for button 0 has no effect at first; checking button 3 then releases it, so the
        // end state is right in both directions.
        buttons[i]->setChecked(i == Stage);
    }
    LBHelp->setText(HelpText(Stage));
    // The source may have changed since this stage was last shown, so the field list is renewed
    // before the rest of the stage.
    if (Stage == kis_MesPoints) {
        FillLinkFieldList();
        RefreshMesPointStage();
    }
    if (Stage == kis_Parameters)
        RefreshParameterStage();
    if (Stage == kis_Execute) {
        Execute_ShowProtocolPage(false);
        Execute_LoadOptions();
    }
}

void TMeth_Import_MeasurementData::FillLinkFieldList()
{
    TSetupGuard setup(FInSetup);
    CBMesPointField->clear();
    TStringList names;
    FImportFilePreview->ImportHelper()->GetSourceFieldNames(names);
    for (qsizetype i = 0; i < names.Count(); ++i)
        CBMesPointField->addItem(names.Strings(i));
    // Qt selects the first item by itself when an empty combo box is filled. For fields A and B a
    // link on B gives index 1; a link field missing from the source gives -1, which clears that
    // automatic choice instead of showing a field the link does not use.
    CBMesPointField->setCurrentIndex(CBMesPointField->findText(FMesImport->GetMesPointLink()->LinkField()));
}

// Carries the state of the preview into the definition: header flag and table name in any case,
// then fields and records if data is loaded. The link stage and the caption are renewed at the
// end.
void TMeth_Import_MeasurementData::DataSource_OnDataSourceChange(QObject* Sender)
{
    Q_UNUSED(Sender);
    if (FInSetup)
        return;
    TKolvexImportFileHelper* helper = FImportFilePreview->ImportHelper();
    TKClass_KMesImportDataSource* source = FMesImport->GetDataSource();
    source->SetFirstLineHeader(FImportFilePreview->FirstLineHeader());
    source->SetTableName(helper->SelectedTable());
    TKClass_KMesImportMesPointLink* mesPointLink = FMesImport->GetMesPointLink();
    TKClass_KMesImportParameterLink* parameterLink = FMesImport->GetParameterLink();
    if (helper->GetHasImportData()) {
        TStringList names;
        helper->GetSourceFieldNames(names);
        QStringList fields;
        for (qsizetype i = 0; i < names.Count(); ++i)
            fields.append(names.Strings(i));
        // A link field that also occurs in the new source is kept, so changing between files of
        // the same layout does not lose the choice. With the fields Nr and Date, a link on Nr
        // stays, while a link on Id moves to Nr. This is settled before the items are set up from
        // the table.
        if (!fields.contains(mesPointLink->LinkField()) && !fields.isEmpty())
            mesPointLink->SetLinkField(fields.first());
        mesPointLink->SetupDataSourceItems(helper->ImportData());
        parameterLink->SetSourceItems(fields);
    } else {
        // Without data both links are emptied, so that no entries of the previous source remain.
        mesPointLink->SetupDataSourceItems(nullptr);
        parameterLink->SetSourceItems({});
    }
    FillLinkFieldList();
    UpdateCaption();
}

void TMeth_Import_MeasurementData::UpdateCaption()
{
    // Only the file name without its folder is appended, as in "caption: values.csv"; without a
    // file the plain caption returns.
    const QString file = FImportFilePreview->ImportFile();
    setWindowTitle(file.isEmpty() ? MessageText(FMethodCaptionID)
                                  : MessageText(FMethodCaptionID) + u": "_s + QFileInfo(file).fileName());
}

void TMeth_Import_MeasurementData::DataSource_OnDateFormatChange(const QString& Text)
{
    // TakeOverConfiguration puts the loaded format into the edit field, which emits textChanged;
    // that text came from the data source object and needs no writing back.
    if (!FInSetup)
        FMesImport->GetDataSource()->SetDateFormat(Text);
}

void TMeth_Import_MeasurementData::DataSource_OnAfterDeleteRecords(TKolvexCxTableView* View)
{
    Q_UNUSED(View);
    // Deleting records changes the rows but not the columns, so the point items are rebuilt while
    // the parameter link keeps its source fields.
    if (!FInSetup)
        FMesImport->GetMesPointLink()->SetupDataSourceItems(FImportFilePreview->ImportHelper()->ImportData());
}

TKClass_KMesImportDataSource* TMeth_Import_MeasurementData::DataSource_OnGetOptionsClass(QObject* Sender)
{
    Q_UNUSED(Sender);
    return FMesImport->GetDataSource();
}

void TMeth_Import_MeasurementData::BTSaveConfigClick()
{
    using namespace Meth_Import_MeasurementData_impl;
    QString fileName;
    if (!EFO_SaveFileDialog(MessageText(kMsgConfigFilter), fileName, kRegKey, false))
        return;
    // Writes the whole definition; which parts are used is chosen when a configuration is loaded.
    FMesImport->SaveKolvexClassToFile(fileName);
}

void TMeth_Import_MeasurementData::BTLoadConfigClick()
{
    using namespace Meth_Import_MeasurementData_impl;
    QString fileName;
    if (!EFO_OpenFileDialog(MessageText(kMsgConfigFilter), fileName, kRegKey))
        return;
    // The suffix decides the format, without regard to case: an INI file is read as text
    // parameters and applied directly, without the choice of parts that follows for stored
    // definitions.
    if (QFileInfo(fileName).suffix().compare(u"ini"_s, Qt::CaseInsensitive) == 0) {
        PrepareFromParams(fileName);
        return;
    }
    // Read apart first: a broken file leaves the form's definition as it is.
    TKOwned<TKClass_KMesImport> loaded = TK_Kolvex::CreateRoot<TKClass_KMesImport>();
    loaded->LoadKolvexClassFromFile(fileName, true);
    // The reader takes over whatever matches by schema, also from another class: a file of
    // another class is refused as a stream that does not fit.
    if (StreamRecordClassID(fileName, *loaded) != KMesImportClassID)
        throw EKolvexError::CreateResFmt(kMsgCannotOpenFile, {fileName});
    TKMesImportLoadConfig parts;
    // Cancelling here discards the loaded definition and leaves the form unchanged.
    if (!ShowKMesImportLoadConfig(this, parts))
        return;
    TakeOverConfiguration(*loaded, parts);
}

// Copies the chosen parts into the form's own definition and brings the controls into line with
// them. The copying runs under the set-up guard; the refreshes follow after it has ended, so that
// callbacks they raise are not ignored.
void TMeth_Import_MeasurementData::TakeOverConfiguration(const TKClass_KMesImport& Loaded, TKMesImportLoadConfig Parts)
{
    {
        TSetupGuard setup(FInSetup);
        if (Parts.testFlag(kmilc_DataSource)) {
            TKClass_KMesImportDataSource* source = FMesImport->GetDataSource();
            source->AssignClass(Loaded.GetDataSource());
            // The preview has a set-up flag of its own besides FInSetup. It is held while header,
            // date format and table are set one after another, so that the preview does not treat
            // each as a separate change.
            FImportFilePreview->SetInSetup(true);
            FImportFilePreview->SetFirstLineHeader(source->FirstLineHeader());
            FImportFilePreview->CBHeader->setChecked(source->FirstLineHeader());
            FImportFilePreview->EDDateFormat->setText(source->DateFormat());
            // A table name that the current file does not have gives -1; the refresh further down
            // is then skipped.
            FImportFilePreview->TableList->setCurrentIndex(
                FImportFilePreview->TableList->findText(source->TableName(), Qt::MatchExactly | Qt::MatchCaseSensitive));
            FImportFilePreview->SetInSetup(false);
        }
        if (Parts.testFlag(kmilc_MesPointLink)) {
            TKClass_KMesImportMesPointLink* link = FMesImport->GetMesPointLink();
            link->AssignClass(Loaded.GetMesPointLink());
            // The offered points belong to the node, not to the file.
            link->SetupMesPoints(FMesPointLines);
            link->SetupColumnWidths();
            // The linked items are rebuilt from the data loaded in the form, since the
            // configuration may have been saved with another source file.
            if (FImportFilePreview->ImportHelper()->GetHasImportData())
                link->SetupDataSourceItems(FImportFilePreview->ImportHelper()->ImportData());
        }
        if (Parts.testFlag(kmilc_ParameterLink)) {
            FMesImport->GetParameterLink()->AssignClass(Loaded.GetParameterLink());
            const int index = CBDataType->findData(FMesImport->GetParameterLink()->DataType());
            if (index >= 0)
                CBDataType->setCurrentIndex(index);
        }
        if (Parts.testFlag(kmilc_Options)) {
            TKClass_KMesImportOptions* options = FMesImport->GetOptions();
            options->AssignClass(Loaded.GetOptions());
            // A sample import adds records and does not update existing ones, so these two options
            // are set again whatever the loaded file says.
            if (FImportSamples) {
                options->Records()->SetAddRecords(true);
                options->Records()->SetUpdateRecords(false);
            }
        }
    }
    if (Parts.testFlag(kmilc_DataSource) && FImportFilePreview->TableList->currentIndex() >= 0)
        FImportFilePreview->RefreshPreview();
    // Just the visible stage is renewed here; a hidden one is refreshed by ShowStage when it is
    // entered.
    if (Parts.testFlag(kmilc_MesPointLink) && FStage == kis_MesPoints) {
        FillLinkFieldList();
        RefreshMesPointStage();
    }
    if (Parts.testFlag(kmilc_ParameterLink) && FStage == kis_Parameters)
        RefreshParameterStage();
    // Does not depend on the chosen parts: the protocol page is left and the options are loaded
    // again after any takeover.
    if (FStage == kis_Execute) {
        Execute_ShowProtocolPage(false);
        Execute_LoadOptions();
    }
}

void TMeth_Import_MeasurementData::CallHelp()
{
    ShowHelpTopic(Meth_Import_MeasurementData_impl::kHelpTopics[FStage]);
}

void TMeth_Import_MeasurementData::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    // Modes count from 1 and stages from 0, so mode 3 shows kis_Parameters. Mode 0 and values
    // above 4 are ignored, which keeps the cast within the four stages.
    if (HelpCtrlClassMode >= 1 && HelpCtrlClassMode <= 4)
        ShowStage(TImportStage(HelpCtrlClassMode - 1));
}
