// The measurement editor's page data: loading the records of a page's data type, the
// dictionary of the loaded measuring points, the program and group choice and the grid.

#include "measurements/editor/Meth_DBMesEditCx.h"

#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSpecialFunctions.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "config/TK_ObjectTypeVars.h"
#include "core/collections/KolvexRegistry.h"
#include "core/collections/TStringList.h"
#include "core/model/TK_KolvexCollection.h"
#include "core/messages/KolvexDialogTypes.h"
#include "core/messages/MessageText.h"
#include "core/util/KolvexInteraction.h"
#include "db/project/PJ_Services.h"
#include "db/project/PJ_TC.h"
#include "db/project/TK_Databases.h"
#include "dictionaries/TK_Dictionary.h"
#include "dictionaries/TK_DictionaryRegistration.h"
#include "lab/TK_DataEditNodeInfo.h"
#include "lab/TK_GrainConfiguration.h"
#include "manager/nodes/TKOM_Elementar.h"
#include "measurements/TK_MeasurementDataType.h"
#include "measurements/TK_MeasurementDescription.h"
#include "measurements/TK_MeasurementParameterGroup.h"
#include "measurements/TK_MesProgram.h"
#include "measurements/data/TK_MesdataData.h"
#include "measurements/data/TK_MesdataDataType.h"
#include "measurements/editor/Meth_DBMesEditCx_impl.h"
#include "measurements/editor/TKFRM_MesValueExtension.h"
#include "measurements/editor/TMES_PreviewPages.h"
#include "measurements/editor/TK_MesEdit_DatTypOptions.h"
#include "projects/TK_DatabaseProject.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "ui/forms/KolvexMessageChannel.h"
#include "ui/grid/TKolvexCxGrid.h"
#include "ui/grid/TKolvexCxTableView.h"
#include "ui/grid/TKolvexCxViewSettingsController.h"

#include <QtCore/QFile>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLayout>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QTabBar>

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

constexpr quint16 kGridMsgQueryReturned = 11042;
constexpr quint16 kGridMsgLoadNow = 11043;
constexpr quint16 kGridMsgNoParameters = 11045;
constexpr quint16 kGridMsgConfirmation = 1732;
constexpr quint16 kGridMsgAddingData = 11220;   // "Adding measurement data ..."

using Meth_DBMesEditCx_impl::SameText;

// The hourglass while the grid is built.
class TBusyCursor {
public:
    // The result of BeginBusyCursor is kept and handed back to EndBusyCursor, so each end matches
    // its own begin. The destructor also runs on the early return in BuildPageGrid and when an
    // exception leaves it.
    TBusyCursor()
        : FChanged(KolvexInteraction().BeginBusyCursor())
    {
    }
    ~TBusyCursor() { KolvexInteraction().EndBusyCursor(FChanged); }

private:
    bool FChanged;
};

}   // namespace

// ---- Read-only and the measuring-point column

bool TMES_Editor::IsReadOnlyPage() const
{
    // The checks run from the general to the special, and the first one that applies decides. A
    // page without an active data type counts as read-only, so callers need no null check of their
    // own.
    TKClass_MeasurementDataType* type = ActiveDataType();
    if (!type)
        return true;
    // The conversion type tested here is the one LoadPageData passes to LoadDataType. With
    // anything but uvc_NoConversion the table is loaded under a conversion, and the page does not
    // let it be edited.
    if (FDataEditNodeInfo->MesDataReadOnly() || FDataEditNodeInfo->GetNodeUnitConversionType() != uvc_NoConversion)
        return true;
    // The data type's ReadOnly option (which user rights set) holds in both modes.
    if (type->Option_ReadOnly())
        return true;
    // This return stands before the grain-size test, so in this mode a missing grain configuration
    // file does not lock the page. The node and data type locks above still apply.
    if (FMesEditMode == tmemNoGOMSmpid)
        return false;
    if (type->INFO_IsGrainSize()) {
        // Grain-size data can be edited only while its configuration file is on disk. The file is
        // looked up at every call, so the answer can change while the editor is open.
        const QString file = GrainConfigurationFileName();
        if (file.isEmpty() || !QFile::exists(file))
            return true;
    }
    return false;
}

bool TMES_Editor::ShowsMeasurementPointColumn() const
{
    // The column is hidden in two cases only: the current node is a measuring point itself, or it
    // is an object node and the chosen entry is of type mprt_LocReg. All other cases, also a
    // missing node or entry, show it.
    if (FMesEditMode == tmemNoGOMSmpid)
        return true;
    if (!FCurrentKnoten)
        return true;
    switch (FCurrentKnoten->GetKOMNodeKind()) {
    case komnk_Object: {
        TKClass_MESEditInvType* entry = SelectedInvType();
        return !entry || entry->GetInvTypeRegType() != mprt_LocReg;
    }
    case komnk_MesPoint:
        return false;
    default:
        return true;
    }
}

// ---- Loading

