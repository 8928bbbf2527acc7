#pragma once

// The open documents of the graphics window: one page per tab, each holding a paint surface
// that owns its document. Page i is always shown on tab i of the window's tab control.

#include <QtCore/QString>

#include <memory>
#include <vector>

class IKolvexGraphicNotificationSink;
class QTabWidget;
class TADCObject;
class TGraphMPlay;
class QWidget;
class TKGPaintForm;

class TGRF_Page {
public:
    // Creates the paint surface on the tab sheet (a second time when the first creation
    // raises), shows it and initialises its scroll bars.
    explicit TGRF_Page(QWidget* TabSheet);
    ~TGRF_Page();
    TGRF_Page(const TGRF_Page&) = delete;
    TGRF_Page& operator=(const TGRF_Page&) = delete;

    TKGPaintForm* GRFWin = nullptr;   // owned by the tab sheet
    // The archive document the page shows; none for a file page.
    std::unique_ptr<TADCObject> ADCObject;
    QWidget* TabSheet() const { return FTabSheet; }
    // The archive document's display name, else the surface's short page name.
    QString GetShortName() const;
    bool IsADCPage() const { return ADCObject != nullptr; }
    bool ADCStoredInDB() const;
    // Plays the surface's right-clicked variable picture: the window's previous player is freed
    // and a new player window owned by the main window is placed over the element's screen
    // rectangle; it shows when it plays. Nothing happens for another element.
    void Play(std::unique_ptr<TGraphMPlay>& Player);

private:
    QWidget* FTabSheet = nullptr;
};

class TGRF_Pages {
public:
    TGRF_Pages() = default;
    ~TGRF_Pages();
    TGRF_Pages(const TGRF_Pages&) = delete;
    TGRF_Pages& operator=(const TGRF_Pages&) = delete;

    qsizetype Count() const { return qsizetype(GRFPages.size()); }
    TGRF_Page* Page(qsizetype Index) const;
    // The undo snapshots and their memory summed over all pages.
    void GetSumGetBackStepInfo(qint32& StepCount, qint64& StepMemory) const;

    // A tab and a page at Index (the tabs behind it keep their order), the tab captioned with
    // the surface's short file name.
    TGRF_Page* AddGRFPage(qsizetype Index, QTabWidget* PageCt);
    // Frees page and tab; the tab before Index becomes the current one (Index itself when it
    // is the first) and its surface is told that the selection changed.
    void DeleteGRFPage(qsizetype Index, QTabWidget* PageCt);
    // The first page whose document has the file, by canonical path; -1 when none.
    qsizetype GetGRFPage(const QString& FileName) const;
    qsizetype IndexOf(const TGRF_Page* Page) const;
    // Handed to every page's surface.
    void SetMsgWinHandle(IKolvexGraphicNotificationSink* AMsgWinHandle);
    void LanguageChanged();

private:
    std::vector<std::unique_ptr<TGRF_Page>> GRFPages;
};

// The identity of a document file: its canonical path when it exists, else the absolute,
// cleaned path.
QString GraphicFileIdentity(const QString& FileName);
