// STORED FORMAT: the *.KLL files. A change needs a round-trip test.
#include "graphics/document/TK_LayoutList.h"

#include "config/TK_FavouredLayout.h"
#include "core/collections/TK_Coll.h"
#include "core/collections/TStringList.h"
#include "core/legacy/KL3_GraphicDocuments.h"
#include "core/legacy/KL3_SClasses.h"
#include "core/messages/KolvexMessages.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexClassStream.h"
#include "core/model/TK_KolvexClipboard.h"
#include "core/model/TK_KolvexCollection.h"
#include "core/model/TK_KolvexTree.h"
#include "core/util/KolvexInteraction.h"
#include "graphics/document/GraphicsDocumentClassIDs.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_KLLink.h"
#include "graphics/document/TK_Picture.h"

#include <QtCore/QFileInfo>

#include <algorithm>
#include <set>

namespace TK_LayoutList_impl {
namespace {

constexpr qint32 kHelpTopic = 3728;
// Message numbers rather than texts: the classes turn them into text with GetResMessage, while the
// entry trees pass the number itself as a node caption.
constexpr quint16 kMsgAllLayouts = 3514;
constexpr quint16 kMsgImages = 2710;
constexpr quint16 kMsgLayoutGroups = 2698;
constexpr quint16 kMsgReports = 2699;
constexpr quint16 kMsgEditHint = 3256;
constexpr quint16 kMsgSavingGraphic = 1377;
constexpr quint16 kMsgLayoutList = 1552;
constexpr quint16 kMsgAvailableLayouts = 3511;
constexpr quint16 kMsgAvailableReports = 5944;
constexpr qint32 kImageLayoutList = 144;
constexpr qint32 kImageLayout = 145;
constexpr qint32 kImageReport = 266;

// Distinct names sorted ignoring case; the first spelling of a name is kept.
QStringList distinctSorted(QStringList names)
{
    // A stable sort keeps names that differ only in case in their input order, which is what lets
    // the first spelling win. For example offer, Memo, Offer sorts to Memo, offer, Offer and comes
    // out as Memo, offer.
    std::stable_sort(names.begin(), names.end(),
                     [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    QStringList result;
    for (const QString& name : names) {
        // Comparing with the last kept name is enough, because the sort has put equal names next
        // to each other. The comparison here must ignore case just as the sort does.
        if (result.isEmpty() || result.last().compare(name, Qt::CaseInsensitive) != 0)
            result.append(name);
    }
    return result;
}

// Adds one caption node under root and one child for each distinct name. The prefix goes into the
// child's descriptor and not its visible name: with prefix REPORT: the name Year is shown as Year
// and described as REPORT:Year. An empty name list still produces the caption node.
void addEntryGroup(TKClass_KolvexTree& tree, TKClass_KolvexTreeNode* root, quint16 caption, qint32 image,
                   const QStringList& names, const QString& prefix)
{
    TKClass_KolvexTreeNode* group = tree.AddNameDescriptorNode(root, caption, QString(), image, nullptr);
    for (const QString& name : distinctSorted(names))
        tree.AddNameDescriptorNode(group, name, prefix + name, image, nullptr);
}

// A layout-list name from link data names a file of the graphic's own folder only.
bool isPlainListName(const QString& name)
{
    // Two dots are refused anywhere in the name, so a..b fails as well as a parent-folder step.
    // Blanks at either end fail through the comparison with the trimmed name.
    if (name.isEmpty() || name != name.trimmed() || name.contains(QStringLiteral("..")))
        return false;
    // Separators of both styles and the colon are refused on every platform, so the result does
    // not depend on where the program runs. Sales 2 passes, while sub/Sales and C:Sales do not.
    return std::none_of(name.cbegin(), name.cend(), [](QChar c) {
        return c == u'/' || c == u'\\' || c == u':' || c.category() == QChar::Other_Control;
    });
}

} // namespace
} // namespace TK_LayoutList_impl

// ---- TKClass_LayoutCollection ----

void TKClass_LayoutCollection::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_Graphic>());
}

void TKClass_LayoutCollection::InitHelpClassID()
{
    FHelpClassID = TK_LayoutList_impl::kHelpTopic;
}

// Does no range check of its own; TKClass_LayoutList::Layout checks the index before it calls
// this. Callers here test the result for null before using it.
TKClass_Graphic* TKClass_LayoutCollection::Layout(qsizetype index) const
{
    return ObjectAs<TKClass_Graphic>(At(index));
}

// SaveToFileExt calls this just before writing, so that each layout goes into the file with its
// layout flag set. FirstCalculation sets the same flag after loading.
void TKClass_LayoutCollection::SetAllToLayoutStyle()
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (TKClass_Graphic* layout = Layout(i))
            layout->SetIsLayout(true);
    }
}

QString TKClass_LayoutCollection::UserClassName() const
{
    return GetResMessage(TK_LayoutList_impl::kMsgAllLayouts);
}

