#pragma once

// STORED FORMAT: the registration file DICREG.SYS ("Kolvex20-DICREG" 2.2, old id 2051) holds the
// registration entries; generated entries and run-time members are never written. A change
// needs a round-trip test.

#include "config/KolvexConfigServices.h"
#include "core/model/TK_Kolvex.h"
#include "core/model/TK_KolvexStream.h"
#include "dictionaries/TK_Dictionary.h"
#include "tables/KolvexTableServices.h"

#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <array>
#include <vector>

struct TDrawSign;
class TKClass_DictionaryCodeDef;
class TKClass_DictionaryRegistrationItem;
class TKClass_DictionaryRegistrationItems;
class TKDOBASDatabase;
class TKDODatabase;
class TStringList;

// The system's catalogue of dictionaries and the owner of every dictionary loaded into memory.
// Class id 930. Child 1 holds the registration entries; the loaded dictionaries are a run-time
// list. Descriptors are compared without regard to case; the first match in list order counts.
//
// Dictionaries load lazily: registered database dictionaries from a table of the project
// database, every other descriptor from "<descriptor>.KSD" in the system folder; descriptors
// beginning with "$" are built in memory only. A descriptor that names a file must be a plain
// file name (no "/", "\", "..", ":" or control characters); any other is refused with 1745.
//
// The one instance of the run (CreateSystemDictionaryRegistration) is installed as the table
// layer's and the configuration's dictionary registration while it exists. Other instances
// (the registration of an object type definitions holder) are plain catalogues.
class TKClass_DictionaryRegistration : public TK_Kolvex,
                                       public IKolvexStream,
                                       public IKolvexDictionaryRegistration,
                                       public IKolvexConfigDictionaries {
    TK_DECLARE_CLASS(TKClass_DictionaryRegistration, TK_Kolvex)
public:
    static constexpr quint8 ObjRegistrationItems = 1;
    // The file of the registration in a system folder.
    static QString FileName() { return QStringLiteral("DICREG.SYS"); }

    TKClass_DictionaryRegistrationItems* RegistrationItems() const;
    TKClass_DictionaryRegistrationItem* RegistrationItem(qsizetype index) const;
    qsizetype RegistrationItemCount() const;

    // --- Entries.
    TKClass_DictionaryRegistrationItem* GetRegistrationItemByDescriptor(const QString& Descriptor) const;
    bool HasRegistrationItem(const QString& descriptor) const override;
    TKClass_DictionaryRegistrationItem* GetRegistrationItemByDisplayName(const QString& DisplayName) const;
    // The entry's display name; empty when not registered.
    QString GetDictionaryName(const QString& Descriptor) const;
    // Option bit 4 of the entry; false when not registered.
    bool IsSEP3Dictionary(const QString& descriptor) override;
    // The entry's Dic_DatabaseLoadError; empty when not registered.
    QString DatabaseLoadError(const QString& descriptor) override;
    // Adds "<display name> [<descriptor>]" per entry, with the entry as the line's object.
    void GetDictionaryNameDescList(TStringList& List) const;
    // Appends a new entry (Dic_UGLDict = UGLDict) without looking for one of the descriptor.
    TKClass_DictionaryRegistrationItem* AddRegistrationItem(const QString& Descriptor, const QString& DisplayName,
                                                            bool UGLDict, quint16 LanguageID, quint32 Options,
                                                            const QString& Delimiters);
    // The entry of the same descriptor becomes a copy of the given one (run-time members
    // included); nothing without one.
    void UpdateObjectRegistrationItem(const TKClass_DictionaryRegistrationItem* RegistrationItem);
    void RemoveRegistrationItemByDescriptor(const QString& Descriptor);

    // --- Loaded dictionaries.
    qsizetype LoadedDictionaryCount() const { return qsizetype(FLoadedDictionaries.size()); }
    TKClass_Dictionary* LoadedDictionary(qsizetype index) const { return FLoadedDictionaries.at(size_t(index)).get(); }
    // The loaded dictionary; never loads.
    TKClass_Dictionary* FindLoadedDictionary(const QString& Descriptor) const;
    IKolvexDictionary* GetDictionaryByDescriptor(const QString& descriptor) override;
    // The dictionary, loaded when needed: none for "$..."; a registered database dictionary from
    // the database (none without one), any other from the system folder. A file that cannot be
    // read raises with 1745.
    TKClass_Dictionary* LoadDictionary(const QString& Descriptor, TKDOBASDatabase* Database);
    // LoadDictionary for each descriptor; raises on the first file that cannot be read.
    void LoadDictionaryList(const QStringList& dictionaries, TKDODatabase* database) override;
    // Reads Folder + Descriptor + ".KSD" (Folder ends with a delimiter; the file is found
    // without regard to case). Raises with 1745 when the file cannot be read or the descriptor
    // is no plain file name; nothing is added then.
    TKClass_Dictionary* LoadStreamDictionary(const QString& Descriptor, const QString& Folder);
    // A registered database dictionary from its table; none without a database or for any other
    // descriptor. A failed read is kept in the entry; the dictionary is added anyway.
    TKClass_Dictionary* LoadDatabaseDictionary(const QString& Descriptor, TKDOBASDatabase* Database);
    void UnLoadDictionary(const QString& Descriptor);
    // Registered: loaded and no database dictionary or one read without error. Not registered:
    // loaded and an in-memory dictionary.
    bool CanUseDictionary(const QString& descriptor) override;
    // Writes a loaded dictionary to Folder + Descriptor + ".KSD" ("WTDGK5" also writes its
    // companion "WTDGK5R" with the replaced codes). Raises with 1868 and the display name.
    void SaveDictionary(const QString& Descriptor, const QString& Folder);
    // A registered database dictionary is unloaded and read again from the database.
    void CheckReLoadDBLocTypeDictionary(const QString& Descriptor, TKDOBASDatabase* Database);
    // Every loaded database dictionary read from another database (name compared ignoring case)
    // is read again from this one; nothing without a database.
    void CheckNewDBLocTypeDictionary(TKDOBASDatabase* Database);
    // CheckNewDBLocTypeDictionary for a project database (none for another kind of database).
    void CheckDatabaseDictionaries(TKDODatabase* database) override;

    // --- In-memory dictionaries.
    // From lines "code<TAB>long text[<TAB>norm text]"; replaces a loaded one of the descriptor.
    TKClass_Dictionary* CreateInMemDic(const QString& DicDesc, const QString& DicName, const QStringList* DicItems,
                                       quint16 Trc);
    // From a table of the database; a read error is ignored.
    TKClass_Dictionary* CreateInMemDBDic(const QString& DicDesc, const QString& DicName, TKDOBASDatabase* Database,
                                         const QString& Dic_ExtTabNorm, const QString& Dic_ExtTabLong,
                                         const QString& Dic_ExtTabCode, const QString& Dic_ExtTab, quint16 Trc);
    // Copies of the foundation-analysis configuration's dictionaries as "$GEGTYPE" and
    // "$GEGBEHA"; both are unloaded first.
    void PENDRA_PrepareDictionaries();
    void PrepareFoundationAnalysisDictionaries() override { PENDRA_PrepareDictionaries(); }

    // --- The registration file.
    // Takes the generated entries out (kept with HoldUGLDictionaries, else freed), writes
    // DestinationFolder + "DICREG.SYS" unless RefreshUGLDictionariesOnly, then puts the kept
    // entries back or generates them anew from the ground-description configurations.
    void SaveDictionaryRegistration(bool HoldUGLDictionaries, bool RefreshUGLDictionariesOnly,
                                    const QString& DestinationFolder);
    // Reads Folder + "DICREG.SYS" (found without regard to case); files of the previous version
    // are converted.
    void LoadDictionaryRegistration(const QString& Folder);
    // Takes over the listed dictionaries (files and entries) from another registration and
    // folder. Does not save the registration.
    void CopyDictionariesByList(const QStringList& DList, const TKClass_DictionaryRegistration* SourceDICREG,
                                const QString& DestinationFolder, const QString& SourceFolder);

    // --- Start-up adjustments.
    // Registers "WTDGK5" and "WTBPKART" when missing.
    void FESK_AddRuntimeDictionaries();

    // --- Code services.
    TKClass_DictionaryCodeDef* SIGN_CalculateSingleSign(const QString& ACode, const QString& DictionaryDesc,
                                                        bool& TopDepthOnly, TDrawSign& CreatedSign,
                                                        quint16 LanguageID);
    QString GetDefaultNormText(const QString& ACode, const QString& DictionaryDesc);
    bool CODEIsMeasurementPointCode(const QString& ACode, const QString& DictionaryDesc);
    bool CODEIsWellDesignPoint(const QString& ACode, const QString& DictionaryDesc);
    // The dictionary's translation of the coded text; the content unchanged when the dictionary
    // is not loaded.
    void TRANSLATE_Content(const QString& DicDesc, const QString& Content, QString& Result,
                           TTranslateOptions Options, TTranslateTextKind TXWhat);
    // The default long texts; without the dictionary only the empty line when AddEmptyEntry.
    void GetDefaultLongs(const QString& Dictionary, TStringList& List, bool AddEmptyEntry);
    void SEP3_PrepareDicsForConv();
    bool FESK_GetDGK5(const QString& descriptor, double x, double y, QString& code) override;

    // --- Validation.
    bool ValidateDictionary(TVAL_InpFldType InpFldType, const QString& FieldData, TTK_ValidInfo& ValidInfo) override;
    bool ValidateMultiCode(const QString& FieldData, const QString& Dictionary, QString& ErrorMsg);

    // --- Export to database tables.
    // Writes the code table D and the sign table D + "D" of one dictionary, each table in one
    // transaction that is rolled back on an error or a cancel.
    void SaveDictionaryToDB(TKClass_Dictionary* Dictionary, TKDOBASDatabase* Database);
    // Every registered file dictionary whose descriptor is a plain identifier; the skipped ones
    // are named at the end. Nothing for a database of another kind.
    void SaveDictionariesToDB(TKDODatabase* Database);

    // --- Object paths: class id 878 names a registered dictionary by its descriptor.
    TK_Kolvex* ObjectPathFindItem(quint16 kolvexClassGUID, TKClass_KolvexObjectPathItem* pathItem) override;

    // --- Stream.
    void GetStmIdf(quint16& oldStreamClassId, TSTMIdf& identifier) const override;
    void LoadKolvexClassFromStream(QIODevice* stream) override;
    // Takes over the entries of a registration of the previous version; other sources change
    // nothing.
    void ConvertFromObject(TKBaseObject* source) override;

    // --- IKolvexConfigDictionaries.
    TK_Kolvex* DictionaryRegistrationObject() const override;
    TK_Kolvex* FindGroundDescriptionConfiguration(const QString& name) const override;
    QString RegisteredName(const QString& descriptor) const override { return GetDictionaryName(descriptor); }
    bool IsGroundDescriptionDictionary(const QString& descriptor) const override;
    void GroundDescriptionDictionaries(const QString& name, QStringList& dictionaries) const override;
    void RemoveGroundDescriptionConfiguration(const QString& name) override;
    void RemoveRegistrationItem(const QString& descriptor) override { RemoveRegistrationItemByDescriptor(descriptor); }
    void SaveToFolder(const QString& folder) override;
    bool GroundDescriptionLayerQueryNames(const QString& name, QStringList& names,
                                          QString& missingFileMessage) const override;
    void GroundDescriptionSpecialFieldNames(const QString& name, QStringList& names) const override;
    // Through the installed ground-description configurations; after a reload their generated
    // entries are added to this registration again.
    bool UpdateGroundDescriptionConfigs(const QString& sourceFolder, const QString& destinationFolder, bool reload,
                                        const QString& objectType) override;
    TK_Kolvex* CreateDictionaryRegistration() const override;
    void CopyDictionariesByList(const QStringList& dictionaries, TK_Kolvex* sourceRegistration,
                                const QString& sourceFolder, TK_Kolvex* destinationRegistration,
                                const QString& destinationFolder) override;
    void SaveRegistrationToFolder(TK_Kolvex* registration, const QString& folder) override;

    // Message 5531 "Dictionary registration"; image 168.
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override;

protected:
    TKClass_DictionaryRegistration() = default;
    ~TKClass_DictionaryRegistration() override;
    void InitProperties() override;
    void FreeRuntimeFields() override;

private:
    TKClass_Dictionary* AddLoadedDictionary(TKOwned<TKClass_Dictionary> dictionary);
    void NoteFailedLoad(const QString& descriptor);
    bool FailedLoadNotice(const QString& descriptor);
    void WriteDictionaryTables(TKClass_Dictionary& dictionary, TKDOBASDatabase& database);

    std::vector<TKOwned<TKClass_Dictionary>> FLoadedDictionaries;
    // Descriptors (upper case) whose load failed in this run, and those already reported.
    QSet<QString> FFailedLoads;
    QSet<QString> FReportedFailedLoads;
};

