#pragma once

// STORED FORMAT (read only): the files of the previous major version. Nothing is written in
// this layout; a change to a reader needs a round-trip test against the fixtures of
// tests/core/legacy.
//
// What every old file shares: the version records of the 25 families, the family header, the
// reading helpers with their bounds checks, the routing of a file to old or current loading and
// the registration routines of the old stream type ids. The families have units of their own
// (KL3_DrawRecords, KL3_GraphicDocuments, KL3_GraphicElements, KL3_ColumnElements, KL3_Sections,
// KL3_Charts, KL3_Signs, KL3_UserPalettes, KL3_Dictionaries, KL3_LocTypes, KL3_Masks, KL3_LocObj,
// KL3_MeasurementDescription, KL3_DataTypeOptions, KL3_CompLists, KL3_Methods, KL3_Selections,
// KL3_LayerQueries, KL3_ObjQueries, KL3_ImportFilters).
//
// Old objects are TSObject descendants created by TSReader::Get from their stream type id, so
// every field starts zeroed; each Load sets every field, defaults included. Owned objects are
// TKOwned members (freed with their owner), owned string lists std::unique_ptr members.

#include "core/collections/TK_Coll.h"
#include "core/model/TK_KolvexStream.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <functional>
#include <memory>

class TStringList;

// ---------------------------------------------------------------------------------------------
// Version records

// The families of old files, each with its version record (identifier, current version SV,
// version LV of the old stream loaded last).
enum TOldStreamFamily : quint8 {
    osf_Graphic,                 // "Kolvex20-CADGRF" 0.17
    osf_Layout,                  // "Kolvex20-CADSHB" 0.17
    osf_LayoutList,              // "Kolvex20-LAYLST" 0.17
    osf_SectionScenes,           // "Kolvex20-SSCENE" 0.17
    osf_SitePlanScenes,          // "Kolvex20-PSCENE" 0.17
    osf_Chart,                   // "Kolvex30-Chart" 1.0
    osf_TimeLine,                // "Kolvex30-Z-Layout" 1.0
    osf_SymbolLib,               // "Kolvex20-SYMLIB" 2.0
    osf_SignLib,                 // "Kolvex20-SGNLIB" 2.2
    osf_UserPalette,             // "Kolvex-USRPAL" 3.0
    osf_Dictionary,              // "Kolvex20-DICSTM" 2.2
    osf_DictionaryRegistration,  // "Kolvex20-DICREG" 2.2
    osf_LayerQuery,              // "Kolvex-KLQOBJECT" 9.0
    osf_ObjectQuery,             // "Kolvex30-LOCMESQUERY" 4.0
    osf_SEPFilters,              // "Kolvex20-IXFLTS" 0.1
    osf_SoundingFilters,         // "Kolvex-SONFLT" 1.1
    osf_ObjectTypes,             // "Kolvex20-LTPDEF" 2.0
    osf_MaskRegistration,        // "Kolvex20-MSKREG" 2.2
    osf_Mask,                    // "Kolvex20-MASK" 5.0
    osf_ObjectData,              // "Kolvex20-LOCOBJ" 1.1
    osf_MeasurementDescription,  // "Kolvex20-INVDEF" 2.3
    osf_DataTypeOptions,         // "Kolvex20-DTOPTIONS" 1.3
    osf_Methods,                 // "Kolvex20-Methoden" 1.0
    osf_CompLists,               // "Kolvex20-CompListObj" 2.2
    osf_Selection,               // "Kolvex30-Selection" 1.0
};
constexpr int OldStreamFamilyCount = 25;

// The version record of a family. The records start as copies of the catalogue's identifiers
// (TK_KolvexClassStream.h, which stay read only); the root loads write the LV bytes.
TSTMIdf& OldStreamRecord(TOldStreamFamily family);
inline quint8 OldStreamLVHi(TOldStreamFamily family) { return OldStreamRecord(family).STM_LVHi; }
inline quint8 OldStreamLVLo(TOldStreamFamily family) { return OldStreamRecord(family).STM_LVLo; }

// Puts every record back to its catalogue copy and clears SceneFileLoading (start and tests).
void InitOldStreamState();
// LV := SV in the five graphic records (graphics, layouts, layout lists, section and site-plan
// scenes). The graphic and layout-list loaders call it after every load.
void ResetLegacyStreamDefaults();

// Set while a section or site-plan scene file is read.
bool SceneFileLoading();
void SetSceneFileLoading(bool loading);

// Keeps the LV bytes of one record and puts them back on every exit, failures included.
class TOldStreamVersionGuard {
public:
    explicit TOldStreamVersionGuard(TOldStreamFamily family);
    ~TOldStreamVersionGuard();
    TOldStreamVersionGuard(const TOldStreamVersionGuard&) = delete;
    TOldStreamVersionGuard& operator=(const TOldStreamVersionGuard&) = delete;

private:
    TOldStreamFamily FFamily;
    quint8 FLVHi;
    quint8 FLVLo;
};

// Calls ResetLegacyStreamDefaults when released.
class TLegacyStreamDefaultsGuard {
public:
    TLegacyStreamDefaultsGuard() = default;
    ~TLegacyStreamDefaultsGuard();
    TLegacyStreamDefaultsGuard(const TLegacyStreamDefaultsGuard&) = delete;
    TLegacyStreamDefaultsGuard& operator=(const TLegacyStreamDefaultsGuard&) = delete;
};

// Sets SceneFileLoading for its lifetime.
class TSceneFileLoadingGuard {
public:
    TSceneFileLoadingGuard();
    ~TSceneFileLoadingGuard();
    TSceneFileLoadingGuard(const TSceneFileLoadingGuard&) = delete;
    TSceneFileLoadingGuard& operator=(const TSceneFileLoadingGuard&) = delete;

private:
    bool FPrevious;
};

