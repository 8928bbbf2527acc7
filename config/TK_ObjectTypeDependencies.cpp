// Dictionaries, sign libraries, input masks and the other dependencies of object types.

#include "config/TK_ObjectTypeDefinitions.h"

#include "config/TK_ObjectType.h"
#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexStringList.h"
#include "core/model/TK_KolvexTree.h"
#include "core/util/KolvexInteraction.h"
#include "tables/KolvexTableServices.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"
#include "ui/forms/files/KolvexFileUtils.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

#include <algorithm>
#include <functional>

namespace TK_ObjectTypeDependencies_impl {
namespace {

using D = TKClass_TableDescription;

constexpr quint16 kMsgDictionaries = 1781;
constexpr quint16 kMsgUninstallObjectType = 1983;
constexpr quint16 kMsgCopyFill = 1978;
constexpr quint16 kMsgFillPatterns = 2556;
constexpr quint16 kMsgSymbols = 2557;
constexpr quint16 kMsgUpdateInstallation = 2678;
constexpr quint16 kMsgInputForms = 4130;
constexpr quint16 kMsgDictionaryUsedInTypes = 4131;
constexpr quint16 kMsgDictionaryUsedInDataTypes = 4173;
constexpr quint16 kMsgInvalidFileName = 1896;

constexpr qint32 kImageFillPatterns = 30;
constexpr qint32 kImageInputForm = 107;
constexpr qint32 kImageDictionaries = 168;
constexpr qint32 kImageDictionary = 169;
constexpr qint32 kImageObjectType = 171;
constexpr qint32 kImageSignTable = 172;
constexpr qint32 kImageSymbolTable = 173;

const QString kLineBreak = QStringLiteral("\r\n");

void sortedUniqueList(TStringList& list)
{
    list.SetSorted(true);
    list.SetDuplicates(TStringList::dupIgnore);
}

// The dictionaries some types need beyond their fields.
void addFixedDictionaries(const QString& objectType, TStringList& dictionaries)
{
    const QString type = objectType.toUpper();
    if (type == u"DSEEMBRK") {
        dictionaries.Add(QStringLiteral("DSE2SSG"));
    } else if (type == u"WTSTDAGD") {
        dictionaries.Add(QStringLiteral("WTDGK5R"));
    } else if (type == u"ABDBSEP3") {
        if (SpecialFunctionFNetworkFESK()) {
            dictionaries.Add(QStringLiteral("WTDGK5"));
            dictionaries.Add(QStringLiteral("WTDGK5R"));
        }
    } else if (type == u"ABDBVOSK") {
        dictionaries.Add(QStringLiteral("BL55817"));
        dictionaries.Add(QStringLiteral("BL55897"));
    }
}

// A file name part from a descriptor or library name: no separators, drive letters or "..".
bool isPlainFileName(const QString& name)
{
    return !name.isEmpty() && !name.contains(u'/') && !name.contains(u'\\') && !name.contains(u':') &&
           !name.contains(QStringLiteral("..")) && name.trimmed() == name;
}

// folder + name + extension, checked to lie directly inside the folder; raises otherwise.
QString fileInFolder(const QString& folder, const QString& name, const QString& extension)
{
    if (!isPlainFileName(name))
        throw EKolvexError::CreateStr(MessageText(kMsgInvalidFileName) + kLineBreak + name + extension);
    const QString directory = QDir::cleanPath(QDir(folder).absolutePath());
    const QString path = QDir::cleanPath(directory + u'/' + name + extension);
    if (QFileInfo(path).absolutePath() != directory)
        throw EKolvexError::CreateStr(MessageText(kMsgInvalidFileName) + kLineBreak + name + extension);
    return path;
}

} // namespace
} // namespace TK_ObjectTypeDependencies_impl

using namespace TK_ObjectTypeDependencies_impl;

namespace {

void forEachTypeTable(const TKClass_ObjectTypeDefinitions& definitions, const TKClass_ObjectType& type,
                      const std::function<void(const TKClass_TableStructure&)>& visit)
{
    const TKClass_StringList* tables = type.GetTableNames();
    for (qsizetype i = 0; tables && i < tables->Count(); ++i)
        if (const TKClass_TableStructure* structure =
                definitions.GetTableStructures()->TableStructureByDescriptor(tables->GetString(i)))
            visit(*structure);
}

} // namespace

