// STORED FORMAT (read only): a change needs a round-trip test against the legacy fixtures.
#include "core/legacy/KL3_SClasses.h"

#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/model/TK_KolvexClassStream.h"
#include "core/util/CodePages.h"

#include <array>

namespace KL3_SClasses_impl {
namespace {

// Raised here in three cases: GetOldObject meets a foreign class, CheckOldCollItems meets a null
// or foreign item, and LoadOldOrClassStream gets no root or one of the wrong class. These checks
// come before the unchecked casts of GetOld and of the collection accessors, which rely on them.
constexpr quint16 kMsgBadBlock = 1631;

const TSTMIdf& catalogueIdentifier(TOldStreamFamily family)
{
    // There is no default branch, so a compiler that warns about unhandled enumerators can point
    // at a new family lacking its case. A new family also needs OldStreamFamilyCount raised and a
    // case in OldStreamLoadKind.
    switch (family) {
    case osf_Graphic: return STMIdf_GraphicDocument;
    case osf_Layout: return STMIdf_GraphicLayout;
    case osf_LayoutList: return STMIdf_LayoutList;
    case osf_SectionScenes: return STMIdf_SectionScenes;
    case osf_SitePlanScenes: return STMIdf_SitePlanScenes;
    case osf_Chart: return STMIdf_PreviousChart;
    case osf_TimeLine: return STMIdf_PreviousTimeLine;
    case osf_SymbolLib: return STMIdf_SymbolLibrary;
    case osf_SignLib: return STMIdf_SignLibrary;
    case osf_UserPalette: return STMIdf_UserPalette;
    case osf_Dictionary: return STMIdf_Dictionary;
    case osf_DictionaryRegistration: return STMIdf_DictionaryRegistration;
    case osf_LayerQuery: return STMIdf_LayerQuery;
    case osf_ObjectQuery: return STMIdf_ObjectQuery;
    case osf_SEPFilters: return STMIdf_PreviousLayerDataImportFilters;
    case osf_SoundingFilters: return STMIdf_DataSequenceImportFilters;
    case osf_ObjectTypes: return STMIdf_ObjectTypeDefinitions;
    case osf_MaskRegistration: return STMIdf_InputMaskRegistration;
    case osf_Mask: return STMIdf_InputMask;
    case osf_ObjectData: return STMIdf_ProjectObject;
    case osf_MeasurementDescription: return STMIdf_MeasurementDescription;
    case osf_DataTypeOptions: return STMIdf_PreviousDataTypeOptions;
    case osf_Methods: return STMIdf_PreviousMeasurementMethods;
    case osf_CompLists: return STMIdf_ComponentLists;
    case osf_Selection: return STMIdf_PreviousSelection;
    }
    return EmptyStreamIdentifier;
}

// One copy serves the whole process and nothing here locks it, so two threads must not load old
// files at the same time. Nested loads work through the guards below, which put back what they
// change.
struct LegacyState {
    std::array<TSTMIdf, OldStreamFamilyCount> records;
    bool sceneFileLoading = false;

    LegacyState() { reset(); }
    void reset()
    {
        // The whole record is copied, so identifier, SV and LV bytes all return to the catalogue
        // values. The cast needs the enumerators to run from 0 to 24 without gaps.
        for (int i = 0; i < OldStreamFamilyCount; ++i)
            records[i] = catalogueIdentifier(static_cast<TOldStreamFamily>(i));
        sceneFileLoading = false;
    }
};

LegacyState& state()
{
    // Built at the first call, so the catalogue records are copied then and not at program start.
    static LegacyState instance;
    return instance;
}

bool isGraphicFamily(TOldStreamFamily family)
{
    // The scene families are left out although ResetLegacyStreamDefaults covers their records too:
    // LoadOldOrClassStream creates the defaults guard just for these three.
    return family == osf_Graphic || family == osf_Layout || family == osf_LayoutList;
}

bool isSceneFamily(TOldStreamFamily family)
{
    return family == osf_SectionScenes || family == osf_SitePlanScenes;
}

} // namespace
} // namespace KL3_SClasses_impl

// ---------------------------------------------------------------------------------------------

TSTMIdf& OldStreamRecord(TOldStreamFamily family)
{
    // at() throws std::out_of_range for a value beyond the last family. The result refers to the
    // shared record, so a write through it changes the version that later reads see.
    return KL3_SClasses_impl::state().records.at(family);
}

void InitOldStreamState()
{
    KL3_SClasses_impl::state().reset();
}

void ResetLegacyStreamDefaults()
{
    for (const TOldStreamFamily family : {osf_Graphic, osf_Layout, osf_LayoutList, osf_SectionScenes, osf_SitePlanScenes}) {
        TSTMIdf& record = OldStreamRecord(family);
        // After an old graphic 0.12, for example, LV goes from 0.12 back to the current 0.17, so
        // version tests made outside a load take the newest branch.
        record.STM_LVHi = record.STM_SVHi;
        record.STM_LVLo = record.STM_SVLo;
    }
}

