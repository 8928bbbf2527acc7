/*
 * Carries what the section tool windows share: a small map whose callbacks are routed to the bound
 * section or to virtual methods of the concrete tool, plus the mode and page buttons.
 * SetCurrentSection binds a section and restores its window rectangle and scroll positions;
 * HideTool writes them back and unbinds. The map holds the current mode, the section holds the
 * view, and the window keeps a plain pointer to the section. Concrete tools therefore rely on the
 * checks made here before their drawing and mouse methods are called.
 */
#include "graphics/sections/frames/TTool_CrossSection.h"

#include "core/messages/MessageText.h"
#include "graphics/document/frames/TKolvexSmallMap.h"
#include "graphics/primitives/TKolvexDC.h"
#include "graphics/sections/TK_SectionObjects.h"
#include "graphics/window/frames/GRFMain.h"
#include "graphics/window/frames/KolvexObjectToolParts.h"

#include <QtGui/QIcon>
#include <QtGui/QPainter>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QToolButton>

namespace TTool_CrossSection_impl {

constexpr quint16 kMsgDrawPoints = 1394;
constexpr quint16 kMsgProject = 1395;
constexpr quint16 kMsgPageObjects = 1408;
constexpr quint16 kMsgPageLine = 2776;
constexpr quint16 kMsgScales = 3862;
constexpr quint16 kMsgPosition = 1256;
constexpr quint16 kMsgScenes = 3652;
constexpr quint16 kMsgHelp = 3005;
// "Kolvex-MKG" code of a section tool asking for another node.
constexpr quint16 kCodeSectionPage = 36;

} // namespace TTool_CrossSection_impl

using namespace TTool_CrossSection_impl;

TKClass_Section* SectionOfTreeObject(TK_Kolvex* Object)
{
    // Starts with the object itself, so a section returns itself, and with nested sections the
    // innermost one wins. Null skips the loop and gives null.
    for (TK_Kolvex* node = Object; node; node = node->ParentKolvex)
        if (auto* section = ObjectAs<TKClass_Section>(node))
            return section;
    return nullptr;
}

TTool_CrossSection::TTool_CrossSection(QWidget* Owner) : TKolvexDlgForm(Owner)
{
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint
                   | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    setModal(false);
    resize(kWidth, kHeight);
    setMinimumSize(kWidth, kHeight);
    FMap = new TKolvexSmallMap(this);
    // The callbacks run when the map calls them, not now, so the virtual methods they reach are
    // those of the finished concrete tool.
    FMap->OnPaint = [this](QPainter& Painter, const QSize& Box, const QPoint& Origin) {
        PaintMap(Painter, Box, Origin);
    };
    FMap->OnZoom = [this](bool In, const QPoint& Map) { Zoom(In, Map); };
    FMap->OnWheel = [this](bool In, const QPoint& ScreenPoint) { return Wheel(In, ScreenPoint); };
    FMap->OnShowAll = [this] {
        if (FCurrentSection)
            FCurrentSection->MapScaleFactor = 1;
    };
    // This check lets MapMouseDown in the concrete tools use FCurrentSection without testing it.
    // Release and rubber band are guarded the same way.
    FMap->OnMouseDown = [this](const QPoint& Map, Qt::KeyboardModifiers Modifiers) {
        if (FCurrentSection)
            MapMouseDown(Map, Modifiers);
    };
    FMap->OnMouseUp = [this] {
        if (FCurrentSection)
            MapMouseUp();
    };
    FMap->OnRubberBand = [this](const QRect& Map, bool Add) {
        if (FCurrentSection)
            MapRubberBand(Map, Add);
    };
}

QToolButton* TTool_CrossSection::AddButton(QBoxLayout* Row, const QString& Name, const QString& Hint, const char* Icon)
{
    return AddToolButton(this, Row, Name, Hint, Icon);
}

QBoxLayout* TTool_CrossSection::BuildMapButtons(bool WithLineModes)
{
    // The concrete tool has to call this itself: FModeButtons and FShowAll are handed over to be
    // filled here and are empty before. Without line modes there is no button for modes 4 and 5.
    QList<TKMapModeButtonDef> further;
    if (WithLineModes) {
        further.append({kModeDrawPoints, "TB_DrawPoints", MessageText(kMsgDrawPoints), nullptr});
        further.append({kModeProject, "TB_Project", MessageText(kMsgProject), nullptr});
    }
    return BuildSmallMapButtons(
        this, further, [this](qint32 Mode) { SetToolMode(Mode); }, [this] { FMap->ShowAll(); }, FModeButtons, FShowAll);
}

QBoxLayout* TTool_CrossSection::BuildPageButtons(qint32 OwnPage)
{
    auto* row = new QHBoxLayout;
    const struct {
        qint32 Page;
        const char* Name;
        QString Hint;
    } pages[] = {{1, "TB_PageObjects", MessageText(kMsgPageObjects)},
                 {2, "TB_PageLine", MessageText(kMsgPageLine)},
                 {3, "TB_PageScales", MessageText(kMsgScales) + QStringLiteral(" / ") + MessageText(kMsgPosition)},
                 {4, "TB_PageScenes", MessageText(kMsgScenes)}};
    for (const auto& page : pages) {
        // The tool's own page gets no button: with OwnPage 2 the row holds pages 1, 3 and 4,
        // followed by help.
        if (page.Page == OwnPage)
            continue;
        QToolButton* button = AddButton(row, QString::fromLatin1(page.Name), page.Hint, nullptr);
        // The page number is captured by value because the array is gone when the button is
        // clicked.
        connect(button, &QToolButton::clicked, this, [this, p = page.Page] { ChangeTool(p); });
    }
    QToolButton* help = AddButton(row, QStringLiteral("TB_Help"), MessageText(kMsgHelp), "help-contents");
    connect(help, &QToolButton::clicked, this, [this] { CallHelp(); });
    row->addStretch();
    return row;
}

