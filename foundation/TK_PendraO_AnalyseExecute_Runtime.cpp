// The report values of a run: the names, values, ground model, foundation and kernel data it
// offers to layouts and report tables as general-data fields of its object.

#include "foundation/TK_PendraO_AnalyseExecute.h"

#include "config/TK_InputPropertiesValues.h"
#include "core/messages/MessageText.h"
#include "core/util/DateTimeText.h"
#include "foundation/TK_PendraO_Action.h"
#include "foundation/TK_PendraO_Analyse.h"
#include "foundation/TK_PendraO_Analyses.h"
#include "foundation/TK_PendraO_GroundMass.h"
#include "foundation/TK_PendraO_ModelNorm.h"
#include "foundation/TK_PendraO_ModelNorms.h"
#include "foundation/TK_Pendra_FoundationType.h"
#include "config/TK_InputPropertyValue.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "foundation/TK_PendraO_GroundUnit.h"
#include "foundation/TK_PendraO_GroundUnits.h"
#include "config/KolvexConfigServices.h"
#include "projects/TK_DatabaseProject.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructures.h"
#include "tables/TK_Record.h"
#include "tables/TK_TableData.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableStructure.h"

namespace TK_PendraO_AnalyseExecute_Runtime_impl {
namespace {

// Adds the field once to the structure (a second preparation finds it) and writes this run's
// content over whatever an earlier run left.
void addField(TKClass_KolvexObject& object, TKClass_TableStructure& structure, const QString& name,
              const QString& longName, const QString& content, const QString& type = QStringLiteral("C"),
              quint8 length = 254, quint8 decimals = 0)
{
    // The name alone decides whether a field is new. When it is already there, its type, length,
    // decimals and long name stay as first added, and the values passed this time are ignored.
    TKClass_FieldDefs* fields = structure.FieldDefs();
    if (fields->FindFieldIndex(name) < 0)
        fields->AddField(name, type, length, decimals, longName);
    // Outside the check on purpose: content is written for a found field as well as a new one, so
    // when the same name is passed twice in one run the later content wins.
    object.GENDATA_SetFieldContent(name, content, true, false);
}

// Callers fill this by position in braces. All members are QString, so changing their order here
// would still compile but put the texts into the wrong fields.
struct TNames {
    QString Name, VariationName, FullName, TreeName, Comment;
};

// Builds five field names from one prefix: "%ANALYSIS" with label "Analysis" gives
// "%ANALYSIS_NAME" with long name "Analysis name", and so on. An empty text still gets its field,
// so a layout can refer to it.
void addNameBlock(TKClass_KolvexObject& object, TKClass_TableStructure& structure, const QString& prefix,
                  const QString& label, const TNames& names)
{
    addField(object, structure, prefix + QStringLiteral("_NAME"), label + QStringLiteral(" name"), names.Name);
    addField(object, structure, prefix + QStringLiteral("_VARIATION"), label + QStringLiteral(" variation"),
             names.VariationName);
    addField(object, structure, prefix + QStringLiteral("_FULL_NAME"), label + QStringLiteral(" full name"),
             names.FullName);
    addField(object, structure, prefix + QStringLiteral("_TREE_NAME"), label + QStringLiteral(" tree name"),
             names.TreeName);
    addField(object, structure, prefix + QStringLiteral("_COMMENT"), label + QStringLiteral(" comment"),
             names.Comment);
}

// day.month.year hours:minutes:seconds, zero-padded; empty for no date-time.
QString kernelRunText(double value)
{
    TDateTimeParts parts;
    // Zero stands for no date-time and is tested before decoding, so it is not printed as a real
    // date. A value that cannot be decoded gives the same empty text.
    if (value == 0 || !TryDecodeDateTime(value, parts))
        return {};
    // Pads to two digits, so 7 becomes "07". With the four-digit year, 3 February 2021 at 4:05:06
    // reads "03.02.2021 04:05:06".
    auto two = [](int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
    return two(parts.Day) + u'.' + two(parts.Month) + u'.' + QStringLiteral("%1").arg(parts.Year, 4, 10, QLatin1Char('0')) +
           u' ' + two(parts.Hour) + u':' + two(parts.Minute) + u':' + two(parts.Second);
}

// The object's run-time structure of the descriptor with only its key fields: an earlier
// preparation's structure is emptied, else a new one is added to the object's type.
TKClass_TableStructure* runtimeStructure(TKClass_KolvexObject& object, const QString& descriptor, const QString& name,
                                         quint16 tableType, quint32 flags = 0)
{
    // On reuse the name, table type and flags arguments have no effect; they count only when the
    // structure is first created below.
    if (TKClass_TableStructure* existing = object.TABLES_FindStructure(descriptor)) {
        TKClass_FieldDefs* fields = existing->FieldDefs();
        // The two leading fields are the keys and stay. Freeing from the end keeps the remaining
        // indexes valid: with 7 fields, 6, 5, 4, 3 and 2 go in turn. Without this, a second
        // preparation would add its fields behind the old ones and the fixed record indexes would
        // point at old fields.
        while (fields->Count() > 2)
            fields->AtFree(fields->Count() - 1);
        return existing;
    }
    // The new structure hangs on the object's type, below its main table, and is found again by
    // its descriptor in the next preparation.
    return object.GetObjectTypeDefinitions()->AddRuntimeStructure(object.GENDATA_MainTableDescriptor(), descriptor,
                                                                   name, 9, tableType, flags);
}

// The object's table of the structure, emptied and carrying the structure as it is now.
TKClass_TableData* freshTable(TKClass_KolvexObject& object, TKClass_TableStructure& structure)
{
    // Callers must have added all fields to the structure before they come here, because the table
    // may take over a copy of the field list at this point. Null means that no table could be
    // found or created.
    const QString descriptor = structure.Description()->Tab_Desc();
    TKClass_Table* table = object.TABLES_FindTable(descriptor);
    if (!table)
        table = object.TABLES_CreateObjectTable(&structure);
    if (!table)
        return nullptr;
    // A table from an earlier preparation may hold a structure object of its own. It is brought in
    // line before records are written, so that field indexes mean the same in both; when it is the
    // same object there is nothing to assign.
    if (TKClass_TableStructure* own = table->GetTableStructure(); own && own != &structure)
        own->AssignClass(&structure);
    table->GetTableData()->ClearRecords();
    table->GetTableData()->WasUpdateC = true;
    return table->GetTableData();
}

// Works in two passes over the ground units: the first collects the fields, the second writes one
// record per unit. The table is fetched in between, when the field list is complete.
void groundModelTable(TKClass_KolvexObject& object, const TKClass_PendraO_GroundMass& groundMass)
{
    TKClass_TableStructure* structure = runtimeStructure(object, QStringLiteral("GROUNDMODEL"),
                                                         QStringLiteral("Ground model"), 2);
    if (!structure)
        return;
    TKClass_FieldDefs* fields = structure->FieldDefs();
    // The order of these four fields is tied to the record indexes below. Keys take 0 and 1, so
    // DEPTH is 2, DEPTH_UNIT 3, GROUNDUNIT 4 and GROUNDBEHAV 5. A field inserted here shifts the
    // later ones, and the SetValue calls must follow.
    fields->AddField(QStringLiteral("DEPTH"), QStringLiteral("N"), 20, 4, 3, 0, QStringLiteral("Depth to"))
        ->SetField_Fmt(QStringLiteral("20.2"));
    fields->AddField(QStringLiteral("DEPTH_UNIT"), QStringLiteral("C"), 60, 0,
                     QStringLiteral("Depth to ") + MessageText(6317));
    fields->AddField(QStringLiteral("GROUNDUNIT"), QStringLiteral("C"), 40, 0, 4, 0, QStringLiteral("Ground unit"));
    fields->AddField(QStringLiteral("GROUNDBEHAV"), QStringLiteral("C"), 40, 0, 5, 4, QStringLiteral("Ground behaviour"))
        ->SetField_Dic(QStringLiteral("$GEGBEHA"));
    // Every unit contributes its property fields, not just the first, since each unit brings its
    // own set of values. They come after the fixed fields and so leave indexes 2 to 5 alone.
    const TKClass_PendraO_GroundUnits* units = groundMass.PendraO_GroundUnits();
    for (qsizetype i = 0; units && i < units->Count(); ++i)
        if (const TKClass_PendraO_GroundUnit* unit = units->GroundUnit(i))
            if (const TKClass_InputPropertiesValues* values = unit->InputPropertiesValues())
                values->AddToStructure(structure, QStringLiteral("GROUNDMODEL_"), QStringLiteral("Ground model "));
    TKClass_TableData* data = freshTable(object, *structure);
    // The loop condition also covers a missing table or missing units, in which case no record is
    // written.
    for (qsizetype i = 0; data && units && i < units->Count(); ++i) {
        const TKClass_PendraO_GroundUnit* unit = units->GroundUnit(i);
        if (!unit)
            continue;
        // The free ID is taken before the record is appended, then stored twice: as the record's
        // RecordID and as text in key field 1.
        const qint32 id = data->RecordIDs_GetFreeRecordID();
        TKClass_Record* record = data->AppendRecord();
        record->RecordID = id;
        record->SetValue(1, QString::number(id));
        record->SetValueReal(2, unit->Bottom());
        const TKClass_InputPropertyValue* bottom = unit->BottomVariant();
        // The depth is a plain number in field 2, so its unit goes beside it as text. A unit
        // without a bottom variant leaves this text empty.
        record->SetValue(3, bottom ? bottom->GetCurrentUnitAbbreviation() : QString());
        record->SetValue(4, unit->GroundType());
        record->SetValue(5, unit->GroundBehaviour());
        // The prefix must equal the one given to AddToStructure above, as it is what ties a value
        // to its field name.
        if (const TKClass_InputPropertiesValues* values = unit->InputPropertiesValues())
            values->AddToRecord(record, structure, QStringLiteral("GROUNDMODEL_"));
    }
}

void foundationTable(TKClass_KolvexObject& object, const TKClass_InputPropertiesValuesCollection* sections)
{
    TKClass_TableStructure* structure = runtimeStructure(object, QStringLiteral("FOUNDATION"),
                                                         QStringLiteral("Foundation"), 16);
    if (!structure || !sections || sections->Count() == 0)
        return;
    // The columns are taken from the first section alone, while the rows further down come from
    // the whole collection.
    if (const TKClass_InputPropertiesValues* first = sections->Section(0))
        first->AddToStructure(structure, QStringLiteral("FOUNDATION_"), QStringLiteral("Foundation "));
    // Called for its effect of emptying and aligning the table. The returned data is only tested,
    // because AddToTable wants the table itself, which is then looked up by descriptor.
    if (!freshTable(object, *structure))
        return;
    if (TKClass_Table* table = object.TABLES_FindTable(QStringLiteral("FOUNDATION")))
        sections->AddToTable(table, QStringLiteral("FOUNDATION_"));
}

// A run-time copy of the project's action structure holding a copy of the action as class data.
void actionCopy(TKClass_KolvexObject& object, const TKClass_DatabaseProject* project, const TKClass_PendraO_Action& action)
{
    // The same descriptor is used on both sides: to find the source structure in the project and
    // to name the run-time copy in the object.
    static const QString kActionTable = QStringLiteral("K1GRACTN");
    // A missing project, structure list or structure each ends as a null source, so the one test
    // below covers all three.
    const TKClass_TableStructures* structures = project ? project->DatabaseOTD().GetTableStructures() : nullptr;
    const TKClass_TableStructure* source = structures ? structures->TableStructureByDescriptor(kActionTable) : nullptr;
    if (!source)
        return;
    TKClass_TableStructure* structure =
        runtimeStructure(object, kActionTable, source->Description()->Tab_Name(), 35, 1025);
    if (!structure)
        return;
    TKClass_FieldDefs* fields = structure->FieldDefs();
    // Here the key fields go too, unlike in the other tables. The complete field list of the
    // source is appended next, and two fields left in front would shift every copied field by two.
    while (fields->Count() > 0)
        fields->AtFree(fields->Count() - 1);
    fields->AppendFields(source->FieldDefs(), {}, QString());
    if (!freshTable(object, *structure))
        return;
    // The caller's action lives only until the end of PrepareRuntimeGeneralData, so the table is
    // given a separate copy. After release() nothing here owns that copy any more; the table's
    // pointer is what keeps it reachable.
    if (TKClass_Table* table = object.TABLES_FindTable(kActionTable))
        table->SetTableClassData(action.CreateCopy().release());
}

} // namespace
} // namespace TK_PendraO_AnalyseExecute_Runtime_impl

// Fills the object's main table field by field, in the order analysis, ground model, foundation,
// kernel, and aligns the table's structure last. Without an object or its main structure nothing
// is done. A ground mass or action that does not load skips just its own block.
void TKClass_PendraO_AnalyseExecute::PrepareRuntimeGeneralData()
{
    using namespace TK_PendraO_AnalyseExecute_Runtime_impl;
    TKClass_KolvexObject* object = KolvexObject();
    if (!object)
        return;
    const QString descriptor = object->GENDATA_MainTableDescriptor();
    TKClass_TableStructure* structure = object->TABLES_FindStructure(descriptor);
    if (!structure)
        return;
    TKClass_KolvexObject& o = *object;
    TKClass_TableStructure& s = *structure;

    addNameBlock(o, s, QStringLiteral("%ANALYSIS"), QStringLiteral("Analysis"),
                 {Name(), VariationName(), FullName(), TreeName(), Comment()});
    // Empty prefixes: the analysis properties keep their own names, whereas ground model and
    // foundation properties are told apart by a prefix.
    if (const TKClass_InputPropertiesValues* values = InputPropertiesValues())
        values->AddRuntimeGeneralData(&o.RUNTIME_Data(), &s, QString(), QString());
    const TKClass_PendraO_Analyses* analyses = PendraO_Analyses();
    for (qsizetype i = 0; analyses && i < analyses->Count(); ++i) {
        const TKClass_PendraO_Analyse* analyse = analyses->Analyse(i);
        if (!analyse)
            continue;
        // The field name is the same in each pass, so with several analyses the type name of the
        // last one remains.
        addField(o, s, QStringLiteral("%ANALYSISTYPENAME"), QStringLiteral("Analysis type name"),
                 analyse->UserClassName());
        const TKClass_PendraO_ModelNorms* norms = analyse->ModelNorms();
        for (qsizetype n = 0; norms && n < norms->Count(); ++n) {
            const TKClass_PendraO_ModelNorm* norm = norms->ModelNorm(n);
            // The model name becomes the field name, so a model called "ABC" gives "%ABC". An
            // empty one is skipped, as it would leave a field named just "%". Analyses that share
            // a model name share the field, and the later norm names replace the earlier.
            if (norm && !norm->ModelName().isEmpty())
                addField(o, s, u'%' + norm->ModelName(), norm->ModelName(), norm->NormNames());
        }
    }

    // A temporary object that receives the loaded data; only the first ground mass of the run is
    // offered. The fields and the table are filled while it is alive.
    const TKOwned<TKClass_PendraO_GroundMass> groundMass = TK_Kolvex::CreateRoot<TKClass_PendraO_GroundMass>();
    if (LoadGroundMassByGUID(FirstGroundMassGUID(), *groundMass)) {
        addNameBlock(o, s, QStringLiteral("%GROUNDMODEL"), QStringLiteral("Ground model"),
                     {groundMass->Name(), groundMass->VariationName(), groundMass->FullName(), groundMass->TreeName(),
                      groundMass->Comment()});
        if (const TKClass_InputPropertiesValues* values = groundMass->GroundModelPropertiesValues())
            values->AddRuntimeGeneralData(&o.RUNTIME_Data(), &s, QStringLiteral("GROUNDMODEL_"),
                                          QStringLiteral("Ground model "));
        groundModelTable(o, *groundMass);
    }

    const TKOwned<TKClass_PendraO_Action> action = TK_Kolvex::CreateRoot<TKClass_PendraO_Action>();
    if (LoadActionByGUID(FirstActionGUID(), *action)) {
        addNameBlock(o, s, QStringLiteral("%FOUNDATION"), QStringLiteral("Foundation"),
                     {action->Name(), action->VariationName(), action->FullName(), action->TreeName(),
                      action->Comment()});
        const TKClass_Pendra_FoundationType* type = action->GetFoundationType();
        // Written even without a foundation type, then with empty content, so that no type name
        // from an earlier run stays in the field.
        addField(o, s, QStringLiteral("%FOUNDATIONTYPENAME"), QStringLiteral("Foundation type name"),
                 type ? type->Name() : QString());
        if (const TKClass_InputPropertiesValues* values = action->InputPropertiesValues())
            values->AddRuntimeGeneralData(&o.RUNTIME_Data(), &s, QStringLiteral("FOUNDATION_"),
                                          QStringLiteral("Foundation "));
        const TKClass_InputPropertiesValuesCollection* sections = action->SubInputPropertyValues();
        const qsizetype count = sections ? sections->Count() : 0;
        // Numbered fields stop at ten sections, which bounds how many fields the main structure
        // gains. With 12 sections, the first ten get FOUNDATION_SEC01_ to FOUNDATION_SEC10_, and
        // the twelfth is reached through the SECLAST fields below.
        for (qsizetype i = 0; i < qMin<qsizetype>(count, 10); ++i) {
            // Counts from one with two digits: index 0 gives "01", index 9 gives "10".
            const QString nn = QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0'));
            if (const TKClass_InputPropertiesValues* set = sections->Section(i))
                set->AddRuntimeGeneralData(&o.RUNTIME_Data(), &s, QStringLiteral("FOUNDATION_SEC") + nn + u'_',
                                           QStringLiteral("Foundation Section ") + nn + u' ');
        }
        // The last section has fixed names, so a layout can use it without knowing the count. With
        // a single section the same values appear under both SEC01 and SECLAST. The test keeps an
        // empty collection from asking for index -1.
        if (count > 0) {
            if (const TKClass_InputPropertiesValues* last = sections->Section(count - 1))
                last->AddRuntimeGeneralData(&o.RUNTIME_Data(), &s, QStringLiteral("FOUNDATION_SECLAST_"),
                                            QStringLiteral("Foundation Section Last "));
        }
        foundationTable(o, sections);
        actionCopy(o, CurrentProject, *action);
    }

    // From here on the fields do not depend on the loads above and are written in every run that
    // reaches this point.
    addField(o, s, QStringLiteral("%EXECUTEMESSAGE"), QStringLiteral("Execute Message"), ExecuteMessage());
    addField(o, s, QStringLiteral("%KERNELNAME"), QStringLiteral("Kernel name"), KernelName());
    addField(o, s, QStringLiteral("%KERNELVERSION"), QStringLiteral("Kernel version"), KernelVersion());
    // The time stamp takes 19 characters with a four-digit year and so fits the length of 20. A
    // run without a kernel time gets empty content.
    addField(o, s, QStringLiteral("%KERNELRUN"), QStringLiteral("Kernel run time stamp"), kernelRunText(KernelRun()),
             QStringLiteral("S"), 20, 10);

    // Must stay last. The general table may carry a structure object of its own, which knows
    // nothing of the fields added above until it is assigned; a field added after this step would
    // be missing from it.
    if (TKClass_Table* general = object->TABLES_FindTable(descriptor))
        if (TKClass_TableStructure* own = general->GetTableStructure(); own && own != structure)
            own->AssignClass(structure);
}
