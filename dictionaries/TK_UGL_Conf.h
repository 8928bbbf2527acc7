#pragma once

// STORED FORMAT: the ground-description configuration file "K1GROUND.UGL" ("KOLVEX-UGLCONFIG"
// 1.1). A change needs a round-trip test.

#include "core/collections/TStringList.h"
#include "core/model/TK_Kolvex.h"
#include "core/model/TK_KolvexStream.h"

#include <memory>

class TKClass_DictionaryRegistration;
class TKClass_FieldDefs;
class TKClass_Mask;
class TKClass_TableStructure;
class TKClass_UGL_Conf_Standard;
class TKClass_UGL_Conf_Standards;
class TKClass_UGL_Conf_Property;
class TKClass_UGL_Conf_Properties;
class TKClass_UGL_Conf_GroundTypes;
class TKClass_UGL_Conf_PropertyLinks;
class TKClass_UGL_Conf_TransStyleSheet;
class TKClass_UGL_Conf_TransStyleSheets;
class TKClass_UGL_Conf_ExtendedTransStyleSheets;
class TKClass_UGL_Conf_Samples;

// Stored class ids of the configuration classes.
namespace UGLClassIDs {
inline constexpr quint16 Property = 547;
inline constexpr quint16 Properties = 548;
inline constexpr quint16 GroundType = 549;
inline constexpr quint16 GroundTypes = 550;
inline constexpr quint16 Standard = 551;
inline constexpr quint16 Standards = 562;
inline constexpr quint16 Conf = 563;
inline constexpr quint16 PropertyLink = 589;
inline constexpr quint16 PropertyLinks = 590;
inline constexpr quint16 TransStyleSheet = 596;
inline constexpr quint16 TransStyleSheets = 597;
inline constexpr quint16 Samples = 622;
inline constexpr quint16 ExtendedTransStyleSheets = 880;
} // namespace UGLClassIDs

// A configurable ground description: the standards, each with its properties, ground types,
// translation style sheets and sample settings (class id 563). Written with its header always;
// a file without one is read as a bare class stream (WithOutStreamVersion).
class TKClass_UGL_Conf : public TK_Kolvex, public IKolvexStream {
    TK_DECLARE_CLASS(TKClass_UGL_Conf, TK_Kolvex)
public:
    static constexpr quint8 ObjStandards = 1;

    TKClass_UGL_Conf_Standards* GetUGL_Conf_Standards() const;

    // --- Run time, not stored.
    bool WithOutStreamVersion = false;
    // The user's translation styles, lines "name=value"; kept in the registry.
    TStringList& UserTranslationStyles() { return FUserTranslationStyles; }
    const TStringList& UserTranslationStyles() const { return FUserTranslationStyles; }

    // Registers the dictionaries of every standard as generated entries (not yet registered
    // descriptors only).
    void AddUGLDictionaries(TKClass_DictionaryRegistration& DictionaryRegistration) const;
    // Per standard its interbedding dictionary, then its property dictionaries (non-empty ones;
    // duplicates kept).
    void GetDictionaryList(QStringList& AList) const;
    // Creates an empty dictionary file in the system folder: AType 1 the interbedding dictionary
    // (options 0, no delimiters), else a property dictionary (options 0x230, DDelis). Asks
    // before replacing a file (2996); a descriptor that is no plain file name, or no system
    // folder, raises 1745.
    // False when nothing was written.
    bool CreateUGLDictionary(qint32 AType, const QString& Descriptor, const QString& DDelis,
                             const QString& DisplayName) const;
    // The layer table of configurable ground descriptions: "LOCDEPTN" with "GEOLDESC" and
    // "GROUNDUNIT", with AddStandardProperties one field per standard property. Owned by the
    // caller; none without the base structure.
    TKOwned<TKClass_TableStructure> CreateLayerTableStructure(bool AddStandardProperties) const;
    // The field names of that structure with all properties, long and short names and
    // dictionaries.
    void GetKLQVarNames(TStringList& List) const;
    void AddSpecialTranslationStyleFields(TKClass_FieldDefs& FieldDefs) const;
    void AddSpecialTranslationStyleFieldNames(QStringList& AList) const;

    // Reads the file: with the identity header as a class stream (a newer version raises), a
    // file without it as a bare class stream. Raises on a file that cannot be read.
    void LoadConfigurationFile(const QString& FileName);
    // Writes the file with the header.
    void SaveConfigurationFile(const QString& FileName);

