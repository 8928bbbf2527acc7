#pragma once

// STORED FORMAT: the registry file MSKREG.SYS ("Kolvex20-MSKREG" 2.2, old id 2083) holds the
// registration items (child 1) and the mask lists (child 2); run-time members are never
// written. A change needs a round-trip test.

#include "config/KolvexConfigServices.h"
#include "config/TK_InputMaskRegistrationItems.h"
#include "core/legacy/KL3_Masks.h"
#include "core/model/TK_Kolvex.h"
#include "core/model/TK_KolvexStream.h"

#include <QtCore/QFlags>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class TKClass_Mask;
class TKClass_StringList;
class TStringList;

constexpr quint16 InputMaskRegistrationClassID = 936;
constexpr quint16 InputMaskListClassID = 937;
constexpr quint16 InputMaskListsClassID = 938;

// The masks that edit one table or object type (class id 937).
class TKClass_InputMaskList : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_InputMaskList, TK_Kolvex)
public:
    static constexpr quint8 PropSearchDescriptor = 1;
    static constexpr quint8 ObjMaskDescriptors = 2;

    // A table descriptor or an object-type descriptor.
    QString SearchDescriptor() const { return GetPVString(PropSearchDescriptor); }
    void SetSearchDescriptor(const QString& value) { SetPVString(PropSearchDescriptor, value); }
    TKClass_StringList* GetMaskDescriptors() const;

protected:
    TKClass_InputMaskList() = default;
    void InitProperties() override;
};

// The mask lists of the registry (class id 938).
class TKClass_InputMaskLists : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_InputMaskLists, TK_Kolvex)
public:
    TKClass_InputMaskList* MaskList(qsizetype index) const;
    // Appends an empty list of the search descriptor.
    TKClass_InputMaskList* AddMaskList(const QString& searchDescriptor);
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_InputMaskLists() = default;
    void InitProperties() override;
};

enum TMaskSelectionOption : quint8 {
    mslop_AutoSelectPrimaryMask = 0x1,
    mslop_ShowDialog = 0x2,
    mslop_AllowDialog = 0x4,
};
Q_DECLARE_FLAGS(TMaskSelectionOptions, TMaskSelectionOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TMaskSelectionOptions)

class TKClass_InputMaskRegistration;

// Loaded masks are shared: unloading drops the registry's hold, a user that still shows the
// mask keeps it alive until it lets go.
using TKolvexSharedMask = std::shared_ptr<TKClass_Mask>;

// The selection dialog: the chosen (loaded) mask for the mask names "name [descriptor]" of the
// kind, or none. Installed by the dialogs library; without one the dialog steps choose none.
using TKolvexSelectInputMaskHook =
    std::function<TKolvexSharedMask(TKClass_InputMaskRegistration& registration, const QStringList& names,
                                    TKolvexMaskType maskType)>;
// Installs the hook (an empty one removes it) and returns the previous one.
TKolvexSelectInputMaskHook SetSelectInputMaskHook(TKolvexSelectInputMaskHook hook);

// The descriptor of a mask name: the text between the last "[" and its "]"; empty without.
QString MaskNameDescriptor(const QString& maskName);
// A descriptor that may become a file name: not empty, no "/", "\", ":", ".." or control
// characters.
bool IsPlainMaskDescriptor(const QString& descriptor);