TKClass_MesdataDataType* TMES_Editor::LoadPageData(TKClass_MeasurementDataType& DataType, TMES_LoadOutcome& Outcome)
{
    // The outcome is preset for the early return below, where no entry is chosen or no database is
    // set. The caller then gets a holder that this call has not filled.
    Outcome = mlo_NoMesPoints;
    if (!FMesdataData)
        FMesdataData = TK_Kolvex::CreateRoot<TKClass_MesdataData>();
    TKClass_MesdataDataType* holder = FMesdataData->NeedMesdataDataType(DataType, true);
    // Data that is already there is handed back without touching the database. The question about
    // many measuring points, the dictionary and the program choice are not run again on this path.
    if (FMesdataData->COMPLEX_DataTypeLoaded(DataType)) {
        Outcome = mlo_Loaded;
        return holder;
    }
    TKClass_MESEditInvType* entry = SelectedInvType();
    if (!entry || !FDatabase)
        return holder;
    // Several data types: the progress window, cancellable, stopped on every path.
    const QList<TKClass_MeasurementDataType*> complex = DataType.COMPLEX_GetPointer();
    std::optional<TKActionScope> progress;
    if (complex.size() > 1) {
        progress.emplace(kGridMsgAddingData, qint32(complex.size()) + 1, kdaOpt_AllowCancel);
        KolvexInteraction().SetActionTxt(DataType.Name());
    }
    const qint32 conversion = FDataEditNodeInfo->GetNodeUnitConversionType();
    QStringList invids;
    const TMESLoadOptions subOptions = TMESLoadOptions(mlopt_LoadExtMesVal) | mlopt_SortByDepth;
    const IKolvexPreSelection* selectors = nullptr;
    // The owner is declared at method level because the sub types are loaded with the same
    // selectors after the block that creates them. Owned inside that block, they would be gone by
    // then and the plain pointer in selectors would dangle.
    TKOwned<TK_Kolvex> ownedSelectors;
    if (FMesEditMode == tmemNoGOMSmpid) {
        // Here the start parameters give the IDs to load, and the INVIDs are known only
        // afterwards, from the loaded records. In the other branch the node delivers the INVIDs
        // first and the records follow from them.
        holder->LoadDataType(*FDatabase, DataType, StartParams.ObjIDs,
                             subOptions | mlopt_LoadSMPIds, nullptr, conversion);
        invids = holder->GetLoadedInvidList();
        BuildInvidDictionary(invids, {});
    } else if (FCurrentKnoten) {
        TStringList ids;
        TStringList names;
        TK_Kolvex* rawSelectors = nullptr;
        FCurrentKnoten->MESEdit_GetInvIDList(entry, ids, names, rawSelectors);
        // Ownership of the raw pointer is taken straight after the call, so the selectors are
        // freed on every way out, also when the user declines the question. The interface pointer
        // taken from it below owns nothing and is null if the object does not offer that
        // interface.
        ownedSelectors = TKOwned<TK_Kolvex>(rawSelectors);
        selectors = dynamic_cast<const IKolvexPreSelection*>(rawSelectors);
        invids = ids.ToQStringList();
        if (!invids.isEmpty()) {
            TKClass_KolvexConfig* config = ProgramConfig();
            // The question is asked only when the configuration has NetworkMulpa switched on and
            // the number of INVIDs reaches kNetworkMulpaQuestionFrom. Otherwise loading starts at
            // once.
            const bool ask = config && config->ConfigSpecialFunctions() &&
                             config->ConfigSpecialFunctions()->NetworkMulpa() &&
                             invids.size() >= kNetworkMulpaQuestionFrom;
            if (ask) {
                const QString question = MessageText(kGridMsgQueryReturned).replace(u"%d"_s, QString::number(invids.size())) +
                                         u"\n\n"_s + MessageText(kGridMsgLoadNow);
                if (KolvexInteraction().Ask(question, MessageText(kGridMsgConfirmation), TMsgDlgButtons{mbYes, mbNo},
                                            mbYes, mtConfirmation) != mrYes) {
                    // A refusal is reported as interrupted and not as "no measuring points",
                    // because points were found. Nothing has been read and the dictionary is
                    // unchanged at this stage.
                    Outcome = mlo_Interrupted;
                    return holder;
                }
            }
            holder->LoadDataType(*FDatabase, DataType, invids, subOptions, selectors, conversion);
            BuildInvidDictionary(invids, names.ToQStringList());
            // The first INVID stands for the whole list when the program is chosen from the
            // object's data. The list was checked for being empty above, which first() requires.
            SelectProgramByObjectType(DataType, invids.first());
        }
    }
    // The longest text in field 3 is measured anew for every load. BuildPageGrid derives the
    // length of that field from it, so an old value would size the column for other data.
    FLongestSmpName = 0;
    if (TKClass_Table* table = holder->DatTypTable()) {
        for (qsizetype i = 0; i < table->GetRecordCount(); ++i)
            FLongestSmpName = std::max<qint32>(FLongestSmpName, qint32(table->GetRecord(i)->GetValue(3).size()));
    }
    // Sub types are read only if the main type is loaded and there are INVIDs to read them for.
    // They use the same INVIDs, selectors and conversion, so that detail records match their
    // masters.
    if (holder->StateLoaded() && !invids.isEmpty() && DataType.INFO_HasSubDataTypes()) {
        bool cancelled = false;
        for (TKClass_MeasurementDataType* sub : complex) {
            if (sub == &DataType)
                continue;
            KolvexInteraction().SetActionTxtInc(sub->Name());
            TKClass_MesdataDataType* subHolder = FMesdataData->NeedMesdataDataType(*sub, true);
            // The cancel state is tested before the next sub type is read, so no further query
            // starts after a cancel. A load that returns false is treated in the same way.
            if (KolvexInteraction().ActionCancelled() ||
                !subHolder->LoadDataType(*FDatabase, *sub, invids, subOptions, selectors, conversion)) {
                cancelled = true;
                break;
            }
        }
        if (cancelled) {
            // A partly loaded set is not kept: the main type and its sub types are unloaded
            // together, so that the next call does not work with missing details. The holder is
            // then fetched again instead of trusting the pointer from before the unload.
            FMesdataData->COMPLEX_UnloadComplexDataType(DataType);
            holder = FMesdataData->NeedMesdataDataType(DataType, true);
        }
    }
    // The INVID list decides first, so a selection without points is not reported as interrupted.
    // After a cancel the list is filled but the holder is no longer loaded, which gives
    // mlo_Interrupted.
    if (invids.isEmpty())
        Outcome = mlo_NoMesPoints;
    else
        Outcome = holder->StateLoaded() ? mlo_Loaded : mlo_Interrupted;
    return holder;
}

