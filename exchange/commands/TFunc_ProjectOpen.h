#pragma once

#include "ui/forms/KolvexBaseForms.h"

class TKOMDB_ObjectQuery;
class TKOMDB_Project;
class TKOM_Elementar;

// The command functions of project, object and query nodes: open and close a project, show the
// customer's PDF document, create an object of a query's object type, and switch to the layout
// overview or start a section or a site plan. Each checks its node when it is handed over and
// does its work at once; none has a window.

// Opens a project node: its expansion opens the project.
class TFunc_ProjectOpen : public TKolvexMethodForm {
    Q_OBJECT
public:
    explicit TFunc_ProjectOpen(QWidget* owner = nullptr);
    bool LoadObjToMethod() override;
    void ExecuteModalOK(bool& TreeFocus) override;

private:
    TKOMDB_Project* FNode = nullptr;   // not owned
};

class TFunc_ProjectClose : public TKolvexMethodForm {
    Q_OBJECT
public:
    explicit TFunc_ProjectClose(QWidget* owner = nullptr);
    bool LoadObjToMethod() override;
    void ExecuteModalOK(bool& TreeFocus) override;

private:
    TKOMDB_Project* FNode = nullptr;   // not owned
};

// Hands an object or an object-query node to the open window that adds objects to a project;
// nothing while that window is closed.
class TFunc_ProjectAddObjects : public TKolvexMethodForm {
    Q_OBJECT
public:
    explicit TFunc_ProjectAddObjects(QWidget* owner = nullptr);
    bool LoadObjToMethod() override;
    void ExecuteModalOK(bool& TreeFocus) override;
};

// Opens "ABVZWEP.PDF" of the system library folder through the document opener; a missing file
// raises 3692 naming it.
class TFunc_ShowZWePPDF : public TKolvexMethodForm {
    Q_OBJECT
public:
    explicit TFunc_ShowZWePPDF(QWidget* owner = nullptr);
    // The file the command opens (it may not exist).
    static QString PDFFileName();
    bool LoadObjToMethod() override;
    void ExecuteModalOK(bool& TreeFocus) override;
};

// A new object of the object type the query names, in the query's project; the node creates it,
// selects its node and opens the object data editor on it.
class TFunc_LocationCreate : public TKolvexMethodForm {
    Q_OBJECT
public:
    explicit TFunc_LocationCreate(QWidget* owner = nullptr);
    // An object-query node of a project whose query names one object type.
    bool LoadObjToMethod() override;
    void ExecuteModalOK(bool& TreeFocus) override;

private:
    TKOMDB_ObjectQuery* FNode = nullptr;   // not owned
    QString FLocDesc;
};

// Brings the open graphics window to the front on its layout overview; nothing while it is
// closed.
class TFunc_ShowLayoutlist : public TKolvexMethodForm {
    Q_OBJECT
public:
    explicit TFunc_ShowLayoutlist(QWidget* owner = nullptr);
    // An object, measurement-point, object-query or measurement-query node.
    bool LoadObjToMethod() override;
    void ExecuteModalOK(bool& TreeFocus) override;
};

// Posts command 11: the graphics window starts a section.
class TFunc_StartSection : public TKolvexMethodForm {
    Q_OBJECT
public:
    explicit TFunc_StartSection(QWidget* owner = nullptr);
    bool LoadObjToMethod() override;
    void ExecuteModalOK(bool& TreeFocus) override;
};

// Posts command 12: the graphics window starts a site plan.
class TFunc_StartLageplan : public TKolvexMethodForm {
    Q_OBJECT
public:
    explicit TFunc_StartLageplan(QWidget* owner = nullptr);
    bool LoadObjToMethod() override;
    void ExecuteModalOK(bool& TreeFocus) override;
};