void TKClass_ObjectTypeDefinitions::BuildDictionaryList(const QString& objectType, TStringList& dictionaries,
                                                        TStringList* configurations) const
{
    const TKClass_ObjectType* type = FindObjectType(objectType);
    if (!type)
        return;
    const IKolvexConfigDictionaries* registration = KolvexConfigDictionaries();
    dictionaries.BeginUpdate();
    forEachTypeTable(*this, *type, [&](const TKClass_TableStructure& structure) {
        TStringList fieldDictionaries;
        structure.FieldDefs()->GetDictionaryList(&fieldDictionaries);
        for (qsizetype i = 0; i < fieldDictionaries.Count(); ++i)
            dictionaries.Add(fieldDictionaries.Strings(i));
        if (!structure.Description()->GetOptionBit(D::OptClassData))
            return;
        const QString descriptor = structure.Description()->Tab_Desc();
        if (registration) {
            QStringList configurationDictionaries;
            registration->GroundDescriptionDictionaries(descriptor, configurationDictionaries);
            dictionaries.AddStrings(configurationDictionaries);
        }
        if (configurations)
            configurations->Add(descriptor);
    });
    addFixedDictionaries(type->Descriptor(), dictionaries);
    dictionaries.EndUpdate();
}

void TKClass_ObjectTypeDefinitions::GetCompleteDictUGLList(TStringList& dictionaries,
                                                           TStringList* configurations) const
{
    sortedUniqueList(dictionaries);
    if (configurations)
        sortedUniqueList(*configurations);
    const TKClass_ObjectTypes* types = GetObjectTypes();
    for (qsizetype i = 0; i < types->Count(); ++i)
        if (const TKClass_ObjectType* type = types->ObjectType(i))
            BuildDictionaryList(type->Descriptor(), dictionaries, configurations);
}

void TKClass_ObjectTypeDefinitions::RemoveNeededDicsUGLFromList(TStringList* dictionaries,
                                                                TStringList* configurations) const
{
    TStringList neededDictionaries;
    TStringList neededConfigurations;
    GetCompleteDictUGLList(neededDictionaries, &neededConfigurations);
    const auto removeNeeded = [](TStringList* list, const TStringList& needed) {
        for (qsizetype i = list ? list->Count() - 1 : -1; i >= 0; --i)
            if (needed.IndexOf(list->Strings(i)) >= 0)
                list->Delete(i);
    };
    removeNeeded(dictionaries, neededDictionaries);
    removeNeeded(configurations, neededConfigurations);
}

void TKClass_ObjectTypeDefinitions::ListOfObjectTypesUseDictionary(const QString& dictionary, TStringList& list,
                                                                   bool addDescriptors) const
{
    const IKolvexConfigDictionaries* registration = KolvexConfigDictionaries();
    if (registration && registration->IsGroundDescriptionDictionary(dictionary)) {
        list.Add(addDescriptors ? QStringLiteral("K1BORLOG") : QStringLiteral("Geotechnical point investigation"));
        return;
    }
    const TKClass_ObjectTypes* types = GetObjectTypes();
    for (qsizetype t = 0; t < types->Count(); ++t) {
        const TKClass_ObjectType* type = types->ObjectType(t);
        if (!type)
            continue;
        bool uses = false;
        forEachTypeTable(*this, *type, [&](const TKClass_TableStructure& structure) {
            if (uses)
                return;
            TStringList fieldDictionaries;
            structure.FieldDefs()->GetDictionaryList(&fieldDictionaries);
            uses = fieldDictionaries.IndexOf(dictionary) >= 0;
        });
        if (uses)
            list.Add(addDescriptors ? type->Descriptor() : type->DisplayName());
    }
}

bool TKClass_ObjectTypeDefinitions::ObjectTypesUseDictionary(const QString& dictionary) const
{
    TStringList list;
    ListOfObjectTypesUseDictionary(dictionary, list, true);
    return !list.IsEmpty();
}