// ---- The dictionary of the loaded measuring points

void TMES_Editor::BuildInvidDictionary(const QStringList& INVIDs, const QStringList& Names)
{
    // With no INVIDs or no chosen entry the method leaves the existing entries and the registered
    // dictionary as they are.
    if (INVIDs.isEmpty() || !SelectedInvType())
        return;
    QStringList entries;
    TKClass_ObjectTypeDefinitions* definitions = DatabaseDefinitions();
    // Names are read from the objects in the tmemNoGOMSmpid mode, and for an object node if its
    // object type defines a naming variable for the chosen entry. In all other cases the lines
    // delivered by the node are used, or the bare INVIDs if there are none.
    const bool named = FMesEditMode == tmemNoGOMSmpid ||
                       (FCurrentKnoten && FCurrentKnoten->GetKOMNodeKind() == komnk_Object && definitions &&
                        definitions->FindMesEditObjectNameVar(FDataEditNodeInfo->ObjectType(),
                                                              SelectedInvType()->GetInvTypeRegType()));
    if (named) {
        entries = NamedInvidEntries(INVIDs);
    } else if (Names.isEmpty()) {
        // The INVID fills all three parts of the entry here, so a lookup still finds a text when
        // there is no name.
        QStringList sorted = INVIDs;
        sorted.sort();
        sorted.removeDuplicates();
        for (const QString& invid : std::as_const(sorted))
            entries.append(invid + u'\t' + invid + u'\t' + invid);
    } else {
        // The node's lines: the INVID, a TAB and the name.
        for (const QString& line : Names) {
            // Missing parts are filled from the part before. A line with only "A" gives A, A, A;
            // "A" and "B" give A, B, B; and "A", "B", "C" stay as they are.
            const QStringList parts = line.split(u'\t');
            const QString code = parts.value(0);
            const QString name = parts.size() > 1 ? parts.at(1) : code;
            entries.append(code + u'\t' + name + u'\t' + (parts.size() > 2 ? parts.at(2) : name));
        }
    }
    // The entries are kept even if no registration is available below. FHasInvidDictionary,
    // however, is set only after the dictionary has been handed to the registry.
    FInvidEntries = entries;
    // The registry's lines are code, long text and norm text.
    QStringList lines;
    for (const QString& entry : std::as_const(entries)) {
        const QStringList parts = entry.split(u'\t');
        // The second and third parts change places, because an entry keeps the long text last. An
        // entry A, B, C becomes the registry line A, C, B.
        lines.append(parts.value(0) + u'\t' + parts.value(2) + u'\t' + parts.value(1));
    }
    if (TKClass_DictionaryRegistration* registration = SystemDictionaryRegistration()) {
        registration->CreateInMemDic(FInvidDictionaryName, FInvidDictionaryName, &lines, 0);
        FHasInvidDictionary = true;
    }
}

TKClass_ObjectTypeDefinitions* TMES_Editor::DatabaseDefinitions() const
{
    // The result is null without a database, and also if its definitions are of another class,
    // because the cast is checked at run time. Callers must test for null.
    return FDatabase ? dynamic_cast<TKClass_ObjectTypeDefinitions*>(&FDatabase->DatabaseOTD()) : nullptr;
}

TKClass_DatabaseProject* TMES_Editor::MesPointProject(const QString& PrjID)
{
    TKClass_Databases* databases = GetDatabases();
    // The result is null if there is no database list or no current database. Both callers test it
    // before they read an object.
    return databases && FDatabase ? ObjectAs<TKClass_DatabaseProject>(databases->VirtualProjectNeeded(*FDatabase, PrjID))
                                  : nullptr;
}

