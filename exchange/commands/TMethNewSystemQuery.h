#pragma once

#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QString>

class QLabel;
class QLineEdit;
class QPushButton;
class TKOMSY_SystemQueries;

// A new system query (method CWT_NewSystemQuery) on the system-queries node: the dialog asks
// for its name and writes an empty query of system execution under that name into the query
// definition folder; the new query's node is then edited at once. Applies only with the right
// to change system objects.
class TMethNewSystemQuery : public TKolvexMethodForm {
    Q_OBJECT
public:
    explicit TMethNewSystemQuery(QWidget* owner = nullptr);

    QLabel* MethodIcon = nullptr;
    QLabel* LBHelp = nullptr;
    QLineEdit* EDName = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
    QPushButton* ButtonHelp = nullptr;

    // The file written; empty before.
    QString FileName;

    void SetControlResources() override;
    bool LoadObjToMethod() override;
    // The new query's node selected and its editor started, when the node lists it.
    void ExecuteModalOK(bool& TreeFocus) override;

    // The file of the trimmed name: the query definition folder, the name as a plain file name
    // (folder delimiters and the other characters a file name may not hold replaced by "_")
    // and ".KSQ"; empty for the names "." and ".." and when it would not lie directly in that
    // folder.
    QString QueryFileName(const QString& Name) const;
    // OK: the file written (an existing one only after the question), the node refreshed and
    // the dialog closed; the dialog stays open otherwise.
    void ButtonOKClick();

protected:
    void AfterConstruction() override;

private:
    TKOMSY_SystemQueries* FNode = nullptr;   // not owned
};