void TKClass_ObjectTypeDefinitions::LoadObjectTypeDictionaries(TKDODatabase* database, const QString& objectType,
                                                               bool checkInstalled)
{
    // Offers the installation of a type the system lacks; loading goes on whatever the answer.
    if (checkInstalled && database)
        ObjectTypeNeeded(objectType, this);
    TKClass_ObjectType* type = FindObjectType(objectType);
    if (!type || type->DICSIGNLoaded)
        return;
    try {
        TStringList dictionaries;
        sortedUniqueList(dictionaries);
        BuildDictionaryList(type->Descriptor(), dictionaries, nullptr);
        IKolvexConfigDictionaries* registration = KolvexConfigDictionaries();
        if (registration) {
            registration->LoadDictionaryList(dictionaries.ToQStringList(), database);
            const QString descriptor = type->Descriptor().toUpper();
            if (descriptor == u"K1GRANLY" || descriptor == u"K1GRPANL")
                registration->PrepareFoundationAnalysisDictionaries();
        }
        if (IKolvexSignLibraries* libraries = KolvexSignLibraries()) {
            forEachTypeTable(*this, *type, [&](const TKClass_TableStructure& structure) {
                const qint32 language = structure.Description()->Tab_LanguageID();
                libraries->LoadSignLibrary(libraries->SignTableName(language));
                if (const QString symbols = libraries->SymbolTableName(language); !symbols.isEmpty())
                    libraries->LoadSymbolLibrary(symbols);
                if (language == 1)
                    libraries->LoadSymbolLibrary(QStringLiteral("SLAYSYMB"));
            });
        }
        type->DICSIGNLoaded = true;
    } catch (const std::exception& e) {
        ReraiseWithMessage(e, 2, kMsgUpdateInstallation, {type->DisplayName()});
    }
}