// The base fills in its defaults first and the lines after it override them, so the base call has
// to stay at the top. The minimum of one item differs from groups and reports, which may be empty.
void TKClass_LayoutCollection::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = ClassOf<TKClass_Graphic>();
    options.CollectionFrameOption = TCollectionFrameOptions(tcfb_hidebuttons);
    options.HintRes = TK_LayoutList_impl::kMsgEditHint;
    options.MinItemCount = 1;
}

// Whatever the caller had in info is replaced by a default-constructed record, and the requested
// class is ignored. The other classes in this document answer in the same way.
void TKClass_LayoutCollection::GetClipboardInfo(TK_KolvexClass, TTK_ClipboardInfo& info)
{
    info = TTK_ClipboardInfo();
}

// Builds a sorted view of borrowed pointers; the collection keeps both its ownership and its
// stored order. Positions in the result are therefore not valid indexes for Layout or AtFree.
// Layouts with equal names stay in stored order.
QList<TKClass_Graphic*> TKClass_LayoutCollection::SortedLayouts() const
{
    QList<TKClass_Graphic*> layouts;
    for (qsizetype i = 0; i < Count(); ++i) {
        if (TKClass_Graphic* layout = Layout(i))
            layouts.append(layout);
    }
    std::stable_sort(layouts.begin(), layouts.end(), [](const TKClass_Graphic* a, const TKClass_Graphic* b) {
        return a->UserClassName().compare(b->UserClassName(), Qt::CaseInsensitive) < 0;
    });
    return layouts;
}

void TKClass_LayoutCollection::TreeViewUI_CreateChildNodes()
{
    for (TKClass_Graphic* layout : SortedLayouts())
        TreeViewUI_AddChildClass(layout);
}

void TKClass_LayoutCollection::ListViewUI_AddClasses(TColl* listViewClasses)
{
    if (!listViewClasses)
        return;
    // The pointers inserted are the ones the collection holds, not copies, so they are valid only
    // while those layouts live.
    for (TKClass_Graphic* layout : SortedLayouts())
        listViewClasses->Insert(layout);
}

// ---- Pictures ----

void TKClass_LayoutListPicture::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropPictureName);
    InitKolvexClass(ClassOf<TKClass_Picture>(), ObjPicture);
}

void TKClass_LayoutListPicture::InitHelpClassID()
{
    FHelpClassID = TK_LayoutList_impl::kHelpTopic;
}

TKClass_Picture* TKClass_LayoutListPicture::Picture() const
{
    return GetObjectAs<TKClass_Picture>(ObjPicture);
}

void TKClass_LayoutListPicture::GetClipboardInfo(TK_KolvexClass, TTK_ClipboardInfo& info)
{
    info = TTK_ClipboardInfo();
}

// Entries pair a name with a picture; TKClass_LayoutList finds them by name, ignoring case.
void TKClass_LayoutListPictures::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_LayoutListPicture>());
}

void TKClass_LayoutListPictures::InitHelpClassID()
{
    FHelpClassID = TK_LayoutList_impl::kHelpTopic;
}

TKClass_LayoutListPicture* TKClass_LayoutListPictures::Entry(qsizetype index) const
{
    return ObjectAs<TKClass_LayoutListPicture>(At(index));
}

QString TKClass_LayoutListPictures::UserClassName() const
{
    return GetResMessage(TK_LayoutList_impl::kMsgImages);
}

void TKClass_LayoutListPictures::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = ClassOf<TKClass_LayoutListPicture>();
}

void TKClass_LayoutListPictures::GetClipboardInfo(TK_KolvexClass, TTK_ClipboardInfo& info)
{
    info = TTK_ClipboardInfo();
}

// ---- Named id lists, groups and reports ----

void TKClass_NamedIDList::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropName);
    InitKolvexClass(ClassOf<TKClass_IDList>(), ObjIDs);
}

TKClass_IDList* TKClass_NamedIDList::IDs() const
{
    return GetObjectAs<TKClass_IDList>(ObjIDs);
}

void TKClass_NamedIDList::GetClipboardInfo(TK_KolvexClass, TTK_ClipboardInfo& info)
{
    info = TTK_ClipboardInfo();
}

// Groups and reports share this base: their name and their layout ids both live in one nested
// TKClass_NamedIDList. The accessors below go through that object and tolerate its absence, giving
// null ids or an empty name.
void TKClass_LayoutIDsOwner::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_NamedIDList>(), ObjNamedIDs);
}

void TKClass_LayoutIDsOwner::InitHelpClassID()
{
    FHelpClassID = TK_LayoutList_impl::kHelpTopic;
}

TKClass_NamedIDList* TKClass_LayoutIDsOwner::NamedIDs() const
{
    return GetObjectAs<TKClass_NamedIDList>(ObjNamedIDs);
}

TKClass_IDList* TKClass_LayoutIDsOwner::LayoutIDs() const
{
    const TKClass_NamedIDList* named = NamedIDs();
    return named ? named->IDs() : nullptr;
}

