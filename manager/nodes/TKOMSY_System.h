#pragma once

#include "dictionaries/TK_DictionaryRegistrationItem.h"
#include "dictionaries/frames/DictionaryFrameMethods.h"
#include "manager/nodes/TKOMSY_Folder.h"
#include "manager/nodes/TKOM_Elementar.h"
#include "ui/controls/KolvexSignScripts.h"

#include <QtCore/QString>

class TKOMSY_LayerQuery;
class TKOMSY_SystemQuery;

// The nodes of the system tree. They hold no configuration of their own (the dictionary node
// holds a copy of its registration entry): each names an item by its descriptor or file, and
// its list nodes read the configuration each time they are expanded, so that a refresh reads
// the files and registries again. The commands a node offers depend on the system edit mode
// of the configuration (lifted with the system password).

// Splits an entry "name [descriptor]" of the name lists: the descriptor is the text between the
// last "]" and the "[" before it, the name the text before the first TAB or, without one, before
// that "[", right-trimmed. An entry without brackets gives an empty descriptor.
void SplitSystemNodeEntry(const QString& Entry, QString& Name, QString& Descriptor);

// The configuration's system edit mode and whether the system password was entered; false
// without a configuration.
bool KOMSY_SystemEdit();
bool KOMSY_SystemPasswordOK();

// The root: message 2425 "System configuration".
class TKOMSY_System : public TKOM_Elementar {
    TK_DECLARE_CLASS(TKOMSY_System, TKOM_Elementar)
public:
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 95; }
    bool NodeHasChildren() const override { return true; }
    // Object types, data types, dictionaries, fill patterns, symbols and system queries; the
    // layer queries only when an object type supports them; then the XML, grain-size, map-view
    // and paper-size nodes.
    void TreeViewUI_AddChildsOnExpand() override;
    void GetMethodList() override;

    // The root itself when it is of the class, else its first direct child of the class.
    TKOM_Elementar* GetSystemClass(const TKClassDescriptor& NodeClass);
    template <class T>
    T* GetSystemClass()
    {
        return static_cast<T*>(GetSystemClass(T::StaticClass()));
    }
    // Refreshes the branch of the class when the root has it.
    void RefreshSystemBranch(const TKClassDescriptor& NodeClass);
    // Once the root shows its branches: when the installed object types now want the layer
    // queries and the root lacks them, or the other way round, the root is built anew.
    void RefreshBranchSet();

protected:
    TKOMSY_System() = default;
};

// Refreshes the dictionaries branch; nothing without a root.
void KOMSY_RefreshDictionaries(TKOMSY_System* Root);

// ---- Object types.

class TKOMSY_ObjectTypes : public TKOM_Elementar {
    TK_DECLARE_CLASS(TKOMSY_ObjectTypes, TKOM_Elementar)
public:
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 170; }
    bool NodeHasChildren() const override { return true; }
    // One node per installed object type, in name order.
    void TreeViewUI_AddChildsOnExpand() override;
    void GetMethodList() override;

protected:
    TKOMSY_ObjectTypes() = default;
};

class TKOMSY_ObjectType : public TKOM_Elementar {
    TK_DECLARE_CLASS(TKOMSY_ObjectType, TKOM_Elementar)
public:
    QString ObjectTypeDesc;
    QString ObjectTypeName;

    QString UserClassName() const override { return ObjectTypeName; }
    qint32 ClassImageIndex() const override { return 171; }
    void GetMethodList() override;

protected:
    TKOMSY_ObjectType() = default;
    void InitRuntimeFields() override;
};

// ---- Measurement data types.

class TKOMSY_DataTypes : public TKOM_Elementar {
    TK_DECLARE_CLASS(TKOMSY_DataTypes, TKOM_Elementar)
public:
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 122; }
    bool NodeHasChildren() const override { return true; }
    // The top-level data types of the system measurement description in name order, except
    // the system data types that may not be changed.
    void TreeViewUI_AddChildsOnExpand() override;
    void GetMethodList() override;

protected:
    TKOMSY_DataTypes() = default;
};

