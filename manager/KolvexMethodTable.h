#pragma once

#include "ui/forms/KolvexFormTypes.h"

#include <span>

class TKClass_KolvexConfigSpecialFunctions;
class TKolvexMethodHandler;

// The method table of the program: every command with its show type, tree, automation
// identifier and kept position. The table registers references; the form classes are bound by
// the libraries that build the commands (from their registration functions), so a command
// whose library is not part of the program is known but cannot be started.

// The customer switch of the configuration's special functions an entry needs.
enum TKolvexMethodSwitch : quint8 {
    kms_Always,
    kms_NetworkDULP,
    kms_VRIMDULPImportExtData,   // the external-data import of those customer networks is shown
    kms_NetworkQZ,
    kms_ImportMobileSDF,
    kms_NetworkCalvores,
    kms_NetworkLKORL,
    kms_NetworkDOSVB,
    kms_NetworkMulpa,
    kms_LaborSolution,
};

struct TKolvexMethodTableEntry {
    TMethodIdent Ident;
    // The form class that builds the command (bound by its library).
    const char* FormClass;
    TMethodShowType ShowType;
    quint8 Tree;
    qint32 VUID;
    TMethodPosSaveType PosSaveType;
    const char16_t* RegName;
    qint32 DefaultWidth;
    qint32 DefaultHeight;
    TKolvexMethodSwitch Switch;
};

// The 145 entries in registration order.
std::span<const TKolvexMethodTableEntry> KolvexMethodTable();
// Whether the special functions switch the entry on (none: only the entries without switch).
bool KolvexMethodSwitchOn(TKolvexMethodSwitch Switch, const TKClass_KolvexConfigSpecialFunctions* Functions);
// RegisterMethodClasses' table: a reference for every entry the configuration switches on.
void RegisterKolvexMethodTable(TKolvexMethodHandler& Handler);