QString TKClass_LayoutIDsOwner::Name() const
{
    const TKClass_NamedIDList* named = NamedIDs();
    return named ? named->Name() : QString();
}

// Without the nested object the new name is dropped silently, and Name goes on returning an empty
// string.
void TKClass_LayoutIDsOwner::SetName(const QString& value)
{
    if (TKClass_NamedIDList* named = NamedIDs())
        named->SetName(value);
}

void TKClass_LayoutIDsOwner::GetClipboardInfo(TK_KolvexClass, TTK_ClipboardInfo& info)
{
    info = TTK_ClipboardInfo();
}

// Ids mean something only within one layout list, so the call climbs to the enclosing list, which
// can look them up. An owner that is not inside a list adds nothing.
void TKClass_LayoutIDsOwner::ListViewUI_AddClassesByIDs(TColl* listViewClasses, TKClass_IDList* idList)
{
    if (auto* list = ObjectAs<TKClass_LayoutList>(GetParentClass(LayoutListClassID)))
        list->ListViewUI_AddClassesByIDs(listViewClasses, idList);
}

void TKClass_LayoutGroups::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_LayoutGroup>());
}

void TKClass_LayoutGroups::InitHelpClassID()
{
    FHelpClassID = TK_LayoutList_impl::kHelpTopic;
}

TKClass_LayoutGroup* TKClass_LayoutGroups::Group(qsizetype index) const
{
    return ObjectAs<TKClass_LayoutGroup>(At(index));
}

// The collection owns the new group; the returned pointer is for filling it in, as
// ConvertFromTKLLayoutList does with the ids. Names are not compared with those of existing
// groups.
TKClass_LayoutGroup* TKClass_LayoutGroups::AddGroup(const QString& name)
{
    auto* group = ObjectAs<TKClass_LayoutGroup>(AddClassToCollection(ClassOf<TKClass_LayoutGroup>()));
    group->SetName(name);
    return group;
}

QString TKClass_LayoutGroups::UserClassName() const
{
    return GetResMessage(TK_LayoutList_impl::kMsgLayoutGroups);
}

void TKClass_LayoutGroups::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = ClassOf<TKClass_LayoutGroup>();
    options.CollectionFrameOption = TCollectionFrameOptions(tcfb_allbuttons | tcfb_hideworkbutton);
    options.HintRes = TK_LayoutList_impl::kMsgEditHint;
    options.MinItemCount = 0;
}

void TKClass_LayoutGroups::GetClipboardInfo(TK_KolvexClass, TTK_ClipboardInfo& info)
{
    info = TTK_ClipboardInfo();
}

void TKClass_LayoutReports::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_LayoutReport>());
}

void TKClass_LayoutReports::InitHelpClassID()
{
    FHelpClassID = TK_LayoutList_impl::kHelpTopic;
}

TKClass_LayoutReport* TKClass_LayoutReports::Report(qsizetype index) const
{
    return ObjectAs<TKClass_LayoutReport>(At(index));
}

// Works like AddGroup. As duplicate names are not refused here, a lookup by name yields the first
// report that matches.
TKClass_LayoutReport* TKClass_LayoutReports::AddReport(const QString& name)
{
    auto* report = ObjectAs<TKClass_LayoutReport>(AddClassToCollection(ClassOf<TKClass_LayoutReport>()));
    report->SetName(name);
    return report;
}

// Returns a position in the collection, or -1 when no report has the name. Case is ignored, so
// YEAR finds Year.
qsizetype TKClass_LayoutReports::GetReportIdxByName(const QString& name) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TKClass_LayoutReport* report = Report(i);
        if (report && report->Name().compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

TKClass_LayoutReport* TKClass_LayoutReports::GetReportByName(const QString& name) const
{
    const qsizetype index = GetReportIdxByName(name);
    return index >= 0 ? Report(index) : nullptr;
}

QString TKClass_LayoutReports::UserClassName() const
{
    return GetResMessage(TK_LayoutList_impl::kMsgReports);
}

void TKClass_LayoutReports::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = ClassOf<TKClass_LayoutReport>();
    options.CollectionFrameOption = TCollectionFrameOptions(tcfb_allbuttons | tcfb_hideworkbutton);
    options.HintRes = TK_LayoutList_impl::kMsgEditHint;
    options.MinItemCount = 0;
}

void TKClass_LayoutReports::GetClipboardInfo(TK_KolvexClass, TTK_ClipboardInfo& info)
{
    info = TTK_ClipboardInfo();
}

// ---- TKClass_LayoutList ----

void TKClass_LayoutList::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_LayoutCollection>(), ObjLayouts);
    InitKolvexClass(ClassOf<TKClass_LayoutListPictures>(), ObjLayoutListPictures);
    InitKolvexClass(ClassOf<TKClass_LayoutGroups>(), ObjLayoutGroups);
    InitKolvexClass(ClassOf<TKClass_LayoutReports>(), ObjReports);
}

