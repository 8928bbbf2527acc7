/*
 * Builds and serves the tree of layouts that the layout overview offers: each layout list
 * contributes report, group and all-layouts folders, each disk folder contributes its *.KLO files.
 * PrepareFromConfig restores the settings, loads the lists, prepares their layouts and then fills
 * the disk folders; the run-time functions repeat these steps for a single source. The settings
 * remember the last layout by name across sessions and by bare pointer while the tree lives, so
 * code that removes nodes has to clear the pointer. Layout nodes leave their working copy alone
 * while a background loader fills it. One program-wide overview is created, saved and freed by the
 * functions at the end.
 */
#include "graphics/window/TK_QVLayouts.h"

#include "config/TK_FavouredLayout.h"
#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSystem.h"
#include "core/collections/KolvexRegistry.h"
#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexClipboard.h"
#include "core/model/TK_KolvexCollection.h"
#include "core/model/TK_KolvexStringList.h"
#include "core/util/KolvexInteraction.h"
#include "core/util/TextConversions.h"
#include "db/project/TK_KQResult.h"
#include "graphics/document/KolvexGraphicDataNode.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_LinkMap.h"
#include "graphics/document/TK_LayoutList.h"
#include "graphics/window/TK_QVLayoutWork.h"
#include "queries/object/TK_KQSingleQuery.h"
#include "ui/forms/files/KolvexFileUtils.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QSet>

#include <algorithm>
#include <memory>
#include <numeric>

namespace TK_QVLayouts_impl {
namespace {

// RegisterQVLayoutsClasses binds these numbers to the model classes.
constexpr quint16 kClassQVLayout = 432;
constexpr quint16 kClassQVLayoutFolder = 433;
constexpr quint16 kClassQVLayouts = 434;
constexpr quint16 kClassQVLayoutFolderObjects = 435;
constexpr quint16 kClassQVLayoutFolders = 439;
constexpr quint16 kClassQVLayoutsConfig = 442;

constexpr quint16 kMsgFavouriteLayouts = 1058;
constexpr quint16 kMsgUnableToOpen = 1686;
constexpr quint16 kMsgPleaseWait = 1997;
constexpr quint16 kMsgNotInLayoutList = 3304;
constexpr quint16 kMsgAvailableLayouts = 3511;
constexpr quint16 kMsgObjectsToDisplay = 3513;
constexpr quint16 kMsgAllLayouts = 3514;
constexpr quint16 kMsgHintAuto = 3690;
constexpr quint16 kMsgHintCtrl = 3691;

// Upper limit handed to the registry reader for each of the two path lists.
constexpr quint8 kMaxSettingsEntries = 100;
// Longest text in characters for paths in the progress display and for names in the preview text.
constexpr qint32 kPathTextLength = 40;

// The key text is converted on the first call and kept, so later calls return a reference to the
// same string.
const QString& registryKey()
{
    static const QString key = QString::fromLatin1(kQVLayoutsRegistryKey);
    return key;
}

// A full save spreads over the first three sections. Any other save option puts the last-layout
// values into LayoutList, the section from which AfterInitProperties also reads the default list.
const QString kSectionLists = QStringLiteral("QVLayoutLists");
const QString kSectionFolders = QStringLiteral("QVLayoutFolders");
const QString kSectionOptions = QStringLiteral("QVLayoutOptions");
const QString kSectionLayoutList = QStringLiteral("LayoutList");
const QString kValuePrefix = QStringLiteral("E");
// REPORT: and LAYOUT: also introduce layout parameters. GROUP: appears only in the remembered
// parent of the last layout, so a parameter starting with it is treated as a file name.
const QString kPrefixReport = QStringLiteral("REPORT:");
const QString kPrefixGroup = QStringLiteral("GROUP:");
const QString kPrefixLayout = QStringLiteral("LAYOUT:");

// Returns a reference to the pointer so that creating and freeing can replace it; null means that
// there is no overview at the moment.
TKClass_QVLayouts*& globalOverview()
{
    static TKClass_QVLayouts* overview = nullptr;
    return overview;
}

// Compares resolved identities, so a relative and an absolute spelling of one existing file match.
// The comparison itself is case-sensitive, and two empty paths count as the same.
bool samePath(const QString& a, const QString& b)
{
    return QVPathIdentity(a) == QVPathIdentity(b);
}

// Without a program configuration both lists keep what the caller passed in, so callers hand over
// fresh, empty ones.
void iniLists(TStringList& lists, TStringList& folders)
{
    if (const TKClass_KolvexConfig* config = ProgramConfig()) {
        lists.Assign(config->SystemLayoutLists);
        folders.Assign(config->SystemLayoutFolders);
    }
}

// Each comparison resolves both paths through the file system, so the cost is more than that of a
// plain text search.
bool inPathList(const TStringList& list, const QString& path)
{
    for (qsizetype i = 0; i < list.Count(); ++i) {
        if (samePath(list[i], path))
            return true;
    }
    return false;
}

bool holdsPath(const TKClass_StringList& list, const QString& path)
{
    for (qsizetype i = 0; i < list.Count(); ++i) {
        if (samePath(list.GetString(i), path))
            return true;
    }
    return false;
}

// Runs from the end because freeing an entry shifts the ones behind it; going forward would skip
// the entry after each removal.
void removePaths(TKClass_StringList& list, const TStringList& paths)
{
    for (qsizetype i = list.Count() - 1; i >= 0; --i) {
        if (inPathList(paths, list.GetString(i)))
            list.AtFree(i);
    }
}

// A list without a single non-empty line clears its section instead of writing blank entries.
void writeList(const TKClass_StringList& list, const QString& section)
{
    TStringList lines;
    list.GetItems(lines, false);
    bool anyText = false;
    for (qsizetype i = 0; i < lines.Count(); ++i)
        anyText = anyText || !lines[i].isEmpty();
    if (!anyText)
        ClearSystemRegistrySection(registryKey(), section);
    else
        WriteSystemRegistryList(registryKey(), section, kValuePrefix, lines);
}

// A missing section leaves the list as it is. That keeps the default list and folder set by
// AfterInitProperties when nothing has been saved yet.
void readList(TKClass_StringList& list, const QString& section)
{
    if (!SystemRegistrySectionExists(registryKey(), section))
        return;
    TStringList lines;
    ReadSystemRegistryList(registryKey(), section, kValuePrefix, kMaxSettingsEntries, lines);
    list.SetItems(lines);
}

// Accepts both separators and ignores trailing ones: "/data/layouts/" is cut to "/data/layouts",
// the last separator is at index 5, and "layouts" remains. Text without a separator comes back
// whole, while "/" alone gives an empty text.
QString lastPathComponent(QString path)
{
    while (path.size() > 1 && (path.endsWith(u'/') || path.endsWith(u'\\')))
        path.chop(1);
    const qsizetype cut = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    return cut < 0 ? path : path.mid(cut + 1);
}

// Adds exactly one trailing slash to the resolved path, so both sides of a comparison have the
// same form. The root stays "/".
QString withDelimiter(const QString& path)
{
    QString identity = QVPathIdentity(path);
    if (!identity.endsWith(u'/'))
        identity.append(u'/');
    return identity;
}

// Matches without regard to case and fills rest only on a match: "report:Sales" tested against
// "REPORT:" gives "Sales". Because rest stays untouched otherwise, a caller can try several
// prefixes with one variable.
bool startsWithPrefix(const QString& text, const QString& prefix, QString& rest)
{
    if (!text.startsWith(prefix, Qt::CaseInsensitive))
        return false;
    rest = text.mid(prefix.size());
    return true;
}

// An exception may yield several lines; they are appended, so messages collected from earlier
// sources stay.
void appendErrorLines(const std::exception& e, TStringList& errors)
{
    QStringList lines;
    GetErrorLines(e, lines);
    errors.AddStrings(lines);
}

// Linked folders are not entered: a link to a parent folder would recurse without end.
bool isLinkedFolder(const QString& path)
{
    return QFileInfo(path).isSymLink();
}

} // namespace
} // namespace TK_QVLayouts_impl

using namespace TK_QVLayouts_impl;