QStringList TMES_Editor::NamedInvidEntries(const QStringList& INVIDs)
{
    // Sorting does more than order the entries. It brings the INVIDs of one location together, so
    // remembering just the last object is enough to read each location once.
    QStringList sorted = INVIDs;
    sorted.sort();
    sorted.removeDuplicates();
    TKClass_ObjectTypeDefinitions* definitions = DatabaseDefinitions();
    const qint32 regType = SelectedInvType() ? qint32(SelectedInvType()->GetInvTypeRegType()) : qint32(mprt_Unknown);
    // The object of the last location read, with its naming variable.
    QString projectID;
    qint32 locationID = -1;
    TKOwned<TKClass_KolvexObject> object;
    const TKClass_ObjectTypeVar* variable = nullptr;
    QStringList entries;
    for (const QString& invid : std::as_const(sorted)) {
        QString name = invid;
        bool isNumber = false;
        // The first six characters of an INVID are the project and the next four the location
        // number. "ABCDEF0012X" gives project ABCDEF and location 12. An INVID that is too short
        // or has no number there keeps itself as its name.
        const qint32 location = invid.mid(6, 4).toInt(&isNumber);
        if (isNumber && definitions) {
            if (invid.left(6) != projectID || location != locationID) {
                // Project and location are noted before the read is tried. A location that fails
                // is thus remembered too, and the following INVIDs of the same location do not try
                // it again.
                projectID = invid.left(6);
                locationID = location;
                // The old object and variable are dropped first. If the new read fails or finds no
                // naming variable, the name of the previous location cannot be given to this one.
                object.reset();
                variable = nullptr;
                try {
                    if (TKClass_DatabaseProject* project = MesPointProject(projectID)) {
                        // The location's info has to be read before LOCRegInfo is asked for the
                        // type, since the naming variable depends on that type. The object itself
                        // is loaded only if such a variable exists.
                        project->LOCREG_ReadInfo(qint16(location), lrlLOC, tuc_locreg);
                        const QString objectType = project->LOCRegInfo().LocType;
                        variable = definitions->FindMesEditObjectNameVar(objectType, regType);
                        if (variable) {
                            TLTO_TabSet tables;
                            tables.set(1);
                            definitions->GetTabSetForObjectTypeVar(*variable, tables, objectType);
                            object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
                            // The cast to qint16 loses nothing, because the number comes from at
                            // most four characters and so cannot exceed 9999.
                            project->OBJECT_LoadByID(*object, qint16(location), tables, {});
                        }
                    }
                } catch (const std::exception&) {
                    // A location that cannot be read keeps the INVID as its name.
                    object.reset();
                    // The variable may already be set when the load throws, so it is cleared
                    // together with the object.
                    variable = nullptr;
                }
            }
            if (object && variable) {
                const QString translated = object->Translate_GeneralDataINVID(variable->Value(), invid, nullptr, {}, 0);
                // An empty translation leaves the INVID as the name, so no entry ends up without
                // text.
                if (!translated.isEmpty())
                    name = translated;
            }
        }
        entries.append(invid + u'\t' + name + u'\t' + name);
    }
    return entries;
}

void TMES_Editor::SelectProgramByObjectType(const TKClass_MeasurementDataType& DataType, const QString& FirstINVID)
{
    constexpr qint32 kMesProgramVarType = 23;
    TKClass_ObjectTypeDefinitions* definitions = DatabaseDefinitions();
    const TKClass_ObjectTypeVars* variables =
        definitions ? definitions->FindObjectTypeVars(FDataEditNodeInfo->ObjectType()) : nullptr;
    QList<const TKClass_ObjectTypeVar*> programs;
    for (qsizetype i = 0; variables && i < variables->Count(); ++i) {
        // The variables of this type are the candidates: each links a value of one of the object's
        // fields to a measuring program.
        if (const TKClass_ObjectTypeVar* variable = variables->ObjectTypeVar(i);
            variable && variable->VarType() == kMesProgramVarType)
            programs.append(variable);
    }
    bool isNumber = false;
    const qint32 location = FirstINVID.mid(6, 4).toInt(&isNumber);
    // Without candidates or a location number the method ends before any object is read, and the
    // stored program stays as it is.
    if (programs.isEmpty() || !isNumber)
        return;
    try {
        TKClass_DatabaseProject* project = MesPointProject(FirstINVID.left(6));
        if (!project)
            return;
        TKOwned<TKClass_KolvexObject> object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
        TLTO_TabSet tables;
        tables.set(1);
        project->OBJECT_LoadByID(*object, qint16(location), tables, {});
        for (const TKClass_ObjectTypeVar* variable : std::as_const(programs)) {
            // A variable fits if the object's field named by its LongName holds its Value. The
            // first fit wins, so the order of the definitions counts when several would match. Its
            // Descriptor is stored as the program name, under the same MesProg setting that
            // SelectStoredProgram reads.
            if (SameText(object->GENDATA_GetFieldContent(variable->LongName()), variable->Value())) {
                TKClass_MesEdit_DatTypOptions::WriteString(DataType.Code(), u"MesProg"_s, variable->Descriptor());
                return;
            }
        }
    } catch (const std::exception&) {
        // The stored program stays when the object cannot be read.
    }
}

void TMES_Editor::UnloadInvidDictionary()
{
    // The flag keeps the registry from being asked to unload a dictionary that this editor did not
    // create. The entries are cleared in any case, so the method can be called repeatedly.
    if (FHasInvidDictionary) {
        if (TKClass_DictionaryRegistration* registration = SystemDictionaryRegistration())
            registration->UnLoadDictionary(FInvidDictionaryName);
    }
    FHasInvidDictionary = false;
    FInvidEntries.clear();
}

QString TMES_Editor::InvidLongName(const QString& INVID) const
{
    TKClass_DictionaryRegistration* registration = SystemDictionaryRegistration();
    // The dictionary is looked up by name at every call and no pointer is kept, so an unload in
    // between cannot leave a stale one. Without a dictionary the result is an empty string.
    TKClass_Dictionary* dictionary =
        FHasInvidDictionary && registration ? registration->FindLoadedDictionary(FInvidDictionaryName) : nullptr;
    return dictionary ? dictionary->SEARCH_DefaultLong(INVID, false) : QString();
}

// ---- Program and fields

