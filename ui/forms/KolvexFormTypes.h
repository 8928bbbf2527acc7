#pragma once

#include "core/messages/KolvexDialogTypes.h"

#include <QtCore/QtGlobal>

// The vocabulary the base forms share with the method handler of the main window: method
// identifiers, show types, position-save types and placement types; the modal results come
// from core/messages.

// Method identifiers (8 bits; the value is the method's number in every command and list).
// Only the identifiers the user-interface framework itself asks for are named here; the
// method registry names the others, and any value 0 to 255 is valid.
enum TMethodIdent : quint8 {
    CWT_Unknown = 0,
    CWT_EGIS = 14,
    CWT_ProjectAddObj = 25,
    CWT_BuildLocGroup = 34,
    CWT_GrfMain = 54,
    CWT_ManagLT = 91,
    CWT_MesStrMn = 121,
};

enum TMethodShowType : quint8 {
    CWS_Unknown = 0,
    CWS_NoModal = 1,
    CWS_NoModalObj = 2,
    CWS_Modal = 3,
    CWS_Function = 4,
};

// What of a method window's position is stored.
enum TMethodPosSaveType : quint8 {
    MPS_None = 0,
    MPS_PosOnly = 1,
    MPS_All = 2,
};

// How a window sits on a point.
enum TEW_PosType : quint8 {
    ewpt_Ignore = 0,
    ewpt_TopLeft = 1,
    ewpt_Center = 2,
};

// Model classes the forms carry by pointer only; they are declared by the object model and
// the object manager.
class TK_Kolvex;
class TKOMDB_Databases;
class TKOMSY_System;
class TKBaseObject;
