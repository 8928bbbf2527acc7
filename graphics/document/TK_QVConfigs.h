#pragma once

// STORED FORMAT: the offered quick-view settings are stored in every layout (in its quick-view
// configuration), the selector setting with them. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

#include <QtCore/QString>

class TLTO_CalculatedLocTypeVars;
class TStringList;

// The base of the quick-view settings (class id 481): a layout setting that a user changes in the
// quick-view window and that a portal request may set. It stores nothing of its own; the derived
// settings of the elements override the four portal operations, in this order.
class TKClass_QVC_Elementar : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_QVC_Elementar, TK_Kolvex)
public:
    // The object that handles the setting in its graphic document (the document's
    // QView_GetQVClassHandler); none outside a document.
    TK_Kolvex* GetFrameInfoHandler() override;

    // Adds the setting's own variables for macro filling; nothing here.
    virtual void AddCalculatedLocTypeVars(TLTO_CalculatedLocTypeVars& Variables);
    // The number of parameters a portal request can pass to the setting, with one description
    // per parameter appended to the list when one is given; -1 (none) and nothing here.
    virtual qint32 GetPortalParameterInfo(TStringList* Descriptions) const;
    // The name by which a portal request may address the setting instead of its class id; empty
    // here.
    virtual QString GetPortalName() const;
    // Applies the values of a portal request, in parameter order; nothing here.
    virtual void AssignPortalParams(const TStringList& Values);

protected:
    TKClass_QVC_Elementar() = default;
};

// The choice of a selector of the layout (class id 500). It keeps the base's portal operations,
// so a portal request cannot set it.
class TKClass_QVC_SelectionSelElement : public TKClass_QVC_Elementar {
    TK_DECLARE_CLASS(TKClass_QVC_SelectionSelElement, TKClass_QVC_Elementar)
public:
    static constexpr quint8 PropSelectorName = 1;
    static constexpr quint8 PropParam = 2;

    QString SelectorName() const { return GetPVString(PropSelectorName); }
    void SetSelectorName(const QString& value) { SetPVString(PropSelectorName, value); }
    QString Param() const { return GetPVString(PropParam); }
    void SetParam(const QString& value) { SetPVString(PropParam, value); }

    // Run time: the selector the setting drives; not owned.
    TK_Kolvex* SelectorInstance = nullptr;

    // Message 3663 "Selection parameter".
    QString UserClassName() const override;
    quint16 ClassChangeMsg() const override { return 203; }
    qint32 ClassImageIndex() const override { return 119; }

protected:
    TKClass_QVC_SelectionSelElement() = default;
    void InitProperties() override;
    // StateIndex 0, no selector.
    void InitRuntimeFields() override;
    void InitHelpClassID() override;
};

// One offered quick-view setting of a layout (class id 444): the stream class id of its class.
class TKClass_GraphicQVClass : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_GraphicQVClass, TK_Kolvex)
public:
    static constexpr quint8 PropQVClassID = 1;

    quint16 QVClassID() const { return GetPVWord16(PropQVClassID); }
    void SetQVClassID(quint16 value) { SetPVWord16(PropQVClassID, value); }

    // The name and image of a temporary object of the class; message 2893 "unknown" and -1 for
    // an id no class has.
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override;

protected:
    TKClass_GraphicQVClass() = default;
    void InitProperties() override;
};

class TKClass_QVConfigs;

// The quick-view settings a layout offers (class id 445): the stored list of class ids, and at
// run time the live setting objects (QVConfigs) that the graphic document creates from it.
class TKClass_GraphicQVClasses : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_GraphicQVClasses, TK_Kolvex)
public:
    TKClass_GraphicQVClass* QVClass(qsizetype index) const;
    // Run time: the live settings, whose parent is this list. Owned by the list.
    TKClass_QVConfigs* QVConfigs() const { return FQVConfigs.get(); }

    // The entry whose class id is the one registered for the class name; none when the name is
    // not registered or no entry has its id.
    TKClass_GraphicQVClass* FindQVClass(const QString& ClassName) const;
    // Applies the quick-view configuration texts of a portal request ("name+Param1=v1+...", the
    // name a portal name or a class id) to the live settings.
    void SetPortalParams(const TStringList& Configurations);
    // AddCalculatedLocTypeVars of every live setting, in list order.
    void AddCalculatedLocTypeVars(TLTO_CalculatedLocTypeVars& Variables);

    // Message 3512 "Layout interfaces".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 189; }
    // Offers no clipboard operation.
    void GetClipboardInfo(TK_KolvexClass clipboardClass, TTK_ClipboardInfo& info) override;
    // The live settings, not the stored entries.
    void TreeViewUI_CreateChildNodes() override;

protected:
    TKClass_GraphicQVClasses();
    ~TKClass_GraphicQVClasses() override;
    void InitProperties() override;
    void InitRuntimeFields() override;
    void FreeRuntimeFields() override;
    void InitHelpClassID() override;

private:
    TKOwned<TKClass_QVConfigs> FQVConfigs;
};

// The live quick-view settings of a layout (class id 437). It accepts objects of any model
// class; its look-ups consider only the quick-view settings among them.
class TKClass_QVConfigs : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_QVConfigs, TK_Kolvex)
public:
    // The setting at the index, none for another object.
    TKClass_QVC_Elementar* Setting(qsizetype index) const;
    // The first setting whose portal name equals the name, ignoring the case of ASCII letters
    // (an empty name finds an empty portal name); none when none does.
    TKClass_QVC_Elementar* FindConfigByPortalName(const QString& Name) const;
    // The first setting of the class registered under the id or of a class derived from it; none
    // for an id no class has.
    TKClass_QVC_Elementar* FindConfigByClassID(quint16 ClassID) const;

    // Offers no clipboard operation.
    void GetClipboardInfo(TK_KolvexClass clipboardClass, TTK_ClipboardInfo& info) override;

protected:
    TKClass_QVConfigs() = default;
    void InitProperties() override;
};

// The portal parameters of the quick-view setting class registered under the id, read from a
// temporary object of the class: its GetPortalParameterInfo (the descriptions appended to the
// list when one is given), its user class name and image. A class that is no quick-view setting
// gives -1 with "unknown" (message 2893) and -1; an id no class has the same.
qint32 GetQVCPortalParameterInfo(quint16 ClassID, QString& Name, qint32& ImageIndex, TStringList* Descriptions);