// The system folder of the configuration (with a trailing delimiter); empty without one.
QString DictionarySystemFolder();
// True for a descriptor that may name a file in a folder: not empty, no "/", "\", ":", ".."
// and no control characters.
bool IsPlainDictionaryDescriptor(const QString& descriptor);
// True for a descriptor that may name a database table: letters, digits and "_".
bool IsIdentifierDictionaryDescriptor(const QString& descriptor);

// ---- The registration of the run ----
// Created (empty) and installed as the table layer's and the configuration's registration;
// freed with every loaded dictionary and uninstalled.
void CreateSystemDictionaryRegistration();
void FreeSystemDictionaryRegistration();
// None before CreateSystemDictionaryRegistration.
TKClass_DictionaryRegistration* SystemDictionaryRegistration();
// The system-files step: creates the registration when none exists, reads DICREG.SYS of the
// folder (an installation without one starts with no entries; an unreadable file raises) and,
// with the special function FNetworkFESK, adds the customer's run-time dictionaries.
void LoadSystemDictionaryRegistration(const QString& Folder);

// The dictionary steps of the system-file loading from the configuration's system folder: the
// registration (LoadSystemDictionaryRegistration), then the Russian endings. Raises as they do.
void LoadDictionarySystemFiles();

// ---- Russian adjective endings ----
// The endings that replace the ending to be replaced when a translated text is inflected by
// the grammar type of a code (index: TCWB_GrammatikType 0 to 4).
struct TRussianGrammatik {
    std::array<QString, 5> Endings;
    QString ReplaceEnding;
};
const TRussianGrammatik& RussianGrammatik();
// Fills the table from messages 9234 to 9238.
void PrepareRussianGrammatik();
// Empties the table (test fixtures).
void ResetRussianGrammatik();
