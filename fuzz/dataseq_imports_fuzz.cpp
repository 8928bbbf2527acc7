// Feeds arbitrary bytes to the readers of instrument files and of the stored sequence text of a
// project object. The first byte chooses the reader: 0 plain columns, 1 CSV columns, 2 Uniplot,
// 3 fluorescence sounding (the rest split at the byte 0x1E into header, standard waveform,
// totals and waveform file), 4 the stored sequence text. The second byte chooses the reduction
// (low four bits, 1 to 16) and the decimal delimiter (bit 4: ","). EKolvexError is the only
// allowed failure. Depths written by the column readers are finite numbers, and no stored value
// is an infinity or not a number.
#include "config/ClassIDRegistry.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/collections/TK_Coll.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/TK_StringResources.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/util/NumberUtils.h"
#include "measurements/TK_DataSeqImportFilter.h"
#include "measurements/TK_MeasurementDescription.h"
#include "projects/KolvexObjectStart.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_SystemStructures.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"
#include "tables/TK_Tables.h"

#include <QtCore/QMap>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <typeinfo>

using namespace Qt::StringLiterals;

namespace dataseq_imports_fuzz {
namespace {

// Aborting makes the fuzzer keep the input as a crash; the message is flushed first because abort
// need not flush streams.
[[noreturn]] void fail(const char* what, const std::string& detail = {})
{
    std::fprintf(stderr, "data-sequence imports fuzz target: %s %s\n", what, detail.c_str());
    std::fflush(stderr);
    std::abort();
}

// Adds one table structure whose name is also its descriptor. The fields come from the system
// structure of that table type, if there is one.
void addTable(TKClass_ObjectTypeDefinitions& definitions, const QString& descriptor, quint16 tableType)
{
    auto* structure = static_cast<TKClass_TableStructure*>(
        definitions.GetTableStructures()->AddClassToCollection(TK_KolvexClass::Of<TKClass_TableStructure>()));
    structure->Description()->SetTab_Desc(descriptor);
    structure->Description()->SetTab_Name(descriptor);
    structure->Description()->SetTab_Type(tableType);
    if (tableType == 1)
        structure->Description()->SetTab_Opt(1u << TKClass_TableDescription::OptMainTab);
    if (const TKClass_TableStructure* system = GetSystemStructure(TableTypePrototype(tableType, false)))
        structure->FieldDefs()->AppendFields(system->FieldDefs(), {}, QString());
    // Appended after the system fields, so their positions do not move.
    if (tableType == 10)
        structure->FieldDefs()->AddField(u"PARDESC"_s, u"C"_s, 254, 0);
}

// Each input gets a new object, so no table or setting carries over and a finding can be repeated
// from its input alone.
TKOwned<TKClass_KolvexObject> newObject()
{
    TKOwned<TKClass_KolvexObject> object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
    TKClass_ObjectTypeDefinitions& definitions = *object->GetObjectTypeDefinitions();
    addTable(definitions, u"SGD"_s, 1);
    addTable(definitions, u"SNDREG"_s, 10);
    addTable(definitions, u"SNDVAL"_s, 11);
    // The three table names must match the descriptors added just above.
    definitions.AppendObjectType({u"FUZZSND"_s, u"Sounding"_s, 0, {u"SGD"_s, u"SNDREG"_s, u"SNDVAL"_s}});
    definitions.CheckObjectTypeStructures();
    object->GetParams()->SetProjectID(u"AB1234"_s);
    object->GetParams()->SetLOCID(1);
    return object;
}

// A plain search inside the text, so "-INF" and "NaN" are found, but so is a word such as "info".
// It therefore suits only fields that hold calculated numbers.
bool badNumberText(const QString& text)
{
    return text.contains(u"inf"_s, Qt::CaseInsensitive) || text.contains(u"nan"_s, Qt::CaseInsensitive);
}

// A null table passes, as the loop condition tests it first. With depthsWritten, field 3 must be a
// finite number, while field 4 may be empty or no number at all but not an infinite one. Without
// it only the text of field 4 is searched.
void checkTable(const TKClass_Table* table, bool depthsWritten)
{
    for (qsizetype i = 0; table && i < table->GetRecordCount(); ++i) {
        const TKClass_Record* record = table->GetRecord(i);
        const QString depth = record->GetValue(3);
        double value = 0;
        // An unreadable depth fails as well, unlike an unreadable value below.
        if (depthsWritten && (!StrToRealChecked(depth, value) || !std::isfinite(value)))
            fail("a depth that is no finite number:", depth.toStdString());
        const QString text = record->GetValue(4);
        if (depthsWritten && !text.isEmpty() && StrToRealChecked(text, value) && !std::isfinite(value))
            fail("a value that is no finite number:", text.toStdString());
        if (!depthsWritten && badNumberText(text))
            fail("a calculated value that is no finite number:", text.toStdString());
    }
}

void run(quint8 mode, quint8 options, const QByteArray& bytes)
{
    TKOwned<TKClass_KolvexObject> object = newObject();
    // The stored text needs no import filter, so this mode finishes here.
    if (mode == 4) {
        TKClass_Table* table = object->DATASEQ_CreateNew(u"Blob"_s);
        // Latin-1 turns each byte into exactly one character, so no input byte is lost or replaced
        // before the reader sees it.
        const QString text = QString::fromLatin1(bytes);
        object->DATASEQ_AddSndBlobString(*table, u"1"_s, text);
        // Every line the reader kept comes back; a second round gives the same text.
        const QString written = object->DATASEQ_CreateSndBlobString(*table);
        TKClass_Table* copy = object->DATASEQ_CreateNew(u"Copy"_s);
        // The comparison starts from the written text, because the input may hold lines the reader
        // drops. The copy is filled under "2" instead of "1", so that argument must leave no trace
        // in the text either.
        object->DATASEQ_AddSndBlobString(*copy, u"2"_s, written);
        if (object->DATASEQ_CreateSndBlobString(*copy) != written)
            fail("the stored text does not read back to itself");
        return;
    }
    TKOwned<TKClass_DataSeqImportFilter> filter = TK_Kolvex::CreateRoot<TKClass_DataSeqImportFilter>();
    // Adding one keeps a reduction of 0 out. Options 0x13 give 1 + 3 = 4, and the set bit 0x10
    // chooses the comma.
    filter->UsedReduction = 1 + (options & 0x0F);
    if (options & 0x10)
        filter->SetDecimalDelimiter(u","_s);
    filter->SetDepthField(0);
    filter->SetFirstSeriesField(1);
    filter->GetImportSeries()->AddSerie(u"A"_s, 2);
    filter->GetImportSeries()->AddSerie(u"TestName"_s, 2);
    filter->GetImportSeries()->AddSerie(u"B"_s, 3);
    QMap<QString, QByteArray> files;
    if (mode == 3) {
        filter->SetName(u"TIRNSOND"_s);
        // Uses the same four bits without the added one: options 0x13 give 3.0 here beside a
        // reduction of 4.
        filter->TirnBaseLine = double(options & 0x0F);
        filter->ImportFileName = u"/fuzz/S.HDR"_s;
        const QList<QByteArray> parts = bytes.split('\x1e');
        const char* extensions[] = {".HDR", ".PST", ".AVD", ".FVD"};
        // Input "a", 0x1E, "b" fills .HDR and .PST and leaves .AVD and .FVD absent, which tests
        // missing files. Parts after the fourth are ignored.
        for (qsizetype i = 0; i < parts.size() && i < 4; ++i)
            files.insert(u"/fuzz/S"_s + QLatin1StringView(extensions[i]), parts[i]);
    } else {
        filter->SetUniplot(mode == 2);
        // Modes 0 and 1 differ only in this file name, so the extension is what selects CSV
        // columns.
        filter->ImportFileName = mode == 1 ? u"/fuzz/data.csv"_s : u"/fuzz/data.txt"_s;
        files.insert(filter->ImportFileName, bytes);
    }
    // Serves the import from memory instead of the disk. It holds files by reference, so the map
    // must live until the import returns. An absent name raises EKolvexError, which counts below
    // as a refused import.
    const auto reader = [&files](const QString& name) {
        const auto found = files.constFind(name);
        if (found == files.constEnd())
            throw EKolvexError::CreateResFmt(1686, {name});
        return *found;
    };
    try {
        object->DATASEQ_Import(*filter, reader);
    } catch (const EKolvexError&) {
        // A refused import may have stopped halfway, so its table is not checked.
        return;
    }
    // Type 11 is the SNDVAL table from newObject. Mode 3 calculates its values, so it gets the
    // text search instead of the depth test.
    checkTable(object->TABLES_FindTableByType(quint16(11)), mode != 3);
}

} // namespace
} // namespace dataseq_imports_fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InitStreamClassRegistry();
    RegisterCollStreamClasses();
    InitKolvexClassRegistry();
    RegisterStreamClasses();
    RegisterKolvexObjectClasses();
    RegisterMeasurementsModelClasses();
    LoadStringResources();
    // addTable copies fields from these structures for every input, so they have to exist before
    // the first one runs.
    CreateSystemStructures();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace dataseq_imports_fuzz;
    // Both control bytes must be present; the content after them may be empty.
    if (size < 2)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data) + 2, qsizetype(size - 2));
    try {
        run(quint8(data[0] % 5), data[1], bytes);
    } catch (const std::exception& e) {
        // Takes what run does not handle itself, including errors from the stored text mode, and
        // reports the exception's actual type with its message.
        fail(typeid(e).name(), e.what());
    }
    return 0;
}
