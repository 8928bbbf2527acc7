#pragma once

#include "ui/forms/KolvexFormTypes.h"

#include <QtCore/QString>

class TK_Kolvex;
class TKClass_DictionaryRegistrationItem;
class TKolvexMethodHandler;

// The caption of the input-control messages.
constexpr quint16 kMsgDictionaryInputControl = 1635;

// The registration entry a system-tree node stands for: the node's own copy of the entry
// (the object manager's dictionary node hands it to the command); none for any other node.
TKClass_DictionaryRegistrationItem* DictionaryNodeEntry(TK_Kolvex* node);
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