QToolButton* TTool_CrossSection::ModeButton(qint32 Mode) const
{
    return MapModeButton(FModeButtons, Mode);
}

qint32 TTool_CrossSection::ToolMode() const
{
    return FMap->Mode();
}

void TTool_CrossSection::SetToolMode(qint32 Mode)
{
    // The map is switched first, so ModeChanged already sees the new mode through ToolMode. The
    // button is checked as well because the mode can also be set from code, for example when the
    // line tool falls back to the pointer.
    FMap->SetMode(Mode);
    if (QToolButton* button = ModeButton(Mode))
        button->setChecked(true);
    ModeChanged();
}

void TTool_CrossSection::SetCurrentSection(TKClass_Section* Section)
{
    // Stays set while the tool fills its controls, so that their change signals are not taken for
    // user input; the line tool's table handler tests it.
    FInSetup = true;
    FCurrentSection = Section;
    // A section whose rectangle has no width or height leaves the window where it is.
    if (Section && Section->ToolScreenRect.width() > 0 && Section->ToolScreenRect.height() > 0)
        setGeometry(Section->ToolScreenRect);
    if (Section)
        BindSection();
    // Done last because a scroll bar clamps a value to its current range: 300 with a maximum of
    // 200 becomes 200. The window size and the tool's own binding therefore have to be settled
    // first.
    if (Section) {
        FMap->HorizontalBar()->setValue(Section->MapHorizontalPosition);
        FMap->VerticalBar()->setValue(Section->MapVerticalPosition);
    }
    FInSetup = false;
    RepaintMap();
}

void TTool_CrossSection::HideTool()
{
    // The view must be stored before the pointer is dropped, and the pointer is dropped before
    // hide(), so events raised by hiding find no section.
    if (FCurrentSection) {
        FCurrentSection->MapHorizontalPosition = FMap->HorizontalBar()->value();
        FCurrentSection->MapVerticalPosition = FMap->VerticalBar()->value();
        FCurrentSection->ToolScreenRect = geometry();
    }
    FCurrentSection = nullptr;
    hide();
}

void TTool_CrossSection::ChangeTool(qint32 Page)
{
    // Does nothing if the parent is not the graphics window, so the tool must be created with that
    // window as its direct parent.
    if (auto* window = dynamic_cast<TGRF_MAIN*>(parentWidget()))
        window->PostGraphicNotification(kCodeSectionPage, Page);
}

void TTool_CrossSection::RepaintMap()
{
    // update() schedules the painting instead of doing it at once. Several calls in a row merge
    // into one, and the map shows the state left when the caller has finished.
    FMap->PaintBox()->update();
}

void TTool_CrossSection::PaintMap(QPainter& Painter, const QSize& Box, const QPoint& Origin)
{
    TKolvexDC dc(Painter);
    // Comes before the checks, so an unbound tool or a section without objects shows a cleared map
    // and not the previous drawing.
    TKClass_Section::ClearMap(dc, Box);
    TKClass_Section* section = FCurrentSection;
    if (!section || !section->SectionObjects() || section->SectionObjects()->Count() == 0)
        return;
    if (!section->DrawMapFrame(dc, Origin.x(), Origin.y(), Box))
        return;
    // Reached with a bound section that has at least one object, so DrawObjects need not test for
    // either.
    DrawObjects(dc, Origin, Box);
}

void TTool_CrossSection::Zoom(bool In, const QPoint& Map)
{
    if (!FCurrentSection)
        return;
    // The section works on copies of the scroll state. Its new positions take effect when they are
    // written back to the bars below; mind that the vertical state is passed before the horizontal
    // one.
    TSectionMapScroll vertical{FMap->VerticalBar()->value(), FMap->VerticalBar()->maximum()};
    TSectionMapScroll horizontal{FMap->HorizontalBar()->value(), FMap->HorizontalBar()->maximum()};
    FCurrentSection->MapZoom(In ? ZoomIn : ZoomOut, Map, vertical, horizontal);
    FMap->HorizontalBar()->setValue(horizontal.Position);
    FMap->VerticalBar()->setValue(vertical.Position);
}

bool TTool_CrossSection::Wheel(bool In, const QPoint& ScreenPoint)
{
    if (!FCurrentSection)
        return false;
    TSectionMapScroll vertical{FMap->VerticalBar()->value(), FMap->VerticalBar()->maximum()};
    TSectionMapScroll horizontal{FMap->HorizontalBar()->value(), FMap->HorizontalBar()->maximum()};
    // The section decides whether the wheel turn at this screen point concerns the map. If it
    // declines, the bars stay as they are and false goes back to the map's wheel callback.
    if (!FCurrentSection->CheckMouseWheel(FMap->ScreenBox(), In ? ZoomIn : ZoomOut, vertical, horizontal, ScreenPoint))
        return false;
    FMap->HorizontalBar()->setValue(horizontal.Position);
    FMap->VerticalBar()->setValue(vertical.Position);
    return true;
}

void TTool_CrossSection::changeEvent(QEvent* Event)
{
    TKolvexDlgForm::changeEvent(Event);
    // Minimising, maximising or restoring shows the whole map.
    if (Event->type() == QEvent::WindowStateChange && FCurrentSection)
        FMap->ShowAll();
}
