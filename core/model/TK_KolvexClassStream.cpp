// STORED FORMAT: a change here needs a round-trip test.
#include "core/model/TK_KolvexClassStream.h"

#include "core/messages/EKolvexError.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_Kolvex.h"

#include <QtCore/QFileInfo>

#include <algorithm>
#include <array>

namespace TK_KolvexClassStream_impl {
namespace {

// ReraiseClassStreamLoadFailure passes 1627 and 1633 on unchanged and puts every other read
// failure under 1631, so a new number that should reach the user as it is has to be added to the
// test there.
constexpr quint16 kMsgNewerVersion = 1627;
constexpr quint16 kMsgCheckFailed = 1629;
constexpr quint16 kMsgBadBlock = 1631;
constexpr quint16 kMsgWrongType = 1633;
constexpr quint16 kMsgCannotOpen = 1686;
constexpr quint16 kMsgFileMissing = 3692;

// The type code in front of an object's record. Properties use the codes 2 to 12, so ReadRecord
// can tell the two apart by this one byte; another value would make existing files unreadable.
constexpr quint8 kObjectRecord = 1;
constexpr qsizetype kBufferSize = 4096;
// Children reserved ahead of reading; a larger count grows the list as records arrive, so a
// crafted count cannot make every nesting level reserve much.
constexpr qint32 kMaxReserve = 256;

[[noreturn]] void raiseBadBlock()
{
    throw EKolvexError::CreateRes(kMsgBadBlock);
}

// The property class of a type code 2 to 12, none for others.
TK_PropertyClass propertyClassOf(quint8 typeCode)
{
    // Filled on the first call and only looked up afterwards. Entries 0 and 1 stay empty and a
    // code of 13 or more fails the bounds test below, so all of these give no class, which
    // ReadRecord treats as a bad block.
    static const std::array<TK_PropertyClass, 13> classes = [] {
        std::array<TK_PropertyClass, 13> table{};
        for (quint8 code = 2; code < table.size(); ++code)
            table[code] = PropertyClassOfTypeCode(code);
        return table;
    }();
    return typeCode < classes.size() ? classes[typeCode] : TK_PropertyClass();
}

// BeforeTKStore now, AfterTKStore when writing ends: from Finish after success, from the
// destructor after a failure (a failure of AfterTKStore then is dropped for the first one).
class StoreBracket {
public:
    // If BeforeTKStore throws, the bracket was never constructed and its destructor does not run,
    // so AfterTKStore is called only after a BeforeTKStore that succeeded.
    explicit StoreBracket(TK_Kolvex& object)
        : FObject(object)
    {
        object.BeforeTKStore();
    }
    // Runs with FOpen still set when StoreItem is left by an exception. A second exception leaving
    // the destructor during that unwinding would end the program, hence the handler that catches
    // everything.
    ~StoreBracket()
    {
        if (FOpen) {
            try {
                FObject.AfterTKStore();
            } catch (...) {
            }
        }
    }
    StoreBracket(const StoreBracket&) = delete;
    StoreBracket& operator=(const StoreBracket&) = delete;
    void Finish()
    {
        // Cleared before the call: when AfterTKStore throws here, the exception reaches the caller
        // and the destructor does not call it a second time.
        FOpen = false;
        FObject.AfterTKStore();
    }

private:
    TK_Kolvex& FObject;
    bool FOpen = true;
};

// The class id written for the object: that of its registered class, else the id registered
// under its class name (3208 "Class %s not found." when there is none).
quint16 classIdOf(const TK_Kolvex& object)
{
    // Siblings are mostly of one class: the last answer is kept for the registry generation it
    // was found under.
    struct LastLookup {
        quint64 generation = 0;
        TKClass cls = nullptr;
        quint16 id = 0;
    };
    // One answer per thread, so no lock is needed for it. Class and generation must both match: an
    // answer found under generation 5 is not used once the registry reports 6, and the lookup is
    // done again.
    thread_local LastLookup last;
    const TK_ClassRegistry* registry = KolvexClassRegistry();
    const TKClass cls = object.ClassType();
    if (registry && last.cls == cls && last.generation == registry->Generation())
        return last.id;
    quint16 id = 0;
    if (registry && registry->FindKolvexClassGUID(cls, id)) {
        last = {registry->Generation(), cls, id};
        return id;
    }
    // Reached without a registry or when the class itself is not registered. This answer is not
    // kept in last, so the search by name is repeated for each such object.
    return GetKolvexClassGUID(object.ClassName());
}

// The frame of both file loaders: ClassFileName, the missing-file check, the whole file in
// memory, the loader, and the line 1686 on any failure.
template <class Load>
void loadFromFile(TK_Kolvex& object, const QString& fileName, Load load)
{
    // Set before the file is looked at, so the object carries the new name even when the load
    // fails.
    object.SetClassFileName(fileName);
    try {
        // isFile is false for a directory as well, so a directory's path is reported as a missing
        // file.
        if (!QFileInfo(fileName).isFile())
            throw EKolvexError::CreateResFmt(kMsgFileMissing, {fileName});
        TKolvexStream stream;
        stream.LoadFromFile(fileName);
        load(stream);
    } catch (const std::exception& e) {
        // The outermost layer of the error: what the loader raised already has its own message by
        // now, and this adds the one that names the file.
        ReraiseWithMessage(e, 2, kMsgCannotOpen, {fileName});
    }
}

TSTMIdf identifier(const char* text, quint8 major, quint8 minor)
{
    // Both major fields get the same value, and so do both minor fields:
    // identifier("Kolvex20-LTPDEF", 2, 0) gives the text followed by 2, 2, 0, 0. An identifier
    // with differing values in a pair cannot be made with this helper.
    return TSTMIdf{QByteArray(text), major, major, minor, minor};
}

} // namespace
} // namespace TK_KolvexClassStream_impl

