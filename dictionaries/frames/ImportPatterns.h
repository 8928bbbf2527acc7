#pragma once

#include "ui/controls/KolvexSignScripts.h"
#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

class QLabel;
class QPushButton;

// Writes the fill-pattern script of a node from the pattern definitions of the graphic
// documents ("*.KGF") in a chosen folder (method CWT_ImportSig).
class TImportPatterns : public TKolvexMethodForm {
    Q_OBJECT
public:
    explicit TImportPatterns(QWidget* owner = nullptr);

    // The fill-pattern node (not owned).
    IKolvexSignScriptNode* Signat = nullptr;
    // The chosen source folder; empty before.
    QString SourceFolder;

    QLabel* Image1 = nullptr;
    QLabel* LBCaption = nullptr;
    QLabel* LBHelp = nullptr;
    QLabel* LBSelected = nullptr;
    QPushButton* SD_Path = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;

    void SetControlResources() override;
    void SetControlStatus() override;
    // Fill-pattern nodes only.
    bool LoadObjToMethod() override;

    void SD_PathClick();
    // The folder shown and the import enabled.
    void SetSourceFolder(const QString& folder);
    // Asks, imports and closes with OK; a cancelled import writes nothing and stays open.
    void ButtonOKClick();
    // The script lines of the folder's graphic documents; false when stopped. Patterns counts
    // the documents with a pattern, Files all documents.
    bool BuildScript(QStringList& lines, qint32& Patterns, qint32& Files) const;

protected:
    void AfterConstruction() override;
};