class TKOMSY_DataType : public TKOM_Elementar {
    TK_DECLARE_CLASS(TKOMSY_DataType, TKOM_Elementar)
public:
    QString DataTypeDesc;
    QString DataTypeName;

    QString UserClassName() const override { return DataTypeName; }
    qint32 ClassImageIndex() const override { return 111; }
    void GetMethodList() override;

protected:
    TKOMSY_DataType() = default;
    void InitRuntimeFields() override;
};

// ---- Dictionaries.

class TKOMSY_Dictionaries : public TKOM_Elementar, public IKolvexDictionaryTreeNode {
    TK_DECLARE_CLASS(TKOMSY_Dictionaries, TKOM_Elementar)
public:
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 168; }
    bool NodeHasChildren() const override { return true; }
    // One node per registered dictionary in name order (repeated names allowed); a name whose
    // entry cannot be found raises "Internal Error: 4A44/091109".
    void TreeViewUI_AddChildsOnExpand() override;
    void GetMethodList() override;

    TKClass_DictionaryRegistrationItem* DictionaryRegistrationEntry() const override { return nullptr; }
    bool IsDictionaryListNode() const override { return true; }

protected:
    TKOMSY_Dictionaries() = default;
};

class TKOMSY_Dictionary : public TKOM_Elementar, public IKolvexDictionaryTreeNode {
    TK_DECLARE_CLASS(TKOMSY_Dictionary, TKOM_Elementar)
public:
    // The node's own copy of the registration entry; none before SetRegistrationItem.
    TKClass_DictionaryRegistrationItem* RegistrationItem() const { return FRegistrationItem.get(); }
    // Takes a copy of the entry.
    void SetRegistrationItem(const TKClass_DictionaryRegistrationItem& Item);

    // The entry's display name (property 2).
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 169; }
    // Also sets the default method (CWT_ExtDicProp for an external dictionary, else CWT_EditDic).
    void GetMethodList() override;

    TKClass_DictionaryRegistrationItem* DictionaryRegistrationEntry() const override { return RegistrationItem(); }
    bool IsDictionaryListNode() const override { return false; }

protected:
    TKOMSY_Dictionary() = default;
    void InitRuntimeFields() override;
    void FreeRuntimeFields() override;

private:
    TKOwned<TKClass_DictionaryRegistrationItem> FRegistrationItem;
};

// ---- Fill patterns and symbols: the "*.SGA" and "*.SYA" libraries of the source folder.

class TKOMSY_Signs : public TKOM_Elementar {
    TK_DECLARE_CLASS(TKOMSY_Signs, TKOM_Elementar)
public:
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 30; }
    bool NodeHasChildren() const override { return true; }
    // One node per library file whose name without folder and extension has 1 to 8 characters.
    void TreeViewUI_AddChildsOnExpand() override;
    void GetMethodList() override;

protected:
    TKOMSY_Signs() = default;
};

class TKOMSY_Sign : public TKOM_Elementar, public IKolvexSignScriptNode {
    TK_DECLARE_CLASS(TKOMSY_Sign, TKOM_Elementar)
public:
    QString SgnDesc;
    QString PhysFileName;

    QString UserClassName() const override { return SgnDesc; }
    qint32 ClassImageIndex() const override { return 172; }
    void GetMethodList() override;

    TSignScriptKind SignScriptKind() const override { return TSignScriptKind::Pattern; }
    QString SignScriptDescriptor() const override { return SgnDesc; }
    QString SignScriptFileName() const override { return PhysFileName; }

protected:
    TKOMSY_Sign() = default;
    void InitRuntimeFields() override;
};

class TKOMSY_Symbols : public TKOM_Elementar {
    TK_DECLARE_CLASS(TKOMSY_Symbols, TKOM_Elementar)
public:
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 32; }
    bool NodeHasChildren() const override { return true; }
    void TreeViewUI_AddChildsOnExpand() override;
    void GetMethodList() override;

protected:
    TKOMSY_Symbols() = default;
};

class TKOMSY_Symbol : public TKOM_Elementar, public IKolvexSignScriptNode {
    TK_DECLARE_CLASS(TKOMSY_Symbol, TKOM_Elementar)
public:
    QString SymDesc;
    QString PhysFileName;