// ---------------------------------------------------------------------------------------------
// Identifiers

const TSTMIdf STMIdf_ProjectObject = TK_KolvexClassStream_impl::identifier("Kolvex20-LOCOBJ", 1, 1);
// The text and the version pair of these constants go into the header that SaveKolvexClassToStream
// writes, and CheckStream compares files with them on loading. They are therefore part of the
// stored format, down to the mixed spelling of the prefixes, and must not be tidied up.
const TSTMIdf STMIdf_ObjectTypeDefinitions = TK_KolvexClassStream_impl::identifier("Kolvex20-LTPDEF", 2, 0);
const TSTMIdf STMIdf_DictionaryRegistration = TK_KolvexClassStream_impl::identifier("Kolvex20-DICREG", 2, 2);
const TSTMIdf STMIdf_Dictionary = TK_KolvexClassStream_impl::identifier("Kolvex20-DICSTM", 2, 2);
const TSTMIdf STMIdf_InputMaskRegistration = TK_KolvexClassStream_impl::identifier("Kolvex20-MSKREG", 2, 2);
const TSTMIdf STMIdf_InputMask = TK_KolvexClassStream_impl::identifier("Kolvex20-MASK", 5, 5);
const TSTMIdf STMIdf_LayerDescriptionGeneratorConfiguration = TK_KolvexClassStream_impl::identifier("KOLVEX-UGLCONFIG", 1, 1);
const TSTMIdf STMIdf_FoundationAnalysisConfiguration = TK_KolvexClassStream_impl::identifier("KOLVEX-PENDRACONFIG", 3, 0);
const TSTMIdf STMIdf_MeasurementImportConfiguration = TK_KolvexClassStream_impl::identifier("KOLVEX-MESIMPORTCFG", 1, 0);
const TSTMIdf STMIdf_GrainSizeConfiguration = TK_KolvexClassStream_impl::identifier("KOLVEX-GRAINCONFIG", 1, 0);
const TSTMIdf STMIdf_MeasurementDescription = TK_KolvexClassStream_impl::identifier("Kolvex20-INVDEF", 2, 3);
const TSTMIdf STMIdf_ComponentLists = TK_KolvexClassStream_impl::identifier("Kolvex20-CompListObj", 2, 2);
const TSTMIdf STMIdf_PreviousDataTypeOptions = TK_KolvexClassStream_impl::identifier("Kolvex20-DTOPTIONS", 1, 3);
const TSTMIdf STMIdf_PreviousMeasurementMethods = TK_KolvexClassStream_impl::identifier("Kolvex20-Methoden", 1, 0);
const TSTMIdf STMIdf_MeasuredValueExtensions = TK_KolvexClassStream_impl::identifier("Kolvex-MESVALEXT", 2, 0);
const TSTMIdf STMIdf_DataSequenceImportFilters = TK_KolvexClassStream_impl::identifier("Kolvex-SONFLT", 1, 1);
const TSTMIdf STMIdf_SolutionDesign = TK_KolvexClassStream_impl::identifier("Kolvex-SolutionDesign", 2, 0);
const TSTMIdf STMIdf_Users = TK_KolvexClassStream_impl::identifier("KOLVEX-USERS", 2, 0);
const TSTMIdf STMIdf_Updates = TK_KolvexClassStream_impl::identifier("KOLVEX-UPDATES", 2, 0);
const TSTMIdf STMIdf_UnitSystem = TK_KolvexClassStream_impl::identifier("KOLVEX-UNITSYSTEM", 1, 0);
const TSTMIdf STMIdf_ObjectConversion = TK_KolvexClassStream_impl::identifier("Kolvex20-ObjectConversion", 2, 0);
const TSTMIdf STMIdf_WebMapConfiguration = TK_KolvexClassStream_impl::identifier("Kolvex20-GoogleMapsConfiguration", 5, 0);
const TSTMIdf STMIdf_XMLTemplateConfiguration = TK_KolvexClassStream_impl::identifier("Kolvex20-KolvexXMLTemplateConfiguration", 3, 0);
const TSTMIdf STMIdf_XMLDocumentTemplate = TK_KolvexClassStream_impl::identifier("Kolvex20-KolvexXMLDocumentTemplate", 1, 0);
const TSTMIdf STMIdf_GridUserView = TK_KolvexClassStream_impl::identifier("Kolvex-KolvexCxUserView", 1, 0);
const TSTMIdf STMIdf_MapDocument = TK_KolvexClassStream_impl::identifier("Kolvex20-KolvexEmbeddedGISMap", 4, 0);
const TSTMIdf STMIdf_InterpolationExport = TK_KolvexClassStream_impl::identifier("Kolvex20-InterpolationExport", 2, 0);
const TSTMIdf STMIdf_DeveloperDocumentation = TK_KolvexClassStream_impl::identifier("Kolvex-KolvexDeveloperDocumentation", 1, 0);
const TSTMIdf STMIdf_PaperSizes = TK_KolvexClassStream_impl::identifier("Kolvex-SystemPaperSizes", 1, 0);
const TSTMIdf STMIdf_DynamicMeasurementData = TK_KolvexClassStream_impl::identifier("Kolvex-DynamicMeasurementData", 1, 0);
const TSTMIdf STMIdf_CalculationFormulas = TK_KolvexClassStream_impl::identifier("Kolvex-CalcFormulas", 1, 0);
const TSTMIdf STMIdf_DocumentImportPatterns = TK_KolvexClassStream_impl::identifier("Kolvex-DocumentImportRegExStandards", 1, 0);
const TSTMIdf STMIdf_PreviousLayerDataImportFilters = TK_KolvexClassStream_impl::identifier("Kolvex20-IXFLTS", 0, 1);
const TSTMIdf STMIdf_LayerQuery = TK_KolvexClassStream_impl::identifier("Kolvex-KLQOBJECT", 9, 0);
const TSTMIdf STMIdf_PreviousChart = TK_KolvexClassStream_impl::identifier("Kolvex30-Chart", 1, 0);
const TSTMIdf STMIdf_PreviousTimeLine = TK_KolvexClassStream_impl::identifier("Kolvex30-Z-Layout", 1, 0);
const TSTMIdf STMIdf_GraphicDocument = TK_KolvexClassStream_impl::identifier("Kolvex20-CADGRF", 0, 17);
const TSTMIdf STMIdf_GraphicLayout = TK_KolvexClassStream_impl::identifier("Kolvex20-CADSHB", 0, 17);
const TSTMIdf STMIdf_LayoutList = TK_KolvexClassStream_impl::identifier("Kolvex20-LAYLST", 0, 17);
const TSTMIdf STMIdf_SectionScenes = TK_KolvexClassStream_impl::identifier("Kolvex20-SSCENE", 0, 17);
const TSTMIdf STMIdf_SitePlanScenes = TK_KolvexClassStream_impl::identifier("Kolvex20-PSCENE", 0, 17);
const TSTMIdf STMIdf_SignLibrary = TK_KolvexClassStream_impl::identifier("Kolvex20-SGNLIB", 2, 2);
const TSTMIdf STMIdf_SymbolLibrary = TK_KolvexClassStream_impl::identifier("Kolvex20-SYMLIB", 2, 0);
const TSTMIdf STMIdf_UserPalette = TK_KolvexClassStream_impl::identifier("Kolvex-USRPAL", 3, 0);
const TSTMIdf STMIdf_ObjectQuery = TK_KolvexClassStream_impl::identifier("Kolvex30-LOCMESQUERY", 4, 0);
const TSTMIdf STMIdf_DocumentStructure = TK_KolvexClassStream_impl::identifier("Kolvex-ADCSTRUC", 2, 0);
const TSTMIdf STMIdf_PreviousSelection = TK_KolvexClassStream_impl::identifier("Kolvex30-Selection", 1, 0);

