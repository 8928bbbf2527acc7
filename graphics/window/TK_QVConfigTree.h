#pragma once

// The catalogue of quick-view settings from which a layout's author picks those the layout
// offers. Built anew each time it is opened; nothing of it is stored.

#include "core/model/TK_Kolvex.h"

#include <QtCore/QString>

class TKClass_Graphic;

// A group of the settings tree: its setting classes are the catalogue's entries of the group
// (TK_QVConfigCatalogue.h) whose class is registered, as sub-objects with the entry's ident and
// sort id. The settings are leaves with a check box (state index 0 until set), the group has
// none.
class TKClass_QVConfigGroup : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_QVConfigGroup, TK_Kolvex)
public:
    // The group's ident in the tree and in the catalogue.
    virtual quint8 GroupIdent() const { return 0; }
    // The setting sub-object with the ident; none when its class is not registered.
    TK_Kolvex* Setting(quint8 ident) const { return GetObjectAs<TK_Kolvex>(ident); }

    // Offers no clipboard operation.
    void GetClipboardInfo(TK_KolvexClass clipboardClass, TTK_ClipboardInfo& info) override;

protected:
    TKClass_QVConfigGroup() = default;
    void InitProperties() override;
    // No check box.
    void InitRuntimeFields() override;
};

// Message 3032 "Layout" (class id 1056).
class TKClass_QVC_Layout : public TKClass_QVConfigGroup {
    TK_DECLARE_CLASS(TKClass_QVC_Layout, TKClass_QVConfigGroup)
public:
    quint8 GroupIdent() const override;
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 59; }

protected:
    TKClass_QVC_Layout() = default;
    void InitHelpClassID() override;
};

// Message 3862 "Scales" (class id 466).
class TKClass_QVC_Scales : public TKClass_QVConfigGroup {
    TK_DECLARE_CLASS(TKClass_QVC_Scales, TKClass_QVConfigGroup)
public:
    quint8 GroupIdent() const override;
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 5; }

protected:
    TKClass_QVC_Scales() = default;
    void InitHelpClassID() override;
};

// Message 3463 "Labeling" (class id 490).
class TKClass_QVC_Texts : public TKClass_QVConfigGroup {
    TK_DECLARE_CLASS(TKClass_QVC_Texts, TKClass_QVConfigGroup)
public:
    quint8 GroupIdent() const override;
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 50; }

protected:
    TKClass_QVC_Texts() = default;
    void InitHelpClassID() override;
};

// Message 1066 "Data sequence" (class id 493).
class TKClass_QVC_DataSeq : public TKClass_QVConfigGroup {
    TK_DECLARE_CLASS(TKClass_QVC_DataSeq, TKClass_QVConfigGroup)
public:
    quint8 GroupIdent() const override;
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 57; }

protected:
    TKClass_QVC_DataSeq() = default;
    void InitHelpClassID() override;
};

// Message 2699 "Reports" (class id 469).
class TKClass_QVC_Reports : public TKClass_QVConfigGroup {
    TK_DECLARE_CLASS(TKClass_QVC_Reports, TKClass_QVConfigGroup)
public:
    quint8 GroupIdent() const override;
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 71; }

protected:
    TKClass_QVC_Reports() = default;
    void InitHelpClassID() override;
};

// Message 6209 "Time series" (class id 468).
class TKClass_QVC_TimeLines : public TKClass_QVConfigGroup {
    TK_DECLARE_CLASS(TKClass_QVC_TimeLines, TKClass_QVConfigGroup)
public:
    quint8 GroupIdent() const override;
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 134; }

protected:
    TKClass_QVC_TimeLines() = default;
    void InitHelpClassID() override;
};

// Message 7548 "XY-diagram" (class id 541).
class TKClass_QVC_XYChart : public TKClass_QVConfigGroup {
    TK_DECLARE_CLASS(TKClass_QVC_XYChart, TKClass_QVConfigGroup)
public:
    quint8 GroupIdent() const override;
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 123; }

protected:
    TKClass_QVC_XYChart() = default;
    void InitHelpClassID() override;
};

// Message 5610 "Schoeller diagram" (class id 902).
class TKClass_QVC_SchoellerChart : public TKClass_QVConfigGroup {
    TK_DECLARE_CLASS(TKClass_QVC_SchoellerChart, TKClass_QVConfigGroup)
public:
    quint8 GroupIdent() const override;
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 355; }

