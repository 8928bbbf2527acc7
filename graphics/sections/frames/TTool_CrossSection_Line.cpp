/*
 * Edits the line of a section by clicks on the map, by typed coordinates, or by loading and saving
 * a file. The points belong to the section; the table mirrors them row by row. Each operation also
 * keeps the objects' position types in step: direct for an object that carries a line point,
 * projection for one projected onto the line, none for the rest. MustCheckObjects and FPending
 * hold a change not yet reported, and TellSection passes it on, for map clicks when the mouse
 * button is released. FTableSetup keeps the tool's own writing to the table from being handled as
 * user edits.
 */
#include "graphics/sections/frames/TTool_CrossSection_Line.h"

#include "core/messages/MessageText.h"
#include "core/util/NumberParsing.h"
#include "core/util/NumberUtils.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/frames/TKolvexSmallMap.h"
#include "graphics/primitives/TKLU_UngResult.h"
#include "graphics/sections/TK_SectionObjects.h"
#include "graphics/sections/TK_SectionParams.h"
#include "core/util/KolvexInteraction.h"
#include "ui/forms/KolvexServices.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QVBoxLayout>

namespace TTool_CrossSection_Line_impl {

constexpr quint16 kMsgLineToolSection = 2382;
constexpr quint16 kMsgLineToolLine = 2776;
constexpr quint16 kMsgProjectAll = 4695;
constexpr quint16 kMsgLoad = 1491;
constexpr quint16 kMsgSave = 1492;
constexpr quint16 kMsgDrawText = 1329;
constexpr quint16 kMsgProjectText = 1330;
constexpr quint16 kMsgNodalPoints = 1331;
constexpr quint16 kMsgBorehole = 1345;
constexpr quint16 kMsgRemoveLine = 1332;
constexpr quint16 kMsgRemovePoint = 1333;
constexpr quint16 kMsgLineFilter = 1712;
constexpr qint32 kHelpLineTool = 7398;
// Loading and saving hand the same key to their file dialogs.
const QString kLineKey = QStringLiteral("CrossSectionLine");
// Both world coordinates within this distance: the object lies on the point.
constexpr double kOnPoint = 0.009;

} // namespace TTool_CrossSection_Line_impl

using namespace TTool_CrossSection_Line_impl;