// The key by which paths are compared. An existing path is resolved to its canonical form with
// links followed; a path that does not exist is only made absolute and tidied, for example
// "/data/x/../lists" becomes "/data/lists". The identity of a path can therefore change when its
// file is created or deleted, so compute it when needed instead of storing it for long.
QString QVPathIdentity(const QString& Path)
{
    if (Path.isEmpty())
        return {};
    const QFileInfo info(Path);
    QString identity = info.exists() ? info.canonicalFilePath() : QDir::cleanPath(info.absoluteFilePath());
    // The size test keeps the root "/" from being shortened to an empty text.
    while (identity.size() > 1 && identity.endsWith(u'/'))
        identity.chop(1);
    return identity;
}

// Splits a parameter such as "LAYOUT:Plan|/data/main" into the kind, the name "LAYOUT:Plan" and
// the list file "/data/main". The name keeps its prefix because FindLayoutListLayout tests the
// prefix again.
TQVLayoutParameter ParseQVLayoutParameter(const QString& Parameter)
{
    TQVLayoutParameter result;
    QString rest;
    if (startsWithPrefix(Parameter, kPrefixLayout, rest))
        result.Kind = TQVLayoutParameter::LayoutName;
    else if (startsWithPrefix(Parameter, kPrefixReport, rest))
        result.Kind = TQVLayoutParameter::ReportName;
    result.Name = Parameter;
    // Only prefixed parameters are split; in a plain file name a bar is part of the name. The
    // first bar counts, later ones stay in the list file, and "REPORT:Sales|" sets HasListFile
    // with an empty list file.
    if (result.Kind != TQVLayoutParameter::LayoutFile) {
        const qsizetype bar = Parameter.indexOf(u'|');
        if (bar >= 0) {
            result.Name = Parameter.left(bar);
            result.ListFile = Parameter.mid(bar + 1);
            result.HasListFile = true;
        }
    }
    return result;
}

// ---- TKClass_QVLayoutsConfig ----

void TKClass_QVLayoutsConfig::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_StringList>(), ObjLayoutLists);
    InitKolvexClass(ClassOf<TKClass_StringList>(), ObjLayoutFolders);
}

// Seeds the two lists with the default list from the registry and the layout folder of the program
// configuration. REGRestore replaces them only where a saved section exists.
void TKClass_QVLayoutsConfig::AfterInitProperties()
{
    TK_Kolvex::AfterInitProperties();
    const QString defaultList =
        ReadSystemRegistryString(registryKey(), kSectionLayoutList, QStringLiteral("Default"), QString());
    if (!defaultList.isEmpty())
        LayoutLists()->AddString(defaultList);
    if (const TKClass_KolvexConfig* config = ProgramConfig()) {
        const QString folder = config->GetConfigSystem()->LayoutFolder();
        if (!folder.isEmpty())
            LayoutFolders()->AddString(folder);
    }
}

void TKClass_QVLayoutsConfig::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    LastLayoutList.clear();
    LastLayoutParent.clear();
    LastLayout.clear();
    // A borrowed pointer into the layout tree. It is found again while the tree is built, by
    // comparing the three remembered names.
    LastLayoutObject = nullptr;
    LastObjectStartIndex = 0;
    AutoFullScreenType = qvft_never;
}

TKClass_StringList* TKClass_QVLayoutsConfig::LayoutLists() const
{
    return GetObjectAs<TKClass_StringList>(ObjLayoutLists);
}

TKClass_StringList* TKClass_QVLayoutsConfig::LayoutFolders() const
{
    return GetObjectAs<TKClass_StringList>(ObjLayoutFolders);
}

// Hands back a default-constructed info whatever class is asked about; the other node types here
// do the same.
void TKClass_QVLayoutsConfig::GetClipboardInfo(TK_KolvexClass, TTK_ClipboardInfo& Info)
{
    Info = TTK_ClipboardInfo();
}

// Asks the current program configuration and not the list held here, so the answer is false when
// no configuration is present.
bool TKClass_QVLayoutsConfig::IsListFromIniFile(const QString& FileName)
{
    TStringList lists;
    TStringList folders;
    iniLists(lists, folders);
    return inPathList(lists, FileName);
}

bool TKClass_QVLayoutsConfig::IsFolderFromIniFile(const QString& Folder)
{
    TStringList lists;
    TStringList folders;
    iniLists(lists, folders);
    return inPathList(folders, Folder);
}

// Writes the settings for REGRestore to read back. Paths that come from the program configuration
// are taken out first, so they are not stored as saved entries and a later change of the
// configuration takes effect.
void TKClass_QVLayoutsConfig::REGSave(QVLConfigRegOption Option)
{
    TStringList iniListFiles;
    TStringList iniFolders;
    iniLists(iniListFiles, iniFolders);
    // This changes the live lists and not a copy, with every save option. After a save the
    // configured paths are absent from them until REGRestore adds them again.
    removePaths(*LayoutFolders(), iniFolders);
    removePaths(*LayoutLists(), iniListFiles);
    QString section = kSectionLayoutList;
    // Only a full save touches the path lists; otherwise just the last-layout values and the
    // full-screen mode are written.
    if (Option == CRG_FullSave) {
        writeList(*LayoutLists(), kSectionLists);
        writeList(*LayoutFolders(), kSectionFolders);
        section = kSectionOptions;
    }
    WriteSystemRegistryString(registryKey(), section, QStringLiteral("QVLastLayoutList"), LastLayoutList);
    WriteSystemRegistryString(registryKey(), section, QStringLiteral("QVLastLayoutParent"), LastLayoutParent);
    WriteSystemRegistryString(registryKey(), section, QStringLiteral("QVLastLayout"), LastLayout);
    WriteSystemRegistryInteger(registryKey(), section, QStringLiteral("QVFullScreenMode"),
                               static_cast<qint32>(AutoFullScreenType));
}

// Counterpart of REGSave; the option must be the same as when saving, because it selects the
// section that is read.
void TKClass_QVLayoutsConfig::REGRestore(QVLConfigRegOption Option)
{
    // The names read below may denote another layout, so the pointer is dropped and set again when
    // the tree is filled.
    LastLayoutObject = nullptr;
    QString section = kSectionLayoutList;
    if (Option == CRG_FullSave) {
        readList(*LayoutLists(), kSectionLists);
        readList(*LayoutFolders(), kSectionFolders);
        section = kSectionOptions;
    }
    LastLayoutList = ReadSystemRegistryString(registryKey(), section, QStringLiteral("QVLastLayoutList"), QString());
    LastLayoutParent =
        ReadSystemRegistryString(registryKey(), section, QStringLiteral("QVLastLayoutParent"), QString());
    LastLayout = ReadSystemRegistryString(registryKey(), section, QStringLiteral("QVLastLayout"), QString());
    const qint32 mode = ReadSystemRegistryInteger(registryKey(), section, QStringLiteral("QVFullScreenMode"), 3);
    // A stored number outside the enumeration is ignored and the current mode stays, so the cast
    // cannot produce an undefined mode.
    if (mode >= qvft_never && mode <= qvft_startportallayout)
        AutoFullScreenType = static_cast<QVLConfigAutoFullScreenType>(mode);

    // Adds the configured paths that REGSave left out. An entry is taken only if it exists on disk
    // and is not yet listed under some other spelling, so repeated restores add no duplicates.
    TStringList iniListFiles;
    TStringList iniFolders;
    iniLists(iniListFiles, iniFolders);
    for (qsizetype i = 0; i < iniListFiles.Count(); ++i) {
        if (QFileInfo(iniListFiles[i]).isFile() && !holdsPath(*LayoutLists(), iniListFiles[i]))
            LayoutLists()->AddString(iniListFiles[i]);
    }
    for (qsizetype i = 0; i < iniFolders.Count(); ++i) {
        if (QFileInfo(iniFolders[i]).isDir() && !holdsPath(*LayoutFolders(), iniFolders[i]))
            LayoutFolders()->AddString(iniFolders[i]);
    }
}