bool SceneFileLoading()
{
    return KL3_SClasses_impl::state().sceneFileLoading;
}

void SetSceneFileLoading(bool loading)
{
    KL3_SClasses_impl::state().sceneFileLoading = loading;
}

// Only saves the bytes; the record itself stays as it is until the owner of the guard changes it.
TOldStreamVersionGuard::TOldStreamVersionGuard(TOldStreamFamily family)
    : FFamily(family)
    , FLVHi(OldStreamLVHi(family))
    , FLVLo(OldStreamLVLo(family))
{
}

TOldStreamVersionGuard::~TOldStreamVersionGuard()
{
    // The lookup cannot throw in this destructor, because the constructor already passed the same
    // family through at().
    TSTMIdf& record = OldStreamRecord(FFamily);
    record.STM_LVHi = FLVHi;
    record.STM_LVLo = FLVLo;
}

TLegacyStreamDefaultsGuard::~TLegacyStreamDefaultsGuard()
{
    ResetLegacyStreamDefaults();
}

// The earlier value is kept so that guards can nest: an inner one puts back true, and only the
// outermost returns to false.
TSceneFileLoadingGuard::TSceneFileLoadingGuard()
    : FPrevious(SceneFileLoading())
{
    SetSceneFileLoading(true);
}

TSceneFileLoadingGuard::~TSceneFileLoadingGuard()
{
    SetSceneFileLoading(FPrevious);
}

// FGraphic is initialised before the body runs, so it holds the graphic version from before the
// overwrite. It does so without scene loading as well, and then any change made to the graphic LV
// bytes during the lifetime is undone too.
TSceneVersionSubstitution::TSceneVersionSubstitution(TOldStreamFamily sceneFamily)
    : FGraphic(osf_Graphic)
{
    if (!SceneFileLoading())
        return;
    // The scene header must have been read by now, since its LV bytes are the source: a scene file
    // 0.12 makes the graphic record read 0.12 until release.
    TSTMIdf& graphic = OldStreamRecord(osf_Graphic);
    graphic.STM_LVHi = OldStreamLVHi(sceneFamily);
    graphic.STM_LVLo = OldStreamLVLo(sceneFamily);
}

// ---------------------------------------------------------------------------------------------

QString DecodeLanguageText(const QByteArray& text, int language)
{
    return language == CyrillicLanguage ? DecodeCodePage(text, 1251) : DecodeSystemCodePage(text);
}

void ReadOldStreamHeader(TSReader& reader, TOldStreamFamily family, bool textIdentifier)
{
    // The identifier is read only to move past it. The two forms are read by different calls, so a
    // wrong textIdentifier would take the version from the wrong bytes.
    if (textIdentifier)
        reader.ReadString();
    else
        reader.ReadAnsiString();
    TSTMIdf& record = OldStreamRecord(family);
    // High byte first: the bytes 0 and 12 give version 0.12. Load methods that test this family's
    // version depend on this having run before them.
    record.STM_LVHi = reader.ReadByte();
    record.STM_LVLo = reader.ReadByte();
}

TSObject* GetOldObject(TSReader& reader, TKClass cls)
{
    TSObject* object = reader.Get();
    if (object && !object->InheritsFrom(cls)) {
        // Nothing owns the raw pointer yet, so it has to be freed before the throw. A null object
        // skips the check and is returned as null.
        FreeObject(object);
        throw EKolvexError::CreateRes(KL3_SClasses_impl::kMsgBadBlock);
    }
    return object;
}

void CheckOldCollItems(const TColl& coll, TKClass itemClass)
{
    // An empty collection passes; the first bad item ends the check.
    for (qsizetype i = 0; i < coll.Count(); ++i) {
        const TKBaseObject* item = coll.At(i);
        if (!item || !item->InheritsFrom(itemClass))
            throw EKolvexError::CreateRes(KL3_SClasses_impl::kMsgBadBlock);
    }
}

TKOwned<TColl> GetOldColl(TSReader& reader, TKClass itemClass)
{
    // The collection is already owned when its items are checked, so a throw from the check frees
    // it.
    TKOwned<TColl> coll = GetOld<TColl>(reader);
    if (coll)
        CheckOldCollItems(*coll, itemClass);
    return coll;
}

TKOwned<TColl> NewOldColl()
{
    return TKOwned<TColl>(new TColl());
}

std::unique_ptr<TStringList> ReadOldStrList69(TSReader& reader)
{
    return reader.ReadStrColl();
}

std::unique_ptr<TStringList> ReadOldStrList70(TSReader& reader)
{
    return reader.ReadUSStrColl();
}

QChar ReadOldChar8(TSReader& reader)
{
    // No code page is applied: byte 0xE4 becomes U+00E4, and 0x80 becomes U+0080 rather than the
    // euro sign of code page 1252.
    return QChar(static_cast<char16_t>(reader.ReadByte()));
}

// ---------------------------------------------------------------------------------------------