bool TKClass_ObjectTypeDefinitions::NeedMask(const QString& mask) const
{
    const IKolvexInputMaskRegistration* registration = KolvexInputMaskRegistration();
    for (qsizetype i = 0; registration && i < registration->MaskListCount(); ++i) {
        const QString descriptor = registration->MaskListDescriptor(i);
        if (!FindObjectType(descriptor) && !GetTableStructures()->TableStructureByDescriptor(descriptor))
            continue;
        if (registration->MaskListMasks(i).contains(mask, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

void TKClass_ObjectTypeDefinitions::DisplayDependencies(const QString& objectType, TKClass_KolvexTree* tree) const
{
    const TKClass_ObjectType* type = FindObjectType(objectType);
    if (!type || !tree)
        return;
    TKClass_KolvexTreeNode* root = tree->AddNameNode(nullptr, type->DisplayName(), kImageObjectType, nullptr);

    TKClass_KolvexTreeNode* dictionaryNode = tree->AddNameNode(root, MessageText(kMsgDictionaries),
                                                               kImageDictionaries, nullptr);
    TStringList dictionaries;
    sortedUniqueList(dictionaries);
    BuildDictionaryList(type->Descriptor(), dictionaries, nullptr);
    TStringList entries;
    entries.SetSorted(true);
    if (const IKolvexConfigDictionaries* registration = KolvexConfigDictionaries())
        for (qsizetype i = 0; i < dictionaries.Count(); ++i)
            if (registration->HasRegistrationItem(dictionaries.Strings(i)))
                entries.Add(registration->RegisteredName(dictionaries.Strings(i)) + u'\t' + dictionaries.Strings(i));
    for (qsizetype i = 0; i < entries.Count(); ++i) {
        const QStringList parts = entries.Strings(i).split(u'\t');
        tree->AddNameDescriptorNode(dictionaryNode, parts[0], parts[1], kImageDictionary, nullptr);
    }

    TKClass_KolvexTreeNode* maskNode = tree->AddNameNode(root, MessageText(kMsgInputForms), kImageInputForm, nullptr);
    entries.Clear();
    if (const IKolvexInputMaskRegistration* masks = KolvexInputMaskRegistration()) {
        QStringList usable;
        masks->GetObjectTypeMaskList(type->Descriptor(), usable);
        for (const QString& mask : usable)
            if (const QString name = masks->RegisteredMaskName(mask); !name.isEmpty())
                entries.Add(name + u'\t' + mask);
    }
    for (qsizetype i = 0; i < entries.Count(); ++i) {
        const QStringList parts = entries.Strings(i).split(u'\t');
        tree->AddNameDescriptorNode(maskNode, parts[0], parts[1], kImageInputForm, nullptr);
    }

    TKClass_KolvexTreeNode* libraryNode = tree->AddNameNode(
        root, MessageText(kMsgFillPatterns) + u'/' + MessageText(kMsgSymbols), kImageFillPatterns, nullptr);
    if (const IKolvexSignLibraries* libraries = KolvexSignLibraries()) {
        const qint32 language = FindObjectTypeLanguage(type->Descriptor());
        if (const QString signs = libraries->SignTableName(language); !signs.isEmpty())
            tree->AddNameNode(libraryNode, signs, kImageSignTable, nullptr);
        if (const QString symbols = libraries->SymbolTableName(language); !symbols.isEmpty())
            tree->AddNameNode(libraryNode, symbols, kImageSymbolTable, nullptr);
    }
}

void TKClass_ObjectTypeDefinitions::GetDictionaryUsageText(const QString& dictionary, QString& text)
{
    text.clear();
    const IKolvexConfigDictionaries* registration = KolvexConfigDictionaries();
    QString name = registration ? registration->RegisteredName(dictionary) : QString();
    if (name.isEmpty())
        name = dictionary;
    TStringList types;
    types.SetSorted(true);
    if (const TKClass_ObjectTypeDefinitions* definitions = ObjectTypeDefinitions())
        definitions->ListOfObjectTypesUseDictionary(dictionary, types, false);
    if (!types.IsEmpty()) {
        text = FormatMessagePattern(MessageText(kMsgDictionaryUsedInTypes), {name}) + u':' + kLineBreak + kLineBreak;
        for (qsizetype i = 0; i < types.Count(); ++i)
            text += types.Strings(i) + kLineBreak;
    }
    QStringList dataTypes;
    if (const IKolvexMeasurementDictionaryUsage* usage = KolvexMeasurementDictionaryUsage())
        usage->ListOfDatTypesUseDictionary(dictionary, dataTypes);
    if (!dataTypes.isEmpty()) {
        text += kLineBreak + kLineBreak + FormatMessagePattern(MessageText(kMsgDictionaryUsedInDataTypes), {name}) + u':' +
                kLineBreak + kLineBreak;
        for (const QString& dataType : dataTypes)
            text += dataType + kLineBreak;
    }
}

bool TKClass_ObjectTypeDefinitions::IsDictionaryOfLayerObjectTypes(const QString& dictionary)
{
    const TKClass_ObjectTypeDefinitions* definitions = ObjectTypeDefinitions();
    TStringList types;
    if (definitions) {
        definitions->ListOfObjectTypesUseDictionary(dictionary, types, true);
    } else if (const IKolvexConfigDictionaries* registration = KolvexConfigDictionaries();
               registration && registration->IsGroundDescriptionDictionary(dictionary)) {
        types.Add(QStringLiteral("K1BORLOG"));
    }
    return types.IndexOf(QStringLiteral("K1BORLOG")) >= 0 || types.IndexOf(QStringLiteral("FUMIGEOA")) >= 0;
}

void TKClass_ObjectTypeDefinitions::DeleteObjectType(const QString& descriptor, bool withFiles, const QString& folder)
{
    if (!FindObjectType(descriptor))
        return;
    // 1. What the type needs.
    TStringList dictionaries;
    TStringList configurations;
    sortedUniqueList(dictionaries);
    sortedUniqueList(configurations);
    BuildDictionaryList(descriptor, dictionaries, &configurations);
    IKolvexInputMaskRegistration* maskRegistration = KolvexInputMaskRegistration();
    QStringList masks;
    if (maskRegistration)
        maskRegistration->GetObjectTypeMaskList(descriptor, masks);
    masks.removeDuplicates();
    // File names come from descriptors: refuse path parts before anything changes.
    for (qsizetype i = 0; i < configurations.Count(); ++i)
        fileInFolder(folder, configurations.Strings(i), QStringLiteral(".UGL"));
    if (withFiles) {
        for (qsizetype i = 0; i < dictionaries.Count(); ++i)
            fileInFolder(folder, dictionaries.Strings(i), QStringLiteral(".KSD"));
        for (const QString& mask : masks)
            fileInFolder(folder, mask, QStringLiteral(".KBM"));
    }
    // 2. The type and the tables only it listed.
    RemoveObjectType(descriptor);
    // 3. Keep what the remaining types still need.
    RemoveNeededDicsUGLFromList(&dictionaries, &configurations);
    IKolvexConfigDictionaries* registration = KolvexConfigDictionaries();
    // 4. Configurations and their files.
    for (qsizetype i = 0; i < configurations.Count(); ++i) {
        if (registration)
            registration->RemoveGroundDescriptionConfiguration(configurations.Strings(i));
        EFO_DeleteFile(fileInFolder(folder, configurations.Strings(i), QStringLiteral(".UGL")));
    }
    // 5. Dictionary registrations.
    if (registration) {
        for (qsizetype i = 0; i < dictionaries.Count(); ++i)
            registration->RemoveRegistrationItem(dictionaries.Strings(i));
        registration->SaveToFolder(folder);
    }
    // 6. Masks no other type needs, and mask lists of types and tables that are gone.
    for (qsizetype i = masks.size() - 1; i >= 0; --i)
        if (NeedMask(masks[i]))
            masks.removeAt(i);
    if (maskRegistration) {
        for (const QString& mask : masks)
            maskRegistration->RemoveRegistrationItem(mask);
        for (qsizetype i = maskRegistration->MaskListCount() - 1; i >= 0; --i) {
            const QString listDescriptor = maskRegistration->MaskListDescriptor(i);
            if (!FindObjectType(listDescriptor) && !GetTableStructures()->TableStructureByDescriptor(listDescriptor))
                maskRegistration->RemoveMaskList(listDescriptor);
        }
        maskRegistration->SaveToFolder(folder);
    }
    // 7. The files of the removed dictionaries and masks.
    if (!withFiles)
        return;
    TKActionScope action(kMsgUninstallObjectType, qint32(dictionaries.Count() + masks.size() + 1),
                         kdaOpt_AllowCancel);
    for (qsizetype i = 0; i < dictionaries.Count() && !KolvexInteraction().ActionCancelled(); ++i) {
        KolvexInteraction().SetActionTxtInc(dictionaries.Strings(i));
        EFO_DeleteFile(fileInFolder(folder, dictionaries.Strings(i), QStringLiteral(".KSD")));
    }
    for (const QString& mask : masks) {
        if (KolvexInteraction().ActionCancelled())
            break;
        KolvexInteraction().SetActionTxtInc(mask);
        EFO_DeleteFile(fileInFolder(folder, mask, QStringLiteral(".KBM")));
    }
}

void TKClass_ObjectTypeDefinitions::CopyObjectTypeDictionaries(const QString& objectType,
                                                               TK_Kolvex* sourceRegistration,
                                                               const QString& destinationFolder,
                                                               const QString& sourceFolder,
                                                               TK_Kolvex* destinationRegistration) const
{
    if (!FindObjectType(objectType))
        return;
    TStringList dictionaries;
    sortedUniqueList(dictionaries);
    BuildDictionaryList(objectType, dictionaries, nullptr);
    // The copy builds file names from the descriptors: only plain names pass.
    for (qsizetype i = 0; i < dictionaries.Count(); ++i) {
        fileInFolder(sourceFolder, dictionaries.Strings(i), QStringLiteral(".KSD"));
        fileInFolder(destinationFolder, dictionaries.Strings(i), QStringLiteral(".KSD"));
    }
    IKolvexConfigDictionaries* registration = KolvexConfigDictionaries();
    if (!registration)
        return;
    registration->CopyDictionariesByList(dictionaries.ToQStringList(), sourceRegistration, sourceFolder,
                                         destinationRegistration, destinationFolder);
    registration->SaveRegistrationToFolder(destinationRegistration, destinationFolder);
}

void TKClass_ObjectTypeDefinitions::CopyObjectTypeSign(const QString& objectType, const QString& sourceFolder,
                                                       const QString& destinationFolder) const
{
    const TKClass_ObjectType* type = FindObjectType(objectType);
    const IKolvexSignLibraries* libraries = KolvexSignLibraries();
    if (!type || !libraries)
        return;
    QList<qint32> languages;
    forEachTypeTable(*this, *type, [&](const TKClass_TableStructure& structure) {
        const qint32 language = structure.Description()->Tab_LanguageID();
        if (!languages.contains(language))
            languages.append(language);
    });
    // Sorted as decimal texts.
    std::sort(languages.begin(), languages.end(),
              [](qint32 a, qint32 b) { return QString::number(a) < QString::number(b); });
    TKActionScope action(kMsgCopyFill, qint32(languages.size() + 1));
    const auto copyLibrary = [&](const QString& name, const QString& extension) {
        if (name.isEmpty())
            return;
        KolvexInteraction().SetActionTxt(name);
        const QString source = fileInFolder(sourceFolder, name, extension);
        const QString destination = fileInFolder(destinationFolder, name, extension);
        if (QFileInfo::exists(source))
            EFO_CopyFileIfNewer(source, destination, 0);
    };
    for (qint32 language : languages) {
        copyLibrary(libraries->SignTableName(language), QStringLiteral(".SGN"));
        copyLibrary(libraries->SymbolTableName(language), QStringLiteral(".SYM"));
        KolvexInteraction().IncProgressPosition();
    }
}