// These fields are runtime state and are not declared as properties in InitProperties.
// BadLayoutList is set when AddLayout or ExchangeLayout changes the list and cleared after a load
// or a save.
void TKClass_LayoutList::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    ADCName.clear();
    BadLayoutList = false;
    ActLayoutNumb = 0;
    PAllQVLayoutsFolder = nullptr;
}

void TKClass_LayoutList::InitHelpClassID()
{
    FHelpClassID = TK_LayoutList_impl::kHelpTopic;
}

void TKClass_LayoutList::AssignRuntime(const TK_Kolvex* source)
{
    TK_Kolvex::AssignRuntime(source);
    // The cast lets a source of another class pass with only the base part assigned. ActLayoutNumb
    // and PAllQVLayoutsFolder are not taken over by this method.
    if (const auto* list = dynamic_cast<const TKClass_LayoutList*>(source)) {
        ADCName = list->ADCName;
        BadLayoutList = list->BadLayoutList;
    }
}

TKClass_LayoutCollection* TKClass_LayoutList::Layouts() const
{
    return GetObjectAs<TKClass_LayoutCollection>(ObjLayouts);
}

TKClass_LayoutListPictures* TKClass_LayoutList::LayoutListPictures() const
{
    return GetObjectAs<TKClass_LayoutListPictures>(ObjLayoutListPictures);
}

TKClass_LayoutGroups* TKClass_LayoutList::LayoutGroups() const
{
    return GetObjectAs<TKClass_LayoutGroups>(ObjLayoutGroups);
}

TKClass_LayoutReports* TKClass_LayoutList::Reports() const
{
    return GetObjectAs<TKClass_LayoutReports>(ObjReports);
}

qsizetype TKClass_LayoutList::LayoutCount() const
{
    const TKClass_LayoutCollection* layouts = Layouts();
    return layouts ? layouts->Count() : 0;
}

// Answers null for any index outside the list, including every index when the layout collection is
// absent, because LayoutCount is then 0. This is what makes Layout(0) usable on an empty list.
TKClass_Graphic* TKClass_LayoutList::Layout(qsizetype index) const
{
    return index >= 0 && index < LayoutCount() ? Layouts()->Layout(index) : nullptr;
}

qsizetype TKClass_LayoutList::IndexOfLayout(const TKClass_Graphic* layout) const
{
    return layout && Layouts() ? Layouts()->IndexOf(layout) : -1;
}

// Works by position and leaves the id lists of groups and reports as they are. DeleteLayout is the
// method that also removes the references.
void TKClass_LayoutList::AtFreeLayout(qsizetype index)
{
    Layouts()->AtFree(index);
}

// Ownership passes to the collection through release. Unlike AddLayout, this keeps the id the
// layout already carries and leaves BadLayoutList alone.
void TKClass_LayoutList::AtInsertLayout(qsizetype index, TKOwned<TKClass_Graphic> layout)
{
    Layouts()->AtInsert(index, layout.release());
}

// Takes ownership of a layout, which must not be null, and gives it a new id whatever id it
// brought along. The returned id is what groups and reports store to refer to it.
quint16 TKClass_LayoutList::AddLayout(TKOwned<TKClass_Graphic> layout)
{
    // The id is chosen while the layout is still outside the collection, so its old id does not
    // count as used.
    const quint16 id = GetFreeLListID();
    layout->SetLListID(id);
    Layouts()->Insert(layout.release());
    BadLayoutList = true;
    return id;
}

// Replaces the content and not the object: oldLayout stays at its address and position, and
// newLayout remains with the caller. Null arguments or the same layout twice change nothing.
void TKClass_LayoutList::ExchangeLayout(TKClass_Graphic* oldLayout, const TKClass_Graphic* newLayout)
{
    if (!oldLayout || !newLayout || oldLayout == newLayout)
        return;
    // The id is read before AssignClass and written back after it, so that groups and reports
    // naming this id still reach this layout, whatever id newLayout has.
    const quint16 id = oldLayout->LListID();
    oldLayout->AssignClass(newLayout);
    oldLayout->SetLListID(id);
    BadLayoutList = true;
}

// Removes the layout together with all references to it. An unknown id returns at once, before any
// group or report is touched.
void TKClass_LayoutList::DeleteLayout(quint16 id)
{
    TKClass_Graphic* layout = GetLayoutByLListID(id, false);
    if (!layout)
        return;
    // Every occurrence goes: an id left behind would name the next layout that reuses it.
    auto dropID = [id](TKClass_LayoutIDsOwner* owner) {
        if (TKClass_IDList* ids = owner ? owner->LayoutIDs() : nullptr) {
            // DeleteID is repeated until it reports that nothing was removed, since a list may
            // hold the same id several times.
            while (ids->DeleteID(id)) {
            }
        }
    };
    for (qsizetype i = 0; LayoutGroups() && i < LayoutGroups()->Count(); ++i)
        dropID(LayoutGroups()->Group(i));
    for (qsizetype i = 0; Reports() && i < Reports()->Count(); ++i)
        dropID(Reports()->Report(i));
    // Freed last; layout points to a destroyed object after this line.
    Layouts()->FreeI(layout);
}

