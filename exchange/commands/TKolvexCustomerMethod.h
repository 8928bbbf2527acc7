#pragma once

#include "ui/forms/KolvexBaseForms.h"
#include "ui/forms/KolvexProtokoll.h"

#include <QtCore/QStringList>

#include <exception>

// The base of the commands made for particular customers. Taking a node checks again that the
// node offers the command (switch, node kind, database state and rights), however the command
// was started, and for commands that change data that the running methods allow a change now;
// only then the command's own TakeCustomerNode runs.
//
// The shared protocol: header lines, an underline of "_" as long as the last header line (at
// most 50) and an empty line; the lines of a caught exception newest first; shown with the
// command's caption as title and message 1653 as header, with a save button.
class TKolvexCustomerMethod : public TKolvexMethodForm {
    Q_OBJECT
public:
    explicit TKolvexCustomerMethod(QWidget* owner = nullptr);

    bool LoadObjToMethod() final;

    // The protocol of the current run.
    TPTO_Protokoll& Protocol() { return FProtocol; }
    // Empties the protocol and writes the header lines with their underline and an empty line.
    void StartProtocol(const QStringList& HeaderLines);
    // The exception's lines, newest first.
    void AddExceptionToProtocol(const std::exception& Error);
    // The protocol dialog with the caption as title.
    void ShowProtocol(const QString& Caption);

protected:
    // The command's check of the node it is handed; false refuses the node.
    virtual bool TakeCustomerNode() = 0;
    // Commands that change data ask the running methods first.
    virtual bool ChangesData() const { return true; }

private:
    TPTO_Protokoll FProtocol;
};
