#pragma once

#include "ui/forms/KolvexBaseForms.h"
#include "ui/forms/KolvexMethodWindows.h"

#include <QtCore/QString>

#include <functional>

class QLabel;
class QToolButton;
class TKOMDB_Database;
class TKOM_Elementar;
class TKolvexBrowseDisplay;

// Runs the command of a page link's parameters on the database node
// (TKOMDB_Database::CallKolvexMethodFromURLParams by default). Returns the previous caller.
using TKOMDBURLMethodCaller = std::function<void(TKOMDB_Database& DatabaseNode, const QString& URLParams)>;
TKOMDBURLMethodCaller InstallKOMDBURLMethodCaller(TKOMDBURLMethodCaller Caller);

// The link without its query and fragment (for captions and hints: portal links carry the
// user's portal settings).
QString KolvexLinkForDisplay(const QString& URL);

// The web portal of a node's favoured link (method CWT_WebPortalDisplay).
class TMethWebPortalDisplay : public TKolvexMethodForm {
    Q_OBJECT
public:
    explicit TMethWebPortalDisplay(QWidget* owner = nullptr);

    QLabel* CaptionPanel = nullptr;
    QWidget* BrowsePanel = nullptr;
    TKolvexBrowseDisplay* BrowseDisplay = nullptr;
    QString FinalURL;
    QString CurrentNodeName;
    bool WaitNavigate = false;

    // The database node of the connected node, looked up by name (none once it went).
    TKOMDB_Database* DatabaseNode() const;

    void SetControlResources() override;
    void SetControlText() override;
    void AssignStartParams(TKBaseObject* Params) override;
    bool LoadObjToMethod() override;
    void FormShow();

protected:
    void AfterConstruction() override;
    void showEvent(QShowEvent* event) override;

private:
    QString FDatabaseName;
};

// The web map of a node's objects (method CWT_GoogleMapDisplay).
class TMethGoogleMapDisplay : public TKolvexMethodForm, public IKolvexWebMapWindow {
    Q_OBJECT
public:
    explicit TMethGoogleMapDisplay(QWidget* owner = nullptr);

    QLabel* CaptionPanel = nullptr;
    QToolButton* BTLoad = nullptr;
    QToolButton* BT_ChooseCS = nullptr;
    QWidget* BrowsePanel = nullptr;
    TKolvexBrowseDisplay* BrowseDisplay = nullptr;

    TKOMDB_Database* DatabaseNode() const;

    void SetControlResources() override;
    bool LoadObjToMethod() override;
    void CallHelp() override;
    // Builds the map of the node selected in the database tree.
    void BuildMap();
    void RebuildMap() override { BuildMap(); }
    void BTLoadClick();
    void BT_ChooseCSClick();

protected:
    void AfterConstruction() override;

private:
    bool ConnectNode(TKOM_Elementar* Node);
    QString FDatabaseName;
};

// Rebuilds the open web map (method CWT_RebuildGoogleMapDisplay, offered while it is open).
class TFunc_RebuildGoogleMapDisplay : public TKolvexMethodForm {
    Q_OBJECT
public:
    explicit TFunc_RebuildGoogleMapDisplay(QWidget* owner = nullptr);
    bool LoadObjToMethod() override { return true; }
    void ExecuteModalOK(bool& TreeFocus) override;
};