void TMES_Editor::SelectStoredProgram(QComboBox& List, const TKClass_MeasurementDataType& DataType)
{
    // The earlier value is restored at the end instead of setting false, so the method can run
    // inside another settings change without ending it. The flag is set because setCurrentIndex
    // makes the list emit its change signals.
    const bool before = FInSettingsChange;
    FInSettingsChange = true;
    const QString stored = ReadSystemRegistryString(MesEditDataTypeKey(DataType.Code()), QString(), u"MesProg"_s,
                                                    QString::fromLatin1(kMesProgAll));
    // Tags 1 to 3 stand for the fixed choices, and 0 for a program that is found by its name.
    qint32 tag = 0;
    if (SameText(stored, QString::fromLatin1(kMesProgAll)))
        tag = 1;
    else if (SameText(stored, QString::fromLatin1(kMesProgUsed)))
        tag = 2;
    else if (SameText(stored, QString::fromLatin1(kMesProgLabOrder)))
        tag = 3;
    int index = -1;
    for (int i = 0; i < List.count() && index < 0; ++i) {
        const qint32 entryTag = TMES_EditorPage::ProgramTag(List, i);
        // Fixed choices are compared by tag, so their displayed text does not matter. Named
        // programs must have tag 0 and exactly the stored text, which keeps a fixed entry from
        // matching by its caption.
        if (tag != 0 ? entryTag == tag : (entryTag == 0 && List.itemText(i) == stored))
            index = i;
    }
    if (index < 0) {
        // A stored program that is not in the list is replaced by the "all" choice, in the
        // registry as well, so that the list and the stored setting agree. If the list has no
        // entry with tag 1, the index stays -1 and nothing is selected.
        TKClass_MesEdit_DatTypOptions::WriteString(DataType.Code(), u"MesProg"_s, QString::fromLatin1(kMesProgAll));
        for (int i = 0; i < List.count() && index < 0; ++i) {
            if (TMES_EditorPage::ProgramTag(List, i) == 1)
                index = i;
        }
    }
    List.setCurrentIndex(index);
    FInSettingsChange = before;
}

QStringList TMES_Editor::ProgramFieldNames(const TKClass_MeasurementDataType& DataType,
                                           const TKClass_MesEdit_DatTypOptions& Options) const
{
    QStringList names;
    const QString program = Options.MesProg();
    const QList<TKClass_FieldDef*> parameters = DataType.Parameters();
    // Parameter i of the data type lies in table field start + i. If start were 10, the third
    // parameter, with i = 2, would be read from field 12. The list of parameters and the table
    // must therefore keep the same order.
    const qint32 start = TKClass_MeasurementDataType::MESPARAM_DATATYPE_ParameterStart();
    const TKClass_MesdataDataType* holder = FMesdataData ? FMesdataData->FindMesdataDataType(DataType.Code()) : nullptr;
    const TKClass_Table* table = holder ? holder->DatTypTable() : nullptr;
    // The search stops at the first record that passes the test. Without a loaded table no
    // parameter passes, so the two choices that look at the data then give an empty list.
    const auto anyRecord = [table](qint32 field, const auto& test) {
        if (!table)
            return false;
        for (qsizetype r = 0; r < table->GetRecordCount(); ++r) {
            if (test(*table->GetRecord(r), field))
                return true;
        }
        return false;
    };
    if (SameText(program, QString::fromLatin1(kMesProgAll))) {
        for (const TKClass_FieldDef* field : parameters)
            names.append(field->Field_Name());
    } else if (SameText(program, QString::fromLatin1(kMesProgUsed))) {
        for (qsizetype i = 0; i < parameters.size(); ++i) {
            if (anyRecord(start + qint32(i),
                          [](const TKClass_Record& record, qint32 f) { return !record.GetValueEmpty(f); }))
                names.append(parameters.at(i)->Field_Name());
        }
    } else if (SameText(program, QString::fromLatin1(kMesProgLabOrder))) {
        for (qsizetype i = 0; i < parameters.size(); ++i) {
            // One record is enough to list the parameter. The comparison is made on the trimmed
            // text and not on a number, so " -77 " matches and "-77.0" does not.
            if (anyRecord(start + qint32(i), [](const TKClass_Record& record, qint32 f) {
                    return record.GetValue(f).trimmed() == u"-77"_s;
                }))
                names.append(parameters.at(i)->Field_Name());
        }
    } else if (TKClass_MeasurementDescription* system = KolvexSystemMeasurementDescription()) {
        // Named programs are taken from the system's measurement description and not from the
        // DataType passed in. If the type or the program is unknown there, the list stays empty.
        if (TKClass_MeasurementDataType* sysType = system->DATATYPE_ROOT_FindDataType(DataType.Code())) {
            if (TKClass_MesProgram* mesProgram = sysType->GetMesPrograms()->MESPROGRAM_Get(program))
                names = mesProgram->Fields();
        }
    }
    // The reduction runs last, so it applies to whichever choice produced the names.
    if (FDatabase)
        DataType.MESPARAM_DATATYPE_ReduceListByLabor(names, *FDatabase);
    return names;
}

void TMES_Editor::RebuildGroupTabs(TMES_EditorPage& Page, const TKClass_MeasurementDataType& DataType,
                                   const QStringList& FieldNames, const QString& Chosen)
{
    // Removing and adding tabs changes the current tab and makes the bar emit signals. The flag
    // marks these as changes made by the program, and its earlier value comes back at the end.
    const bool before = FInSettingsChange;
    FInSettingsChange = true;
    QTabBar* tabs = Page.StfGroups;
    while (tabs->count() > 0)
        tabs->removeTab(0);
    struct TTab {
        QString Name;
        QString Code;
    };
    QList<TTab> list;
    TKClass_MeasurementParameterGroups* groups = DataType.GetMeasurementParameterGroups();
    for (qsizetype g = 0; groups && groups->Group(g); ++g) {
        TKClass_MeasurementParameterGroup* group = groups->Group(g);
        QList<qint32> fields;
        // The group's fields are built here just to see whether there are any. A group without a
        // field from the chosen program gets no tab, so no tab leads to an empty grid.
        DataType.MESPARAM_DATTYPE_BuildGridFields(FieldNames, group->Code(), fields);
        if (!fields.isEmpty())
            list.append({group->Name(), group->Code()});
    }
    // The order follows the names without regard to case. Groups with equal names keep the order
    // of the data type.
    std::stable_sort(list.begin(), list.end(),
                     [](const TTab& a, const TTab& b) { return a.Name.compare(b.Name, Qt::CaseInsensitive) < 0; });
    int selected = 0;
    for (const TTab& tab : std::as_const(list)) {
        const int index = tabs->addTab(tab.Name);
        // The tab shows the name but carries the code. The code is what is compared with Chosen,
        // stored in the registry and used to build the fields.
        tabs->setTabData(index, tab.Code);
        if (SameText(tab.Code, Chosen))
            selected = index;
    }
    if (tabs->count() > 0) {
        tabs->setCurrentIndex(selected);
        // The selected code is written back because it can differ from Chosen: if that group has
        // no tab now, the first tab is taken. Without any tabs nothing is written and the stored
        // group is kept.
        TKClass_MesEdit_DatTypOptions::WriteString(DataType.Code(), u"ParameterGroup"_s,
                                                   tabs->tabData(selected).toString());
    }
    FInSettingsChange = before;
}

