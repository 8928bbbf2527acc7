#pragma once

// STORED FORMAT: registration entries are the items of the dictionary registration file. A
// change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

#include <QtCore/QString>

// The registration entry of one dictionary: its identity (as in its description) and, for a
// dictionary read from a table of the open project database, the table and field names.
// Class id 928.
class TKClass_DictionaryRegistrationItem : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_DictionaryRegistrationItem, TK_Kolvex)
public:
    static constexpr quint8 PropDescriptor = 1;
    static constexpr quint8 PropDisplayName = 2;
    static constexpr quint8 PropOptions = 3;
    static constexpr quint8 PropLanguageID = 4;
    static constexpr quint8 PropDelimiters = 5;
    static constexpr quint8 PropIsDatabaseDictionary = 6;
    static constexpr quint8 PropDatabaseSource = 7;
    static constexpr quint8 PropDatabaseFieldCode = 8;
    static constexpr quint8 PropDatabaseFieldLong = 9;
    static constexpr quint8 PropDatabaseFieldNorm = 10;

    QString Descriptor() const { return GetPVString(PropDescriptor); }
    void SetDescriptor(const QString& value) { SetPVString(PropDescriptor, value); }
    QString DisplayName() const { return GetPVString(PropDisplayName); }
    void SetDisplayName(const QString& value) { SetPVString(PropDisplayName, value); }
    // The option bits of DictionaryOptions.h.
    quint32 Options() const { return GetPVWord32(PropOptions); }
    void SetOptions(quint32 value) { SetPVWord32(PropOptions, value); }
    quint16 LanguageID() const { return GetPVWord16(PropLanguageID); }
    void SetLanguageID(quint16 value) { SetPVWord16(PropLanguageID, value); }
    QString Delimiters() const { return GetPVString(PropDelimiters); }
    void SetDelimiters(const QString& value) { SetPVString(PropDelimiters, value); }
    bool IsDatabaseDictionary() const { return GetPVBoolean(PropIsDatabaseDictionary); }
    void SetIsDatabaseDictionary(bool value) { SetPVBoolean(PropIsDatabaseDictionary, value); }
    QString DatabaseSource() const { return GetPVString(PropDatabaseSource); }
    void SetDatabaseSource(const QString& value) { SetPVString(PropDatabaseSource, value); }
    QString DatabaseFieldCode() const { return GetPVString(PropDatabaseFieldCode); }
    void SetDatabaseFieldCode(const QString& value) { SetPVString(PropDatabaseFieldCode, value); }
    QString DatabaseFieldLong() const { return GetPVString(PropDatabaseFieldLong); }
    void SetDatabaseFieldLong(const QString& value) { SetPVString(PropDatabaseFieldLong, value); }
    // May be empty: the dictionary has no norm texts then.
    QString DatabaseFieldNorm() const { return GetPVString(PropDatabaseFieldNorm); }
    void SetDatabaseFieldNorm(const QString& value) { SetPVString(PropDatabaseFieldNorm, value); }

    // Option bit 4.
    bool IsSEP3() const;
    // Option bits 0 to 2 as a number.
    quint32 DictionaryType() const;

    // Runtime members (not stored, reset on creation, kept by copies).
    // The database dictionary was loaded without error.
    bool Dic_DatabaseSuccLoad = false;
    // The error text of the last failed database load.
    QString Dic_DatabaseLoadError;
    // The database the dictionary was last loaded from.
    QString Dic_DatabaseName;
    // Generated from the ground-description configuration; never written to the registration
    // file.
    bool Dic_UGLDict = false;

    // Takes over an entry of the previous version's registration (TWBO_DicType) field by field;
    // other sources change nothing.
    void ConvertFromObject(TKBaseObject* source) override;

    // DisplayName; image 169.
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override;
    // The descriptor.
    QString ObjectPathCollectionItemIdentifier() const override;
    // An entry has no addressable children.
    TK_Kolvex* ObjectPathFindItem(quint16 kolvexClassGUID, TKClass_KolvexObjectPathItem* pathItem) override;

protected:
    TKClass_DictionaryRegistrationItem() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
    // Copies the four runtime members, so a copied entry keeps its load state.
    void AssignRuntime(const TK_Kolvex* source) override;
};
