#pragma once

// STORED FORMAT: object types are stored in the object type definitions (LTPDEF.SYS). A change
// needs a round-trip test.

#include "core/model/TK_Kolvex.h"

#include <QtCore/QString>

#include <span>

class TKClass_ObjectTypeVars;
class TKClass_StringList;
class TStringList;

// An object type (class id 818): a kind of object such as a borehole or a sounding, with its
// descriptor, its name, a flag word, the descriptors of its tables in display order and its
// variables.
class TKClass_ObjectType : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_ObjectType, TK_Kolvex)
public:
    static constexpr quint8 PropLTP_Desc = 1;
    static constexpr quint8 PropLTP_Name = 2;
    static constexpr quint8 PropLTP_Opt = 3;
    static constexpr quint8 ObjTableNames = 4;
    static constexpr quint8 ObjObjectTypeVars = 5;

    // Bits of the flag word.
    static constexpr int OptSystemObjectType = 0;      // cannot be changed
    static constexpr int OptSEPCompatible = 1;         // may be imported
    static constexpr int OptCanCreate = 2;             // offered when objects are created
    static constexpr int OptNeedsLink = 3;             // needs a link to other objects
    static constexpr int OptCanCreateMesProgramms = 4; // standard measurement programmes
    static constexpr int OptGraphicAttribute = 5;      // attribute set of graphic elements
    static constexpr int OptDynamicUnits = 6;
    static constexpr int OptDocumentDescription = 7;   // describes documents

    // Descriptor, compared ignoring case; unique in the definitions.
    QString Descriptor() const { return GetPVString(PropLTP_Desc); }
    void SetDescriptor(const QString& value) { SetPVString(PropLTP_Desc, value); }
    QString DisplayName() const { return GetPVString(PropLTP_Name); }
    void SetDisplayName(const QString& value) { SetPVString(PropLTP_Name, value); }
    quint32 Options() const { return GetPVWord32(PropLTP_Opt); }
    void SetOptions(quint32 value) { SetPVWord32(PropLTP_Opt, value); }
    TKClass_StringList* GetTableNames() const;
    TKClass_ObjectTypeVars* GetObjectTypeVars() const;

    bool GetOptionBit(int bit) const { return (Options() >> bit) & 1u; }
    void SetOptionBit(int bit, bool value);
    bool IsDocumentDescription() const { return GetOptionBit(OptDocumentDescription); }
    bool IsGraphicAttribute() const { return GetOptionBit(OptGraphicAttribute); }
    bool HasDynamicUnits() const { return GetOptionBit(OptDynamicUnits); }
    bool CanCreate() const { return GetOptionBit(OptCanCreate); }
    bool CanCreateMesProgramms() const { return GetOptionBit(OptCanCreateMesProgramms); }
    bool NeedsLink() const { return GetOptionBit(OptNeedsLink); }
    // Neither an attribute set of graphic elements nor a document description.
    bool IsObjectType() const { return !IsGraphicAttribute() && !IsDocumentDescription(); }
    // The table descriptor is in the table list (ignoring case).
    bool HasTable(const QString& tableDescriptor) const;

    // Clears the list and adds the texts of the eight flag bits in bit order.
    static void GetOptionList(TStringList& list);

    // The run-time variables of every object type, added or replaced by (type, value).
    void AddRuntimeObjectTypeVars();

    // --- Run-time members (not stored).
    // The type's dictionaries and sign libraries are loaded.
    bool DICSIGNLoaded = false;
    QString LastLoadedDefaultsID;

    // The name.
    QString UserClassName() const override;
    void SetUserClassName(const QString& value) override;
    qint32 ClassImageIndex() const override;
    // The descriptor.
    QString ObjectPathCollectionItemIdentifier() const override;
    // Nothing is offered to the clipboard.
    void GetClipboardInfo(TK_KolvexClass clipboardClass, TTK_ClipboardInfo& info) override;
    // The layer text formats of the built-in SEP 3 type.
    void AfterInitProperties() override;
    // Takes over a previous-version object type (TLTO_LocType): descriptor, name, flag word, the
    // table list (all entries replaced) and the variables (converted).
    void ConvertFromObject(TKBaseObject* source) override;

protected:
    TKClass_ObjectType() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
    void AssignRuntime(const TK_Kolvex* source) override;
};

// The object types of a definitions set (class id 819).
class TKClass_ObjectTypes : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_ObjectTypes, TK_Kolvex)
public:
    TKClass_ObjectType* ObjectType(qsizetype index) const;
    // The type with the descriptor (ignoring case); none when none.
    TKClass_ObjectType* ObjectTypeByDescriptor(const QString& descriptor) const;
    qsizetype ObjectTypeIndex(const QString& descriptor) const;

    // Message 1982 "Object types".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    // Nothing is offered to the clipboard.
    void GetClipboardInfo(TK_KolvexClass clipboardClass, TTK_ClipboardInfo& info) override;
    // Converts each previous-version object type of the list (a TColl of TLTO_LocType) in
    // order, skipping one whose descriptor is present already.
    void ConvertFromObject(TKBaseObject* source) override;

protected:
    TKClass_ObjectTypes() = default;
    void InitProperties() override;
};

// One run-time variable of every object type (config/data/ObjectTypeRuntimeVars.tsv).
struct TObjectTypeRuntimeVarDef {
    qint32 VarType;
    qint32 Value;
    const char16_t* Descriptor;
    // A message id; "a(b)"; "a-b-c"; "=text".
    const char16_t* LongName;
    // "-", "layer" or "portal".
    const char16_t* Condition;
};
std::span<const TObjectTypeRuntimeVarDef> ObjectTypeRuntimeVarDefs();
// The long name of a row in the current language.
QString ObjectTypeRuntimeVarLongName(const TObjectTypeRuntimeVarDef& def);
