#pragma once

// The line tool of a cross section: the line of section drawn on the small map through objects
// or free points, objects projected onto it one by one or all at once, the nodal points edited
// in a table, and the line loaded from or saved as an ungenerate line file.

#include "graphics/sections/frames/TTool_CrossSection.h"

class QLabel;
class QPushButton;
class QTableWidget;

class TTool_CrossSection_Line : public TTool_CrossSection {
    Q_OBJECT
public:
    explicit TTool_CrossSection_Line(QWidget* Owner);

    QTableWidget* PointTable() const { return FTable; }
    QPushButton* Button(const QString& Name) const;

    void ProjectAll();
    // An edited X (column 1) or Y (column 2) cell of a point row.
    void CellEdited(int Row, int Column);
    void RemovePoint();
    void RemoveLine();
    void LoadLine();
    void SaveLine();

protected:
    void SetControlResources() override;
    void CallHelp() override;
    void BindSection() override;
    void DrawObjects(TKolvexDC& DC, const QPoint& Origin, const QSize& Box) override;
    void MapMouseDown(const QPoint& Map, Qt::KeyboardModifiers Modifiers) override;
    void MapMouseUp() override;
    void ModeChanged() override;

private:
    void FillTable();
    void SetRow(int Row, const TKClass_SectionPoint& Point);
    void SetControlStatus();
    // The object on the point set free (pending removal).
    void FreePointObject(TKClass_SectionPoint& Point);
    void TellSection();
    qint32 PointCount() const;

    QTableWidget* FTable = nullptr;
    QLabel* FTexts[2] = {};
    QList<QPushButton*> FButtons;
    bool MustCheckObjects = false;
    TSectionObjectsChangeFlag FPending = socfl_NewObject;
    bool FTableSetup = false;
};