void TMES_Editor::BuildPageGrid(TMES_EditorPage& Page, TKClass_MeasurementDataType& DataType,
                                TKClass_MesdataDataType& Holder)
{
    TBusyCursor busy;
    // 1.
    Page.TopPanel->show();
    Page.OptionPanel->show();
    FPreviewPages->hide();
    // The preview pages are one widget that is moved into the splitter of the page being built.
    // They are hidden around the move, and step 8 decides whether they appear.
    Page.GraphicSplitter->addWidget(FPreviewPages);
    FPreviewPages->hide();
    TKOwned<TKClass_MesEdit_DatTypOptions> options = TK_Kolvex::CreateRoot<TKClass_MesEdit_DatTypOptions>();
    options->ReadFromRegistry(DataType.Code());
    // 2.
    QString chosenGroup = options->ParameterGroup();
    // The tab now selected on the page takes precedence over the stored group. It must be read
    // here, because RebuildGroupTabs removes all tabs before it adds the new ones.
    if (Page.StfGroups->count() > 0 && Page.StfGroups->currentIndex() >= 0)
        chosenGroup = Page.StfGroups->tabData(Page.StfGroups->currentIndex()).toString();
    // 3.
    const QStringList names = ProgramFieldNames(DataType, *options);
    // 4.
    QString group;
    if (options->ShowStfGrp()) {
        RebuildGroupTabs(Page, DataType, names, chosenGroup);
        if (Page.StfGroups->count() > 0)
            group = Page.StfGroups->tabData(Page.StfGroups->currentIndex()).toString();
    }
    // 5.
    QList<qint32> gridFields;
    DataType.MESPARAM_DATTYPE_BuildGridFields(names, group, gridFields);
    // 6.
    const bool tabsVisible = Page.StfGroups->count() > 0 && options->ShowStfGrp();
    Page.StfGroups->setVisible(tabsVisible);
    // 7.
    if (gridFields.isEmpty()) {
        // The message replaces the grid, and the method ends before one is created. The test comes
        // before the identification fields are added in step 9, since with those the list could
        // look filled although no parameter is left.
        Page.ShowWithGrid(false, MessageText(kGridMsgNoParameters));
        return;
    }
    // 8.
    Page.ShowWithGrid(true);
    Page.ExtMesValPanel->setVisible(options->ShowExtMesValues());
    FPreviewPages->setVisible(options->ShowGraphics());
    if (options->ShowGraphics())
        Page.GraphicSplitter->setSizes({qMax(1, Page.GraphicSplitter->height() - FGraphicHeight), FGraphicHeight});
    // 9.
    DataType.EDIT_CheckAddIdentFields(gridFields, ShowsMeasurementPointColumn());
    // 10.
    TKClass_Table* table = Holder.DatTypTable();
    if (TKClass_FieldDefs* defs = table ? table->GetFieldDefs() : nullptr) {
        if (TKClass_FieldDef* invid = defs->GetFieldDef(0)) {
            TKClass_MeasurementDataType::EDIT_PrepareINVIDField(*invid, FMesEditMode == tmemNoGOMSmpid);
            invid->SetField_Dic(FInvidDictionaryName);
        }
        // The length is stored in a quint8, so it is capped before the cast. A longest name of 12
        // gives 15, while 254 would give 257, which would wrap round to 1 without the limit of
        // 255.
        if (TKClass_FieldDef* name = defs->GetFieldDef(3))
            name->SetField_Len(quint8(std::min(255, FLongestSmpName + 3)));
        TKClass_MESEditInvType* entry = SelectedInvType();
        defs->MESCx_PrepareGridLongNames(options->ShowUnits(), FDataEditNodeInfo->GetNodeUnitDestination(),
                                         entry ? entry->GetInvTypeRegType() : mprt_Unknown);
    }
    // 11.
    TKolvexCxGrid* grid = TKolvexCxGrid::CreateKolvex(Page.MesValuePanel);
    grid->setObjectName(u"EditGrid"_s);
    // The tab bar is taken out and added again after the grid, because addWidget appends at the
    // end. This keeps the tabs behind the grid in the layout.
    Page.MesValuePanel->layout()->removeWidget(Page.StfGroups);
    Page.MesValuePanel->layout()->addWidget(grid);
    Page.MesValuePanel->layout()->addWidget(Page.StfGroups);
    // A leading spacer would take room from the grid. takeAt hands the item over to the caller, so
    // it has to be deleted here.
    if (QLayoutItem* spacer = Page.MesValuePanel->layout()->itemAt(0); spacer && spacer->spacerItem())
        delete Page.MesValuePanel->layout()->takeAt(0);
    FEditGrid = grid;
    TKolvexCxTableView* view = grid->KolvexRootLevelView();
    for (qint32 field : std::as_const(gridFields))
        view->FieldList()->AddID(quint32(field));
    // 12.
    view->SetViewSettingsName(u"ChildWindows\\MesEdit\\"_s + DataType.Code() + u"|ViewSettings|"_s +
                              options->MesProg() + u':' + (tabsVisible ? group : u"---"_s));
    Page.ViewSettings->SetKolvexCxTableView(view);
    // 13.
    if (TKClass_TableStructure* structure = table ? table->GetTableStructure() : nullptr)
        structure->Description()->SetTab_Type(17);
    view->SetHandleExtMesValComments(true);
    view->Initialize(table, FDataEditNodeInfo->GetNodeUnitDestination(), true);
    view->SetMultiSelect(true);
    // 14.
    if (FMesEditMode == tmemNoGOMSmpid && StartParams.JumpToSMPID != -1 && table) {
        for (qsizetype i = 0; i < table->GetRecordCount(); ++i) {
            if (table->GetRecord(i)->GetValue(2) == QString::number(StartParams.JumpToSMPID)) {
                view->SetFocusedKolvexRecordIndex(qint32(i));
                break;
            }
        }
    }
    // 15.
    TKClass_MesEdit_DatTypOptions& kept = *options;
    view->SetViewConfiguration(TKOwned<TK_Kolvex>(options.release()));
    // 16.
    AddDetailLevels(DataType, grid->KolvexRootLevel());
    // 17.
    BindPreviewPages(Page, kept);
    // The handlers are attached after the view is filled and the jump is done, so the focus set
    // above does not pass through FocusedCellChanged.
    grid->FGGrid_OnFocusedRecordChanged = [this](TKolvexCxTableView* view, TKClass_Record* record, qint32 field) {
        FocusedCellChanged(view, record, field);
    };
    // Moving to another column runs the same handler as moving to another record, because the
    // extension frame and the status bar depend on the field as well.
    grid->FGGrid_OnFocusedItemChanged = grid->FGGrid_OnFocusedRecordChanged;
    ConnectRecordEditing(*grid);
}

