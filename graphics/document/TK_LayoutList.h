#pragma once

// STORED FORMAT: layout lists (*.KLL): the class stream of TKClass_LayoutList behind the header
// of old class id 3006, "Kolvex20-LAYLST", version 0.17 (0.16 with 8-bit texts, 0.15 and older a
// list of the previous version). The class ids 201, 202, 205, 206, 208, 210, 211, 213, 214 and
// 438 are written into the stream. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"
#include "core/model/TK_KolvexStream.h"

#include <QtCore/QString>

class TColl;
class TKClass_Graphic;
class TKClass_IDList;
class TKClass_KolvexTree;
class TKClass_Picture;
class TKL_LayoutList;
class TStringList;

// The layouts of a list (class id 201), shown sorted by display name ignoring case.
class TKClass_LayoutCollection : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_LayoutCollection, TK_Kolvex)
public:
    TKClass_Graphic* Layout(qsizetype index) const;
    // Sets IsLayout of every layout.
    void SetAllToLayoutStyle();

    // Message 3514 "All layouts"; image 129.
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 129; }
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    void GetClipboardInfo(TK_KolvexClass clipboardClass, TTK_ClipboardInfo& info) override;
    void TreeViewUI_CreateChildNodes() override;
    void ListViewUI_AddClasses(TColl* listViewClasses) override;
    // The layouts sorted by display name ignoring case (a stable sort: equal names keep their
    // order).
    QList<TKClass_Graphic*> SortedLayouts() const;

protected:
    TKClass_LayoutCollection() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};

// A named picture of a list (class id 205).
class TKClass_LayoutListPicture : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_LayoutListPicture, TK_Kolvex)
public:
    static constexpr quint8 PropPictureName = 1;
    static constexpr quint8 ObjPicture = 2;

    QString PictureName() const { return GetPVString(PropPictureName); }
    void SetPictureName(const QString& value) { SetPVString(PropPictureName, value); }
    TKClass_Picture* Picture() const;

    QString UserClassName() const override { return PictureName(); }
    qint32 ClassImageIndex() const override { return 70; }
    void GetClipboardInfo(TK_KolvexClass clipboardClass, TTK_ClipboardInfo& info) override;

protected:
    TKClass_LayoutListPicture() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};

// The pictures of a list (class id 206).
class TKClass_LayoutListPictures : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_LayoutListPictures, TK_Kolvex)
public:
    TKClass_LayoutListPicture* Entry(qsizetype index) const;
    // Message 2710 "Images"; image 129.
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 129; }
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    void GetClipboardInfo(TK_KolvexClass clipboardClass, TTK_ClipboardInfo& info) override;

protected:
    TKClass_LayoutListPictures() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};

// A name with a list of layout-list ids (class id 208).
class TKClass_NamedIDList : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_NamedIDList, TK_Kolvex)
public:
    static constexpr quint8 PropName = 1;
    static constexpr quint8 ObjIDs = 2;

    QString Name() const { return GetPVString(PropName); }
    void SetName(const QString& value) { SetPVString(PropName, value); }
    TKClass_IDList* IDs() const;
    void GetClipboardInfo(TK_KolvexClass clipboardClass, TTK_ClipboardInfo& info) override;

protected:
    TKClass_NamedIDList() = default;
    void InitProperties() override;
};

// The common part of a layout group (213) and a report (214): a named id list whose ids are
// resolved through the layout list the object lies in.
class TKClass_LayoutIDsOwner : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_LayoutIDsOwner, TK_Kolvex)
public:
    static constexpr quint8 ObjNamedIDs = 1;

    TKClass_NamedIDList* NamedIDs() const;
    TKClass_IDList* LayoutIDs() const;
    QString Name() const;
    void SetName(const QString& value);

    QString UserClassName() const override { return Name(); }
    void GetClipboardInfo(TK_KolvexClass clipboardClass, TTK_ClipboardInfo& info) override;
    // The layouts of the ids through the layout list (class id 202) above.
    void ListViewUI_AddClassesByIDs(TColl* listViewClasses, TKClass_IDList* idList) override;

protected:
    TKClass_LayoutIDsOwner() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};

