#pragma once

#include <QtCore/QtGlobal>

#include <initializer_list>

// The vocabulary of the program's questions and notices: dialog kinds, button kinds and modal
// results. The message dialog of the user interface shows them; code below the user interface
// asks through the interaction interface (core/util/KolvexInteraction.h) with the same values.
//
// The dialog kinds keep their numbers: callers in other subsystems pass them as such.
enum TMsgDlgType : quint8 {
    mtWarning = 0,
    mtError = 1,
    mtInformation = 2,
    mtConfirmation = 3,
    mtCustom = 4,
};

// The button kinds, in kind order.
enum TMsgDlgBtn : quint8 {
    mbYes,
    mbNo,
    mbOK,
    mbCancel,
    mbAbort,
    mbRetry,
    mbIgnore,
    mbAll,
    mbNoToAll,
    mbYesToAll,
    mbHelp,
    mbClose,
    mbCount
};

// A set of button kinds.
class TMsgDlgButtons {
public:
    constexpr TMsgDlgButtons() = default;
    constexpr TMsgDlgButtons(std::initializer_list<TMsgDlgBtn> buttons)
    {
        for (TMsgDlgBtn b : buttons)
            FBits |= quint16(1u << b);
    }
    constexpr bool Contains(TMsgDlgBtn button) const { return FBits & (1u << button); }
    constexpr TMsgDlgButtons& Include(TMsgDlgBtn button)
    {
        FBits |= quint16(1u << button);
        return *this;
    }
    constexpr bool IsEmpty() const { return FBits == 0; }
    constexpr bool operator==(const TMsgDlgButtons& other) const = default;

private:
    quint16 FBits = 0;
};

// Modal results of the program's dialogs. Callers compare with the names only.
enum TModalResult : int {
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2,
    mrAbort = 3,
    mrRetry = 4,
    mrIgnore = 5,
    mrYes = 6,
    mrNo = 7,
    mrAll = 8,
    mrNoToAll = 9,
    mrYesToAll = 10,
    mrClose = 11,
};

// The modal result of a button kind (mrNone for Help, which shows the help and stays open).
constexpr TModalResult MsgDlgButtonResult(TMsgDlgBtn button)
{
    switch (button) {
    case mbYes: return mrYes;
    case mbNo: return mrNo;
    case mbOK: return mrOk;
    case mbCancel: return mrCancel;
    case mbAbort: return mrAbort;
    case mbRetry: return mrRetry;
    case mbIgnore: return mrIgnore;
    case mbAll: return mrAll;
    case mbNoToAll: return mrNoToAll;
    case mbYesToAll: return mrYesToAll;
    case mbClose: return mrClose;
    default: return mrNone;
    }
}