// Remembers the layout in the form that the tree builders compare against. Null drops only the
// pointer and keeps the names, so the last layout can still be found again in a later session.
void TKClass_QVLayoutsConfig::MerkeLastLayout(TKClass_QVLayout* Layout)
{
    LastLayoutObject = Layout;
    if (!Layout)
        return;
    if (!Layout->IsListLayout()) {
        // An empty list name marks LastLayout as a file path; FillFolder relies on this to
        // recognise the layout.
        LastLayoutList.clear();
        LastLayoutParent.clear();
        LastLayout = Layout->FileName;
        return;
    }
    LastLayoutList = Layout->ParentLayoutList->ClassFileName();
    LastLayoutParent.clear();
    // The layout sits in the folder's object collection, so its folder is two levels up. A layout
    // "Plan" in the report "Sales" is stored as parent "REPORT:Sales" and layout "Plan"; one from
    // the all-layouts folder keeps an empty parent.
    TK_Kolvex* objects = Layout->ParentKolvex;
    if (auto* parent = ObjectAs<TKClass_QVLayoutFolder>(objects ? objects->ParentKolvex : nullptr)) {
        if (parent->LayoutFolderType == qvlft_report)
            LastLayoutParent = kPrefixReport + parent->FolderName();
        else if (parent->LayoutFolderType == qvlft_group)
            LastLayoutParent = kPrefixGroup + parent->FolderName();
    }
    LastLayout = Layout->UserClassName();
}

// ---- TKClass_QVLayoutFolders ----

void TKClass_QVLayoutFolders::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_QVLayoutFolder>());
}

TKClass_QVLayoutFolder* TKClass_QVLayoutFolders::Folder(qsizetype Index) const
{
    return ObjectAs<TKClass_QVLayoutFolder>(At(Index));
}

TKClass_QVLayoutFolder* TKClass_QVLayoutFolders::AddFolder()
{
    // The cast is sound because the collection is asked for exactly this class.
    return static_cast<TKClass_QVLayoutFolder*>(AddClassToCollection(ClassOf<TKClass_QVLayoutFolder>()));
}

namespace TK_QVLayouts_impl {
namespace {

// Stable order of the items by the keys (one per item, in item order); sort ids from 1.
void sortItems(QList<TK_Object*>& items, const QStringList& keys)
{
    // Sorts positions instead of items, because the keys are matched to the items by position.
    // Keys "Zb", "Aa", "ZA" give the order 1, 2, 0, so the second item comes first with sort id 1.
    // The caller must supply one key per item.
    QList<qsizetype> order(items.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&keys](qsizetype a, qsizetype b) {
        return keys[a].compare(keys[b], Qt::CaseInsensitive) < 0;
    });
    QList<TK_Object*> sorted;
    sorted.reserve(items.size());
    for (qsizetype i = 0; i < order.size(); ++i) {
        TK_Object* item = items[order[i]];
        // The new position is also stored in the object, so that its sort id agrees with its place
        // in the list.
        if (auto* object = ObjectAs<TK_Kolvex>(item))
            object->SortID = static_cast<qint32>(i + 1);
        sorted.append(item);
    }
    items = sorted;
}

} // namespace
} // namespace TK_QVLayouts_impl

// Does nothing when the number of keys differs from the number of items, since sortItems would
// otherwise read past the keys or match them to the wrong items.
void TKClass_QVLayoutFolders::SortByKeys(const QStringList& Keys)
{
    if (Keys.size() == FItems.size())
        sortItems(FItems, Keys);
}

void TKClass_QVLayoutFolders::GetClipboardInfo(TK_KolvexClass, TTK_ClipboardInfo& Info)
{
    Info = TTK_ClipboardInfo();
}

// ---- TKClass_QVLayoutFolderObjects ----

void TKClass_QVLayoutFolderObjects::InitProperties()
{
    TK_Kolvex::InitProperties();
}

TKClass_QVLayoutFolder* TKClass_QVLayoutFolderObjects::AddFolder()
{
    return static_cast<TKClass_QVLayoutFolder*>(AddClassToCollection(ClassOf<TKClass_QVLayoutFolder>()));
}

TKClass_QVLayout* TKClass_QVLayoutFolderObjects::AddLayout()
{
    return static_cast<TKClass_QVLayout*>(AddClassToCollection(ClassOf<TKClass_QVLayout>()));
}

// Searches direct children only and returns the first whose displayed name matches without regard
// to case. The displayed name can change once a working copy is loaded, see UserClassName.
TKClass_QVLayout* TKClass_QVLayoutFolderObjects::FindChildLayout(const QString& Name) const
{
    for (TK_Object* item : *this) {
        auto* layout = ObjectAs<TKClass_QVLayout>(item);
        if (layout && layout->UserClassName().compare(Name, Qt::CaseInsensitive) == 0)
            return layout;
    }
    return nullptr;
}

// Appends to List without clearing it, but resets both flags, which therefore describe this folder
// alone. A layout whose working copy is missing or still loading counts as single, because
// HasMFrame is false for it.
void TKClass_QVLayoutFolderObjects::AddLayoutsToList(QList<TKClass_QVLayout*>& List, bool& HasMulti,
                                                     bool& HasSingle) const
{
    HasMulti = false;
    HasSingle = false;
    for (TK_Object* item : *this) {
        if (auto* layout = ObjectAs<TKClass_QVLayout>(item)) {
            List.append(layout);
            if (layout->HasMFrame())
                HasMulti = true;
            else
                HasSingle = true;
        }
    }
}

void TKClass_QVLayoutFolderObjects::SortByKeys(const QStringList& Keys)
{
    if (Keys.size() == FItems.size())
        sortItems(FItems, Keys);
}

void TKClass_QVLayoutFolderObjects::GetClipboardInfo(TK_KolvexClass, TTK_ClipboardInfo& Info)
{
    Info = TTK_ClipboardInfo();
}

// ---- TKClass_QVLayoutFolder ----

void TKClass_QVLayoutFolder::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropFolderName);
    InitKolvexClass(ClassOf<TKClass_QVLayoutFolderObjects>(), ObjFolderObjects);
}

void TKClass_QVLayoutFolder::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    LayoutFolderType = qvlft_folder;
    SourceName.clear();
    // Borrowed: the list itself is kept in the LayoutLists of the overview. Only the root folder
    // of a list gets it set.
    PLayoutList = nullptr;
    // -1 means no special image; ClassImageIndex then chooses by folder type.
    SpecialImageIndex = -1;
}

TKClass_QVLayoutFolderObjects* TKClass_QVLayoutFolder::FolderObjects() const
{
    return GetObjectAs<TKClass_QVLayoutFolderObjects>(ObjFolderObjects);
}

// Disk folders store their whole path as folder name, and only its last part is shown. Names
// without a separator appear unchanged.
QString TKClass_QVLayoutFolder::UserClassName() const
{
    return lastPathComponent(FolderName());
}

qint32 TKClass_QVLayoutFolder::ClassImageIndex() const
{
    if (SpecialImageIndex != -1)
        return SpecialImageIndex;
    switch (LayoutFolderType) {
    case qvlft_layoutlist:
        return 144;
    case qvlft_report:
        return 266;
    default:
        return 129;
    }
}

void TKClass_QVLayoutFolder::GetClipboardInfo(TK_KolvexClass, TTK_ClipboardInfo& Info)
{
    Info = TTK_ClipboardInfo();
}

// Attaches the contents directly under the folder, so the collection in between does not show up
// as a tree level.
void TKClass_QVLayoutFolder::TreeViewUI_CreateChildNodes()
{
    for (TK_Object* item : *FolderObjects())
        TreeViewUI_AddChildClass(ObjectAs<TK_Kolvex>(item));
}

// Descends through all subfolders. The progress advances one step per layout, which is why callers
// set its maximum from LayoutCount beforehand.
void TKClass_QVLayoutFolder::PrepareLayouts()
{
    for (TK_Object* item : *FolderObjects()) {
        if (auto* folder = ObjectAs<TKClass_QVLayoutFolder>(item)) {
            folder->PrepareLayouts();
        } else if (auto* layout = ObjectAs<TKClass_QVLayout>(item)) {
            KolvexInteraction().SetActionTxtInc(layout->UserClassName());
            layout->PrepareQVGraphic();
        }
    }
}

// Searches depth first and returns the first match. Layouts from a list have no file name and are
// passed over.
TKClass_QVLayout* TKClass_QVLayoutFolder::FindLayoutFile(const QString& FileName) const
{
    for (TK_Object* item : *FolderObjects()) {
        if (auto* folder = ObjectAs<TKClass_QVLayoutFolder>(item)) {
            if (TKClass_QVLayout* found = folder->FindLayoutFile(FileName))
                return found;
        } else if (auto* layout = ObjectAs<TKClass_QVLayout>(item)) {
            if (!layout->FileName.isEmpty() && samePath(layout->FileName, FileName))
                return layout;
        }
    }
    return nullptr;
}

