#pragma once

#include <QtCore/QPoint>
#include <QtCore/QString>
#include <QtCore/QtGlobal>

class TKClass_DatabaseProject;
class TKClass_TableStructure;

// The small dialogs of the data-exchange commands: the object a new object is linked to, the
// foundation-analysis template of a new foundation action and the baseline of a ROST sounding
// import. The object-creation commands install them at start; the object manager, the
// commands that create objects and the editor ask for them here. While none is installed,
// KolvexObjectCreationDialogs gives none.
class IKolvexObjectCreationDialogs {
public:
    // The object, sample or installed measuring point of the project that a new object is
    // linked to, offered from the project's entries other than object LocID (-1: none excluded)
    // of the measuring-point type InvType ("???": any type); LinkStructure is the link table of
    // the new object's type. Gives the chosen entry's name and identifier; false when the user
    // cancels.
    virtual bool SelectLinkInvType(TKClass_DatabaseProject& Project, TKClass_TableStructure& LinkStructure,
                                   qint16 LocID, QString& LinkName, QString& LinkInvID, const QString& InvType) = 0;
    // The template of a new object of the type; false when the user cancels.
    virtual bool SelectPendraTemplate(const QString& ObjectTypeDesc, TKClass_DatabaseProject& Project) = 0;
    // The baseline of a ROST sounding import, 0 to 100 with one decimal, in a small dialog
    // centred on the screen point; false when the user cancels, Value unchanged then. The
    // base shows the program's own dialog.
    virtual bool EditRostBaseLine(double& Value, const QPoint& ScreenPoint);

protected:
    ~IKolvexObjectCreationDialogs() = default;
};

// The installed dialogs; none while none is installed.
IKolvexObjectCreationDialogs* KolvexObjectCreationDialogs();
// Installs the dialogs (not owned; null: none installed) and returns the previous ones.
IKolvexObjectCreationDialogs* InstallKolvexObjectCreationDialogs(IKolvexObjectCreationDialogs* Dialogs);

// The baseline dialog of the installed dialogs, the program's own one while none is installed.
bool EditRostBaseLine(double& Value, const QPoint& ScreenPoint);
// The program's own baseline dialog: one spin edit preset with the value.
bool ShowRostBaseLineDialog(double& Value, const QPoint& ScreenPoint);