    void GetStmIdf(quint16& oldStreamClassId, TSTMIdf& identifier) const override;
    // Message 3954; image 33.
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override;

protected:
    TKClass_UGL_Conf() = default;
    void InitProperties() override;
    void InitHelpClassID() override;

private:
    TStringList FUserTranslationStyles;
    bool FReadingBare = false;
};

// The standards of a configuration (class id 562).
class TKClass_UGL_Conf_Standards : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_UGL_Conf_Standards, TK_Kolvex)
public:
    TKClass_UGL_Conf_Standard* Standard(qsizetype index) const;
    TKClass_UGL_Conf_Standard* AddStandard();
    // Clears the list; each standard's Name with the standard as object.
    void AddItemNames(TStringList& List) const;

    QString UserClassName() const override;
    qint32 ClassImageIndex() const override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_UGL_Conf_Standards() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};

// One description standard (class id 551).
class TKClass_UGL_Conf_Standard : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_UGL_Conf_Standard, TK_Kolvex)
public:
    static constexpr quint8 PropGUID = 1;
    static constexpr quint8 PropName = 2;
    static constexpr quint8 ObjProperties = 3;
    static constexpr quint8 ObjGroundTypes = 4;
    static constexpr quint8 PropInterbeddedDictionary = 5;
    static constexpr quint8 ObjTransStyleSheets = 6;
    static constexpr quint8 ObjSamples = 7;
    static constexpr quint8 ObjExtendedTransStyleSheets = 8;

    quint16 GUID() const { return GetPVWord16(PropGUID); }
    void SetGUID(quint16 value) { SetPVWord16(PropGUID, value); }
    QString Name() const { return GetPVString(PropName); }
    void SetName(const QString& value) { SetPVString(PropName, value); }
    QString InterbeddedDictionary() const { return GetPVString(PropInterbeddedDictionary); }
    void SetInterbeddedDictionary(const QString& value) { SetPVString(PropInterbeddedDictionary, value); }

    TKClass_UGL_Conf_Properties* GetUGL_Conf_Properties() const;
    TKClass_UGL_Conf_GroundTypes* GetUGL_Conf_GroundTypes() const;
    TKClass_UGL_Conf_TransStyleSheets* GetUGL_Conf_TransStyleSheets() const;
    TKClass_UGL_Conf_Samples* GetUGL_Conf_Samples() const;
    TKClass_UGL_Conf_ExtendedTransStyleSheets* GetUGL_Conf_ExtendedTransStyleSheets() const;

    // One field per property: "UGL_ssss_pppp", "C", 254, long name "standard - property",
    // with a dictionary Field_Dic and Field_Opt 4.
    void AddPropertiesToFieldDefs(TKClass_FieldDefs& FieldDefs) const;
    // Per extended style-sheet set a field named by its MacroName, labelled by its Name.
    void AddSpecialTranslationStyleFields(TKClass_FieldDefs& FieldDefs) const;
    // Per extended set "-}   Name [MacroName]".
    void AddSpecialTranslationStyleFieldNames(QStringList& AList) const;
    // "Default [$GEOLDESC$]", then per extended set "Name [MacroName]".
    void GetTranslationStyleNames(QStringList& AList) const;

    // "[GUID]  Name"; image 169.
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override;

protected:
    TKClass_UGL_Conf_Standard() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};

// A property of a standard, optionally checked by a dictionary (class id 547).
class TKClass_UGL_Conf_Property : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_UGL_Conf_Property, TK_Kolvex)
public:
    static constexpr quint8 PropGUID = 1;
    static constexpr quint8 PropName = 2;
    static constexpr quint8 PropDictionary = 3;
    static constexpr quint8 PropDelimiters = 4;

    quint16 GUID() const { return GetPVWord16(PropGUID); }
    void SetGUID(quint16 value) { SetPVWord16(PropGUID, value); }
    QString Name() const { return GetPVString(PropName); }
    void SetName(const QString& value) { SetPVString(PropName, value); }
    QString Dictionary() const { return GetPVString(PropDictionary); }
    void SetDictionary(const QString& value) { SetPVString(PropDictionary, value); }
    QString Delimiters() const { return GetPVString(PropDelimiters); }
    void SetDelimiters(const QString& value) { SetPVString(PropDelimiters, value); }

    QString UserClassName() const override;
    qint32 ClassImageIndex() const override;