// The version substitution of scene files: while SceneFileLoading is set, the graphic record
// takes the LV bytes of the scene family for the guard's lifetime (its own LV bytes come back
// on every exit); otherwise nothing changes.
class TSceneVersionSubstitution {
public:
    explicit TSceneVersionSubstitution(TOldStreamFamily sceneFamily);

private:
    TOldStreamVersionGuard FGraphic;
};

// ---------------------------------------------------------------------------------------------
// Reading helpers

// The Cyrillic language of the system: texts of language 22 were stored in code page 1251.
constexpr int CyrillicLanguage = 22;
// Text mode 1 for language 22, else 0 (the "Cyrillic when x is 22" rule).
inline quint8 CyrillicTextMode(int language) { return language == CyrillicLanguage ? 1 : 0; }
// 8-bit text decoded with code page 1251 for language 22, else with the system code page.
QString DecodeLanguageText(const QByteArray& text, int language);

// The family header of a root: identifier (ansi, or a text where textIdentifier is set; not
// compared), u8 version high and u8 version low into the LV bytes of the family record.
void ReadOldStreamHeader(TSReader& reader, TOldStreamFamily family, bool textIdentifier = false);

// The next obj: none, or an object of the class or a descendant. Any other class is a damaged
// file (1631). The caller owns the result.
TSObject* GetOldObject(TSReader& reader, TKClass cls);
template <class T>
inline TKOwned<T> GetOld(TSReader& reader)
{
    return TKOwned<T>(static_cast<T*>(GetOldObject(reader, ClassOf<T>())));
}
// The next obj as a collection (any TColl descendant) whose items are all objects of itemClass;
// none stays none. A null item or one of another class is a damaged file (1631).
TKOwned<TColl> GetOldColl(TSReader& reader, TKClass itemClass);
// Raises 1631 unless every item of the collection is an object of itemClass.
void CheckOldCollItems(const TColl& coll, TKClass itemClass);
// A new empty plain collection.
TKOwned<TColl> NewOldColl();
// A strlist69 (ReadStrColl) or strlist70 (ReadUSStrColl) into an owned list.
std::unique_ptr<TStringList> ReadOldStrList69(TSReader& reader);
std::unique_ptr<TStringList> ReadOldStrList70(TSReader& reader);
// A char8 field widened to a 16-bit character by its code.
QChar ReadOldChar8(TSReader& reader);

// ---------------------------------------------------------------------------------------------
// Routing a file of a family to old or current loading

enum TOldStreamLoadKind : quint8 {
    oslk_OldStream,          // the previous version's object stream
    oslk_EightBitClassStream, // a class stream whose texts are still 8-bit (text mode 0)
    oslk_ClassStream,        // a current class stream
};

// How a file of the family with the version found in its header is loaded. Graphics, layouts,
// layout lists and scenes are old up to version low 15 and 8-bit class streams at 16; symbol,
// sign and user-palette libraries, dictionaries, registrations, object types, mask
// registrations, measurement descriptions and comparison lists are old up to version high 1;
// masks up to 4, layer queries up to 7 and object queries up to 2; sounding filters and object
// data at version high 0. User palettes 2, layer queries 8 and object queries 3 are 8-bit class
// streams. Families without a current loader (options, methods, SEP filters, charts, time
// lines, selections) are always old.
TOldStreamLoadKind OldStreamLoadKind(TOldStreamFamily family, const TSTMVersion& version);

// The loader of a current class that owns an old family. Checks the header of the stream (at
// its start) against the family record (1633 for another identifier, 1627 for a newer version)
// and routes by OldStreamLoadKind: an old stream is read in oldTextMode (scene families with
// SceneFileLoading set) as one obj, which must be an object of rootClass (else 1631), and handed
// to convertOld, which converts it; the tree is freed afterwards. A class stream is read by
// loadClassStream, in text mode 0 for the 8-bit versions. Text mode 3 holds afterwards on
// every path; for graphics, layouts and layout lists ResetLegacyStreamDefaults runs after every
// load, failures included. The result is the version found.
TSTMVersion LoadOldOrClassStream(TKolvexStream& stream, TOldStreamFamily family, TKClass rootClass,
                                 quint8 oldTextMode, const std::function<void(TSObject& root)>& convertOld,
                                 const std::function<void()>& loadClassStream);

// ---------------------------------------------------------------------------------------------
// Registration of the old stream type ids (RegisterStreamClass; a taken id raises 3209). Each
// routine runs once at start, after RegisterCollStreamClasses (old files hold TColl, id 50).

void RegisterOldValidationClasses();   // 1554-1558
void RegisterOldLocTypeClasses();      // 2070, 2071, 2073, 2076, 2080-2086
void RegisterOldFilterClasses();       // 2004-2008
void RegisterOldMaskClasses();         // 2020-2022
void RegisterOldListClasses();         // 2000-2003
void RegisterOldQueryClasses();        // 3600-3606, 3614
void RegisterOldDictionaryClasses();   // 2040-2057
void RegisterOldInputViewClasses();    // 2100-2104, 2118, 2150
void RegisterOldCompListClasses();     // 2105-2109
void RegisterOldDataTypeClasses();     // 2120-2134
void RegisterOldSignClasses();         // 1600-1616
void RegisterOldGraphicClasses();      // 1559, 3000-3110, 3500-3556
void RegisterOldLayerQueryClasses();   // 3607-3627 without 3614

// The thirteen routines above in this order.
void RegisterOldStreamClasses();