TTool_CrossSection_Line::TTool_CrossSection_Line(QWidget* Owner) : TTool_CrossSection(Owner)
{
    setObjectName(QStringLiteral("Tool_CrossSectionLine"));
    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    auto* modes = BuildMapButtons(true);
    left->addLayout(modes);
    auto* files = new QHBoxLayout;
    const struct {
        const char* Name;
        quint16 Text;
    } defs[] = {{"BTProjectAll", kMsgProjectAll}, {"BTLoad", kMsgLoad}, {"BTSave", kMsgSave},
                {"BTRemoveLine", kMsgRemoveLine}, {"BTRemovePoint", kMsgRemovePoint}};
    // The buttons are made in one go and found again through their object names. Those names are
    // the keys for Button(), so a name changed here must be changed at each lookup too.
    for (const auto& def : defs) {
        auto* button = new QPushButton(MessageText(def.Text), this);
        button->setObjectName(QString::fromLatin1(def.Name));
        button->setToolTip(MessageText(def.Text));
        FButtons.append(button);
        // The two remove buttons are left out of the file row; they go below the point table on
        // the right.
        if (qstrcmp(def.Name, "BTRemoveLine") != 0 && qstrcmp(def.Name, "BTRemovePoint") != 0)
            files->addWidget(button);
    }
    files->addStretch();
    left->addLayout(files);
    left->addWidget(FMap, 1);
    layout->addLayout(left, 3);
    auto* right = new QVBoxLayout;
    right->addLayout(BuildPageButtons(2));
    // By reference, so that the new labels end up in the FTexts array. SetControlResources fills
    // in their texts and must run after this loop.
    for (QLabel*& text : FTexts) {
        text = new QLabel(this);
        text->setWordWrap(true);
        right->addWidget(text);
    }
    right->addWidget(new QLabel(MessageText(kMsgNodalPoints) + QLatin1Char(':'), this));
    FTable = new QTableWidget(1, 3, this);
    FTable->setObjectName(QStringLiteral("SGPoints"));
    FTable->setHorizontalHeaderLabels({MessageText(kMsgBorehole), QStringLiteral("X"), QStringLiteral("Y")});
    FTable->horizontalHeader()->setDefaultSectionSize(90);
    FTable->verticalHeader()->setDefaultSectionSize(20);
    FTable->setMouseTracking(true);
    right->addWidget(FTable, 1);
    right->addWidget(Button(QStringLiteral("BTRemoveLine")));
    right->addWidget(Button(QStringLiteral("BTRemovePoint")));
    layout->addLayout(right, 2);

    FMap->SetPointerCursor(Qt::ArrowCursor);
    // Calls ModeChanged and through it SetControlStatus, which uses the push buttons and the table
    // without checks. It therefore has to stay after their creation.
    SetToolMode(kModeDrawPoints);
    connect(Button(QStringLiteral("BTProjectAll")), &QPushButton::clicked, this, &TTool_CrossSection_Line::ProjectAll);
    connect(Button(QStringLiteral("BTLoad")), &QPushButton::clicked, this, &TTool_CrossSection_Line::LoadLine);
    connect(Button(QStringLiteral("BTSave")), &QPushButton::clicked, this, &TTool_CrossSection_Line::SaveLine);
    connect(Button(QStringLiteral("BTRemoveLine")), &QPushButton::clicked, this, &TTool_CrossSection_Line::RemoveLine);
    connect(Button(QStringLiteral("BTRemovePoint")), &QPushButton::clicked, this, &TTool_CrossSection_Line::RemovePoint);
    connect(FTable, &QTableWidget::cellChanged, this, [this](int Row, int Column) {
        // Both flags are needed: FTableSetup covers rows written by this tool, FInSetup the
        // binding of a section. Without them, filling the table would run CellEdited for each
        // coordinate.
        if (!FTableSetup && !FInSetup)
            CellEdited(Row, Column);
    });
    connect(FTable, &QTableWidget::cellEntered, this, [this](int Row, int Column) {
        // The name column's hint shows the cell's full text.
        if (QTableWidgetItem* item = FTable->item(Row, Column); item && Column == 0)
            item->setToolTip(item->text());
    });
    SetControlResources();
    SetControlStatus();
}

QPushButton* TTool_CrossSection_Line::Button(const QString& Name) const
{
    // Gives null for an unknown name, and the callers do not test for it, so the name must be one
    // from the constructor's list.
    for (QPushButton* button : FButtons)
        if (button->objectName() == Name)
            return button;
    return nullptr;
}

void TTool_CrossSection_Line::SetControlResources()
{
    setWindowTitle(MessageText(kMsgLineToolSection) + QStringLiteral(": ") + MessageText(kMsgLineToolLine));
    FTexts[0]->setText(MessageText(kMsgDrawText));
    FTexts[1]->setText(MessageText(kMsgProjectText));
}

void TTool_CrossSection_Line::CallHelp()
{
    ShowHelpTopic(kHelpLineTool);
}

void TTool_CrossSection_Line::BindSection()
{
    // FCurrentSection is already set here, as SetCurrentSection assigns it before this call and
    // skips the call for a null section.
    FCurrentSection->CalcMap();
    FillTable();
    SetControlStatus();
}

qint32 TTool_CrossSection_Line::PointCount() const
{
    // Returns 0 without a section or without a point list, so the tests against 1 and 2 elsewhere
    // also cover an unbound tool.
    const TKClass_SectionPoints* points = FCurrentSection ? FCurrentSection->SectionPoints() : nullptr;
    return points ? qint32(points->Count()) : 0;
}