// The registry of the installed input masks (class id 936): child 1 the registration items,
// child 2 the mask lists. Descriptors are compared ignoring case. Masks are loaded on demand
// from "<descriptor>.KBM" of the system library folder and kept until unloaded.
class TKClass_InputMaskRegistration : public TK_Kolvex,
                                      public IKolvexStream,
                                      public IKolvexInputMaskRegistration,
                                      public IKolvexMaskLanguages {
    TK_DECLARE_CLASS(TKClass_InputMaskRegistration, TK_Kolvex)
public:
    static constexpr quint8 ObjRegistrationItems = 1;
    static constexpr quint8 ObjMaskLists = 2;
    static QString FileName() { return QStringLiteral("MSKREG.SYS"); }

    ~TKClass_InputMaskRegistration() override;

    TKClass_InputMaskRegistrationItems* GetRegistrationItems() const override;
    TKClass_InputMaskLists* GetMaskLists() const;

    // --- The stream.
    void GetStmIdf(quint16& oldStreamClassId, TSTMIdf& identifier) const override;
    // Checks identifier and version; major version 2 or higher through the root loader, older
    // files as the previous version's registry in 8-bit text mode, converted. Then
    // SaveRegistration.
    void LoadKolvexClassFromStream(QIODevice* stream) override;
    // Takes over a previous-version registry (TLTO_MaskReg); others are ignored.
    void ConvertFromObject(TKBaseObject* source) override;
    void FreeRuntimeFields() override;

    // --- Saved copies of children 1 and 2 (the registration before user rights).
    void SaveRegistration();
    void RestoreRegistration();
    TKClass_InputMaskRegistrationItems* SavedRegistrationItems() const { return FSavedRegistrationItems.get(); }
    TKClass_InputMaskLists* SavedMaskLists() const { return FSavedMaskLists.get(); }
    // Narrows the registry to the rights of kind 4 of the selector ("DESC=0" removes, "DESC=1"
    // restores from the saved copies); an empty selector first restores everything.
    void SetUserRights(const IKolvexUserRights& AUserRights, const QString& Selector);

    // --- Lookups.
    TKClass_InputMaskRegistrationItem* GetRegistrationItemByDescriptor(const QString& Descriptor) const;
    TKClass_InputMaskList* FindMaskList(const QString& SearchDesc) const;
    QString FindMaskLink(const QString& MaskDescriptor) const;
    int FindMaskLanguage(const QString& MaskDescriptor) const override;
    bool InputMaskListHasItem(const QString& AInputMaskDescriptor, const QString& AItemDescriptor) const override;
    void AddToMaskLists(const QString& AInputMaskDescriptor, const QString& AItemDescriptor) override;
    void DeleteFromMaskLists(const QString& AInputMaskDescriptor, const QString& AItemDescriptor) override;
    // List := display name + " [" + descriptor + "]" of the masks of the kind in the list of
    // the search descriptor, in list order.
    void GetMaskNames(const QString& SearchDesc, TKolvexMaskType MaskType, QStringList& List) const;

    // --- Loaded masks.
    TKolvexSharedMask FindLoadKolvexMask(const QString& Descriptor) const;
    void UnloadKolvexMask(const QString& Descriptor);
    // The loaded mask, read from the system library when needed; a read error goes through.
    TKolvexSharedMask LoadKolvexMask(const QString& Descriptor);
    TKolvexSharedMask TryLoadKolvexMask(TKolvexMaskType MaskType, const QString& Descriptor);
    // TryLoadKolvexMask from the file again: the loaded mask is replaced only once the new one
    // was read; a read error goes through and leaves the loaded one in place.
    TKolvexSharedMask ReloadKolvexMask(TKolvexMaskType MaskType, const QString& Descriptor);
    // The first mask of the table's list loaded as grid mask; none when there is none or it
    // cannot be read.
    TKolvexSharedMask TryLoadGridMask(const QString& GridTableDescriptor);
    TKolvexSharedMask PreparePrimaryMask(const QString& SearchDesc, TKolvexMaskType MaskType);
    int PrimaryMaskFieldDecimals(const QString& SearchDesc, const QString& FieldName);
    qsizetype LoadedMaskCount() const { return qsizetype(FLoadedInputMasks.size()); }

    // --- Mask choice.
    QString GetIniMask(const QString& SearchDesc, TKolvexMaskType MaskType) const;
    void PutIniMask(const QString& SearchDesc, const QString& MaskDescriptor, TKolvexMaskType MaskType);
    TKolvexSharedMask LoadKolvexEditMask(const QString& SearchDesc, TKolvexMaskType MaskType,
                                         TMaskSelectionOptions MaskSelectionOptions, bool& MskChanged);
    TKolvexSharedMask LoadKolvexEditMask(const QString& SearchDesc, TKolvexMaskType MaskType,
                                         TMaskSelectionOptions MaskSelectionOptions);
    bool SelectNewKolvexEditMask(const QString& SearchDesc, TKolvexMaskType MaskType, bool& MskChanged,
                                 bool ForceDialog);
    QString GetCurrentMaskDisplayName(TKolvexMaskType MaskType) const;

    // --- Object types.
    // Appends the mask descriptors of the object type's tables, then of the type itself; with a
    // destination, it gets each list's name and descriptors too.
    void GetObjectTypeMaskList(const IKolvexObjectTypeDefinitions& ObjectTypes, const QString& ObjectTypeDescriptor,
                               QStringList& List, TKClass_InputMaskRegistration* DestinationMaskRegistration) const;
    void CopyObjectTypeMasks(const IKolvexObjectTypeDefinitions& ObjectTypes, const QString& ObjectTypeDescriptor,
                             TKClass_InputMaskRegistration* DestinationMaskRegistration, const QString& SourceFolder,
                             const QString& DestinationFolder);
    // Writes DestinationFolder + "MSKREG.SYS", then SaveRegistration.
    void SaveInputMaskRegistration(const QString& DestinationFolder);
    // Reads Folder + "MSKREG.SYS" (found without regard to case).
    void LoadInputMaskRegistration(const QString& Folder);

    // --- IKolvexInputMaskRegistration.
    void GetObjectTypeMaskList(const QString& objectType, QStringList& masks) const override;
    qsizetype MaskListCount() const override;
    QString MaskListDescriptor(qsizetype index) const override;
    QStringList MaskListMasks(qsizetype index) const override;
    void RemoveMaskList(const QString& descriptor) override;
    QString RegisteredMaskName(const QString& mask) const override;
    void RemoveRegistrationItem(const QString& mask) override;
    void SaveToFolder(const QString& folder) override { SaveInputMaskRegistration(folder); }
    void LoadFromFolder(const QString& folder) override { LoadInputMaskRegistration(folder); }
    void CopyObjectTypeMasks(const IKolvexObjectTypeDefinitions& definitions, const QString& objectType,
                             const QString& destinationFolder, const QString& sourceFolder,
                             IKolvexInputMaskRegistration* destination) override;
    void Release() override { Free(); }

    // --- Run time, not stored.
    std::array<QString, KolvexMaskTypeCount> LastUsedMasks;
    QString LastUsedLayerTable;
    QString LastUsedWellTable;
    QString LastUsedSampleTable;
    QString LastUsedLinkTable;
    QString LastUsed1ToManyTable;
    qint32 LastGeneralDataPage = 0;
    // "search descriptor=mask descriptor" lines.
    QStringList MaskInitRegistry;
    // The display size of form masks (0 normal, 1 enlarged), read once at start.
    qint32 EditDimension = 0;
    // The folder masks are read from; empty: the system library of the configuration.
    QString MaskFolder;

protected:
    TKClass_InputMaskRegistration() = default;
    void InitProperties() override;

private:
    QString maskFolder() const;
    // A new instance of the mask read from its file; not kept. A read error goes through.
    TKolvexSharedMask ReadKolvexMask(const QString& Descriptor) const;
    std::vector<TKolvexSharedMask> FLoadedInputMasks;
    TKOwned<TKClass_InputMaskRegistrationItems> FSavedRegistrationItems;
    TKOwned<TKClass_InputMaskLists> FSavedMaskLists;
};

// The registry key of the display size.
QString MaskDisplaySizeSubKey();    // "ChildWindows\LOCEDIT"
QString MaskDisplaySizeSection();   // "EditOptions"
QString MaskDisplaySizeName();      // "EditDimension"

// --- The one registry of the run.
// Creates it (reading the display size) and installs it as the configuration's input-mask
// registration, the mask-language service and the registry of KolvexInputMaskRegistration().
void CreateSystemInputMaskRegistration();
// Loads "MSKREG.SYS" of the folder into it (created when needed); a missing file leaves it empty.
void LoadSystemInputMaskRegistration(const QString& Folder);
void FreeSystemInputMaskRegistration();
TKClass_InputMaskRegistration* SystemInputMaskRegistration();

// Registers 934 to 938.
void RegisterInputMaskRegistrationClasses();
// The configuration's service (creating registries, the system's one); installed at the
// services' step.
void InstallInputMaskRegistrationService();
void RemoveInputMaskRegistrationService();