    QString UserClassName() const override { return SymDesc; }
    qint32 ClassImageIndex() const override { return 173; }
    void GetMethodList() override;

    TSignScriptKind SignScriptKind() const override { return TSignScriptKind::Symbol; }
    QString SignScriptDescriptor() const override { return SymDesc; }
    QString SignScriptFileName() const override { return PhysFileName; }

protected:
    TKOMSY_Symbol() = default;
    void InitRuntimeFields() override;
};

// ---- System queries, in the folder tree of the query definition folder.

class TKOMSY_SystemQueries : public TKOM_Elementar {
    TK_DECLARE_CLASS(TKOMSY_SystemQueries, TKOM_Elementar)
public:
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 192; }
    bool NodeHasChildren() const override { return true; }
    // The folder nodes, then one node per loaded executable or template system query under the
    // node of its file's folder.
    void TreeViewUI_AddChildsOnExpand() override;
    void GetMethodList() override;
    // The query definition folder with a trailing "/"; empty without a configuration.
    QString GetFolderName() const override;

    // The first direct child whose file name equals the name without regard to case (queries in
    // sub-folders are not found).
    TKOMSY_SystemQuery* FindQueryByFileName(const QString& FileName) const;

protected:
    TKOMSY_SystemQueries() = default;
};

class TKOMSY_SystemQuery : public TKOM_Elementar {
    TK_DECLARE_CLASS(TKOMSY_SystemQuery, TKOM_Elementar)
public:
    QString FileName;

    // The file name without folder and extension.
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 90; }
    void GetMethodList() override;

protected:
    TKOMSY_SystemQuery() = default;
    void InitRuntimeFields() override;
};

// ---- Layer queries, as the layer-query registry lists them.

class TKOMSY_LayerQueries : public TKOM_Elementar {
    TK_DECLARE_CLASS(TKOMSY_LayerQueries, TKOM_Elementar)
public:
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 22; }
    bool NodeHasChildren() const override { return true; }
    void TreeViewUI_AddChildsOnExpand() override;
    // The registry searches its folders again on the next listing.
    void BeforeRefresh() override;
    void GetMethodList() override;

    // The first child whose file name equals the name without regard to case.
    TKOMSY_LayerQuery* GetSVQueryByFileName(const QString& FileName) const;

protected:
    TKOMSY_LayerQueries() = default;
};

class TKOMSY_LayerQuery : public TKOM_Elementar {
    TK_DECLARE_CLASS(TKOMSY_LayerQuery, TKOM_Elementar)
public:
    QString PhysFileName;

    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 22; }
    void GetMethodList() override;
    // In system edit mode; otherwise only a query outside the registry's system folder.
    bool AllowEdit() const;

protected:
    TKOMSY_LayerQuery() = default;
    void InitRuntimeFields() override;
};

// ---- The configuration objects, one node each.

class TKOMSY_XMLConfiguration : public TKOM_Elementar {
    TK_DECLARE_CLASS(TKOMSY_XMLConfiguration, TKOM_Elementar)
public:
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 263; }
    void GetMethodList() override;

protected:
    TKOMSY_XMLConfiguration() = default;
    void InitRuntimeFields() override;
};

class TKOMSY_GrainConfiguration : public TKOM_Elementar {
    TK_DECLARE_CLASS(TKOMSY_GrainConfiguration, TKOM_Elementar)
public:
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 323; }
    void GetMethodList() override;

protected:
    TKOMSY_GrainConfiguration() = default;
    void InitRuntimeFields() override;
};

class TKOMSY_GoogleConfiguration : public TKOM_Elementar {
    TK_DECLARE_CLASS(TKOMSY_GoogleConfiguration, TKOM_Elementar)
public:
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 320; }
    void GetMethodList() override;

protected:
    TKOMSY_GoogleConfiguration() = default;
    void InitRuntimeFields() override;
};

class TKOMSY_PaperSizes : public TKOM_Elementar {
    TK_DECLARE_CLASS(TKOMSY_PaperSizes, TKOM_Elementar)
public:
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 443; }
    void GetMethodList() override;

protected:
    TKOMSY_PaperSizes() = default;
    void InitRuntimeFields() override;
};
