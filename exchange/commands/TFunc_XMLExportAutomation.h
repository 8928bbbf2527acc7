#pragma once

#include "exchange/commands/TMethXMLExport.h"
#include "ui/forms/KolvexBaseForms.h"

#include <functional>

class TKOM_Elementar;

// The XML export for automation clients (method CWT_XMLExportAutomation, a command function on
// any node below a database node): the database's XML export configuration file names the node
// and the export's parameters; the node is selected, the XML export started on it with those
// parameters and it runs as soon as its form is first shown.
class TFunc_XMLExportAutomation : public TKolvexMethodForm {
    Q_OBJECT
public:
    explicit TFunc_XMLExportAutomation(QWidget* owner = nullptr);

    // Any node.
    bool LoadObjToMethod() override;
    // The configuration file of the node's database ("$%KOLVEXROOT$" in any letter case replaced
    // by the program data folder; 3692 when the file is missing) read into memory; its
    // "Database", "Username" and "Password" of "Params" replaced by the current connection's, the
    // text handed to the tree's automation selection and cleared; then the XML export on the
    // selected node with the file's parameters.
    void ExecuteModalOK(bool& TreeFocus) override;

    TAutoExportParams FAutoExportParams;

    // The tree's automation selection (the database tree's by default): the ini text, the node
    // selected. Returns the one installed before.
    using TSelector = std::function<TKOM_Elementar*(const QString& Params)>;
    static TSelector InstallSelector(TSelector Selector);
};
