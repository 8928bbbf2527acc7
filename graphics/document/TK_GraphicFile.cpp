// STORED FORMAT: the *.KGF and *.KLO files. A change needs a round-trip test.
#include "graphics/document/TK_Graphic.h"

#include "core/legacy/KL3_GraphicDocuments.h"
#include "core/legacy/KL3_SClasses.h"
#include "core/messages/EKolvexError.h"
#include "core/model/TK_KolvexClassStream.h"
#include "core/util/KolvexInteraction.h"
#include "graphics/document/KolvexGraphicDocumentState.h"

#include <QtCore/QFileInfo>

namespace TK_GraphicFile_impl {
namespace {

constexpr quint16 kMsgOpenGraphic = 1078;
constexpr quint16 kMsgCannotOpenFile = 1632;
constexpr quint16 kMsgFileMissing = 3692;
// Old class id, identifier length and the two version bytes around the identifier.
constexpr qint64 kHeaderOverhead = 6;

} // namespace
} // namespace TK_GraphicFile_impl

void TKClass_Graphic::GetStmIdf(quint16& oldStreamClassId, TSTMIdf& identifier) const
{
    oldStreamClassId = OldStreamID_GraphicDocument;
    identifier = IsLayout() ? STMIdf_GraphicLayout : STMIdf_GraphicDocument;
}

void TKClass_Graphic::SaveToFile(const QString& fileName)
{
    SaveKolvexClassToFile(fileName);
    TheSize = QFileInfo(fileName).size();
    IsBadGraph = false;
    IsBadQVCGraph = false;
    IsNewGraph = false;
    FClassFileName = fileName;
}

void TKClass_Graphic::LoadGraphicStream(TKolvexStream& stream)
{
    using namespace TK_GraphicFile_impl;
    // A stream too short for any header is refused by the graphic check; one that is long
    // enough but not a graphic is tried as a layout, whose check then names the layout
    // identifier when it fails too.
    const TSTMIdf& graphic = OldStreamRecord(osf_Graphic);
    const bool asGraphic = stream.HasCorrectHeader(graphic) || stream.Size() < graphic.STM_ID.size() + kHeaderOverhead;
    const TOldStreamFamily family = asGraphic ? osf_Graphic : osf_Layout;
    FLoadedStreamVersion = LoadOldOrClassStream(
        stream, family, ClassOf<TKL_Coll>(), 0, [this](TSObject& old) { ConvertFromObject(&old); },
        [this, &stream] { TK_Kolvex::LoadKolvexClassFromStream(&stream); });
    SetIsLayout(family == osf_Layout);
    CreateSessionID();
    TheSize = stream.Size();
}

void TKClass_Graphic::LoadKolvexClassFromStream(QIODevice* stream)
{
    // Current streams hold UTF-16 texts whatever mode the thread was in (the 0.16 route switches
    // to 8-bit texts itself); the thread's own mode comes back on every path.
    const TStreamTextModeGuard textMode(3);
    // Emptied before the load, so that the conversion of an old document can name what it left
    // out.
    ExceptionStack.clear();
    try {
        LoadFromStreamStart(stream, [this](TKolvexStream& memory) { LoadGraphicStream(memory); });
    } catch (const std::exception& e) {
        ReraiseClassStreamLoadFailure(e);
    }
    IsNewGraph = false;
    QView_CreateClasses();
    QView_PrepareClasses();
}

void TKClass_Graphic::LoadFromFileExt(const QString& fileName, IKolvexGraphicNotificationSink* sink)
{
    using namespace TK_GraphicFile_impl;
    const TKActionScope action(kMsgOpenGraphic, 0);
    const TKGraphicLoadingScope loading;
    try {
        if (!QFileInfo(fileName).isFile())
            throw EKolvexError::CreateResFmt(kMsgFileMissing, {fileName});
        TKolvexStream stream;
        stream.LoadFromFile(fileName);
        LoadKolvexClassFromStream(&stream);
        FClassFileName = fileName;
        MsgWinHandle = sink;
        DoFirstCalc();
    } catch (const std::exception& e) {
        ReraiseWithMessage(e, 2, kMsgCannotOpenFile, {fileName});
    }
}