// Built on the first call and shared afterwards. The rows hold the addresses of the constants
// above, not copies, and follow their order. A new identifier does not appear here by itself; it
// needs its own row, with 0 where it has no OldStreamID constant.
const QList<TKolvexStreamFormat>& KolvexStreamFormats()
{
    static const QList<TKolvexStreamFormat> formats = {
        {&STMIdf_ProjectObject, OldStreamID_ProjectObject, "project object"},
        {&STMIdf_ObjectTypeDefinitions, OldStreamID_ObjectTypeDefinitions, "object-type definitions"},
        {&STMIdf_DictionaryRegistration, OldStreamID_DictionaryRegistration, "dictionary registration"},
        {&STMIdf_Dictionary, OldStreamID_Dictionary, "dictionary"},
        {&STMIdf_InputMaskRegistration, OldStreamID_InputMaskRegistration, "input-mask registration"},
        {&STMIdf_InputMask, OldStreamID_InputMask, "input mask"},
        {&STMIdf_LayerDescriptionGeneratorConfiguration, 0, "layer-description generator configuration"},
        {&STMIdf_FoundationAnalysisConfiguration, 0, "foundation-analysis configuration"},
        {&STMIdf_MeasurementImportConfiguration, 0, "measurement import configuration"},
        {&STMIdf_GrainSizeConfiguration, 0, "grain-size configuration"},
        {&STMIdf_MeasurementDescription, OldStreamID_MeasurementDescription, "measurement description"},
        {&STMIdf_ComponentLists, OldStreamID_ComponentLists, "component lists"},
        {&STMIdf_PreviousDataTypeOptions, 0, "data-type options of the previous version"},
        {&STMIdf_PreviousMeasurementMethods, 0, "methods of measurement data of the previous version"},
        {&STMIdf_MeasuredValueExtensions, 0, "measured-value extensions"},
        {&STMIdf_DataSequenceImportFilters, OldStreamID_DataSequenceImportFilters, "data-sequence import filters"},
        {&STMIdf_SolutionDesign, 0, "solution design"},
        {&STMIdf_Users, 0, "users"},
        {&STMIdf_Updates, 0, "updates"},
        {&STMIdf_UnitSystem, 0, "unit system"},
        {&STMIdf_ObjectConversion, 0, "object conversion"},
        {&STMIdf_WebMapConfiguration, 0, "web map configuration"},
        {&STMIdf_XMLTemplateConfiguration, 0, "XML template configuration"},
        {&STMIdf_XMLDocumentTemplate, 0, "XML document template"},
        {&STMIdf_GridUserView, 0, "grid user view"},
        {&STMIdf_MapDocument, 0, "map document"},
        {&STMIdf_InterpolationExport, 0, "interpolation export"},
        {&STMIdf_DeveloperDocumentation, 0, "developer documentation"},
        {&STMIdf_PaperSizes, 0, "paper sizes"},
        {&STMIdf_DynamicMeasurementData, 0, "dynamic measurement data"},
        {&STMIdf_CalculationFormulas, 0, "calculation formulas"},
        {&STMIdf_DocumentImportPatterns, 0, "document-import patterns"},
        {&STMIdf_PreviousLayerDataImportFilters, 0, "layer-data import filters of the previous version"},
        {&STMIdf_LayerQuery, OldStreamID_LayerQuery, "layer query"},
        {&STMIdf_PreviousChart, 0, "chart of the previous version"},
        {&STMIdf_PreviousTimeLine, 0, "time line of the previous version"},
        {&STMIdf_GraphicDocument, OldStreamID_GraphicDocument, "graphic document"},
        {&STMIdf_GraphicLayout, OldStreamID_GraphicLayout, "graphic layout"},
        {&STMIdf_LayoutList, OldStreamID_LayoutList, "layout list"},
        {&STMIdf_SectionScenes, OldStreamID_SectionScenes, "section scenes"},
        {&STMIdf_SitePlanScenes, OldStreamID_SitePlanScenes, "site-plan scenes"},
        {&STMIdf_SignLibrary, OldStreamID_SignLibrary, "sign library"},
        {&STMIdf_SymbolLibrary, OldStreamID_SymbolLibrary, "symbol library"},
        {&STMIdf_UserPalette, OldStreamID_UserPalette, "user palette"},
        {&STMIdf_ObjectQuery, OldStreamID_ObjectQuery, "object query"},
        {&STMIdf_DocumentStructure, OldStreamID_DocumentStructure, "document structure"},
        {&STMIdf_PreviousSelection, 0, "selections of the previous version"},
    };
    return formats;
}