void TTool_CrossSection_Line::SetControlStatus()
{
    const qint32 count = PointCount();
    // Projecting and saving need a line, hence two points; removing needs one. Loading needs just
    // a section, since it can supply the first points. With one point, for example, the remove
    // buttons are on while project and save are off.
    if (QToolButton* project = ModeButton(kModeProject))
        project->setEnabled(count >= 2);
    Button(QStringLiteral("BTProjectAll"))->setEnabled(count >= 2);
    Button(QStringLiteral("BTSave"))->setEnabled(count >= 2);
    Button(QStringLiteral("BTLoad"))->setEnabled(FCurrentSection != nullptr);
    Button(QStringLiteral("BTRemoveLine"))->setEnabled(count >= 1);
    Button(QStringLiteral("BTRemovePoint"))->setEnabled(count >= 1);
    FTable->setEditTriggers(count >= 1 ? QAbstractItemView::AllEditTriggers : QAbstractItemView::NoEditTriggers);
}

void TTool_CrossSection_Line::ModeChanged()
{
    SetControlStatus();
}

void TTool_CrossSection_Line::SetRow(int Row, const TKClass_SectionPoint& Point)
{
    QString name;
    if (Point.LocationID() != -1) {
        const TKClass_SectionObjects* objects = FCurrentSection->SectionObjects();
        const TKClass_SectionObject* object = objects ? objects->ReturnBrg(Point.ProjectID(), Point.LocationID()) : nullptr;
        name = object && !object->LongName().isEmpty() ? object->LongName() : QStringLiteral("???");
    }
    auto* nameItem = new QTableWidgetItem(name);
    // Keeps the name column read-only even when the table as a whole accepts edits; names follow
    // from the binding.
    nameItem->setFlags(nameItem->flags() & ~Qt::ItemIsEditable);
    // setItem takes ownership and deletes the item that was in the cell, so item pointers fetched
    // before this call are no longer valid. Callers must set FTableSetup, because this raises
    // cellChanged.
    FTable->setItem(Row, 0, nameItem);
    FTable->setItem(Row, 1, new QTableWidgetItem(FloatToStrFixedDot(Point.XCoord(), 5)));
    FTable->setItem(Row, 2, new QTableWidgetItem(FloatToStrFixedDot(Point.YCoord(), 5)));
}

void TTool_CrossSection_Line::FillTable()
{
    FTableSetup = true;
    const TKClass_SectionPoints* points = FCurrentSection ? FCurrentSection->SectionPoints() : nullptr;
    const int count = points ? int(points->Count()) : 0;
    FTable->clearContents();
    // One row always remains, so a line without points shows an empty row. That row has no point
    // behind it, and CellEdited ignores it.
    FTable->setRowCount(qMax(1, count));
    for (int i = 0; i < count; ++i)
        if (const TKClass_SectionPoint* point = points->Point(i))
            SetRow(i, *point);
    FTableSetup = false;
}

void TTool_CrossSection_Line::DrawObjects(TKolvexDC& DC, const QPoint& Origin, const QSize& Box)
{
    // PaintMap calls this with a section bound, so the pointer is not tested here.
    FCurrentSection->DrawMapObjectsLine(DC, Origin.x(), Origin.y(), Box);
}