protected:
    TKClass_QVC_SchoellerChart() = default;
    void InitHelpClassID() override;
};

// Message 7550 "Selection" (class id 501).
class TKClass_QVC_Selections : public TKClass_QVConfigGroup {
    TK_DECLARE_CLASS(TKClass_QVC_Selections, TKClass_QVConfigGroup)
public:
    quint8 GroupIdent() const override;
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 121; }

protected:
    TKClass_QVC_Selections() = default;
    void InitHelpClassID() override;
};

// Message 2397 "Site plan" (class id 1075); no help page.
class TKClass_QVC_Siteplan : public TKClass_QVConfigGroup {
    TK_DECLARE_CLASS(TKClass_QVC_Siteplan, TKClass_QVConfigGroup)
public:
    quint8 GroupIdent() const override;
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 94; }
    // Every setting; the coordinates only while the tree's graphic has the geothermal search
    // switched on.
    void TreeViewUI_CreateChildNodes() override;

protected:
    TKClass_QVC_Siteplan() = default;
};

// The settings tree of a graphic (class id 449), message 3512 "Layout interfaces". Its parent
// is the graphic being configured, set by the opener and not owned.
class TKClass_QVConfigTree : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_QVConfigTree, TK_Kolvex)
public:
    static constexpr quint8 ObjScales = 1;
    static constexpr quint8 ObjTexts = 2;
    static constexpr quint8 ObjDataSeq = 3;
    static constexpr quint8 ObjReports = 4;
    static constexpr quint8 ObjTimeLines = 5;
    static constexpr quint8 ObjSelections = 6;
    static constexpr quint8 ObjXYChart = 7;
    static constexpr quint8 ObjSchoellerChart = 8;
    static constexpr quint8 ObjSiteplan = 9;
    static constexpr quint8 ObjLayout = 10;

    TKClass_QVC_Layout* Layout() const { return GetObjectAs<TKClass_QVC_Layout>(ObjLayout); }
    TKClass_QVC_Scales* Scales() const { return GetObjectAs<TKClass_QVC_Scales>(ObjScales); }
    TKClass_QVC_Texts* Texts() const { return GetObjectAs<TKClass_QVC_Texts>(ObjTexts); }
    TKClass_QVC_DataSeq* DataSeq() const { return GetObjectAs<TKClass_QVC_DataSeq>(ObjDataSeq); }
    TKClass_QVC_Reports* Reports() const { return GetObjectAs<TKClass_QVC_Reports>(ObjReports); }
    TKClass_QVC_TimeLines* TimeLines() const { return GetObjectAs<TKClass_QVC_TimeLines>(ObjTimeLines); }
    TKClass_QVC_XYChart* XYChart() const { return GetObjectAs<TKClass_QVC_XYChart>(ObjXYChart); }
    TKClass_QVC_SchoellerChart* SchoellerChart() const { return GetObjectAs<TKClass_QVC_SchoellerChart>(ObjSchoellerChart); }
    TKClass_QVC_Selections* Selections() const { return GetObjectAs<TKClass_QVC_Selections>(ObjSelections); }
    TKClass_QVC_Siteplan* Siteplan() const { return GetObjectAs<TKClass_QVC_Siteplan>(ObjSiteplan); }

    // The parent as graphic; none when it is none or no graphic.
    TKClass_Graphic* Graphic() const;

    // The state index of every setting from the graphic: 1 offered and handled, 2 handled and
    // not offered, 3 offered without handler, 4 neither. Nothing without a graphic.
    void SetCheckState();
    // After a check box changed: state 1 appends an entry for the setting's class to the
    // graphic's list unless it has one; states 2 and 4 remove the entry. Nothing without a
    // graphic or for a node that is no registered setting class.
    void TreeViewUI_ToggleNodeState(TK_Kolvex* nodeClass, qint32 index) override;

    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 189; }
    // Offers no clipboard operation.
    void GetClipboardInfo(TK_KolvexClass clipboardClass, TTK_ClipboardInfo& info) override;

protected:
    TKClass_QVConfigTree() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};

// Registers the tree and its groups under their class ids.
void RegisterQVConfigTreeClasses();