void ReraiseClassStreamLoadFailure(const std::exception& e)
{
    using namespace TK_KolvexClassStream_impl;
    // The cast gives null for an exception of another type, which then falls through to the
    // general message. The two numbers let through say more than "bad block" would: the file is
    // from a newer version or of the wrong type. Must be called while the exception is being
    // handled, as the callers' catch blocks do.
    if (const auto* error = dynamic_cast<const EKolvexError*>(&e);
        error && (error->KDError() == kMsgNewerVersion || error->KDError() == kMsgWrongType))
        throw *error;
    ReraiseWithMessage(e, 1, kMsgBadBlock);
}

bool GetKolvexStmIdf(const TK_Kolvex& object, quint16& oldStreamClassId, TSTMIdf& identifier)
{
    // Both results are reset before GetStmIdf, so a class that sets nothing reports 0 and the
    // empty identifier, not leftovers of the caller. The return value is still true then, which is
    // why callers also test STM_ID before they expect a header.
    if (const auto* stream = dynamic_cast<const IKolvexStream*>(&object)) {
        oldStreamClassId = 0;
        identifier = EmptyStreamIdentifier;
        stream->GetStmIdf(oldStreamClassId, identifier);
        return true;
    }
    oldStreamClassId = 0;
    identifier = EmptyStreamIdentifier;
    return false;
}