void TTool_CrossSection_Line::MapMouseDown(const QPoint& Map, Qt::KeyboardModifiers)
{
    TKClass_SectionObjects* objects = FCurrentSection->SectionObjects();
    TKClass_SectionPoints* points = FCurrentSection->SectionPoints();
    if (!objects || !points)
        return;
    TKClass_SectionObject* hit = objects->FirstInRect(Map, 3);
    if (ToolMode() == kModeDrawPoints) {
        TKClass_SectionPoint* point = nullptr;
        if (hit) {
            // An object that already carries a point or is projected cannot be added again. A
            // projected one has to be released in project mode first, and can then become a point
            // of the line.
            if (hit->PositionType() != spt_none)
                return;
            hit->SetPositionType(spt_direct);
            MustCheckObjects = true;
            FPending = socfl_NewObject;
            // AddPoint takes the world coordinates as Y before X, here and for the free point
            // below; swapping them would mirror the point.
            point = points->AddPoint(Map.x(), Map.y(), hit->LocationID(), hit->ProjectID(), hit->YCalcCoord(),
                                     hit->XCalcCoord());
        } else {
            double x = 0.0;
            double y = 0.0;
            FCurrentSection->MapToWorld(Map, x, y);
            point = points->AddPoint(Map.x(), Map.y(), -1, QString(), y, x);
            // A free point changes the line's dimension.
            if (!MustCheckObjects) {
                // A report that is still waiting is kept and not replaced by this one.
                MustCheckObjects = true;
                FPending = socfl_RecalcAllObjects;
            }
        }
        // The new point is the last in the list, so one row is enough: the third point goes to row
        // 2 and the table grows to 3 rows. The first point takes over the empty row 0.
        FTableSetup = true;
        const int row = int(points->Count()) - 1;
        FTable->setRowCount(qMax(1, row + 1));
        SetRow(row, *point);
        FTable->setCurrentCell(row, 1);
        FTableSetup = false;
        SetControlStatus();
    } else if (ToolMode() == kModeProject && hit) {
        // A click toggles the projection: a projected object is released, an unused one is
        // projected if it passes the check. Objects lying directly on the line are left alone.
        if (hit->PositionType() == spt_projection) {
            hit->SetPositionType(spt_none);
            MustCheckObjects = true;
            FPending = socfl_DeleteObject;
        } else if (hit->PositionType() == spt_none) {
            // The line's lengths are recalculated before CheckBrgVertical, as in ProjectAll, so
            // the check does not work with values from before the last point was added.
            FCurrentSection->CalcLenDistanz();
            if (FCurrentSection->CheckBrgVertical(*hit)) {
                hit->SetPositionType(spt_projection);
                MustCheckObjects = true;
                FPending = socfl_NewObject;
            }
        }
    }
    RepaintMap();
}

void TTool_CrossSection_Line::MapMouseUp()
{
    // Reporting waits for the release. If the press changed nothing, MustCheckObjects is false and
    // this has no effect.
    TellSection();
}

void TTool_CrossSection_Line::TellSection()
{
    if (!FCurrentSection || !MustCheckObjects)
        return;
    // Cleared before the section is called, so a second call during or after the report does
    // nothing and one change is reported once.
    MustCheckObjects = false;
    // A pure change of the line's shape goes to a different section method than changes to the
    // objects. FPending holds a single reason, so the last one set is the one reported.
    if (FPending == socfl_DimensionChanged)
        FCurrentSection->SectionDimensionChanged(socfl_DimensionChanged);
    else
        FCurrentSection->SectionObjectsChanged(FPending);
}

void TTool_CrossSection_Line::ProjectAll()
{
    TKClass_SectionObjects* objects = FCurrentSection ? FCurrentSection->SectionObjects() : nullptr;
    if (!objects || PointCount() < 2)
        return;
    FCurrentSection->CalcLenDistanz();
    bool changed = false;
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        TKClass_SectionObject* object = objects->Object(i);
        // Objects with direct or projection are skipped, so repeated use adds nothing new. If none
        // qualifies, there is neither a repaint nor a report.
        if (object && object->PositionType() == spt_none && FCurrentSection->CheckBrgVertical(*object)) {
            object->SetPositionType(spt_projection);
            changed = true;
        }
    }
    if (!changed)
        return;
    RepaintMap();
    // One report for the whole run, after the loop, however many objects were projected. It
    // bypasses MustCheckObjects because no other change is being gathered here.
    FCurrentSection->SectionObjectsChanged(socfl_NewObject);
}