// The id is a qint32 although layouts store 16 bits, so callers can pass -1 and match nothing. The
// first layout with the id wins. With fallBackToFirst an unknown id gives the first layout, or
// null if the list is empty.
TKClass_Graphic* TKClass_LayoutList::GetLayoutByLListID(qint32 id, bool fallBackToFirst) const
{
    for (qsizetype i = 0; i < LayoutCount(); ++i) {
        TKClass_Graphic* layout = Layout(i);
        if (layout && qint32(layout->LListID()) == id)
            return layout;
    }
    return fallBackToFirst ? Layout(0) : nullptr;
}

// Matches the description exactly, case included, unlike the report and picture lookups. Layouts
// without a description are skipped, so an empty name always gives -1. The wider return type keeps
// -1 apart from the ids, which run up to 65535.
qint32 TKClass_LayoutList::GetLListIDByName(const QString& name) const
{
    for (qsizetype i = 0; i < LayoutCount(); ++i) {
        const TKClass_Graphic* layout = Layout(i);
        if (layout && !layout->Description().isEmpty() && layout->Description() == name)
            return layout->LListID();
    }
    return -1;
}

// Finds the smallest unused id from 1 upwards: with 1, 2 and 4 in use the answer is 3. Gaps left
// by deleted layouts are thus filled again. Zero is never a free id and is returned only when all
// 65535 are taken.
quint16 TKClass_LayoutList::GetFreeLListID() const
{
    std::set<quint16> used;
    for (qsizetype i = 0; i < LayoutCount(); ++i) {
        if (const TKClass_Graphic* layout = Layout(i))
            used.insert(layout->LListID());
    }
    // The counter is wider than the id on purpose: a quint16 would wrap from 65535 to 0 and the
    // loop condition would never become false.
    for (quint32 id = 1; id <= 0xFFFF; ++id) {
        if (!used.contains(quint16(id)))
            return quint16(id);
    }
    return 0;
}

// Takes the first layout in stored order whose id differs, and gives -1 when there is none, for
// example when the only layout is the one passed in.
qint32 TKClass_LayoutList::GetAnyOtherLayoutID(qint32 id) const
{
    for (qsizetype i = 0; i < LayoutCount(); ++i) {
        const TKClass_Graphic* layout = Layout(i);
        if (layout && qint32(layout->LListID()) != id)
            return layout->LListID();
    }
    return -1;
}