// ---------------------------------------------------------------------------------------------
// Writing

quint16 TK_Kolvex::StreamClassID() const
{
    return TK_KolvexClassStream_impl::classIdOf(*this);
}

void TK_Kolvex::StoreItem(TSWriter& writer)
{
    using namespace TK_KolvexClassStream_impl;
    // Opened before anything is read from the object, so whatever BeforeTKStore changes, the
    // children included, is already in the class id and count written below.
    StoreBracket bracket(*this);
    const quint16 classId = StreamClassID();
    // ReadRecord reads these fields in the same order, except for this first byte, which its
    // caller consumes to choose the record type. An object with ident 1, class id 1067 and two
    // children gives 1, 1, 1067, 2 and then the two child records.
    writer.WriteByte(kObjectRecord);
    writer.WriteByte(Ident);
    writer.WriteWord16(classId);
    // Must equal the number of records that follow: the reader takes exactly this many and has no
    // end mark to go by.
    writer.WriteInt32(static_cast<qint32>(FItems.size()));
    for (TK_Object* child : std::as_const(FItems))
        child->StoreItem(writer);
    bracket.Finish();
}

void TK_Kolvex::SaveKolvexClassToStream(QIODevice* stream)
{
    TSWriter writer(stream, TK_KolvexClassStream_impl::kBufferSize);
    quint16 oldStreamClassId = 0;
    TSTMIdf identifier;
    // An object without an identifier gets no header and its stream starts with the object record.
    // The loader makes the same test on its own object, so a class has to give the same answer
    // when saving and when loading, or the fields are read out of step.
    if (GetKolvexStmIdf(*this, oldStreamClassId, identifier) && !identifier.STM_ID.isEmpty()) {
        writer.WriteWord16(oldStreamClassId);
        writer.WriteAnsiString(identifier.STM_ID);
        writer.WriteByte(identifier.STM_SVHi);
        writer.WriteByte(identifier.STM_SVLo);
    }
    StoreItem(writer);
    // The writer collects its output in a buffer; without this the last part could still be
    // missing from the stream when the caller goes on to use it.
    writer.Flush();
}

