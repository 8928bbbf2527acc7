// Feeds arbitrary bytes to the readers of SEP1 and GEF files, then writes what was read as SEP
// text. The first byte chooses: bit 0 GEF instead of SEP1, bit 1 OEM layer texts, bits 2 to 4 the
// meridian (0 to 7), bit 5 the object type "PRADSTV1" (samples without details). The rest is read
// byte for byte as text and split into lines. The readers return their result codes only, the
// export succeeds for an object that has its filter and SEP layer table, and no layer card holds
// more than 63 characters of content.
#include "config/ClassIDRegistry.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/collections/TK_Coll.h"
#include "core/collections/TStringList.h"
#include "core/legacy/KL3_ImportFilters.h"
#include "core/legacy/KL3_SClasses.h"
#include "core/messages/TK_StringResources.h"
#include "core/model/TK_ClassRegistry.h"
#include "dictionaries/TK_Dictionary.h"
#include "dictionaries/TK_DictionaryCode.h"
#include "dictionaries/TK_DictionaryCodes.h"
#include "dictionaries/TK_DictionaryDescription.h"
#include "dictionaries/TK_DictionaryRegistration.h"
#include "projects/KolvexObjectStart.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_SystemStructures.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"

#include <cstdint>
#include <utility>
#include <cstdio>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace sep_files_fuzz {
namespace {

// Checks a round trip: text lines are read into a new object, the object is written as SEP text,
// and that text is read into a second new object. LLVMFuzzerInitialize prepares what outlives a
// single input, namely the registered classes, the system structures, the dictionary FUZZDIC and
// one filter for each of the two object types. For an input, run has newObject build the table
// definitions inside the object itself, with addTable and addFields, and looks up the shared
// filter by type name. An unexpected result code or an overlong card goes to fail, which prints
// the detail and aborts.
[[noreturn]] void fail(const char* what, const QString& detail = {})
{
    std::fprintf(stderr, "SEP files fuzz target: %s %s\n", what, detail.toStdString().c_str());
    std::fflush(stderr);
    std::abort();
}

// The system structure's fields, if the table type has one, are already in place when this
// returns, so whatever addFields adds comes after them.
TKClass_TableStructure* addTable(TKClass_ObjectTypeDefinitions& definitions, const QString& descriptor,
                                 quint16 tableType, quint32 flags)
{
    auto* structure = static_cast<TKClass_TableStructure*>(
        definitions.GetTableStructures()->AddClassToCollection(TK_KolvexClass::Of<TKClass_TableStructure>()));
    structure->Description()->SetTab_Desc(descriptor);
    structure->Description()->SetTab_Name(descriptor);
    structure->Description()->SetTab_Type(tableType);
    structure->Description()->SetTab_Opt(flags);
    if (const TKClass_TableStructure* system = GetSystemStructure(TableTypePrototype(tableType, false)))
        structure->FieldDefs()->AppendFields(system->FieldDefs(), {}, QString());
    return structure;
}

// A name may carry its type after a colon: "ZCOORDE:N" gives type N with length 12 and 2 decimals,
// "BOHRDAT:D" type D with length 60, and plain "TK25" type C with length 60. Afterwards the table
// is filled up until index upTo exists; the default of -1 adds nothing.
void addFields(TKClass_TableStructure& structure, const QStringList& names, qint32 upTo = -1)
{
    TKClass_FieldDefs* fields = structure.FieldDefs();
    for (const QString& name : names) {
        const QString type = name.section(u':', 1, 1);
        fields->AddField(name.section(u':', 0, 0), type.isEmpty() ? u"C"_s : type, type == u"N"_s ? 12 : 60,
                         type == u"N"_s ? 2 : 0, quint16(fields->Count() + 1), 0, QString());
    }
    // Fields already present count towards upTo, and a filler is named after its own index. With
    // 13 the table ends up with at least 14 fields; if it held two before, the first filler is F2.
    while (fields->Count() <= upTo)
        fields->AddField(u"F"_s + QString::number(fields->Count()), u"C"_s, 60, 0, quint16(fields->Count() + 1), 0,
                         QString());
}

// Every call builds its own definitions, so the object read first and the one used for reading
// back share no tables. The steps are ordered: tables, object type, structure check, then the
// identifiers, and last the head records.
TKOwned<TKClass_KolvexObject> newObject(const QString& type)
{
    TKOwned<TKClass_KolvexObject> object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
    TKClass_ObjectTypeDefinitions& definitions = *object->GetObjectTypeDefinitions();
    addFields(*addTable(definitions, u"SGD"_s, 1, 1u << TKClass_TableDescription::OptMainTab),
              {u"SHORTNAME"_s, u"LONGNAME"_s, u"XCOORD"_s, u"YCOORD"_s, u"ZCOORDE:N"_s, u"TK25"_s, u"ARFACH"_s,
               u"ARNUM"_s, u"KOMMENTAR"_s, u"BOHRDAT:D"_s, u"NUMF:N"_s, u"KIND"_s});
    TKClass_TableStructure* layers = addTable(definitions, u"SEPL"_s, 2, 1u << TKClass_TableDescription::OptSEP1Compatible);
    addFields(*layers, {}, 13);
    // The fill-up to index 13 above guarantees that fields 3 to 7 exist. The name must be that of
    // the dictionary created in LLVMFuzzerInitialize.
    for (int f = 3; f <= 7; ++f)
        layers->FieldDefs()->GetFieldDef(f)->SetField_Dic(u"FUZZDIC"_s);
    addFields(*addTable(definitions, u"SMPL"_s, 9, 0), {}, 11);
    const std::pair<QString, quint16> wellTables[] = {{u"BORE"_s, 4}, {u"FILL"_s, 5}, {u"PIPE"_s, 6}, {u"FILT"_s, 8}};
    // No fields are added to these tables, so they hold just what their system structures supply.
    for (const auto& [descriptor, tableType] : wellTables)
        addTable(definitions, descriptor, tableType, 0);
    definitions.AppendObjectType(
        {type, type, 0, {u"SGD"_s, u"SEPL"_s, u"SMPL"_s, u"BORE"_s, u"FILL"_s, u"PIPE"_s, u"FILT"_s}});
    definitions.CheckObjectTypeStructures();
    object->GetParams()->SetProjectID(u"AB1234"_s);
    object->GetParams()->SetLOCID(1);
    object->GENDATA_PrepareAllHeadRecords();
    return object;
}

// One filter for both types: header fields on lines 1 to 4, a line skipped, the well lines.
TKOwned<TSVO_SEPFltr> newFilter(const QString& type)
{
    struct TEntry {
        quint8 LineNr, FBeg, FLen, FDec, FPos;
    };
    static constexpr TEntry kEntries[] = {
        {1, 1, 0, 0, 11},  {2, 1, 4, 0, 8},   {2, 5, 2, 0, 9},    {2, 7, 4, 0, 10},   {2, 14, 16, 0, 3},
        {2, 32, 6, 0, 12}, {2, 14, 3, 0, 13}, {2, 15, 3, 0, 14},  {3, 14, 12, 0, 5},  {3, 26, 12, 0, 6},
        {3, 38, 8, 2, 7},  {5, 14, 30, 0, 4}, {5, 50, 0, 0, 6},   {6, 14, 8, 2, 13},  {19, 1, 0, 0, 0}};
    TKOwned<TSVO_SEPFltr> filter(static_cast<TSVO_SEPFltr*>(TSVO_SEPFltr::StaticClass().AllocateInstance()));
    filter->HeadDesc = type;
    // The collection has to exist before the loop inserts into it.
    filter->Entrys.reset(new TColl);
    for (const TEntry& e : kEntries) {
        auto* entry = static_cast<TSVO_SEPEntry*>(TSVO_SEPEntry::StaticClass().AllocateInstance());
        entry->LineNr = e.LineNr;
        entry->FBeg = e.FBeg;
        entry->FLen = e.FLen;
        entry->FDec = e.FDec;
        entry->FPos = e.FPos;
        filter->Entrys->Insert(entry);
    }
    return filter;
}

// Bits 1 to 4 matter to the SEP1 reader alone; with bit 0 set they have no effect.
void run(quint8 options, const QByteArray& bytes)
{
    const QString type = (options & 0x20) ? u"PRADSTV1"_s : u"FUZZSEP"_s;
    TKOwned<TKClass_KolvexObject> object = newObject(type);
    TStringList lines;
    // An empty input still yields one empty line, and a final line feed leaves an empty last line.
    // One carriage return at most is cut from a line.
    for (QByteArray line : bytes.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        // Latin-1 maps each byte to one character of the same value, so column positions stay
        // equal to byte positions and no byte is lost or merged, as could happen with UTF-8.
        lines.Add(QString::fromLatin1(line));
    }
    // Dereferenced below, so a filter for both type names must have been set in
    // LLVMFuzzerInitialize.
    const TSVO_SEPFltr* filter = SEPImportExportFilters()->GetFltr(type);
    if (options & 0x01) {
        if (object->IMPORT_ReadGEF(lines) != 0)
            fail("a GEF file with general data was not read");
    } else {
        const quint8 result = object->IMPORT_ReadSEP1(lines, *filter, (options >> 2) & 0x07, u"KIND"_s, u"NUMF"_s,
                                                      (options & 0x02) != 0);
        // Codes 0 and 2 both carry on to the export, which must then succeed even after a 2.
        if (result != 0 && result != 2)
            fail("an unexpected result code", QString::number(result));
    }
    TStringList text;
    if (object->EXPORT_WriteSEPToStrings(text) != 0)
        fail("the export of the object failed");
    for (qsizetype i = 0; i < text.Count(); ++i) {
        const QString& line = text.Strings(i);
        bool ok = false;
        // In a line of 13 characters or more the number is taken from the three characters after
        // the first ten, in a shorter one from its start.
        const qint32 number = line.mid(line.size() >= 13 ? 10 : 0, 3).toInt(&ok);
        // The first line is exempt, as are numbers below 100 and objects whose ARNUM is longer
        // than four characters. The prefix takes 13 characters, so a line of 76 passes and one of
        // 77 fails.
        if (i > 0 && ok && number >= 100 && number < 1000 && object->GENDATA_GetFieldContent(u"ARNUM"_s).size() <= 4 &&
            line.size() > 13 + 63)
            fail("a layer card longer than 63 characters:", line);
    }
    // What was written reads again.
    TKOwned<TKClass_KolvexObject> again = newObject(type);
    // Stricter than the first reading: a result of 2 fails here as well. The meridian is 0, both
    // field names are empty and OEM texts are off, whatever the options were. The result code is
    // checked, not the content.
    const quint8 result = again->IMPORT_ReadSEP1(text, *filter, 0, QString(), QString(), false);
    if (result != 0)
        fail("the written text does not read again", QString::number(result));
}

} // namespace
} // namespace sep_files_fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InitStreamClassRegistry();
    RegisterCollStreamClasses();
    RegisterOldLocTypeClasses();
    RegisterOldListClasses();
    InitKolvexClassRegistry();
    RegisterStreamClasses();
    RegisterKolvexObjectClasses();
    LoadStringResources();
    CreateSystemStructures();
    CreateSystemDictionaryRegistration();
    // Each entry is a code and its text, separated by a tab.
    const QStringList codes{u"G\tgravel"_s, u"S\tsand"_s, u"u\tsilty"_s, u"h\thumous"_s, u"fe\tmoist"_s, u"x\tx"_s};
    TKClass_Dictionary* dictionary = SystemDictionaryRegistration()->CreateInMemDic(u"FUZZDIC"_s, u"fuzz"_s, &codes, 1);
    dictionary->Description()->SetDelimiters(u",;"_s);
    // Comes after SetDelimiters, so that it works on the new characters.
    dictionary->Description()->PrepareDelimiters();
    int group = 1;
    // The groups run from 1 for u to 4 for x; G and S are not touched. Each code listed here must
    // be in the list above, because the search result is used directly.
    for (const QString& code : {u"u"_s, u"h"_s, u"fe"_s, u"x"_s})
        dictionary->Codes()->SEARCH_SearchCode(code, false)->SetCodeGroupOptionType(group++);
    TKOwned<TSVO_SEPFltrs> filters(static_cast<TSVO_SEPFltrs*>(TSVO_SEPFltrs::StaticClass().AllocateInstance()));
    // release gives up ownership, so the collection is handed a bare pointer that nothing here
    // deletes.
    filters->Insert(sep_files_fuzz::newFilter(u"FUZZSEP"_s).release());
    filters->Insert(sep_files_fuzz::newFilter(u"PRADSTV1"_s).release());
    SetSEPImportExportFilters(std::move(filters));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    // A single byte is enough: run then gets empty content and still goes through reading, export
    // and reading back.
    sep_files_fuzz::run(data[0], QByteArray(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1)));
    return 0;
}