// Tests the folder itself before its subfolders. Since it compares folder names as paths, it makes
// sense only for disk folders; the overview's own FindFolder starts it on no others.
TKClass_QVLayoutFolder* TKClass_QVLayoutFolder::FindFolder(const QString& Path)
{
    if (withDelimiter(FolderName()) == withDelimiter(Path))
        return this;
    for (TK_Object* item : *FolderObjects()) {
        if (auto* folder = ObjectAs<TKClass_QVLayoutFolder>(item)) {
            if (TKClass_QVLayoutFolder* found = folder->FindFolder(Path))
                return found;
        }
    }
    return nullptr;
}

// Meant for the root folder of a layout list, as it looks only at the folders directly below. A
// name without the REPORT: or LAYOUT: prefix finds nothing, and ParentReport is set only for a
// report.
TKClass_QVLayout* TKClass_QVLayoutFolder::FindLayoutListLayout(const QString& Name,
                                                               TKClass_QVLayoutFolder*& ParentReport) const
{
    ParentReport = nullptr;
    QString rest;
    const bool isReport = startsWithPrefix(Name, kPrefixReport, rest);
    const bool isLayout = !isReport && startsWithPrefix(Name, kPrefixLayout, rest);
    if (!isReport && !isLayout)
        return nullptr;
    for (TK_Object* item : *FolderObjects()) {
        auto* folder = ObjectAs<TKClass_QVLayoutFolder>(item);
        if (!folder)
            continue;
        if (isReport && folder->LayoutFolderType == qvlft_report &&
            folder->FolderName().compare(rest, Qt::CaseInsensitive) == 0) {
            ParentReport = folder;
            TKClass_QVLayoutFolderObjects* objects = folder->FolderObjects();
            // The first layout stands for the whole report. An empty report gives null although
            // ParentReport is set, so callers must look at both.
            return objects->Count() > 0 ? ObjectAs<TKClass_QVLayout>(objects->At(0)) : nullptr;
        }
        // The all-layouts folder holds every layout returned by SortedLayouts, so the report and
        // group folders need not be searched by layout name.
        if (isLayout && folder->LayoutFolderType == qvlft_allLayouts)
            return folder->FolderObjects()->FindChildLayout(rest);
    }
    return nullptr;
}

// Puts subfolders before layouts by a leading letter: the folder "Sales" gets "ASales" and the
// layout "Budget" gets "ZBudget", so the folder comes first. Every item gets a key, even if only
// the letter, because SortByKeys ignores a list of different length.
void TKClass_QVLayoutFolder::ResortFolderObjects()
{
    QStringList keys;
    for (TK_Object* item : *FolderObjects()) {
        const auto* object = ObjectAs<TK_Kolvex>(item);
        const bool isFolder = ObjectAs<TKClass_QVLayoutFolder>(item) != nullptr;
        keys.append((isFolder ? QStringLiteral("A") : QStringLiteral("Z")) + (object ? object->UserClassName() : QString()));
    }
    FolderObjects()->SortByKeys(keys);
}

// Looks through all levels and stops at the first layout, so a folder holding nothing but empty
// subfolders counts as empty.
bool TKClass_QVLayoutFolder::HasLayouts() const
{
    for (TK_Object* item : *FolderObjects()) {
        if (ObjectAs<TKClass_QVLayout>(item))
            return true;
        if (auto* folder = ObjectAs<TKClass_QVLayoutFolder>(item); folder && folder->HasLayouts())
            return true;
    }
    return false;
}

// Cleans each subfolder before judging it, and runs from the end because AtFree shifts the later
// items. The folder on which it is called stays, even if nothing is left in it.
void TKClass_QVLayoutFolder::RemoveEmptyFolders()
{
    TKClass_QVLayoutFolderObjects* objects = FolderObjects();
    for (qsizetype i = objects->Count() - 1; i >= 0; --i) {
        if (auto* folder = ObjectAs<TKClass_QVLayoutFolder>(objects->At(i))) {
            folder->RemoveEmptyFolders();
            if (!folder->HasLayouts())
                objects->AtFree(i);
        }
    }
}

QString TKClass_QVLayoutFolder::GetThumbPreviewText() const
{
    QString text;
    for (TK_Object* item : *FolderObjects()) {
        const auto* object = ObjectAs<TK_Kolvex>(item);
        QString name = object ? object->UserClassName() : QString();
        // A name of 45 characters is shown as its first 37 followed by three dots, 40 in all; a
        // name of exactly 40 stays whole.
        if (name.size() > kPathTextLength)
            name = name.left(kPathTextLength - 3) + QStringLiteral("...");
        text += QStringLiteral(" - ") + name + QStringLiteral("\r\n");
    }
    return text;
}

// ---- TKClass_QVLayout ----

void TKClass_QVLayout::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    FileName.clear();
    ParentLayoutList = nullptr;
    LayoutListID = 0xFFFFFFFFu;
    // GGraphic is the working copy owned by this node. PLLGraphic, set below, only points to the
    // graphic inside the layout list.
    GGraphic.reset();
    GGraphicCalculated = false;
    InGraphicLoader = false;
    PLLGraphic = nullptr;
    SingleFrameCount = 0;
    ObjectStartIndex = 0;
    LoadException.clear();
    PrintDestination = qvlprd_printer;
}

void TKClass_QVLayout::FreeRuntimeFields()
{
    // The loader has to be detached before the working copy is released: a running loader still
    // writes into it and takes it over, freeing it when it ends.
    DetachLoader();
    RemoveFromListItem();
    GGraphic.reset();
    TK_Kolvex::FreeRuntimeFields();
}

// Found by walking up the parents, so the result is null for a layout that is not inside an
// overview.
TKClass_QVLayouts* TKClass_QVLayout::ParentLayouts() const
{
    return ObjectAs<TKClass_QVLayouts>(GetParentClass(ClassOf<TKClass_QVLayouts>()));
}

// A layout has no result objects of its own; it uses those of its overview and throws when it
// stands outside of one.
TKClass_KQResult* TKClass_QVLayout::KOMObjects() const
{
    TKClass_QVLayouts* layouts = ParentLayouts();
    if (!layouts)
        throw EKolvexError::CreateStr(QStringLiteral("IERR:ParentLayouts"));
    return layouts->KOMObjects();
}

// Still owned by the overview, and null if the current data node has no single query.
TK_Kolvex* TKClass_QVLayout::SingleQuery() const
{
    TKClass_QVLayouts* layouts = ParentLayouts();
    if (!layouts)
        throw EKolvexError::CreateStr(QStringLiteral("IERR:ParentLayouts"));
    return layouts->SingleQuery.get();
}

// Takes the first name available: the description of the loaded working copy, then the title in
// the layout list, then the file name without its last extension, so "Sales.Q1.KLO" shows as
// "Sales.Q1". The name may change when loading ends.
QString TKClass_QVLayout::UserClassName() const
{
    // While InGraphicLoader is set another thread fills the working copy, so even its description
    // must not be read.
    if (GGraphic && !InGraphicLoader && !GGraphic->Description().isEmpty())
        return GGraphic->Description();
    if (ParentLayoutList) {
        const TKClass_Graphic* layout =
            ParentLayoutList->GetLayoutByLListID(static_cast<qint32>(LayoutListID), false);
        const QString title = layout ? layout->Description() : QString();
        // Covers both an id that is no longer in the list and a layout without a title.
        return title.isEmpty() ? QStringLiteral("???") : title;
    }
    return QFileInfo(FileName).completeBaseName();
}

qint32 TKClass_QVLayout::ClassImageIndex() const
{
    return GGraphic && !InGraphicLoader && GGraphic->PortalEnabled() ? 287 : 145;
}

// Without a working copy the error frame is shown. The loading state is not considered here, so a
// copy that is still being filled already gets the normal frame.
TK_KolvexClass TKClass_QVLayout::GetFrameClass(TK_Kolvex*) const
{
    if (!GGraphic)
        return ClassOf<TKFrame_QVErrorLayout>();
    return ClassType();
}

QString TKClass_QVLayout::FrameMainCaption() const
{
    return MessageText(kMsgObjectsToDisplay);
}