void TK_Kolvex::SaveKolvexClassToFile(const QString& fileName)
{
    TKolvexFileStream file(fileName, TKolvexFileStream::fmCreate);
    SaveKolvexClassToStream(file.Device());
    // Reached only after the whole tree was written and flushed; an exception during saving leaves
    // the function before the commit.
    file.Commit();
}

// ---------------------------------------------------------------------------------------------
// Reading

void TK_KolvexLoaded::LoadItem(TSReader& reader)
{
    // The old children go before the first byte is read. A read that fails part way therefore
    // leaves this object with the children completed so far, not with its former content.
    FreeAll();
    ReadRecord(reader, 1);
}

void TK_KolvexLoaded::ReadRecord(TSReader& reader, int depth)
{
    using namespace TK_KolvexClassStream_impl;
    // The outermost record has depth 1, and each nested object adds one. A record at exactly
    // KolvexStreamMaxNesting is still read, the next level is refused; this bounds the recursion,
    // whose depth is otherwise set by the file.
    if (depth > KolvexStreamMaxNesting)
        raiseBadBlock();
    Ident = reader.ReadByte();
    LoadedKolvexClassID = reader.ReadWord16();
    const qint32 count = reader.ReadInt32();
    // A negative count is treated like 0: the record has no children and reading goes on behind
    // it.
    if (count <= 0)
        return;
    // Every child takes at least KolvexStreamMinChildRecord bytes, so a count that the rest of the
    // stream cannot hold is refused at once, before anything is reserved or created for it.
    if (count * KolvexStreamMinChildRecord > reader.Remaining())
        raiseBadBlock();
    FItems.reserve(std::min(count, kMaxReserve));
    for (qint32 i = 0; i < count; ++i) {
        const quint8 typeCode = reader.ReadByte();
        if (typeCode == kObjectRecord) {
            TKOwned<TK_KolvexLoaded> child = CreateShell<TK_KolvexLoaded>(this);
            // Handed down before the child reads its own children, so the setting made on the root
            // shell reaches every object of the loaded tree.
            child->TakeOverMoves = TakeOverMoves;
            // The shell stays owned by the local variable until its whole subtree is read. If
            // reading throws, it is freed with its children and the list holds only finished ones.
            child->ReadRecord(reader, depth + 1);
            FItems.append(child.release());
        } else {
            const TK_PropertyClass cls = propertyClassOf(typeCode);
            // An unknown code cannot be skipped, because nothing in front of the record tells its
            // length; the position of the next child would be lost.
            if (!cls)
                raiseBadBlock();
            TKOwned<TK_Property> property(cls.AllocateInstance());
            property->LoadItem(reader);
            FItems.append(property.release());
        }
    }
}