// A named group of layouts (class id 213).
class TKClass_LayoutGroup : public TKClass_LayoutIDsOwner {
    TK_DECLARE_CLASS(TKClass_LayoutGroup, TKClass_LayoutIDsOwner)
public:
    qint32 ClassImageIndex() const override { return 129; }

protected:
    TKClass_LayoutGroup() = default;
};

// A named report: layouts printed together in id order (class id 214).
class TKClass_LayoutReport : public TKClass_LayoutIDsOwner {
    TK_DECLARE_CLASS(TKClass_LayoutReport, TKClass_LayoutIDsOwner)
public:
    qint32 ClassImageIndex() const override { return 266; }

protected:
    TKClass_LayoutReport() = default;
};

// The groups of a list (class id 210).
class TKClass_LayoutGroups : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_LayoutGroups, TK_Kolvex)
public:
    TKClass_LayoutGroup* Group(qsizetype index) const;
    TKClass_LayoutGroup* AddGroup(const QString& name);
    // Message 2698 "Layout groups"; image 129.
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 129; }
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    void GetClipboardInfo(TK_KolvexClass clipboardClass, TTK_ClipboardInfo& info) override;

protected:
    TKClass_LayoutGroups() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};

// The reports of a list (class id 211).
class TKClass_LayoutReports : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_LayoutReports, TK_Kolvex)
public:
    TKClass_LayoutReport* Report(qsizetype index) const;
    TKClass_LayoutReport* AddReport(const QString& name);
    // The first report whose name equals the name ignoring case; -1 or none without one.
    qsizetype GetReportIdxByName(const QString& name) const;
    TKClass_LayoutReport* GetReportByName(const QString& name) const;
    // Message 2699 "Reports"; image 129.
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 129; }
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    void GetClipboardInfo(TK_KolvexClass clipboardClass, TTK_ClipboardInfo& info) override;

protected:
    TKClass_LayoutReports() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};

// A layout list (class id 202), the root of a *.KLL file: layouts, pictures, groups and reports.
// Inside the list a layout is addressed by its layout-list id (LListID), unique in the list;
// groups and reports refer to layouts only by these ids.
class TKClass_LayoutList : public TK_Kolvex, public IKolvexStream {
    TK_DECLARE_CLASS(TKClass_LayoutList, TK_Kolvex)
public:
    static constexpr quint8 ObjLayouts = 1;
    static constexpr quint8 ObjLayoutListPictures = 2;
    static constexpr quint8 ObjLayoutGroups = 3;
    static constexpr quint8 ObjReports = 4;

    TKClass_LayoutCollection* Layouts() const;
    TKClass_LayoutListPictures* LayoutListPictures() const;
    TKClass_LayoutGroups* LayoutGroups() const;
    TKClass_LayoutReports* Reports() const;

    // ---- Layouts ----

    qsizetype LayoutCount() const;
    TKClass_Graphic* Layout(qsizetype index) const;
    qsizetype IndexOfLayout(const TKClass_Graphic* layout) const;
    void AtFreeLayout(qsizetype index);
    // The list takes the layout over; it keeps its id.
    void AtInsertLayout(qsizetype index, TKOwned<TKClass_Graphic> layout);
    // The list takes the layout over and gives it a free id, which is returned; marks the list.
    quint16 AddLayout(TKOwned<TKClass_Graphic> layout);
    // The old layout becomes a deep copy of the new one but keeps its id; marks the list. The new
    // layout stays the caller's.
    void ExchangeLayout(TKClass_Graphic* oldLayout, const TKClass_Graphic* newLayout);
    // Removes every occurrence of the id from every group and report, then frees the first
    // layout with the id; an unknown id does nothing. The list is not marked.
    void DeleteLayout(quint16 id);
    // The first layout with the id; else the first layout when asked to fall back; else none.
    TKClass_Graphic* GetLayoutByLListID(qint32 id, bool fallBackToFirst) const;
    // The id of the first layout whose non-empty Description equals the name (case-sensitive);
    // -1 without one.
    qint32 GetLListIDByName(const QString& name) const;
    // The smallest positive 16-bit id no layout uses (0 when all are taken).
    quint16 GetFreeLListID() const;
    // The id of the first layout whose id differs; -1 without one.
    qint32 GetAnyOtherLayoutID(qint32 id) const;

    // ---- Pictures ----