QString TKClass_QVLayout::FrameMainHint() const
{
    return WrapLines(MessageText(kMsgHintAuto) + u' ' + MessageText(kMsgHintCtrl), 60);
}

void TKClass_QVLayout::GetClipboardInfo(TK_KolvexClass, TTK_ClipboardInfo& Info)
{
    Info = TTK_ClipboardInfo();
}

// Clears the objects of the working copy when the node is left, unless a loader is still at work
// on that copy.
void TKClass_QVLayout::BeforeLeaveNode()
{
    if (GGraphic && !InGraphicLoader)
        GGraphic->DATA_ClearObjects();
}

// False can also mean that the answer is not known yet, because the working copy is missing or
// still loading.
bool TKClass_QVLayout::HasMFrame() const
{
    return GGraphic && !InGraphicLoader && GGraphic->HasMFrames();
}

// Prefers the working copy and falls back to the graphic in the layout list. During loading the
// image is empty even if the list could supply one.
QImage TKClass_QVLayout::ThumbNeeded()
{
    if (InGraphicLoader)
        return {};
    if (GGraphic)
        return GGraphic->QView_ThumbNeeded();
    if (auto* graphic = ObjectAs<TKClass_Graphic>(PLLGraphic))
        return graphic->QView_ThumbNeeded();
    return {};
}

bool TKClass_QVLayout::RedrawAllMFrameDataSequences()
{
    return GGraphic && !InGraphicLoader && GGraphic->QView_RedrawAllMFrameDataSequences();
}

// Passes the overview's current objects to the working copy. Without a finished working copy it
// does nothing and leaves Information empty.
void TKClass_QVLayout::AssignKOMObjects(qint32 StartIndex, bool StartObjectOnly, QString& Information)
{
    Information.clear();
    if (!GGraphic || InGraphicLoader)
        return;
    // The map-service query belongs to the objects shown before.
    if (TKClass_LinkMapItems* map = GGraphic->LinkMapItems())
        map->ServiceQuery.clear();
    // -1 keeps the start index of the previous call; any other value is remembered in the node and
    // mirrored in the settings.
    if (StartIndex != -1)
        ObjectStartIndex = StartIndex;
    TKClass_QVLayouts* layouts = ParentLayouts();
    if (!layouts)
        throw EKolvexError::CreateStr(QStringLiteral("IERR:ParentLayouts"));
    layouts->Config()->LastObjectStartIndex = ObjectStartIndex;
    QString text;
    GGraphic->AssignKOMObjects(layouts->ActiveNode, layouts->KOMObjects(), text, StartObjectOnly, ObjectStartIndex,
                               ObjectAs<TKClass_KQSingleQuery>(layouts->SingleQuery.get()));
    // Leaves out the first character and keeps at most 255 of the rest: a text of 300 characters
    // yields characters 2 to 256. An empty text stays empty.
    Information = text.mid(1).left(255);
}

// ---- TKClass_QVLayouts ----

void TKClass_QVLayouts::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_QVLayoutsConfig>(), ObjConfig);
    InitKolvexClass(ClassOf<TKClass_LayoutLists>(), ObjLayoutLists);
    InitKolvexClass(ClassOf<TKClass_QVLayoutFolders>(), ObjLayoutFolders);
    InitKolvexClass(ClassOf<TKClass_KQResult>(), ObjKOMObjects);
}

void TKClass_QVLayouts::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    SingleQuery.reset();
    LayoutCount = 0;
    LastPrintDest = qvlprd_printer;
    ShowFavouredLayouts = false;
    LastFavouredLayouts.clear();
    ActiveFavouredLayouts.clear();
    // Borrowed from whoever supplied the data; QVLayoutsHandleDataFromKOMObject sets and resets
    // it.
    ActiveNode = nullptr;
}

void TKClass_QVLayouts::FreeRuntimeFields()
{
    SingleQuery.reset();
    // The entries are bare pointers to nodes of the folder tree, so they are dropped before the
    // base class takes its part down.
    ActiveFavouredLayouts.clear();
    TK_Kolvex::FreeRuntimeFields();
}

TKClass_QVLayoutsConfig* TKClass_QVLayouts::Config() const
{
    return GetObjectAs<TKClass_QVLayoutsConfig>(ObjConfig);
}

TKClass_LayoutLists* TKClass_QVLayouts::LayoutLists() const
{
    return GetObjectAs<TKClass_LayoutLists>(ObjLayoutLists);
}

TKClass_QVLayoutFolders* TKClass_QVLayouts::LayoutFolders() const
{
    return GetObjectAs<TKClass_QVLayoutFolders>(ObjLayoutFolders);
}

TKClass_KQResult* TKClass_QVLayouts::KOMObjects() const
{
    return GetObjectAs<TKClass_KQResult>(ObjKOMObjects);
}

// Name, image and frame all depend on ShowFavouredLayouts, so whoever switches it must refresh the
// tree node afterwards.
QString TKClass_QVLayouts::UserClassName() const
{
    return MessageText(ShowFavouredLayouts ? kMsgFavouriteLayouts : kMsgAvailableLayouts);
}

qint32 TKClass_QVLayouts::ClassImageIndex() const
{
    return ShowFavouredLayouts ? 291 : 95;
}

TK_KolvexClass TKClass_QVLayouts::GetFrameClass(TK_Kolvex*) const
{
    if (ShowFavouredLayouts)
        return ClassOf<TKFrame_QVLayoutsFavoured>();
    return ClassType();
}

void TKClass_QVLayouts::GetClipboardInfo(TK_KolvexClass, TTK_ClipboardInfo& Info)
{
    Info = TTK_ClipboardInfo();
}

// Shows either the favourites or the root folders below the same node.
void TKClass_QVLayouts::TreeViewUI_CreateChildNodes()
{
    if (ShowFavouredLayouts) {
        // Favourites are the same node objects that hang below the folders in the normal view.
        // Their old tree connections are released first, before they are attached directly to the
        // overview.
        for (TK_Object* folder : *LayoutFolders())
            if (auto* object = ObjectAs<TK_Kolvex>(folder))
                object->TreeViewUI_ClearConnection();
        for (const auto& entry : ActiveFavouredLayouts)
            TreeViewUI_AddChildClass(entry.second);
        return;
    }
    for (TK_Object* folder : *LayoutFolders())
        TreeViewUI_AddChildClass(ObjectAs<TK_Kolvex>(folder));
}

// Fills the tree in two rounds. A source that fails adds its error lines to Errors and the
// remaining ones are still tried.
void TKClass_QVLayouts::PrepareFromConfig(TStringList& Errors)
{
    TKClass_QVLayoutsConfig* config = Config();
    config->REGRestore(CRG_FullSave);
    const qsizetype listCount = config->LayoutLists()->Count();
    TKActionScope action(kMsgPleaseWait, static_cast<qint32>(listCount + 1), kdaOpt_AllowCancel);
    LayoutCount = 0;
    for (qsizetype i = 0; i < listCount; ++i) {
        const QString file = config->LayoutLists()->GetString(i);
        KolvexInteraction().SetActionTxtInc(file);
        try {
            AddLayoutList(file);
        } catch (const std::exception& e) {
            appendErrorLines(e, Errors);
        }
    }
    // AddLayoutList has counted the layouts of all lists by now, so the progress can run over
    // their preparation.
    KolvexInteraction().SetMax(LayoutCount + 1);
    // Must come before the disk folders are added: FillFolder prepares its layouts itself, and
    // running this afterwards would prepare them a second time.
    PrepareAllLayouts();
    const qsizetype folderCount = config->LayoutFolders()->Count();
    KolvexInteraction().SetMax(static_cast<qint32>(folderCount + 1));
    for (qsizetype i = 0; i < folderCount; ++i) {
        const QString folder = config->LayoutFolders()->GetString(i);
        KolvexInteraction().SetActionTxt(EFO_ShortenPath(folder, kPathTextLength));
        try {
            AddFolder(folder);
        } catch (const std::exception& e) {
            appendErrorLines(e, Errors);
        }
    }
}