void TK_Kolvex::LoadKolvexClassFromStream(QIODevice* stream)
{
    using namespace TK_KolvexClassStream_impl;
    TSReader reader(stream, kBufferSize);
    quint16 oldStreamClassId = 0;
    TSTMIdf identifier;
    if (GetKolvexStmIdf(*this, oldStreamClassId, identifier) && !identifier.STM_ID.isEmpty()) {
        // The header is skipped unchecked; classes that check it override this operation.
        reader.ReadWord16();
        reader.ReadAnsiString();
        reader.ReadByte();
        reader.ReadByte();
    }
    // The type byte has to be consumed here, since ReadRecord starts with the ident.
    if (reader.ReadByte() != kObjectRecord)
        raiseBadBlock();
    // The order of these locals matters: the attachment refers to the loaded tree and is destroyed
    // before it, because it is declared after it.
    const TKOwned<TK_KolvexLoaded> loaded = CreateShell<TK_KolvexLoaded>(nullptr);
    loaded->TakeOverMoves = true;
    const TKLoadedKolvexAttachment attachment(*this, loaded.get());
    // The complete tree is read into the separate shell before FreeAll touches this object, so a
    // damaged stream raises its error while the present children are still in place.
    loaded->LoadItem(reader);
    // The ident and class id of the record are not applied: whatever matches the schema by
    // ident and type is taken over, also from a record of another class.
    FreeAll();
    // Builds the children anew from the schema while the loaded tree is still attached, which is
    // how the stored values get into them. Calling it before the attachment exists or after it has
    // ended would give the object its initial content only.
    InitProperties();
    AfterInitProperties();
    InitHelpClassID();
}

void TK_Kolvex::LoadKolvexClassFromFile(const QString& fileName, bool checkHeader)
{
    using namespace TK_KolvexClassStream_impl;
    loadFromFile(*this, fileName, [&](TKolvexStream& stream) {
        quint16 oldStreamClassId = 0;
        TSTMIdf identifier;
        if (checkHeader && GetKolvexStmIdf(*this, oldStreamClassId, identifier) && !identifier.STM_ID.isEmpty()) {
            try {
                // The load below expects the header again when the class has an identifier, so the
                // check must leave the stream where that header starts. A failure is reported
                // under 1629 and does not pass through ReraiseClassStreamLoadFailure.
                stream.CheckStream(identifier);
            } catch (const std::exception& e) {
                ReraiseWithMessage(e, 2, kMsgCheckFailed, {fileName});
            }
        }
        try {
            LoadKolvexClassFromStream(&stream);
        } catch (const std::exception& e) {
            // For a damaged record this puts 1631 over the original error, and loadFromFile then
            // adds 1686 with the file name.
            ReraiseClassStreamLoadFailure(e);
        }
    });
}

void TK_Kolvex::LoadAbstractKolvexClassFromStream(QIODevice* stream, quint16 streamClassId, quint8 minMajorVersion,
                                                  quint8 minMinorVersion)
{
    using namespace TK_KolvexClassStream_impl;
    TSReader reader(stream, kBufferSize);
    // With 0 the stream is taken to start directly with the object record. Otherwise the class id
    // and both version numbers are compared with the arguments, while the identifier text is read
    // only to get past it.
    if (streamClassId != 0) {
        if (reader.ReadWord16() != streamClassId)
            raiseBadBlock();
        reader.ReadAnsiString();
        const quint8 major = reader.ReadByte();
        const quint8 minor = reader.ReadByte();
        if (major < minMajorVersion || minor < minMinorVersion)
            raiseBadBlock();
    }
    if (reader.ReadByte() != kObjectRecord)
        raiseBadBlock();
    // Reads straight into this object through its own LoadItem, without the separate shell and the
    // rebuilding by InitProperties that LoadKolvexClassFromStream uses. What a failed read leaves
    // behind therefore depends on that LoadItem.
    LoadItem(reader);
}

void TK_Kolvex::LoadAbstractKolvexClassFromFile(const QString& fileName, quint16 streamClassId, quint8 minMajorVersion,
                                                quint8 minMinorVersion)
{
    using namespace TK_KolvexClassStream_impl;
    loadFromFile(*this, fileName, [&](TKolvexStream& stream) {
        // There is no CheckStream step here: the header is judged only by the stream loader, from
        // the class id and minimum version passed on to it, so its failures come out as load
        // failures.
        try {
            LoadAbstractKolvexClassFromStream(&stream, streamClassId, minMajorVersion, minMinorVersion);
        } catch (const std::exception& e) {
            ReraiseClassStreamLoadFailure(e);
        }
    });
}