TKClass_LayoutListPicture* TKClass_LayoutList::GetLayoutListPictureByName(const QString& name) const
{
    const TKClass_LayoutListPictures* pictures = LayoutListPictures();
    // An empty name is turned away here, otherwise it would match an entry that has no name.
    if (name.isEmpty() || !pictures)
        return nullptr;
    for (qsizetype i = 0; i < pictures->Count(); ++i) {
        TKClass_LayoutListPicture* entry = pictures->Entry(i);
        if (entry && entry->PictureName().compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return nullptr;
}

TKClass_Picture* TKClass_LayoutList::GetPictureByName(const QString& name) const
{
    const TKClass_LayoutListPicture* entry = GetLayoutListPictureByName(name);
    return entry ? entry->Picture() : nullptr;
}

// Appends to what the list already holds, in stored order and with duplicates kept; the caller
// clears the list if it wants only these names.
void TKClass_LayoutList::GetImageNames(TStringList& list) const
{
    const TKClass_LayoutListPictures* pictures = LayoutListPictures();
    list.BeginUpdate();
    for (qsizetype i = 0; pictures && i < pictures->Count(); ++i) {
        if (const TKClass_LayoutListPicture* entry = pictures->Entry(i))
            list.Add(entry->PictureName());
    }
    list.EndUpdate();
}

// Compares each later layout with the first, which is enough to show that all are equal. Width and
// height are compared separately, so 210 by 297 and 297 by 210 count as different. A report that
// is null or empty counts as equal, as does one whose first id has no layout; later ids without a
// layout are skipped.
bool TKClass_LayoutList::EqualReportPageSizes(const TKClass_LayoutReport* report) const
{
    const TKClass_IDList* ids = report ? report->LayoutIDs() : nullptr;
    if (!ids || ids->Count() == 0)
        return true;
    const TKClass_Graphic* first = GetLayoutByLListID(qint32(ids->GetID(0)), false);
    if (!first)
        return true;
    for (qsizetype i = 1; i < ids->Count(); ++i) {
        const TKClass_Graphic* layout = GetLayoutByLListID(qint32(ids->GetID(i)), false);
        if (layout && (layout->GetPageSizeX() != first->GetPageSizeX() || layout->GetPageSizeY() != first->GetPageSizeY()))
            return false;
    }
    return true;
}

// Despite the Idx in its name this returns the layout's list id, not a position, so the result
// belongs in GetLayoutByLListID and not in Layout. A null report or one without ids gives -1.
qint32 TKClass_LayoutList::GetFirstLayoutIdxOfReport(const TKClass_LayoutReport* report) const
{
    const TKClass_IDList* ids = report ? report->LayoutIDs() : nullptr;
    return ids && ids->Count() > 0 ? qint32(ids->GetID(0)) : -1;
}

qint32 TKClass_LayoutList::GetFirstLayoutIdxOfReport(qsizetype reportIndex) const
{
    const TKClass_LayoutReports* reports = Reports();
    if (!reports || reportIndex < 0 || reportIndex >= reports->Count())
        return -1;
    return GetFirstLayoutIdxOfReport(reports->Report(reportIndex));
}

// No fallback is used: if the first id has no layout the result is null, and later ids of the
// report are not tried.
TKClass_Graphic* TKClass_LayoutList::GetFirstLayoutOfReport(const TKClass_LayoutReport* report) const
{
    const qint32 id = GetFirstLayoutIdxOfReport(report);
    return id >= 0 ? GetLayoutByLListID(id, false) : nullptr;
}

void TKClass_LayoutList::ListViewUI_AddClassesByIDs(TColl* listViewClasses, TKClass_IDList* idList)
{
    if (!listViewClasses || !idList)
        return;
    // The order of the id list is kept, and an id that occurs twice inserts its layout twice. Ids
    // without a layout are passed over.
    for (qsizetype i = 0; i < idList->Count(); ++i) {
        if (TKClass_Graphic* layout = GetLayoutByLListID(qint32(idList->GetID(i)), false))
            listViewClasses->Insert(layout);
    }
}

// Prepares a freshly loaded list in two passes: first every layout gets a unique nonzero id and is
// calculated, then groups and reports lose ids that name no layout. The second pass must come
// after the first because it looks layouts up by their final ids.
void TKClass_LayoutList::FirstCalculation()
{
    std::set<quint16> seen;
    for (qsizetype i = 0; i < LayoutCount(); ++i) {
        TKClass_Graphic* layout = Layout(i);
        if (!layout)
            continue;
        // The first holder of an id keeps it and later ones are renumbered, so existing references
        // go on meaning the first. With ids 1, 1, 2 the second layout becomes 3, because 2 still
        // belongs to the layout after it.
        if (layout->LListID() == 0 || seen.contains(layout->LListID())) {
            // The free id must be free of the ids seen so far and of the later layouts' ids.
            layout->SetLListID(0);
            layout->SetLListID(GetFreeLListID());
        }
        seen.insert(layout->LListID());
        layout->CreateSessionID();
        layout->SetIsLayout(true);
        try {
            layout->DoFirstCalc();
        } catch (const std::exception&) {
            // One layout that does not calculate leaves the others to be prepared.
        }
        // These two calls also run for a layout whose calculation threw, since the handler above
        // only swallows the exception.
        layout->QView_CreateClasses();
        layout->QView_PrepareClasses();
    }
    auto dropMissing = [this](TKClass_LayoutIDsOwner* owner) {
        TKClass_IDList* ids = owner ? owner->LayoutIDs() : nullptr;
        // Runs backwards so that AtFree does not shift entries still to be visited. With ids 5, 9,
        // 9 and only layout 5 present, positions 2 and 1 are freed and 5 remains. A missing id
        // list starts at -1 and skips the loop.
        for (qsizetype i = ids ? ids->Count() - 1 : -1; i >= 0; --i) {
            if (!GetLayoutByLListID(qint32(ids->GetID(i)), false))
                ids->AtFree(i);
        }
    };
    for (qsizetype i = 0; LayoutGroups() && i < LayoutGroups()->Count(); ++i)
        dropMissing(LayoutGroups()->Group(i));
    for (qsizetype i = 0; Reports() && i < Reports()->Count(); ++i)
        dropMissing(Reports()->Report(i));
}

// Adds the old format's content to the existing containers without clearing them, so the caller
// must provide empty ones. Missing source collections and items of another type are skipped, and
// the order of the rest is kept.
void TKClass_LayoutList::ConvertFromTKLLayoutList(const TKL_LayoutList& source)
{
    for (qsizetype i = 0; source.LayoutList && i < source.LayoutList->Count(); ++i) {
        auto* old = ObjectAs<TSObject>(source.LayoutList->At(i));
        if (!old)
            continue;
        auto* layout = ObjectAs<TKClass_Graphic>(Layouts()->AddClassToCollection(ClassOf<TKClass_Graphic>()));
        layout->ConvertFromObject(old);
    }
    for (qsizetype i = 0; source.LayoutImages && i < source.LayoutImages->Count(); ++i) {
        const auto* old = ObjectAs<TKL_LayoutImage>(source.LayoutImages->At(i));
        if (!old)
            continue;
        auto* entry = ObjectAs<TKClass_LayoutListPicture>(
            LayoutListPictures()->AddClassToCollection(ClassOf<TKClass_LayoutListPicture>()));
        entry->SetPictureName(old->ImageName);
        if (TKClass_Picture* picture = entry->Picture())
            picture->CONV3TO5(old->Image);
    }
    auto convertIDs = [](const TColl* oldIDs, TKClass_IDList* ids) {
        for (qsizetype k = 0; oldIDs && ids && k < oldIDs->Count(); ++k) {
            // The cast to quint16 comes first to prevent sign extension. A stored 16-bit value of
            // -25536 becomes id 40000; widened directly it would be 4294941760 and match no
            // layout.
            if (const auto* id = ObjectAs<TInt16Obj>(oldIDs->At(k)))
                ids->AddID(quint32(quint16(id->Wert)));
        }
    };
    for (qsizetype i = 0; source.LayoutGroups && i < source.LayoutGroups->Count(); ++i) {
        if (const auto* old = ObjectAs<TKL_LayoutGroup>(source.LayoutGroups->At(i)))
            convertIDs(old->LayoutIDs.get(), LayoutGroups()->AddGroup(old->GroupName)->LayoutIDs());
    }
    for (qsizetype i = 0; source.LayoutReports && i < source.LayoutReports->Count(); ++i) {
        if (const auto* old = ObjectAs<TKL_LayoutReport>(source.LayoutReports->At(i)))
            convertIDs(old->LayoutIDs.get(), Reports()->AddReport(old->ReportName)->LayoutIDs());
    }
}

// Reads either the old object format or the current class stream. Both ways end in
// FirstCalculation, which repairs ids and prepares the layouts.
void TKClass_LayoutList::LoadKolvexClassFromStream(QIODevice* stream)
{
    // The thread's own text mode comes back on every path.
    const TStreamTextModeGuard textMode(3);
    try {
        LoadFromStreamStart(stream, [this](TKolvexStream& memory) {
            LoadOldOrClassStream(
                memory, osf_LayoutList, ClassOf<TKL_LayoutList>(), 0,
                [this](TSObject& old) {
                    // The object is emptied and its containers are created again before the
                    // conversion, which appends to Layouts(), Reports() and the others and needs
                    // them present.
                    FreeAll();
                    InitProperties();
                    AfterInitProperties();
                    ConvertFromTKLLayoutList(static_cast<const TKL_LayoutList&>(old));
                },
                [this, &memory] { TK_Kolvex::LoadKolvexClassFromStream(&memory); });
        });
    } catch (const std::exception& e) {
        ReraiseClassStreamLoadFailure(e);
    }
    FirstCalculation();
    // Comes last, so a list that has just been loaded starts out unmarked, even if
    // FirstCalculation had to renumber layouts.
    BadLayoutList = false;
}

void TKClass_LayoutList::SaveToFileExt(const QString& fileName)
{
    const TKActionScope action(TK_LayoutList_impl::kMsgSavingGraphic, 2);
    KolvexInteraction().SetActionTxtInc(QString());
    if (TKClass_LayoutCollection* layouts = Layouts())
        layouts->SetAllToLayoutStyle();
    // If writing throws, the two lines below do not run: the list keeps its former file name and
    // its BadLayoutList mark.
    SaveKolvexClassToFile(fileName);
    SetClassFileName(fileName);
    BadLayoutList = false;
}

void TKClass_LayoutList::GetStmIdf(quint16& oldStreamClassId, TSTMIdf& identifier) const
{
    oldStreamClassId = OldStreamID_LayoutList;
    identifier = STMIdf_LayoutList;
}

QString TKClass_LayoutList::UserClassName() const
{
    // Only the last extension is cut off: a file Forms.v2.KLL gives Forms.v2. A list without a
    // file name falls back to ADCName.
    const QString name = QFileInfo(FClassFileName).completeBaseName();
    return name.isEmpty() ? ADCName : name;
}

void TKClass_LayoutList::GetClipboardInfo(TK_KolvexClass, TTK_ClipboardInfo& info)
{
    info = TTK_ClipboardInfo();
}

void TKClass_LayoutList::TreeViewUI_CreateChildNodes()
{
    // The array fixes the order of the branches in the tree: layouts, reports, groups, pictures.
    TK_Kolvex* children[] = {Layouts(), Reports(), LayoutGroups(), LayoutListPictures()};
    for (TK_Kolvex* child : children) {
        if (child)
            TreeViewUI_AddChildClass(child);
    }
}

// ---- TKClass_LayoutLists ----

void TKClass_LayoutLists::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_LayoutList>());
}