protected:
    TKClass_UGL_Conf_Property() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};

// The properties of a standard (class id 548).
class TKClass_UGL_Conf_Properties : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_UGL_Conf_Properties, TK_Kolvex)
public:
    TKClass_UGL_Conf_Property* Property(qsizetype index) const;
    TKClass_UGL_Conf_Property* AddProperty();
    TKClass_UGL_Conf_Property* FindByGUID(quint16 guid) const;
    // Each GUID in decimal.
    void GetGUIDList(TStringList& List) const;

    QString UserClassName() const override;
    qint32 ClassImageIndex() const override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_UGL_Conf_Properties() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};

// A ground type and the properties it asks for (class id 549).
class TKClass_UGL_Conf_GroundType : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_UGL_Conf_GroundType, TK_Kolvex)
public:
    static constexpr quint8 PropGUID = 1;
    static constexpr quint8 PropName = 2;
    static constexpr quint8 PropCode = 3;
    static constexpr quint8 ObjPropertyLinks = 4;
    static constexpr quint8 PropClassNameDescriptionMacro = 5;

    quint16 GUID() const { return GetPVWord16(PropGUID); }
    void SetGUID(quint16 value) { SetPVWord16(PropGUID, value); }
    QString Name() const { return GetPVString(PropName); }
    void SetName(const QString& value) { SetPVString(PropName, value); }
    QString Code() const { return GetPVString(PropCode); }
    void SetCode(const QString& value) { SetPVString(PropCode, value); }
    QString ClassNameDescriptionMacro() const { return GetPVString(PropClassNameDescriptionMacro); }
    void SetClassNameDescriptionMacro(const QString& value) { SetPVString(PropClassNameDescriptionMacro, value); }
    TKClass_UGL_Conf_PropertyLinks* GetUGL_Conf_PropertyLinks() const;

    // The input mask for the ground type's properties of a layer or a sub-layer; owned by the
    // caller.
    TKOwned<TKClass_Mask> MaskNeeded(bool ForSubLayer) const;
    // "LOCDEPTN" described as for the layer table, with one field per linked property; owned by
    // the caller, none without the base structure.
    TKOwned<TKClass_TableStructure> GroundTypeTableStructureNeeded() const;

    QString UserClassName() const override;
    qint32 ClassImageIndex() const override;

protected:
    TKClass_UGL_Conf_GroundType() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};

// The ground types of a standard (class id 550).
class TKClass_UGL_Conf_GroundTypes : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_UGL_Conf_GroundTypes, TK_Kolvex)
public:
    TKClass_UGL_Conf_GroundType* GroundType(qsizetype index) const;
    TKClass_UGL_Conf_GroundType* AddGroundType();
    void AddItemNames(TStringList& List) const;

    QString UserClassName() const override;
    qint32 ClassImageIndex() const override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_UGL_Conf_GroundTypes() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};

// A property used by a ground type (class id 589).
class TKClass_UGL_Conf_PropertyLink : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_UGL_Conf_PropertyLink, TK_Kolvex)
public:
    static constexpr quint8 PropGUID = 1;
    static constexpr quint8 PropMainRequired = 2;
    static constexpr quint8 PropSubRequired = 3;
    static constexpr quint8 PropMainVisible = 4;
    static constexpr quint8 PropSubVisible = 5;

    quint16 GUID() const { return GetPVWord16(PropGUID); }
    void SetGUID(quint16 value) { SetPVWord16(PropGUID, value); }
    bool MainRequired() const { return GetPVByte(PropMainRequired) != 0; }
    void SetMainRequired(bool value) { SetPVByte(PropMainRequired, value ? 1 : 0); }
    bool SubRequired() const { return GetPVByte(PropSubRequired) != 0; }
    void SetSubRequired(bool value) { SetPVByte(PropSubRequired, value ? 1 : 0); }
    bool MainVisible() const { return GetPVByte(PropMainVisible) != 0; }
    void SetMainVisible(bool value) { SetPVByte(PropMainVisible, value ? 1 : 0); }
    bool SubVisible() const { return GetPVByte(PropSubVisible) != 0; }
    void SetSubVisible(bool value) { SetPVByte(PropSubVisible, value ? 1 : 0); }

    // The property of the enclosing standard with the link's GUID; none when there is none.
    TKClass_UGL_Conf_Property* UGL_Conf_Property() const;
    // The GUID in decimal: the field name in ground-type tables.
    QString StructureFieldName() const { return QString::number(GUID()); }

    QString UserClassName() const override;
    qint32 ClassImageIndex() const override;