// Returns null for an empty name or a file that does not exist; errors while loading go to the
// caller as exceptions, and the owning pointer then frees the half-read list.
TKClass_QVLayoutFolder* TKClass_QVLayouts::AddLayoutList(const QString& FileName)
{
    if (FileName.isEmpty() || !QFileInfo(FileName).isFile())
        return nullptr;
    TKOwned<TKClass_LayoutList> list = TK_Kolvex::CreateRoot<TKClass_LayoutList>();
    list->LoadKolvexClassFromFile(FileName, true);
    // The file name becomes the folder's SourceName and part of the last-layout key, so it must
    // not stay empty.
    if (list->ClassFileName().isEmpty())
        list->SetClassFileName(FileName);
    // The bare pointer is taken before release hands the list over to the collection, because the
    // owning pointer is empty afterwards.
    TKClass_LayoutList* kept = list.get();
    LayoutLists()->Insert(list.release());
    return AddLayoutListFolder(kept, Config());
}

namespace TK_QVLayouts_impl {
namespace {

// List file, parent and name must all match, as the same layout can appear in a report, in a group
// and among all layouts.
bool lastLayoutMatches(const TKClass_QVLayoutsConfig* settings, const QString& listFile, const QString& parent,
                       const QString& name)
{
    return settings && settings->LastLayoutList.compare(listFile, Qt::CaseInsensitive) == 0 &&
           settings->LastLayoutParent.compare(parent, Qt::CaseInsensitive) == 0 &&
           settings->LastLayout.compare(name, Qt::CaseInsensitive) == 0;
}

} // namespace
} // namespace TK_QVLayouts_impl

// Builds the subtree of one loaded list: a folder per report, a folder per group and finally one
// with all layouts. Settings may be null; then no last layout is looked for.
TKClass_QVLayoutFolder* TKClass_QVLayouts::AddLayoutListFolder(TKClass_LayoutList* List,
                                                               TKClass_QVLayoutsConfig* Settings)
{
    if (!List)
        return nullptr;
    TKClass_QVLayoutFolder* root = LayoutFolders()->AddFolder();
    const QString listFile = List->ClassFileName();
    root->SourceName = listFile;
    root->LayoutFolderType = qvlft_layoutlist;
    root->SetFolderName(List->UserClassName());
    root->PLayoutList = List;

    auto addIdFolders = [&](TK_Kolvex* owners, TQVLayoutFolderType kind, const QString& prefix) {
        for (TK_Object* item : *owners) {
            auto* owner = ObjectAs<TKClass_LayoutIDsOwner>(item);
            if (!owner)
                continue;
            TKClass_QVLayoutFolder* folder = root->FolderObjects()->AddFolder();
            folder->LayoutFolderType = kind;
            folder->SetFolderName(owner->UserClassName());
            const TKClass_IDList* ids = owner->LayoutIDs();
            for (qsizetype i = 0; ids && i < ids->Count(); ++i) {
                const quint32 id = ids->GetID(i);
                TKClass_Graphic* layout = List->GetLayoutByLListID(static_cast<qint32>(id), false);
                // Ids with no layout in the list are passed over, so a report can show fewer
                // layouts than it has ids.
                if (!layout)
                    continue;
                // Counts tree entries, not distinct layouts: a layout in one report and one group
                // counts three times, including the all-layouts folder. Each entry is prepared on
                // its own, so the progress needs this number.
                ++LayoutCount;
                TKClass_QVLayout* item = folder->FolderObjects()->AddLayout();
                item->ParentLayoutList = List;
                item->LayoutListID = id;
                item->PLLGraphic = layout;
                // The parent is put together just as MerkeLastLayout writes it, for example
                // "REPORT:Sales"; the two places must stay in step.
                if (lastLayoutMatches(Settings, listFile, prefix + owner->UserClassName(), item->UserClassName()))
                    Settings->LastLayoutObject = item;
            }
        }
    };
    addIdFolders(List->Reports(), qvlft_report, kPrefixReport);
    addIdFolders(List->LayoutGroups(), qvlft_group, kPrefixGroup);

    TKClass_QVLayoutFolder* all = root->FolderObjects()->AddFolder();
    all->LayoutFolderType = qvlft_allLayouts;
    all->SetFolderName(MessageText(kMsgAllLayouts));
    // A borrowed back reference from the list to its folder.
    List->PAllQVLayoutsFolder = all;
    for (TKClass_Graphic* layout : List->Layouts()->SortedLayouts()) {
        ++LayoutCount;
        TKClass_QVLayout* item = all->FolderObjects()->AddLayout();
        item->ParentLayoutList = List;
        item->LayoutListID = layout->LListID();
        item->PLLGraphic = layout;
        // An empty remembered parent stands for the all-layouts folder, since reports and groups
        // are always stored with a prefix.
        if (Settings && Settings->LastLayoutParent.isEmpty() &&
            lastLayoutMatches(Settings, listFile, QString(), item->UserClassName()))
            Settings->LastLayoutObject = item;
    }
    return root;
}

// Returns null if the path is empty or not a folder. Otherwise a root folder is added and kept
// even when it holds no layouts; only its empty subfolders are removed.
TKClass_QVLayoutFolder* TKClass_QVLayouts::AddFolder(const QString& Path)
{
    if (Path.isEmpty() || !QFileInfo(Path).isDir())
        return nullptr;
    TKClass_QVLayoutFolder* root = LayoutFolders()->AddFolder();
    root->SourceName = Path;
    root->SetFolderName(Path);
    root->LayoutFolderType = qvlft_folder;
    // The set lasts for this call, so it prevents repeats within one root but not between two
    // roots.
    QSet<QString> visited;
    FillFolder(root, Path, visited);
    root->RemoveEmptyFolders();
    return root;
}

// Fills the subfolders first and then the folder's own files. On cancelling it returns with what
// has been added so far, and the caller keeps this partial tree.
void TKClass_QVLayouts::FillFolder(TKClass_QVLayoutFolder* Folder, const QString& Path, QSet<QString>& Visited)
{
    IKolvexInteraction& interaction = KolvexInteraction();
    if (interaction.ActionCancelled())
        return;
    // A folder reached twice (through links) is filled once only.
    const QString identity = QVPathIdentity(Path);
    if (Visited.contains(identity))
        return;
    Visited.insert(identity);

    TStringList subFolders;
    EFO_GetSubFolders(Path, subFolders);
    for (qsizetype i = 0; i < subFolders.Count(); ++i) {
        const QString sub = subFolders[i];
        // Checked before the node is made, so a linked or already visited folder leaves no empty
        // entry behind.
        if (isLinkedFolder(sub) || Visited.contains(QVPathIdentity(sub)))
            continue;
        TKClass_QVLayoutFolder* folder = Folder->FolderObjects()->AddFolder();
        folder->SetFolderName(sub);
        folder->SourceName = sub;
        FillFolder(folder, sub, Visited);
        if (interaction.ActionCancelled())
            return;
    }

    TStringList files;
    EFO_FindFiles(Path, QStringLiteral("*.KLO"), files);
    interaction.SetActionTxt(EFO_ShortenPath(Path, kPathTextLength));
    if (interaction.ActionCancelled())
        return;
    // Opened only after the subfolders are finished, so each folder gets its own progress range
    // and the scopes of different levels never overlap.
    TKActionScope nested(kMsgPleaseWait, static_cast<qint32>(files.Count() + 1), kdaOpt_AllowCancel);
    TKClass_QVLayoutsConfig* config = Config();
    for (qsizetype i = 0; i < files.Count(); ++i) {
        ++LayoutCount;
        TKClass_QVLayout* layout = Folder->FolderObjects()->AddLayout();
        layout->FileName = files[i];
        interaction.SetActionTxtInc(layout->UserClassName());
        layout->PrepareQVGraphic();
        // With an empty list name LastLayout is a file path, as stored by MerkeLastLayout; it is
        // compared as a path and not as a name.
        if (config->LastLayoutList.isEmpty() && !config->LastLayout.isEmpty() &&
            samePath(config->LastLayout, layout->FileName))
            config->LastLayoutObject = layout;
        if (interaction.ActionCancelled())
            break;
    }
}

// Puts the file into the node of its directory if there is one. Otherwise a new root is made that
// holds just this file; the directory is not searched for others.
TKClass_QVLayout* TKClass_QVLayouts::AddSingleLayoutFile(const QString& FileName)
{
    const QString folderPath = QFileInfo(FileName).absolutePath();
    TKClass_QVLayoutFolder* folder = FindFolder(folderPath);
    if (!folder) {
        folder = LayoutFolders()->AddFolder();
        folder->SourceName = folderPath;
        folder->SetFolderName(folderPath);
        folder->LayoutFolderType = qvlft_folder;
    }
    TKClass_QVLayout* layout = folder->FolderObjects()->AddLayout();
    layout->FileName = FileName;
    layout->PrepareQVGraphic();
    return layout;
}

