#pragma once

#include "ui/forms/KolvexFormTypes.h"

class TKOM_Elementar;
class TKolvexMethodForm;

// The commands made for particular customers. Whether a node offers one depends on a switch of
// the special functions (or a setting of its database), the node kind, the state of the node's
// database and the database's user rights. The node builders offer them through
// KOMCustomerMethodOffered, and the commands check the node they are handed with it again, so
// that a command started by a main-window command or from automation refuses every node that
// does not offer it.

// Whether the method is one of the customer commands.
bool IsKOMCustomerMethod(TMethodIdent Ident);

// Whether the node offers the customer command now. Self is the command's own form when it
// asks: a form that allows one window at a time does not count itself. Commands offered on no
// node (the address list started from the object data editor) answer false.
bool KOMCustomerMethodOffered(TMethodIdent Ident, TKOM_Elementar& Node, const TKolvexMethodForm* Self = nullptr);
