// Feeds arbitrary bytes to the PlotGatherer readers, into an object in memory. The first byte
// chooses the reader (even: XML, odd: the text format split into lines); the second the
// meridian (0 to 4, low three bits) and whether the original coordinates are kept in one field
// (bit 3) or in two (bit 4). EKolvexError is the only allowed failure.
#include "config/ClassIDRegistry.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/collections/TK_Coll.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/TK_StringResources.h"
#include "core/model/TK_ClassRegistry.h"
#include "exchange/imports/Obj_IJ_PDA.h"
#include "projects/KolvexObjectStart.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_SystemStructures.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <typeinfo>

using namespace Qt::StringLiterals;

namespace plotgatherer_files_fuzz {
namespace {

// Puts an input through one reader into a fresh project object, while the table layout behind that
// object is built a single time and reused. LLVMFuzzerInitialize registers the classes, creates
// the system structures and then has fuzzDefinitions assemble the layout through addTable, which
// copies fields from those structures. LLVMFuzzerTestOneInput takes off the two control bytes and
// hands the rest to run, which swallows the reader's EKolvexError. Another std::exception that
// gets out ends in fail, whose abort the fuzzer records as a crash.
[[noreturn]] void fail(const char* what, const std::string& detail = {})
{
    std::fprintf(stderr, "PlotGatherer files fuzz target: %s %s\n", what, detail.c_str());
    std::fflush(stderr);
    std::abort();
}

// Fields of the system structure for the table type come first, if there is one, then the given
// ones. A name starting with N gets type N, another type C, each with length 20; N2 alone has 2
// decimals, so N0 has none and L3 is a C field.
void addTable(TKClass_ObjectTypeDefinitions& definitions, const QString& descriptor, quint16 tableType,
              quint32 options, const QStringList& fields)
{
    auto* structure = static_cast<TKClass_TableStructure*>(
        definitions.GetTableStructures()->AddClassToCollection(TK_KolvexClass::Of<TKClass_TableStructure>()));
    structure->Description()->SetTab_Desc(descriptor);
    structure->Description()->SetTab_Name(descriptor);
    structure->Description()->SetTab_Type(tableType);
    structure->Description()->SetTab_Opt(options);
    if (const TKClass_TableStructure* system = GetSystemStructure(TableTypePrototype(tableType, false)))
        structure->FieldDefs()->AppendFields(system->FieldDefs(), {}, QString());
    for (const QString& field : fields)
        structure->FieldDefs()->AddField(field, field.startsWith(u'N') ? u"N"_s : u"C"_s, 20,
                                         field == u"N2"_s ? 2 : 0);
}

// The object type FUZZPDA, built once.
TKClass_ObjectTypeDefinitions& fuzzDefinitions()
{
    // The initialiser runs on the first call; later calls return the same instance, which lives
    // until the program ends.
    static TKOwned<TKClass_ObjectTypeDefinitions> built = [] {
        using D = TKClass_TableDescription;
        TKOwned<TKClass_ObjectTypeDefinitions> owned = TK_Kolvex::CreateRoot<TKClass_ObjectTypeDefinitions>();
        TKClass_ObjectTypeDefinitions& definitions = *owned;
    // The option enumerators are bit positions, so they must be shifted into a mask before they
    // are passed.
    addTable(definitions, u"PGD"_s, 1, 1u << D::OptMainTab,
             {u"SHORTNAME"_s, u"LONGNAME"_s, u"XCOORD"_s, u"YCOORD"_s, u"ORIGX"_s, u"ORIGY"_s, u"BEARB_DAT"_s});
    addTable(definitions, u"PLAY"_s, 2, 1u << D::OptSEP1Compatible, {u"L3"_s, u"N0"_s, u"L5"_s});
    addTable(definitions, u"SSGPROBE"_s, 9, 0, {u"N0"_s, u"N2"_s});
    addTable(definitions, u"ASBBOHRL"_s, 4, 0, {u"BLVERF"_s});
    addTable(definitions, u"ASBVERFL"_s, 5, 0, {u"VFTYP"_s});
    addTable(definitions, u"ASBROHRE"_s, 6, 0, {u"ELTYP"_s});
    addTable(definitions, u"ASBFILTR"_s, 8, 0, {});
    // These descriptors must match the ones given to addTable above.
    definitions.AppendObjectType({u"FUZZPDA"_s, u"Field borehole"_s, 0,
                                  {u"PGD"_s, u"PLAY"_s, u"SSGPROBE"_s, u"ASBBOHRL"_s, u"ASBVERFL"_s, u"ASBROHRE"_s,
                                   u"ASBFILTR"_s}});
        definitions.CheckObjectTypeStructures();
        return owned;
    }();
    return *built;
}

void run(quint8 reader, quint8 options, const QByteArray& bytes)
{
    // The set-up stays outside the try below, so an EKolvexError raised here is not mistaken for a
    // refused file.
    TKOwned<TKClass_KolvexObject> object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
    object->RUNTIME_Initialisation(u"AB1234"_s, 1, fuzzDefinitions(), u"FUZZPDA"_s);
    TPDACoordinateOptions coordinates;
    // The remainder folds 0 to 7 into 0 to 4: 5 becomes 0 and 7 becomes 2.
    coordinates.Meridian = qint32(options & 7u) % 5;
    // Bit 3 wins when both bits are set, as in 0x18. Its two names differ in case alone; with
    // neither bit set, both keep their defaults.
    if (options & 8u) {
        coordinates.SaveX = u"ORIGX"_s;
        coordinates.SaveY = u"origx"_s;
    } else if (options & 16u) {
        coordinates.SaveX = u"ORIGX"_s;
        coordinates.SaveY = u"ORIGY"_s;
    }
    try {
        if (reader % 2 == 0)
            PDA_ReadXml(*object, bytes, u"fuzz.xml"_s, coordinates);
        else
            PDA_ReadText(*object, QString::fromUtf8(bytes).split(u'\n'), coordinates);
        // Reached when the reader returned without raising; an EKolvexError from here is swallowed
        // too.
        object->TABLES_RemoveEmptyTables();
    } catch (const EKolvexError&) {
    }
}

} // namespace
} // namespace plotgatherer_files_fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InitStreamClassRegistry();
    RegisterCollStreamClasses();
    InitKolvexClassRegistry();
    RegisterStreamClasses();
    RegisterKolvexObjectClasses();
    LoadStringResources();
    // Must come before fuzzDefinitions, because addTable looks up the system structures.
    CreateSystemStructures();
    plotgatherer_files_fuzz::fuzzDefinitions();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace plotgatherer_files_fuzz;
    if (size < 2)
        return 0;
    // Two bytes are enough for a run: the content is then empty and the reader is still called.
    const QByteArray bytes(reinterpret_cast<const char*>(data) + 2, qsizetype(size - 2));
    try {
        run(data[0], data[1], bytes);
    } catch (const std::exception& e) {
        fail(typeid(e).name(), e.what());
    }
    return 0;
}
