#pragma once

#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QStringList>

class QLabel;
class QListWidget;
class QPushButton;
class TKClass_Table;

// The choice of the records the measurement editor combines: the groups of records of the
// table that share sample name, date and time, each checked; OK gives the checked groups, each
// the sample ids of its records separated by "|", the first the one the others go into.
class TFrmCompact : public TKolvexDlgForm {
    Q_OBJECT
public:
    explicit TFrmCompact(QWidget* Owner = nullptr);

    QLabel* LblGroups = nullptr;
    QListWidget* LBx_Groups = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;

    // Lists the groups of the table.
    void SetTable(const TKClass_Table& Table);
    // After OK: the checked groups.
    QStringList Entries;

    void SetControlResources() override;

    // The dialog centred on the parent; the chosen groups, empty when cancelled.
    static QStringList Execute(QWidget* Parent, const TKClass_Table& Table);

protected:
    void AfterConstruction() override;
};