TKClass_LayoutList* TKClass_LayoutLists::List(qsizetype index) const
{
    return ObjectAs<TKClass_LayoutList>(At(index));
}

void TKClass_LayoutLists::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = ClassOf<TKClass_LayoutList>();
}

void TKClass_LayoutLists::GetClipboardInfo(TK_KolvexClass, TTK_ClipboardInfo& info)
{
    info = TTK_ClipboardInfo();
}

// ---- Entry tree ----

void AddLayoutListEntryNodes(TKClass_KolvexTree& tree, const QString& fileName, bool withLayouts, bool withPrefixes,
                             bool withReports)
{
    using namespace TK_LayoutList_impl;
    const TKOwned<TKClass_LayoutList> list = TK_Kolvex::CreateRoot<TKClass_LayoutList>();
    // Loading comes before the first node is added, so an exception from it leaves the tree as it
    // was. The list exists only during this function, which is why the nodes receive copied names
    // and a null object.
    list->LoadKolvexClassFromFile(fileName, true);
    TKClass_KolvexTreeNode* root = tree.AddNameDescriptorNode(nullptr, kMsgLayoutList, fileName, kImageLayoutList, nullptr);
    if (withLayouts) {
        QStringList names;
        for (qsizetype i = 0; i < list->LayoutCount(); ++i)
            names.append(list->Layout(i)->UserClassName());
        // Without prefixes a layout and a report of the same name have identical descriptors;
        // LAYOUT: and REPORT: tell them apart.
        addEntryGroup(tree, root, kMsgAvailableLayouts, kImageLayout, names,
                      withPrefixes ? QStringLiteral("LAYOUT:") : QString());
    }
    if (withReports) {
        QStringList names;
        for (qsizetype i = 0; i < list->Reports()->Count(); ++i)
            names.append(list->Reports()->Report(i)->Name());
        addEntryGroup(tree, root, kMsgAvailableReports, kImageReport, names,
                      withPrefixes ? QStringLiteral("REPORT:") : QString());
    }
}

