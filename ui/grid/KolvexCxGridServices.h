#pragma once

#include "tables/KolvexTableServices.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <memory>

struct TTK_ValidInfo;

// What the grid needs of subsystems built above it: the grid input masks (field help texts),
// the coded layer dialogs and a few dictionary answers. Each is a small interface that its
// subsystem installs; until then the grid answers as if the service had nothing to offer (no
// mask, no dialog, no SEP3 dictionary). An installed service is not owned.

// The grid input mask of a table: the help texts of its edit items.
class IKolvexGridMask {
public:
    virtual ~IKolvexGridMask() = default;
    // The edit item of the field name; false when the mask has none.
    virtual bool FindItem_Edit(const QString& fieldName, QString& shortHelp, QString& longHelp) const = 0;
};

// The input-mask registration: the grid mask of a table descriptor, none without one.
class IKolvexGridMaskRegistration {
public:
    virtual std::shared_ptr<IKolvexGridMask> TryLoadGridMask(const QString& tableDescriptor) = 0;

protected:
    ~IKolvexGridMaskRegistration() = default;
};
IKolvexGridMaskRegistration* InstallKolvexGridMaskRegistration(IKolvexGridMaskRegistration* registration);
// The installed answer; none without a registration.
std::shared_ptr<IKolvexGridMask> TryLoadGridMask(const QString& tableDescriptor);

// The dialogs of coded layer descriptions.
class IKolvexSep3Dialogs {
public:
    // The input tree of a layer description error.
    virtual void ShowSep3InputTreeDialog(const TTK_ValidInfo& validInfo, const QString& fieldLongName) = 0;
    // The tree of a coded text of the dictionary.
    virtual void ShowSep3TextTreeDialog(const QString& dictionary, const QString& codedText) = 0;

protected:
    ~IKolvexSep3Dialogs() = default;
};
IKolvexSep3Dialogs* InstallKolvexSep3Dialogs(IKolvexSep3Dialogs* dialogs);
IKolvexSep3Dialogs* KolvexSep3Dialogs();

// Dictionary answers of the grid beyond the table layer's dictionary interface.
class IKolvexGridDictionaries {
public:
    // The dictionary's description is a SEP3 dictionary.
    virtual bool IsSEP3(const QString& dictionary) = 0;
    // The default long texts of the dictionary restricted to the class name (empty: all).
    virtual QStringList GetDefaultLongs(const QString& dictionary, const QString& className) = 0;

protected:
    ~IKolvexGridDictionaries() = default;
};
IKolvexGridDictionaries* InstallKolvexGridDictionaries(IKolvexGridDictionaries* dictionaries);
// False without an installed service.
bool KolvexGridIsSEP3(const QString& dictionary);
// With dicblo_AddEmptyEntry (of tables/KolvexTableServices.h) an empty first entry; the table
// layer's default long texts of the loaded dictionary when no service is installed.
QStringList KolvexGridDefaultLongs(const QString& dictionary, const QString& className, quint8 options);