    // The first entry whose name equals the name ignoring case; none for an empty name.
    TKClass_LayoutListPicture* GetLayoutListPictureByName(const QString& name) const;
    TKClass_Picture* GetPictureByName(const QString& name) const;
    // Appends the name of every picture in list order.
    void GetImageNames(TStringList& list) const;

    // ---- Reports ----

    // Every existing layout of the report has the page size of the layout of its first id
    // (true when that one does not exist or the report has no ids).
    bool EqualReportPageSizes(const TKClass_LayoutReport* report) const;
    // The report's first id (a layout-list id); -1 without ids or for a position outside.
    qint32 GetFirstLayoutIdxOfReport(const TKClass_LayoutReport* report) const;
    qint32 GetFirstLayoutIdxOfReport(qsizetype reportIndex) const;
    TKClass_Graphic* GetFirstLayoutOfReport(const TKClass_LayoutReport* report) const;
    // The layouts of the ids in id order; ids without a layout are skipped.
    void ListViewUI_AddClassesByIDs(TColl* listViewClasses, TKClass_IDList* idList) override;

    // ---- Loading and saving ----

    // Repairs the ids (0 or taken ones get a free id), prepares every layout (session id,
    // layout bit, first calculation with its failure ignored, quick-view classes) and drops the
    // ids without a layout from every group and report.
    void FirstCalculation();
    // Fills the list from a list of the previous major version.
    void ConvertFromTKLLayoutList(const TKL_LayoutList& source);
    // Routed by the header: 1633 for another identifier, 1627 for a newer version, 1631 around
    // other failures; the thread's text mode is as before on every path. Afterwards the list is
    // prepared (FirstCalculation) and not marked.
    void LoadKolvexClassFromStream(QIODevice* stream) override;
    // Sets the layout bit of every layout and writes the file through a temporary file beside
    // it (a failure keeps the previous file); then the file name is the list's and it is not
    // marked. Under the progress action 1377 "Saving graphic".
    void SaveToFileExt(const QString& fileName);

    // ---- IKolvexStream ----
    void GetStmIdf(quint16& oldStreamClassId, TSTMIdf& identifier) const override;

    // ---- Virtual operations of the root class ----

    // The file name without folder and extension; ADCName without a file.
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 144; }
    QString ClassFileName() const override { return FClassFileName; }
    void SetClassFileName(const QString& value) override { FClassFileName = value; }
    void GetClipboardInfo(TK_KolvexClass clipboardClass, TTK_ClipboardInfo& info) override;
    // Layouts, Reports, LayoutGroups, LayoutListPictures.
    void TreeViewUI_CreateChildNodes() override;
    // ADCName and BadLayoutList.
    void AssignRuntime(const TK_Kolvex* source) override;

    // ---- Run time ----

    // A display name when the list does not come from a file of its own.
    QString ADCName;
    // Unsaved changes.
    bool BadLayoutList = false;
    // The id of the layout the graphics window shows.
    qint32 ActLayoutNumb = 0;
    // The layout overview's folder of all layouts of this list; not owned.
    TK_Kolvex* PAllQVLayoutsFolder = nullptr;

protected:
    TKClass_LayoutList() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
    void InitHelpClassID() override;

private:
    QString FClassFileName;
};

// The layout lists the layout overview has loaded (class id 438).
class TKClass_LayoutLists : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_LayoutLists, TK_Kolvex)
public:
    TKClass_LayoutList* List(qsizetype index) const;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    void GetClipboardInfo(TK_KolvexClass clipboardClass, TTK_ClipboardInfo& info) override;

protected:
    TKClass_LayoutLists() = default;
    void InitProperties() override;
};

// Builds the entry tree of a layout list file: a root "Layout list" (1552) with the file name
// as descriptor; with layouts "Available layouts" (3511) and one node per distinct layout name,
// with reports "Available reports" (5944) and one node per distinct report name, both sorted
// ignoring case; the descriptors "LAYOUT:"/"REPORT:" and the name, or the bare name without
// prefixes. A file that does not load raises its error.
void AddLayoutListEntryNodes(TKClass_KolvexTree& tree, const QString& fileName, bool withLayouts, bool withPrefixes,
                             bool withReports);

// Registers the classes of this unit and installs the entry tree for the favoured layouts.
void RegisterLayoutListClasses();