// Lists the reports of the layout file that the link names, looked up in the folder of the graphic
// containing the link. Without such a graphic, a plain name, a folder or an existing file, the
// tree is left unchanged.
void TKClass_KLGetPortalReport::AddReportNames(TKClass_KolvexTree& Tree) const
{
    using namespace TK_LayoutList_impl;
    const QString name = LayoutListName();
    const auto* graphic = ObjectAs<TKClass_Graphic>(GetParentClass(GraphicDocumentClassID));
    if (!graphic || !isPlainListName(name))
        return;
    const QString folder = graphic->GetGraphSourceFolder();
    if (folder.isEmpty())
        return;
    // The parts are joined without a separator, so the folder has to end with one: D:/forms/ and
    // Offers give D:/forms/Offers.KLL.
    const QString fileName = folder + name + QStringLiteral(".KLL");
    if (!QFileInfo(fileName).isFile())
        return;
    const TKOwned<TKClass_LayoutList> list = TK_Kolvex::CreateRoot<TKClass_LayoutList>();
    list->LoadKolvexClassFromFile(fileName, true);
    const TKClass_LayoutReports* reports = list->Reports();
    if (!reports)
        return;
    QStringList names;
    for (qsizetype i = 0; i < reports->Count(); ++i)
        names.append(reports->Report(i)->Name());
    // Sorted but not reduced: unlike the entry tree above, a report name that occurs twice is
    // listed twice.
    std::stable_sort(names.begin(), names.end(),
                     [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    TKClass_KolvexTreeNode* node = Tree.AddNameDescriptorNode(nullptr, kMsgAvailableReports, name, kImageReport, nullptr);
    for (const QString& report : names)
        Tree.AddNameNode(node, report, kImageReport, nullptr);
}

// Ties each class to its class id. The ids matter beyond this function: GetParentClass finds the
// enclosing list through LayoutListClassID.
void RegisterLayoutListClasses()
{
    RegisterModelClass<TKClass_LayoutCollection>(LayoutCollectionClassID);
    RegisterModelClass<TKClass_LayoutList>(LayoutListClassID);
    RegisterModelClass<TKClass_LayoutListPicture>(LayoutListPictureClassID);
    RegisterModelClass<TKClass_LayoutListPictures>(LayoutListPicturesClassID);
    RegisterModelClass<TKClass_NamedIDList>(NamedIDListClassID);
    RegisterModelClass<TKClass_LayoutGroups>(LayoutGroupsClassID);
    RegisterModelClass<TKClass_LayoutReports>(LayoutReportsClassID);
    RegisterModelClass<TKClass_LayoutGroup>(LayoutGroupClassID);
    RegisterModelClass<TKClass_LayoutReport>(LayoutReportClassID);
    RegisterModelClass<TKClass_LayoutLists>(LayoutListsClassID);
    // The favoured-layout code receives the tree builder as a function pointer, so it can fill its
    // tree through the hook without calling AddLayoutListEntryNodes by name.
    SetFavouredLayoutEntryTreeHook(&AddLayoutListEntryNodes);
}
