/*
 * Pairs every tab sheet with a paint surface and keeps the page vector and the tab control in the
 * same order. AddGRFPage and DeleteGRFPage change both at the same index, the vector first, so
 * that code reacting to a tab change finds matching pages. The vector owns the page objects, while
 * each surface belongs to its sheet. A page therefore has to go before its sheet, because its
 * destructor still reaches the surface to detach the message sink.
 */
#include "graphics/window/frames/GRFPages.h"

#include "documents/TADCObject.h"
#include "graphics/document/DocumentDisplay.h"
#include "graphics/document/frames/TGraphMPlay.h"
#include "graphics/window/frames/Grform.h"
#include "ui/frames/TKolvexFrameHandler.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <exception>

QString GraphicFileIdentity(const QString& FileName)
{
    if (FileName.isEmpty())
        return {};
    const QFileInfo info(FileName);
    // Qt returns an empty canonical path for a file that does not exist, so the cleaned absolute
    // path stands in: /a/../b becomes /b. Links are resolved only for existing files.
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

TGRF_Page::TGRF_Page(QWidget* TabSheet)
    : FTabSheet(TabSheet)
{
    auto* layout = new QVBoxLayout(TabSheet);
    layout->setContentsMargins(0, 0, 0, 0);
    try {
        GRFWin = new TKGPaintForm(TabSheet);
    } catch (const std::exception&) {
        // An exception from this second attempt is not caught here and reaches the caller.
        GRFWin = new TKGPaintForm(TabSheet);
    }
    GRFWin->setObjectName(QStringLiteral("GRFWin"));
    GRFWin->PropertyFrameHandler = GraphicFrameHandler();
    layout->addWidget(GRFWin);
    GRFWin->show();
    GRFWin->InitScrollers();
    GRFWin->EnableBackSteps();
}

TGRF_Page::~TGRF_Page()
{
    // The surface frees its document with the tab sheet; it reports to nobody meanwhile.
    if (GRFWin)
        GRFWin->SetMsgWinHandle(nullptr);
}

QString TGRF_Page::GetShortName() const
{
    if (ADCObject)
        return ADCObject->ADC_NAME;
    return GRFWin->GetShortPageName();
}

bool TGRF_Page::ADCStoredInDB() const
{
    return ADCObject && ADCObject->StoredInDB();
}

// The new player replaces the old one before playing is tried, so Player holds a hidden window
// when the element does not play.
void TGRF_Page::Play(std::unique_ptr<TGraphMPlay>& Player)
{
    if (!GRFWin || !GRFWin->DOCUMENTS_CanPlaySelectedElement())
        return;
    Player.reset(TKolvexSubForm::Create<TGraphMPlay>(GRFWin->window()));
    // Over the element's rectangle on the screen.
    const TKRect rect = GRFWin->DOCUMENTS_GetSelectedObjectScreenRect();
    // An empty rectangle leaves the player's own geometry. With Left 10 and Right 110 the player
    // becomes 100 wide.
    if (rect.Right > rect.Left && rect.Bottom > rect.Top)
        Player->setGeometry(QRect(GRFWin->mapToGlobal(QPoint(rect.Left, rect.Top)),
                                  QSize(rect.Right - rect.Left, rect.Bottom - rect.Top)));
    if (GRFWin->DOCUMENTS_PlaySelectedElement(*Player) && Player->IsInPlay)
        Player->show();
}

TGRF_Pages::~TGRF_Pages()
{
    while (!GRFPages.empty()) {
        // The sheet pointer is read first, because pop_back destroys the page that holds it.
        QWidget* sheet = GRFPages.back()->TabSheet();
        GRFPages.pop_back();
        delete sheet;
    }
}

TGRF_Page* TGRF_Pages::Page(qsizetype Index) const
{
    return Index >= 0 && Index < Count() ? GRFPages[size_t(Index)].get() : nullptr;
}

qsizetype TGRF_Pages::IndexOf(const TGRF_Page* Page) const
{
    for (qsizetype i = 0; i < Count(); ++i)
        if (GRFPages[size_t(i)].get() == Page)
            return i;
    return -1;
}

TGRF_Page* TGRF_Pages::AddGRFPage(qsizetype Index, QTabWidget* PageCt)
{
    // An index out of range is moved to the nearest end: with three pages, 99 becomes 3 and
    // appends, and -1 becomes 0.
    Index = std::clamp<qsizetype>(Index, 0, Count());
    auto* sheet = new QWidget;
    sheet->setObjectName(QStringLiteral("GRFTab"));
    auto page = std::make_unique<TGRF_Page>(sheet);
    TGRF_Page* result = page.get();
    // The page enters the vector before insertTab, which can emit currentChanged at once; a
    // handler then already finds the page under its index.
    GRFPages.insert(GRFPages.begin() + Index, std::move(page));
    // insertTab keeps the tabs behind Index in their order.
    PageCt->insertTab(int(Index), sheet, result->GRFWin->GetGraphicShortFileName());
    return result;
}

void TGRF_Pages::DeleteGRFPage(qsizetype Index, QTabWidget* PageCt)
{
    if (Index < 0 || Index >= Count())
        return;
    // Deleting page 2 selects page 1; deleting page 0 selects the page that moves up to 0.
    const qsizetype next = Index > 0 ? Index - 1 : Index;
    std::unique_ptr<TGRF_Page> page = std::move(GRFPages[size_t(Index)]);
    GRFPages.erase(GRFPages.begin() + Index);
    QWidget* sheet = page->TabSheet();
    PageCt->removeTab(int(Index));
    page.reset();
    // removeTab only detaches the sheet, so it is deleted here, after the page that refers to its
    // surface.
    delete sheet;
    // False once the last page has gone, as 0 is then not below the count.
    if (next < Count() && PageCt->currentIndex() != int(next))
        PageCt->setCurrentIndex(int(next));
}

qsizetype TGRF_Pages::GetGRFPage(const QString& FileName) const
{
    const QString wanted = GraphicFileIdentity(FileName);
    // Documents without a file name have an empty identity too; stopping here keeps an empty name
    // from matching them.
    if (wanted.isEmpty())
        return -1;
    for (qsizetype i = 0; i < Count(); ++i)
        if (GraphicFileIdentity(GRFPages[size_t(i)]->GRFWin->GetGraphicFullFileName()) == wanted)
            return i;
    return -1;
}

void TGRF_Pages::GetSumGetBackStepInfo(qint32& StepCount, qint64& StepMemory) const
{
    StepCount = 0;
    StepMemory = 0;
    for (qsizetype i = 0; i < Count(); ++i) {
        if (const TGRF_Page* page = Page(i); page && page->GRFWin) {
            StepCount += page->GRFWin->GetBackStepCount();
            StepMemory += page->GRFWin->GetBackStepMemory();
        }
    }
}

// Reaches the pages that exist now; AddGRFPage itself sets no sink.
void TGRF_Pages::SetMsgWinHandle(IKolvexGraphicNotificationSink* AMsgWinHandle)
{
    for (const auto& page : GRFPages)
        page->GRFWin->SetMsgWinHandle(AMsgWinHandle);
}

void TGRF_Pages::LanguageChanged()
{
    for (const auto& page : GRFPages)
        page->GRFWin->LanguageChanged();
}