// Adds one source to the existing tree and sorts the root folders. Only the search of a disk
// folder may be cancelled. Kinds other than disk folder and layout list add nothing and return
// null.
TKClass_QVLayoutFolder* TKClass_QVLayouts::AddRunTimeFolder(TQVLayoutFolderType Kind, const QString& Name)
{
    TKActionScope action(kMsgPleaseWait, 2, Kind == qvlft_folder ? TKDActionOptions(kdaOpt_AllowCancel) : TKDActionOptions());
    KolvexInteraction().SetActionTxt(Name);
    // Starts again at zero so that the progress below covers only the layouts of the added list.
    LayoutCount = 0;
    TKClass_QVLayoutFolder* folder = nullptr;
    if (Kind == qvlft_folder) {
        folder = AddFolder(Name);
    } else if (Kind == qvlft_layoutlist) {
        folder = AddLayoutList(Name);
        if (folder) {
            KolvexInteraction().SetMax(LayoutCount + 1);
            // Needed for lists only, since AddFolder prepares its layouts while searching.
            folder->PrepareLayouts();
        }
    }
    ResortRootFolders();
    return folder;
}

// Takes every reference to the folder out of the overview before freeing it; an unknown folder is
// ignored.
void TKClass_QVLayouts::DeleteRunTimeFolder(TQVLayoutFolderType Kind, const QString& Name)
{
    TKClass_QVLayoutFolder* folder = FindARootFolder(Kind, Name);
    if (!folder)
        return;
    // Cleared without checking whether the layout lies in this folder. The remembered names stay,
    // so adding the same source again can find the layout once more.
    Config()->LastLayoutObject = nullptr;
    // Favourites found in the folder go with it.
    ActiveFavouredLayouts.removeIf([folder](const QPair<QString, TK_Kolvex*>& entry) {
        // An entry may be the folder itself or any node below it; both would point to freed memory
        // afterwards.
        return entry.second == folder || (entry.second && entry.second->HasClassAsParent(folder));
    });
    if (Kind == qvlft_layoutlist && folder->PLayoutList) {
        TKClass_LayoutList* list = folder->PLayoutList;
        // The folder must not keep a pointer to the list that is freed next.
        folder->PLayoutList = nullptr;
        LayoutLists()->FreeI(list);
    }
    LayoutFolders()->FreeI(folder);
}

// Reads the source anew. The old folder is gone even if the source no longer exists, in which case
// the result is null.
TKClass_QVLayoutFolder* TKClass_QVLayouts::RefreshRunTimeFolder(TQVLayoutFolderType Kind, const QString& Name)
{
    DeleteRunTimeFolder(Kind, Name);
    return AddRunTimeFolder(Kind, Name);
}

// Compares the source path and not the displayed name, which for a list is its title.
TKClass_QVLayoutFolder* TKClass_QVLayouts::FindARootFolder(TQVLayoutFolderType Kind, const QString& SourceName) const
{
    for (TK_Object* item : *LayoutFolders()) {
        auto* folder = ObjectAs<TKClass_QVLayoutFolder>(item);
        if (folder && folder->LayoutFolderType == Kind && samePath(folder->SourceName, SourceName))
            return folder;
    }
    return nullptr;
}

// List folders are left out because their folder names are titles and not paths.
TKClass_QVLayoutFolder* TKClass_QVLayouts::FindFolder(const QString& Path) const
{
    for (TK_Object* item : *LayoutFolders()) {
        auto* folder = ObjectAs<TKClass_QVLayoutFolder>(item);
        if (!folder || folder->LayoutFolderType != qvlft_folder)
            continue;
        if (TKClass_QVLayoutFolder* found = folder->FindFolder(Path))
            return found;
    }
    return nullptr;
}

TKClass_QVLayout* TKClass_QVLayouts::FindLayoutFile(const QString& FileName) const
{
    for (TK_Object* item : *LayoutFolders()) {
        auto* folder = ObjectAs<TKClass_QVLayoutFolder>(item);
        if (!folder || folder->LayoutFolderType != qvlft_folder)
            continue;
        if (TKClass_QVLayout* found = folder->FindLayoutFile(FileName))
            return found;
    }
    return nullptr;
}

// Layout lists get the letter "A" and disk folders "Z", so the lists come first and each kind is
// sorted by name.
void TKClass_QVLayouts::ResortRootFolders()
{
    QStringList keys;
    for (TK_Object* item : *LayoutFolders()) {
        const auto* folder = ObjectAs<TKClass_QVLayoutFolder>(item);
        const bool isList = folder && folder->LayoutFolderType == qvlft_layoutlist;
        keys.append((isList ? QStringLiteral("A") : QStringLiteral("Z")) + (folder ? folder->UserClassName() : QString()));
    }
    LayoutFolders()->SortByKeys(keys);
}

void TKClass_QVLayouts::PrepareAllLayouts()
{
    for (TK_Object* item : *LayoutFolders()) {
        if (auto* folder = ObjectAs<TKClass_QVLayoutFolder>(item))
            folder->PrepareLayouts();
    }
}

// Selects the remembered layout, else the first root folder, else the overview itself when the
// tree is empty.
void TKClass_QVLayouts::CheckSelectDefaultNode()
{
    if (TKClass_QVLayout* last = Config()->LastLayoutObject) {
        last->TreeViewUI_SelectNode();
        return;
    }
    TreeViewUI_ExpandNode(false);
    if (LayoutFolders()->Count() > 0)
        LayoutFolders()->Folder(0)->TreeViewUI_SelectNode();
    else
        TreeViewUI_SelectNode();
}

// Takes over the data that the layouts are to show. Null drops the node and the query but leaves
// the result objects untouched.
void TKClass_QVLayouts::QVLayoutsHandleDataFromKOMObject(IKolvexGraphicDataNode* Node, bool Append)
{
    ActiveNode = nullptr;
    SingleQuery.reset();
    if (!Node)
        return;
    // The node is only borrowed and is used again by AssignKOMObjects, so it has to be replaced or
    // reset here before it goes away.
    ActiveNode = Node;
    Node->GraphicDataNodeAddObjectsToQueryResult(KOMObjects(), Append);
    if (TK_Kolvex* query = Node->GraphicDataNodeParentSingleQuery())
        SingleQuery = query->CreateCopy();
}

// Resolves a parameter to a layout, loading its source if the tree does not have it yet. Null
// comes back only for an empty parameter; whatever cannot be found ends in an exception.
TKClass_QVLayout* TKClass_QVLayouts::COMLayoutNeeded(const QString& Parameter, bool RefreshTree,
                                                     TKClass_QVLayoutFolder*& ParentReport)
{
    ParentReport = nullptr;
    if (Parameter.isEmpty())
        return nullptr;
    const TQVLayoutParameter parameter = ParseQVLayoutParameter(Parameter);
    if (parameter.Kind == TQVLayoutParameter::LayoutFile) {
        if (!QFileInfo(Parameter).isFile())
            throw EKolvexError::CreateResFmt(kMsgUnableToOpen, {Parameter});
        // A file already in the tree is reused, so asking for it repeatedly adds no duplicates.
        if (TKClass_QVLayout* found = FindLayoutFile(Parameter))
            return found;
        TKClass_QVLayout* added = AddSingleLayoutFile(Parameter);
        if (RefreshTree)
            TreeViewUI_RefreshChildNodes(false);
        return added;
    }
    TKClass_QVLayout* result = nullptr;
    // Without a list file the loaded lists are searched in tree order and the first hit wins, so a
    // name present in two lists is taken from the upper one.
    if (!parameter.HasListFile) {
        for (TK_Object* item : *LayoutFolders()) {
            auto* folder = ObjectAs<TKClass_QVLayoutFolder>(item);
            if (!folder || folder->LayoutFolderType != qvlft_layoutlist)
                continue;
            TKClass_QVLayoutFolder* report = nullptr;
            result = folder->FindLayoutListLayout(parameter.Name, report);
            if (result) {
                ParentReport = report;
                break;
            }
        }
    } else {
        TKClass_QVLayoutFolder* folder = FindARootFolder(qvlft_layoutlist, parameter.ListFile);
        if (!folder) {
            if (!QFileInfo(parameter.ListFile).isFile())
                throw EKolvexError::CreateResFmt(kMsgUnableToOpen, {parameter.ListFile});
            // A list that is not loaded yet is added for good and stays in the tree after this
            // call.
            folder = AddRunTimeFolder(qvlft_layoutlist, parameter.ListFile);
            if (RefreshTree)
                TreeViewUI_RefreshChildNodes(false);
        }
        if (folder)
            result = folder->FindLayoutListLayout(parameter.Name, ParentReport);
    }
    // An empty report ends here too: the search set ParentReport but found no layout, so it is
    // reset before throwing.
    if (!result) {
        ParentReport = nullptr;
        throw EKolvexError::CreateResFmt(kMsgNotInLayoutList, {parameter.Name});
    }
    return result;
}