void TMES_Editor::FocusedCellChanged(TKolvexCxTableView* View, TKClass_Record* Record, qint32 FieldIndex)
{
    UpdateExtValueFrame(View, Record, FieldIndex);
    // Of the preview pages, these three are refreshed on every move of the focus, and only while
    // the preview is visible. A new page that depends on the focused cell has to be added to this
    // condition.
    if (FPreviewPages->isVisible() && (FPreviewPages->currentIndex() == TMES_PreviewPages::ppPlausibilities ||
                                       FPreviewPages->currentIndex() == TMES_PreviewPages::ppListCompare ||
                                       FPreviewPages->currentIndex() == TMES_PreviewPages::ppIonBalance))
        RefreshPreviewPage();
    UpdateStatusBar(View, Record, FieldIndex);
}

void TMES_Editor::UpdateExtValueFrame(TKolvexCxTableView* View, TKClass_Record* Record, qint32 FieldIndex)
{
    TMES_EditorPage* page = ActivePage();
    TKClass_MeasurementDataType* type = ViewDataType(View);
    if (!page || !FEditGrid || !type)
        return;
    TKFRM_MesValueExtension* frame = page->ExtMesValFrame;
    frame->SetDataType(type);
    frame->SetupFrame(FDatabase, Record, FDataEditNodeInfo->GetNodeUnitDestination(), FieldIndex);
    // The frame can be edited only if there is a record, editing is switched on and the grid
    // allows this cell. The record is tested first, so State_CanEditCell is not called with null.
    frame->SetupEditMode(Record && EditPressed() && FEditGrid->State_CanEditCell(Record, FieldIndex));
}

void TMES_Editor::HandleKolvexMessage(quint16 Ident, qintptr First, qintptr Second)
{
    // A frame on the page changed the grid's record: its extension (saved with the record) or,
    // through a command, its values (the record and its master are recalculated).
    if (Ident != KolvexGClassPropertyChangeMessage() || First != 100 ||
        (Second != TKFRM_MesValueExtension::kValueChanged && Second != TKFRM_MesValueExtension::kRecordChanged))
        return;
    TMES_EditorPage* page = ActivePage();
    // The record is taken from the frame and not from the grid's focus, because the message
    // concerns the record the frame is showing.
    TKClass_Record* record = page ? page->ExtMesValFrame->CurrentRecord() : nullptr;
    if (!record || !FEditGrid || !EditPressed())
        return;
    record->SetRecordState(trst_update);
    if (Second == TKFRM_MesValueExtension::kRecordChanged)
        RecordChangedByCommand(record);
    else
        FEditGrid->State_SetEditModified();
}

TKClass_MeasurementDataType* TMES_Editor::ViewDataType(const TKolvexCxTableView* View) const
{
    TKClass_MeasurementDataType* root = ActiveDataType();
    if (!View || !root || !FEditGrid)
        return nullptr;
    // The root view is recognised by its pointer. Detail views are recognised by their object
    // name, which AddDetailLevels sets to the code of the sub type. A view that fits neither gives
    // null, and the callers then leave it alone.
    if (View == FEditGrid->KolvexRootLevelView())
        return root;
    for (TKClass_MeasurementDataType* type : root->COMPLEX_GetPointer()) {
        if (type->Code() == View->objectName())
            return type;
    }
    return nullptr;
}

