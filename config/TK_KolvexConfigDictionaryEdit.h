#pragma once

#include "core/collections/TStringList.h"
#include "core/model/TK_Kolvex.h"

#include <QtCore/QString>

class TKCustomIniFile;

// The dictionary-edit section of the program configuration (child 4): the dictionaries that the
// logged-on user may edit outside the system-edit mode. Section "DictionaryEdit" holds entries
// dictionary=users, the users separated by commas.
class TKClass_KolvexConfigDictionaryEdit : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KolvexConfigDictionaryEdit, TK_Kolvex)
public:
    // Keeps the dictionary of every entry whose user list names the logged-on user (compared
    // without regard to case); the list is emptied first. A user the system knows no name for is
    // named in no list.
    void ReadFromKolvexIni(TKCustomIniFile& IniFile);
    // The descriptor is one of the kept dictionaries (compared without regard to case).
    bool CanEditDictionary(const QString& Desc) const;

    // The dictionaries the user may edit, in file order.
    const TStringList& Dictionaries() const { return FDictionaries; }

protected:
    TKClass_KolvexConfigDictionaryEdit() = default;

private:
    TStringList FDictionaries;
};

// Where the logged-on user's name comes from: the account name in upper case
// (GetWindowsUserNameUpper) unless another source is installed; tests install a fixed name.
// Installing none restores the account name.
using TKolvexUserNameSource = QString (*)();
void InstallDictionaryEditUserNameSource(TKolvexUserNameSource source);