// Rebuilds the favourites from their parameters. A favourite that cannot be resolved adds its
// error lines and the others follow.
void TKClass_QVLayouts::FavouredLayoutsNeeded(TKClass_FavouredLayouts* Favourites, TStringList& Errors)
{
    ActiveFavouredLayouts.clear();
    // The destructor runs on every way out, also for missing favourites, so the remembered
    // identity and the tree always match the new state.
    struct TFinally {
        TKClass_QVLayouts* Self;
        TKClass_FavouredLayouts* Favourites;
        ~TFinally()
        {
            Self->LastFavouredLayouts = Favourites ? Favourites->GetFullIdent() : QString();
            Self->TreeViewUI_RefreshNodeName();
            Self->TreeViewUI_RefreshImage();
            Self->TreeViewUI_RefreshChildNodes(false);
        }
    } finally{this, Favourites};
    if (!Favourites)
        return;
    for (qsizetype i = 0; i < Favourites->Count(); ++i) {
        TKClass_FavouredLayout* favourite = Favourites->Layout(i);
        if (!favourite)
            continue;
        const QString parameter = favourite->GetCOMParameter();
        try {
            TKClass_QVLayoutFolder* report = nullptr;
            // The tree is not refreshed for each favourite, because the guard above does it once
            // at the end.
            TKClass_QVLayout* layout = COMLayoutNeeded(parameter, false, report);
            // For a report the folder itself is kept instead of its first layout, so the tree
            // shows the report with all its layouts.
            if (layout || report)
                ActiveFavouredLayouts.append({parameter, report ? static_cast<TK_Kolvex*>(report) : layout});
        } catch (const std::exception& e) {
            appendErrorLines(e, Errors);
        }
    }
}

// Switches the overview between the normal view and the favourites, then selects a start node.
// DoAutoFullScreen only tells the caller what to do; nothing is enlarged here.
void TKClass_QVLayouts::HandleFavouredLayouts(TKClass_FavouredLayouts* Favourites, TStringList& Errors,
                                              bool& DoAutoFullScreen)
{
    DoAutoFullScreen = false;
    TKClass_QVLayoutsConfig* config = Config();
    if (!Favourites) {
        if (!ShowFavouredLayouts)
            return;
        ActiveFavouredLayouts.clear();
        ShowFavouredLayouts = false;
        LastFavouredLayouts.clear();
        TreeViewUI_RefreshNodeName();
        TreeViewUI_RefreshImage();
        TreeViewUI_RefreshChildNodes(false);
        // With the pointer cleared, CheckSelectDefaultNode goes to the first root folder instead
        // of a layout chosen among the favourites.
        config->LastLayoutObject = nullptr;
        CheckSelectDefaultNode();
        return;
    }
    if (!ShowFavouredLayouts) {
        config->LastLayoutObject = nullptr;
        // Must be set before the favourites are collected, as the tree refresh at the end of that
        // call already reads it.
        ShowFavouredLayouts = true;
        // The same favourites as last time are not resolved again; the stored entries are used as
        // they are.
        FavouredLayoutsNeeded(Favourites, Errors);
    } else if (Favourites->GetFullIdent().compare(LastFavouredLayouts, Qt::CaseInsensitive) != 0) {
        config->LastLayoutObject = nullptr;
        FavouredLayoutsNeeded(Favourites, Errors);
    }
    if (config->AutoFullScreenType == qvft_ever)
        DoAutoFullScreen = true;
    TK_Kolvex* start = nullptr;
    // The first start favourite that could be resolved wins. One that failed has no entry, so the
    // search goes on to the next.
    for (qsizetype i = 0; i < Favourites->Count() && !start; ++i) {
        TKClass_FavouredLayout* favourite = Favourites->Layout(i);
        if (!favourite || !favourite->IsStartLayout())
            continue;
        const QString parameter = favourite->GetCOMParameter();
        for (const auto& entry : ActiveFavouredLayouts) {
            if (entry.first.compare(parameter, Qt::CaseInsensitive) == 0) {
                start = entry.second;
                break;
            }
        }
    }
    if (!start) {
        CheckSelectDefaultNode();
        return;
    }
    TK_Kolvex* selected = start;
    if (auto* report = ObjectAs<TKClass_QVLayoutFolder>(start)) {
        report->TreeViewUI_ExpandNode(false);
        // The first layout of the report is selected; an empty report stays selected itself.
        if (report->FolderObjects()->Count() > 0)
            selected = ObjectAs<TK_Kolvex>(report->FolderObjects()->At(0));
    }
    if (selected)
        selected->TreeViewUI_SelectNode();
    if (config->AutoFullScreenType == qvft_startlayout) {
        DoAutoFullScreen = true;
    } else if (config->AutoFullScreenType == qvft_startportallayout) {
        auto* layout = ObjectAs<TKClass_QVLayout>(selected);
        // A portal layout is recognised by its working copy, so a layout that has none does not
        // ask for full screen.
        if (layout && layout->GGraphic && layout->GGraphic->PortalEnabled())
            DoAutoFullScreen = true;
    }
}

// ---- The program's overview ----

void CreateQVLayouts(TStringList& Errors)
{
    // A second call changes nothing, so callers may use it whenever they need the overview.
    if (globalOverview())
        return;
    TKOwned<TKClass_QVLayouts> overview = TK_Kolvex::CreateRoot<TKClass_QVLayouts>();
    // Published before it is filled, so code running during the preparation already gets it from
    // QVLayouts.
    globalOverview() = overview.release();
    globalOverview()->PrepareFromConfig(Errors);
}

// Null before CreateQVLayouts and after FreeQVLayouts, so callers have to test it.
TKClass_QVLayouts* QVLayouts()
{
    return globalOverview();
}

void FreeQVLayouts()
{
    TKClass_QVLayouts* overview = globalOverview();
    // Cleared before freeing, so nothing called during the teardown can get hold of the dying
    // overview.
    globalOverview() = nullptr;
    if (overview)
        overview->Free();
    // Layouts freed under a running loader left it their working copies.
    WaitForQVLoaders();
}

void SaveQVLayoutsSettings()
{
    if (TKClass_QVLayouts* overview = globalOverview())
        overview->Config()->REGSave(CRG_FullSave);
}

// Reacts only if the stored list is part of the overview. The settings belong to the overview and
// are therefore saved first; then the whole overview is dropped, so the next CreateQVLayouts reads
// the changed list.
void QVLayoutListStored(const QString& FileName)
{
    TKClass_QVLayouts* overview = globalOverview();
    if (!overview || !overview->FindARootFolder(qvlft_layoutlist, FileName))
        return;
    overview->Config()->REGSave(CRG_FullSave);
    FreeQVLayouts();
}

void RegisterQVLayoutsClasses()
{
    RegisterModelClass<TKClass_QVLayout>(kClassQVLayout);
    RegisterModelClass<TKClass_QVLayoutFolder>(kClassQVLayoutFolder);
    RegisterModelClass<TKClass_QVLayouts>(kClassQVLayouts);
    RegisterModelClass<TKClass_QVLayoutFolderObjects>(kClassQVLayoutFolderObjects);
    RegisterModelClass<TKClass_QVLayoutFolders>(kClassQVLayoutFolders);
    RegisterModelClass<TKClass_QVLayoutsConfig>(kClassQVLayoutsConfig);
}
