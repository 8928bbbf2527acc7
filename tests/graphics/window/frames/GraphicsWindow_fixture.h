#pragma once

#include "graphics/document/KolvexGraphicNotificationSink.h"
#include "graphics/document/TK_GraphicElementar.h"
#include "tests/support/KolvexUiFixture.h"

#include <QtCore/QList>
#include <QtCore/QPair>

class TKClass_Graphic;

// An element that records the draw options of every drawing pass, fills its extent black and
// spreads over a given number of pages.
class TKClass_PaintProbe : public TKClass_GraphicElementar {
    TK_DECLARE_CLASS(TKClass_PaintProbe, TKClass_GraphicElementar)
public:
    bool CheckDraw(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup, TKL_DrawOptions& DrawOptions,
                   const TWO_System& World) override;
    qint32 GetPageC() override { return Pages; }
    // Its archive data changed for ArchiveDatabase only.
    bool DOCUMENTS_ADCDataChanged(TPJO_Database* Database) override
    {
        return Database && Database == ArchiveDatabase;
    }
    QList<TKL_DrawOptions> Drawn;   // run-time
    qint32 Pages = 1;               // run-time: the pages the probe spreads over
    TPJO_Database* ArchiveDatabase = nullptr;   // run-time; not owned

protected:
    TKClass_PaintProbe() = default;
    void InitProperties() override;
};

constexpr quint16 PaintProbeClassID = 64141;

// The window's side of the notifications: every posted and sent code with its argument.
class TRecordingGraphicSink : public IKolvexGraphicNotificationSink {
public:
    void SendGraphicNotification(quint16 Code, qintptr Argument) override { Sent.append({Code, Argument}); }
    void PostGraphicNotification(quint16 Code, qintptr Argument) override { Posted.append({Code, Argument}); }
    QList<QPair<quint16, qintptr>> Posted;
    QList<QPair<quint16, qintptr>> Sent;
    // The posted codes, in order, and how often one code with its argument came.
    QList<quint16> PostedCodes() const;
    int Count(quint16 Code, qintptr Argument) const;
};

// The user-interface fixture with the program's message texts, the stream, primitives and
// document classes and the probe element, and the editor options at their defaults.
class GraphicsWindowTest : public TKolvexUiTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A probe on the document at the rectangle (1/10 mm), on the active layer.
    static TKClass_PaintProbe* AddProbe(TKClass_Graphic& Document, const QRect& Rectangle);
};