void TTool_CrossSection_Line::FreePointObject(TKClass_SectionPoint& Point)
{
    // A free point has no object to release, so the pending state is left untouched and the caller
    // can see that nothing was released.
    if (Point.LocationID() == -1)
        return;
    TKClass_SectionObjects* objects = FCurrentSection->SectionObjects();
    if (TKClass_SectionObject* object = objects ? objects->ReturnBrg(Point.ProjectID(), Point.LocationID()) : nullptr) {
        object->SetPositionType(spt_none);
        FCurrentSection->CheckRemoveGraphicObjects(*object);
        MustCheckObjects = true;
        FPending = socfl_DeleteObject;
    }
    // The binding is cleared even if the object was not found, so afterwards the point counts as
    // free. This has to follow the lookup, which needs both ids.
    Point.SetProjectID(QString());
    Point.SetLocationID(-1);
}

void TTool_CrossSection_Line::CellEdited(int Row, int Column)
{
    TKClass_SectionPoints* points = FCurrentSection ? FCurrentSection->SectionPoints() : nullptr;
    TKClass_SectionPoint* point = points && Row >= 0 && Row < points->Count() ? points->Point(Row) : nullptr;
    QTableWidgetItem* item = FTable->item(Row, Column);
    if (!point || !item || (Column != 1 && Column != 2))
        return;
    QString text = item->text().trimmed();
    // Either decimal sign is accepted: 12,5 and 12.5 both give 12.5.
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    double value = 0.0;
    if (!TryTextToFloat(text, QLatin1Char('.'), value)) {
        // No number: nothing changes, neither the coordinate nor the point's binding.
        QApplication::beep();
        FTableSetup = true;
        // Writes the stored coordinates back over the rejected text.
        SetRow(Row, *point);
        FTableSetup = false;
        return;
    }
    // An unchanged value must not go on, because the steps below would release the point's object
    // and look for another.
    if (value == (Column == 1 ? point->XCoord() : point->YCoord()))
        return;
    if (Column == 1)
        point->SetXCoord(value);
    else
        point->SetYCoord(value);
    // Starts from a clean state, since the steps below use this flag to find out whether any
    // object was affected. FPending then ends with the last reason set: a point moved from one
    // object onto another first gets socfl_DeleteObject, then socfl_NewObject.
    MustCheckObjects = false;
    FreePointObject(*point);
    TKClass_SectionObjects* objects = FCurrentSection->SectionObjects();
    // Runs after the old object was released and with the new coordinates, so a point typed onto
    // an object is bound to it. Otherwise it stays free.
    if (TKClass_SectionObject* object = objects ? objects->FirstOnPnt(point->XCoord(), point->YCoord()) : nullptr) {
        object->SetPositionType(spt_direct);
        point->SetProjectID(object->ProjectID());
        point->SetLocationID(object->LocationID());
        MustCheckObjects = true;
        FPending = socfl_NewObject;
    }
    FTableSetup = true;
    // Rewrites the whole row because the name may have changed with the binding. It replaces the
    // edited cell's item, so item must not be used after this.
    SetRow(Row, *point);
    FTableSetup = false;
    FCurrentSection->CalcLenDistanz();
    // Moving the line can affect projected objects too. A true result replaces the reason set
    // above, and the lengths must be recalculated first.
    if (FCurrentSection->RecalcPrjBrg()) {
        MustCheckObjects = true;
        FPending = socfl_DeleteObject;
    }
    RepaintMap();
    // No object was affected: a free point was moved to another free place and the projections
    // held. Then just the changed dimension is reported.
    if (!MustCheckObjects) {
        MustCheckObjects = true;
        FPending = socfl_DimensionChanged;
    }
    TellSection();
}

