#pragma once

// STORED FORMAT: section layer infos and the sub-section collection are stored in graphic
// documents. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

class TKClass_SignOutLine;

// A grid layer the section cuts (class id 477): the name and the fill and outline of its
// terrain profile.
class TKClass_SectionLayerInfo : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_SectionLayerInfo, TK_Kolvex)
public:
    static constexpr quint8 PropSectionLayername = 1;
    static constexpr quint8 ObjSignOutLine = 2;

    QString SectionLayername() const { return GetPVString(PropSectionLayername); }
    void SetSectionLayername(const QString& value) { SetPVString(PropSectionLayername, value); }
    TKClass_SignOutLine* SignOutLine() const;

    // SectionLayername.
    QString UserClassName() const override;
    // An empty name stores message 1042 "untitled".
    void SetUserClassName(const QString& value) override;
    qint32 ClassImageIndex() const override { return 151; }

protected:
    TKClass_SectionLayerInfo() = default;
    void InitProperties() override;
};

// The grid layers of a section (class id 478).
class TKClass_SectionLayerInfos : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_SectionLayerInfos, TK_Kolvex)
public:
    TKClass_SectionLayerInfo* LayerInfo(qsizetype Index) const;

    // Message 3908 "Grid layer".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 180; }
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_SectionLayerInfos() = default;
    void InitProperties() override;
};

// The further cross sections of a graphic (class id 343). Inside a graphic its tree and list
// show the master section first (sort id 1), then the items (2, 3, ...); outside none.
class TKClass_Sections : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_Sections, TK_Kolvex)
public:
    // Message 4310 "Cross sections".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 167; }
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    // A section is never copied to the clipboard.
    void GetClipboardInfo(TK_KolvexClass clipboardClass, TTK_ClipboardInfo& info) override;
    void TreeViewUI_CreateChildNodes() override;
    void ListViewUI_AddClasses(TColl* listViewClasses) override;
    // A section with placed objects asks first (4311, 4312, 4313; No the default); Yes removes
    // its generated elements (BeforeDelete).
    bool BeforeUserDeleteCollectionItem(TK_Kolvex* item) override;

protected:
    TKClass_Sections() = default;
    void InitProperties() override;
    void InitHelpClassID() override;

private:
    // The master section first, then the items, numbered from 1; none outside a graphic.
    QList<TK_Kolvex*> ShownSections() const;
};
