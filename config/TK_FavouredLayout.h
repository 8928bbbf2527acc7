#pragma once

// STORED FORMAT: favoured layouts are stored inside object queries and their files. A change
// needs a round-trip test.

#include "core/model/TK_Kolvex.h"

#include <QtCore/QString>

#include <functional>

class TKClass_KolvexTree;

// Favoured layouts: entries naming a layout file, or a layout or report of a layout list, that
// the object manager offers for a query and for the hits of its result.

// One favoured layout (class id 630). The file may hold the macro "$%KOLVEXROOT$"; for a layout
// list the name is the descriptor of an entry of its entry tree ("LAYOUT:" or "REPORT:" and the
// name), empty for a layout file.
class TKClass_FavouredLayout : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_FavouredLayout, TK_Kolvex)
public:
    static constexpr quint8 PropFavLayoutFile = 1;
    static constexpr quint8 PropFavLayoutName = 2;
    static constexpr quint8 PropIsStartLayout = 3;

    QString FavLayoutFile() const { return GetPVString(PropFavLayoutFile); }
    void SetFavLayoutFile(const QString& Value) { SetPVString(PropFavLayoutFile, Value); }
    QString FavLayoutName() const { return GetPVString(PropFavLayoutName); }
    void SetFavLayoutName(const QString& Value) { SetPVString(PropFavLayoutName, Value); }
    bool IsStartLayout() const { return GetPVBoolean(PropIsStartLayout); }
    void SetIsStartLayout(bool Value) { SetPVBoolean(PropIsStartLayout, Value); }

    // The file with the macro replaced by the program data folder.
    QString FavLayoutFileName() const;
    // The key by which the layout overview finds the entry: the resolved file name alone for a
    // layout file, else the name, "|" and the resolved file name.
    QString GetCOMParameter() const;

    // "not defined" (3469) without a file; else the resolved file name without folder and
    // extension, followed by " / " and the name when there is one.
    QString UserClassName() const override;
    // 266 when the display name holds "REPORT:", else 145.
    qint32 ClassImageIndex() const override;
    // The entry tree of the resolved file with layouts, prefixes and reports through the
    // installed hook (none installed: the tree stays as it is); the hint is emptied; true.
    bool BuildParameterTree(TK_Kolvex* propKolvex, qint32 propId, TKClass_KolvexTree* tree, QString& infoHint) override;

protected:
    TKClass_FavouredLayout() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};

// Favoured layouts (class id 631).
class TKClass_FavouredLayouts : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_FavouredLayouts, TK_Kolvex)
public:
    TKClass_FavouredLayout* Layout(qsizetype Index) const;
    TKClass_FavouredLayout* AddLayout();

    // File and name of every entry in upper case, all joined without separators.
    QString GetFullIdent() const;
    // The first entry marked as start layout, else the first entry; none for an empty list.
    TKClass_FavouredLayout* FindStartLayout() const;
    // The first entry whose COM parameter equals the text ignoring case; none when none does.
    TKClass_FavouredLayout* HasLayout(const QString& COMParameter) const;

    // "Favourite layouts" (1058); inside a TKClass_FavouredQueryLayouts "For query" (1062) for
    // its query layouts and "For results of the query" (1091) for its result layouts.
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 144; }
    // All buttons, entries as items, hint 3256.
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_FavouredLayouts() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};

// The favoured layouts of an object query (class id 632): those offered at the query's node
// and those offered at the nodes of its hits.
class TKClass_FavouredQueryLayouts : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_FavouredQueryLayouts, TK_Kolvex)
public:
    static constexpr quint8 ObjQueryLayouts = 1;
    static constexpr quint8 ObjResultLayouts = 2;

    TKClass_FavouredLayouts* QueryLayouts() const;
    TKClass_FavouredLayouts* ResultLayouts() const;

    // "Favourite layouts" (1058).
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 291; }

protected:
    TKClass_FavouredQueryLayouts() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};

// Builds the entry tree of a layout file or layout list file (the layouts, the reports, their
// descriptors with or without prefixes) into the tree; installed by the layout lists.
using TKFavouredLayoutEntryTreeHook = std::function<void(TKClass_KolvexTree& Tree, const QString& FileName,
                                                         bool WithLayouts, bool WithPrefixes, bool WithReports)>;
// Installs the hook (an empty one removes it); returns the previous one.
TKFavouredLayoutEntryTreeHook SetFavouredLayoutEntryTreeHook(TKFavouredLayoutEntryTreeHook Hook);