protected:
    TKClass_UGL_Conf_PropertyLink() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};

// The property links of a ground type (class id 590).
class TKClass_UGL_Conf_PropertyLinks : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_UGL_Conf_PropertyLinks, TK_Kolvex)
public:
    TKClass_UGL_Conf_PropertyLink* Link(qsizetype index) const;
    TKClass_UGL_Conf_PropertyLink* AddLink();
    void GetGUIDList(TStringList& List) const;

    QString UserClassName() const override;
    qint32 ClassImageIndex() const override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_UGL_Conf_PropertyLinks() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};

// One XSL style sheet turning layer data into a description (class id 596). The sheets are
// stored here only; whatever transforms with them must use the hardened XSLT settings of the
// platform layer (no external entities, no document() or network access).
class TKClass_UGL_Conf_TransStyleSheet : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_UGL_Conf_TransStyleSheet, TK_Kolvex)
public:
    static constexpr quint8 PropContent = 1;

    QString Content() const { return GetPVString(PropContent); }
    void SetContent(const QString& value) { SetPVString(PropContent, value); }
    bool IsSubLayerSheet() const;
    // The context of a failed transformation: the standard, or the style-sheet set.
    QString GetErrorDescription() const;

    QString UserClassName() const override;
    qint32 ClassImageIndex() const override;

protected:
    TKClass_UGL_Conf_TransStyleSheet() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};

// A set of translation style sheets for main and sub-layers (class id 597).
class TKClass_UGL_Conf_TransStyleSheets : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_UGL_Conf_TransStyleSheets, TK_Kolvex)
public:
    static constexpr quint8 ObjMainLayerXSL = 1;
    static constexpr quint8 ObjSubLayerXSL = 2;
    static constexpr quint8 PropName = 3;
    static constexpr quint8 PropMacroName = 4;
    static constexpr quint8 PropTranslateTRC = 5;

    TKClass_UGL_Conf_TransStyleSheet* GetMainLayerXSL() const;
    TKClass_UGL_Conf_TransStyleSheet* GetSubLayerXSL() const;
    QString Name() const { return GetPVString(PropName); }
    void SetName(const QString& value) { SetPVString(PropName, value); }
    QString MacroName() const { return GetPVString(PropMacroName); }
    void SetMacroName(const QString& value) { SetPVString(PropMacroName, value); }
    quint8 TranslateTRC() const { return GetPVByte(PropTranslateTRC); }
    void SetTranslateTRC(quint8 value) { SetPVByte(PropTranslateTRC, value); }
    // Inside the extended collection.
    bool IsExtended() const;

    QString UserClassName() const override;
    qint32 ClassImageIndex() const override;

protected:
    TKClass_UGL_Conf_TransStyleSheets() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};

// The additional translation styles of a standard (class id 880).
class TKClass_UGL_Conf_ExtendedTransStyleSheets : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_UGL_Conf_ExtendedTransStyleSheets, TK_Kolvex)
public:
    TKClass_UGL_Conf_TransStyleSheets* Sheets(qsizetype index) const;
    TKClass_UGL_Conf_TransStyleSheets* AddSheets();

    QString UserClassName() const override;
    qint32 ClassImageIndex() const override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_UGL_Conf_ExtendedTransStyleSheets() = default;
    void InitProperties() override;
};

// The sample settings of a standard (class id 622).
class TKClass_UGL_Conf_Samples : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_UGL_Conf_Samples, TK_Kolvex)
public:
    static constexpr quint8 PropSampleTypes = 1;

    QString SampleTypes() const { return GetPVString(PropSampleTypes); }
    void SetSampleTypes(const QString& value) { SetPVString(PropSampleTypes, value); }

    QString UserClassName() const override;
    qint32 ClassImageIndex() const override;

protected:
    TKClass_UGL_Conf_Samples() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};

// The configuration classes with their stored ids, in the order of the ids.
struct TUGLClassEntry {
    TK_KolvexClass Class;
    quint16 ID;
};
const QList<TUGLClassEntry>& UGLConfigurationClasses();