void TMES_Editor::UpdateStatusBar(TKolvexCxTableView* View, TKClass_Record* Record, qint32 FieldIndex)
{
    // Both panels are cleared first, so no text of the previous cell remains when there is no
    // record or type to show.
    FStatusPanel1->clear();
    FStatusPanel2->clear();
    TKClass_MeasurementDataType* type = ViewDataType(View);
    if (!Record || !type)
        return;
    // View needs no test of its own here, because ViewDataType returns null for a null view and
    // the method has then already ended.
    const TKClass_Table* table = View->KolvexTable();
    TKClass_FieldDef* field = table && table->GetFieldDefs() ? table->GetFieldDefs()->GetFieldDef(FieldIndex) : nullptr;
    if (field) {
        const TUnitType unitType = FDataEditNodeInfo->GetNodeUnitDestination();
        TKClass_MESEditInvType* entry = SelectedInvType();
        const TMesPointRegType regType = entry ? entry->GetInvTypeRegType() : mprt_Unknown;
        QString text = u' ' + field->GetDisplayName(false, true, unitType, regType);
        TKClass_MeasurementDescription* system = KolvexSystemMeasurementDescription();
        TKClass_MeasurementDataType* sysType = system ? system->DATATYPE_COMPLEX_FindDataType(type->Code()) : nullptr;
        // The display name is only the fallback. If the system description has an explanation for
        // the parameter, that is shown with its unit: "Chloride" and "mg/l" give " Chloride
        // [mg/l]", and without a unit the brackets are left out.
        if (TKClass_FieldDef* parameter = sysType ? sysType->MESPARAM_DATTYPE_FindFieldDef(field->Field_Name()) : nullptr) {
            const QString explanation = parameter->GetProperty(u"EXP"_s);
            if (!explanation.isEmpty()) {
                text = u' ' + explanation;
                const QString unit = parameter->GetUnitName(unitType);
                if (!unit.isEmpty())
                    text += u" ["_s + unit + u']';
            }
        }
        FStatusPanel1->setText(text);
    }
    // Field 0 holds the INVID, and its long name comes from the dictionary built at loading. If
    // there is none, the panel shows just the leading space.
    FStatusPanel2->setText(u' ' + InvidLongName(Record->GetValue(0)));
}

QString TMES_Editor::StatusText(int Panel) const
{
    return Panel == 0 ? FStatusPanel1->text() : FStatusPanel2->text();
}

void TMES_Editor::AddDetailLevels(TKClass_MeasurementDataType& DataType, TKolvexCxGridLevel* level)
{
    // The data types are only looked up here and not loaded, so LoadPageData must have run before.
    // The method calls itself for each level it adds and thus follows the sub types down to any
    // depth.
    TKClass_MesdataDataType* holder = FMesdataData ? FMesdataData->FindMesdataDataType(DataType.Code()) : nullptr;
    if (!holder || !holder->DatTypTable() || !FEditGrid)
        return;
    // Master and detail are joined through two fields: SMPID in the master table and PARSMPID in
    // the detail table. A detail record with PARSMPID 12 belongs to the master record with SMPID
    // 12.
    const qint32 masterKey = holder->DatTypTable()->GetFieldDefs()->FindFieldIndex(u"SMPID"_s);
    if (masterKey < 0)
        return;
    TKClass_MeasurementDataTypeGroups* groups = DataType.GetMeasurementDataTypeGroups();
    for (qsizetype g = 0; groups && groups->Group(g); ++g) {
        TKClass_MeasurementDataTypes* subs = groups->Group(g)->GetMeasurementDataTypes();
        for (qsizetype s = 0; subs && subs->DataType(s); ++s) {
            TKClass_MeasurementDataType* sub = subs->DataType(s);
            TKClass_MesdataDataType* subHolder = FMesdataData->FindMesdataDataType(sub->Code());
            if (!subHolder || !subHolder->DatTypTable() || !subHolder->StateLoaded())
                return;
            const qint32 detailKey = subHolder->DatTypTable()->GetFieldDefs()->FindFieldIndex(u"PARSMPID"_s);
            if (detailKey < 0)
                return;
            QList<qint32> fields;
            sub->EDIT_PrepareSubDataTypeFields(fields);
            // A sub type without fields to show gets no level, and its own sub types are not
            // visited either. The loop goes on with the next one.
            if (fields.isEmpty())
                continue;
            TKolvexCxTableView* view = FEditGrid->AddDetailLevel(level, sub->Name());
            // ViewDataType finds the data type of a view through this name, so it must stay the
            // code and not the displayed name.
            view->setObjectName(sub->Code());
            for (qint32 field : std::as_const(fields))
                view->FieldList()->AddID(quint32(field));
            view->SetHandleExtMesValComments(true);
            TKOwned<TKClass_MesEdit_DatTypOptions> options = TK_Kolvex::CreateRoot<TKClass_MesEdit_DatTypOptions>();
            options->ReadFromRegistry(sub->Code());
            view->SetViewConfiguration(TKOwned<TK_Kolvex>(options.release()));
            view->Initialize(subHolder->DatTypTable(), masterKey, detailKey, FDataEditNodeInfo->GetNodeUnitDestination(),
                             true);
            view->SetMultiSelect(true);
            // The nested call gets the level just created, so that its views hang below this one
            // and not below the root.
            if (TKolvexCxGridLevel* subLevel = FEditGrid->LevelOf(view))
                AddDetailLevels(*sub, subLevel);
        }
    }
}