void TTool_CrossSection_Line::RemovePoint()
{
    TKClass_SectionPoints* points = FCurrentSection ? FCurrentSection->SectionPoints() : nullptr;
    const int row = FTable->currentRow();
    TKClass_SectionPoint* point = points && row >= 0 && row < points->Count() ? points->Point(row) : nullptr;
    if (!point)
        return;
    MustCheckObjects = false;
    // Must come before the point leaves the list, as the object is found through the point's ids.
    // The pointer is not used after FreeI.
    FreePointObject(*point);
    points->FreeI(point);
    // Removing a point shifts the rows after it, so the table is rebuilt. With row 1 of 4 removed,
    // the old rows 2 and 3 become 1 and 2.
    FillTable();
    FCurrentSection->CalcLenDistanz();
    if (FCurrentSection->RecalcPrjBrg()) {
        MustCheckObjects = true;
        FPending = socfl_DeleteObject;
    }
    RepaintMap();
    // Project mode needs two points, and its button is about to be disabled; staying in it would
    // leave the tool in a mode that cannot be chosen.
    if (PointCount() < 2 && ToolMode() == kModeProject)
        SetToolMode(TKolvexSmallMap::mPointer);
    // Needed in addition to SetToolMode, which runs only when the mode is left.
    SetControlStatus();
    if (!MustCheckObjects) {
        MustCheckObjects = true;
        FPending = socfl_DimensionChanged;
    }
    TellSection();
}

void TTool_CrossSection_Line::RemoveLine()
{
    if (!FCurrentSection || PointCount() < 1)
        return;
    // The section clears the line as a whole, so the points are not released one by one as in
    // RemovePoint, and a full recalculation is reported directly.
    FCurrentSection->ClearSchnittLine();
    FillTable();
    RepaintMap();
    if (ToolMode() == kModeProject)
        SetToolMode(TKolvexSmallMap::mPointer);
    SetControlStatus();
    FCurrentSection->SectionObjectsChanged(socfl_RecalcAllObjects);
}

void TTool_CrossSection_Line::LoadLine()
{
    if (!FCurrentSection)
        return;
    TKFileDialogArguments file(MessageText(kMsgLineFilter), QString(), kLineKey);
    if (ShowKolvexDialog(kdlg_OpenFile, file) != mrOk || file.FileName.isEmpty())
        return;
    const QString fileName = file.FileName;
    // Shared by success and failure, so table, map, buttons and section match whatever the points
    // are after the attempt.
    const auto cleanUp = [this] {
        FillTable();
        FMap->ShowAll();
        SetControlStatus();
        FCurrentSection->SectionObjectsChanged(socfl_RecalcAllObjects);
    };
    try {
        const TKOwned<TKClass_GraphicObjects> lines = TK_Kolvex::CreateRoot<TKClass_GraphicObjects>();
        TKL_ELM_UngResult read;
        lines->LoadUngenerateLin(fileName, nullptr, 0, read);
        FCurrentSection->LoadSLine(*lines);
        // The extent is only ever widened: with MinRO 100, a file starting at 80 gives 80, while
        // one starting at 120 leaves 100. This has to happen before cleanUp, which shows the whole
        // map.
        FCurrentSection->MinRO = qMin(FCurrentSection->MinRO, read.MinX);
        FCurrentSection->MinHO = qMin(FCurrentSection->MinHO, read.MinY);
        FCurrentSection->MaxRO = qMax(FCurrentSection->MaxRO, read.MaxX);
        FCurrentSection->MaxHO = qMax(FCurrentSection->MaxHO, read.MaxY);
    } catch (...) {
        // A failed load may have stopped at any step, so the display is brought up to date before
        // the exception is passed on to the caller.
        cleanUp();
        throw;
    }
    cleanUp();
}

void TTool_CrossSection_Line::SaveLine()
{
    TKClass_SectionPoints* points = FCurrentSection ? FCurrentSection->SectionPoints() : nullptr;
    // Repeats the condition of the save button, so a direct call with fewer than two points opens
    // no dialog and writes no file.
    if (!points || points->Count() < 2)
        return;
    TKFileDialogArguments file(MessageText(kMsgLineFilter), QString(), kLineKey);
    if (ShowKolvexDialog(kdlg_SaveFile, file) != mrOk || file.FileName.isEmpty())
        return;
    points->SaveAsUngenerateLin(file.FileName);
}
