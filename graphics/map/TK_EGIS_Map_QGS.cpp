// The map as a project file of the desktop GIS (its version 1.8 format).
#include "graphics/map/TK_EGIS_Map.h"

#include "core/messages/EKolvexError.h"
#include "core/model/TKXMLNode.h"
#include "core/util/FloatText.h"
#include "graphics/coordinates/TEGISCoordinateSystem.h"
#include "graphics/map/TEGISViewer.h"
#include "graphics/map/TK_EGIS_LayerElementar.h"
#include "graphics/map/TK_EGIS_MapSettings.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>

using namespace Qt::StringLiterals;

namespace TK_EGIS_Map_QGS_impl {
namespace {

// Builds the map as an XML project tree and writes it to one or two files. ExportQGS asks
// ExportQGS_Document for the whole tree, turns it into bytes and passes those to
// WriteFileAtomically, once more under the name from ExportQGS_OtherFileName when a second
// extension is wanted. The map itself writes the title, units, extent and reference system. The
// layers add their own nodes in two passes over the same list, first for the legend and then for
// the layer descriptions.
constexpr quint16 kMsgFileNotWritten = 1709;

// The decimal separator is passed explicitly, so the number does not depend on the user's regional
// settings.
QString ExtentNumber(double Value)
{
    return FloatToTextGeneral(Value, 12, 0, u'.');
}

// The bytes into the file through a temporary file beside it, renamed when complete.
void WriteFileAtomically(const QString& FileName, const QByteArray& Bytes)
{
    // The target is replaced only by commit(). If opening, writing or committing fails, the
    // exception leaves this scope, QSaveFile drops its temporary file and an existing target keeps
    // its old content. Comparing the written size also catches a partial write.
    QSaveFile file(FileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(Bytes) != Bytes.size() || !file.commit())
        throw EKolvexError::CreateResFmt(kMsgFileNotWritten, {QDir::toNativeSeparators(FileName)});
}

} // namespace
} // namespace TK_EGIS_Map_QGS_impl

std::unique_ptr<TKXMLNode> TKClass_EGIS_Map::ExportQGS_Document()
{
    using namespace TK_EGIS_Map_QGS_impl;
    std::unique_ptr<TKXMLNode> document = TKXMLNode::CreateDocument();
    const QString name = UserClassName();
    TKXMLNode* root = document->AddChild(u"qgis"_s);
    root->SetAttribute(u"projectname"_s, name);
    root->SetAttribute(u"version"_s, u"1.8.0-Lisboa"_s);
    root->AddChild(u"title"_s)->SetText(name);

    const qint32 epsg = qint32(MapSettings()->EPSGCode());
    const TEGISCoordinateSystem system = TEGISCoordinateSystem::ByEPSG(epsg);
    TKXMLNode* canvas = root->AddChild(u"mapcanvas"_s);
    canvas->AddChild(u"units"_s)->SetText(system.IsGeographic() ? u"degrees"_s : u"meters"_s);
    // Without a view the extent comes from the map's own CurrentV fields, so a map that is not
    // displayed can still be exported.
    const TEGISExtent extent =
        GISView ? GISView->VisibleExtent() : TEGISExtent{CurrentVXMin, CurrentVYMin, CurrentVXMax, CurrentVYMax};
    TKXMLNode* extentNode = canvas->AddChild(u"extent"_s);
    extentNode->AddChild(u"xmin"_s)->SetText(ExtentNumber(extent.XMin));
    extentNode->AddChild(u"ymin"_s)->SetText(ExtentNumber(extent.YMin));
    extentNode->AddChild(u"xmax"_s)->SetText(ExtentNumber(extent.XMax));
    extentNode->AddChild(u"ymax"_s)->SetText(ExtentNumber(extent.YMax));
    canvas->AddChild(u"projections"_s)->SetText(u"1"_s);
    EGISExportSpatialRefSys(canvas->AddChild(u"destinationsrs"_s), epsg);

    TKXMLNode* legend = root->AddChild(u"legend"_s);
    legend->SetAttribute(u"updateDrawingOrder"_s, u"true"_s);
    for (qsizetype i = 0; i < LayerCount(); ++i)
        if (TKClass_EGIS_LayerElementar* layer = Layer(i))
            layer->ExportQGS_Legend(legend);
    TKXMLNode* layers = root->AddChild(u"projectlayers"_s);
    qsizetype count = 0;
    // Empty layer slots are skipped here as in the loops around it, so layercount matches the
    // layers that are asked for a description: five slots with one null give 4.
    for (qsizetype i = 0; i < LayerCount(); ++i)
        count += Layer(i) ? 1 : 0;
    layers->SetAttribute(u"layercount"_s, QString::number(count));
    for (qsizetype i = 0; i < LayerCount(); ++i)
        if (TKClass_EGIS_LayerElementar* layer = Layer(i))
            layer->ExportQGS_LayerDescription(layers);
    return document;
}

QString TKClass_EGIS_Map::ExportQGS_OtherFileName(const QString& AFileName)
{
    // Swaps the two extensions: "map.qgs" gives "map.xml", while "map.xml", "map.txt" and "map"
    // give "map.qgs". Only the last suffix is exchanged, so "a.b.qgs" becomes "a.b.xml". The
    // folder stays the same.
    const QFileInfo info(AFileName);
    const bool project = info.suffix().compare(u"qgs"_s, Qt::CaseInsensitive) == 0;
    const QString base = info.suffix().isEmpty() ? info.fileName() : info.completeBaseName();
    return info.dir().filePath(base + (project ? u".xml"_s : u".qgs"_s));
}

QString TKClass_EGIS_Map::ExportQGS(const QString& AFileName, bool WithOtherExtension)
{
    using namespace TK_EGIS_Map_QGS_impl;
    // The bytes are complete before a file is touched, so an exception while building leaves
    // existing files alone. Both files get identical content; if the second write throws, the
    // first file remains.
    const QByteArray bytes = ExportQGS_Document()->SaveToBytes();
    WriteFileAtomically(AFileName, bytes);
    if (WithOtherExtension)
        WriteFileAtomically(ExportQGS_OtherFileName(AFileName), bytes);
    return QString();
}