TOldStreamLoadKind OldStreamLoadKind(TOldStreamFamily family, const TSTMVersion& version)
{
    switch (family) {
    case osf_Graphic:
    case osf_Layout:
    case osf_LayoutList:
    case osf_SectionScenes:
    case osf_SitePlanScenes:
        // Both bytes count here: 0.15 is old, 0.16 is an 8-bit class stream and 0.17 a current
        // one. With a high byte above 0 the low byte no longer matters, so 1.3 is a current class
        // stream.
        if (version.VHi == 0 && version.VLo <= 15)
            return oslk_OldStream;
        return version.VHi == 0 && version.VLo == 16 ? oslk_EightBitClassStream : oslk_ClassStream;
    case osf_UserPalette:
        if (version.VHi <= 1)
            return oslk_OldStream;
        return version.VHi == 2 ? oslk_EightBitClassStream : oslk_ClassStream;
    case osf_LayerQuery:
        if (version.VHi <= 7)
            return oslk_OldStream;
        return version.VHi == 8 ? oslk_EightBitClassStream : oslk_ClassStream;
    case osf_ObjectQuery:
        if (version.VHi <= 2)
            return oslk_OldStream;
        return version.VHi == 3 ? oslk_EightBitClassStream : oslk_ClassStream;
    case osf_Mask:
        // Masks have no 8-bit step: every 4.x is old and 5.0 is already a current class stream.
        return version.VHi <= 4 ? oslk_OldStream : oslk_ClassStream;
    case osf_SoundingFilters:
    case osf_ObjectData:
        return version.VHi == 0 ? oslk_OldStream : oslk_ClassStream;
    case osf_SymbolLib:
    case osf_SignLib:
    case osf_Dictionary:
    case osf_DictionaryRegistration:
    case osf_ObjectTypes:
    case osf_MaskRegistration:
    case osf_MeasurementDescription:
    case osf_CompLists:
        return version.VHi <= 1 ? oslk_OldStream : oslk_ClassStream;
    case osf_Chart:
    case osf_TimeLine:
    case osf_SEPFilters:
    case osf_DataTypeOptions:
    case osf_Methods:
    case osf_Selection:
        return oslk_OldStream;
    }
    // Reached only by a value outside the enumeration, as each family has a case above.
    return oslk_ClassStream;
}

TSTMVersion LoadOldOrClassStream(TKolvexStream& stream, TOldStreamFamily family, TKClass rootClass,
                                 quint8 oldTextMode, const std::function<void(TSObject& root)>& convertOld,
                                 const std::function<void()>& loadClassStream)
{
    using namespace KL3_SClasses_impl;
    // Declared first, released last: text mode 3 and the graphic defaults hold after every path.
    struct FinalTextMode {
        ~FinalTextMode() { SetStreamTextMode(3); }
    } finalMode;
    std::unique_ptr<TLegacyStreamDefaultsGuard> defaults;
    // Held by pointer because the guard is needed for some families only; it still runs at the end
    // of the function, after the old root has been converted.
    if (isGraphicFamily(family))
        defaults = std::make_unique<TLegacyStreamDefaultsGuard>();

    // The routing uses the version returned here, not the LV bytes of the record. If the check
    // throws, both objects declared above still do their work.
    const TSTMVersion version = stream.CheckStream(OldStreamRecord(family));
    switch (OldStreamLoadKind(family, version)) {
    case oslk_OldStream: {
        // Release runs in reverse order: first the root, then the scene flag, then the text mode.
        // convertOld therefore still runs under the old text mode and, for scenes, with the flag
        // set.
        TStreamTextModeGuard mode(oldTextMode);
        std::unique_ptr<TSceneFileLoadingGuard> scene;
        if (isSceneFamily(family))
            scene = std::make_unique<TSceneFileLoadingGuard>();
        TKOwned<TSObject> root(stream.Get());
        // A null rootClass accepts an object of any class, but a missing root is refused in either
        // case.
        if (!root || (rootClass && !root->InheritsFrom(rootClass)))
            throw EKolvexError::CreateRes(kMsgBadBlock);
        // The root is freed when this block ends, so convertOld must copy or take over whatever it
        // wants to keep and must not store the reference.
        convertOld(*root);
        break;
    }
    case oslk_EightBitClassStream: {
        TStreamTextModeGuard mode(0);
        loadClassStream();
        break;
    }
    case oslk_ClassStream:
        // No text mode is set for this path; the loader runs in the mode that was in force on
        // entry.
        loadClassStream();
        break;
    }
    return version;
}
void RegisterOldStreamClasses()
{
    // A second run would meet ids that are already taken and raise 3209.
    RegisterOldValidationClasses();
    RegisterOldLocTypeClasses();
    RegisterOldFilterClasses();
    RegisterOldMaskClasses();
    RegisterOldListClasses();
    RegisterOldQueryClasses();
    RegisterOldDictionaryClasses();
    RegisterOldInputViewClasses();
    RegisterOldCompListClasses();
    RegisterOldDataTypeClasses();
    RegisterOldSignClasses();
    RegisterOldGraphicClasses();
    RegisterOldLayerQueryClasses();
}
