#pragma once

#include "ui/forms/KolvexFormTypes.h"

#include <QtCore/QString>

class TK_Kolvex;
class TKClass_DictionaryRegistrationItem;
class TKolvexMethodHandler;

// The caption of the input-control messages.
constexpr quint16 kMsgDictionaryInputControl = 1635;

// A node of the system tree that stands for one dictionary (it holds its own copy of the
// registration entry) or for the list of dictionaries. The object manager's nodes implement it.
class IKolvexDictionaryTreeNode {
public:
    // The node's copy of the entry; none for the list node.
    virtual TKClass_DictionaryRegistrationItem* DictionaryRegistrationEntry() const = 0;
    virtual bool IsDictionaryListNode() const = 0;

protected:
    virtual ~IKolvexDictionaryTreeNode() = default;
};

// The registration entry a system-tree node stands for: the dictionary node's own copy of the
// entry, or the node itself when it is an entry; none for any other node.
TKClass_DictionaryRegistrationItem* DictionaryNodeEntry(TK_Kolvex* node);
// Whether the node is the dictionaries node of the system tree.
bool IsDictionaryListNode(TK_Kolvex* node);
// The configuration's system-edit mode; false without a configuration.
bool DictionarySystemEditMode();

// The dictionary file of the descriptor in the folder (descriptor + ".KSD", found without
// regard to case); empty when there is none or the descriptor does not name a file inside the
// folder.
QString DictionaryFileInFolder(const QString& folder, const QString& descriptor);

// True for a table or field name that may be used in SQL unchanged: letters, digits and "_",
// starting with a letter or "_", with at most one owner part before a "." (empty is refused).
bool IsPlainDatabaseIdentifier(const QString& name);

// Registers the dictionary commands with the handler; called where the main window creates
// its handler.
void RegisterDictionaryFrameMethods(TKolvexMethodHandler& handler);
