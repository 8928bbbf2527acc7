#pragma once

// STORED FORMAT: variable pictures are stored in graphic documents and layouts, without the
// bytes of their picture. A change needs a round-trip test.

#include "core/model/TK_KolvexStream.h"
#include "graphics/document/TK_DrawPicture.h"

#include <memory>

class IKolvexMediaPlayer;

// The picture element whose picture is chosen for the object of its frame when the layout is
// calculated (class id 212, element kind KLOT_EVarPict): a file whose name is built from object
// data, a picture of the layout list, archive documents of the object, project or database, or
// the object's class-data drawing. A query data source gives one entry per row, the archive may
// give several documents: the document list then holds them and page n shows the n-th. The
// placement (1), the picture (2) and the map layout (4, a class of the map subsystem declared
// by its id: a loaded one is kept unchanged while that class is not registered).
//
// Without the map subsystem every map operation answers as without a map: no map information,
// scale 1.0, no map frames or scale bar; those that would create a map object raise 3208.
class TKClass_DrawVarPicture : public TKClass_DrawPicture {
    TK_DECLARE_CLASS(TKClass_DrawVarPicture, TKClass_DrawPicture)
public:
    static constexpr quint8 ObjEGISMapLayout = 4;

    // ---- Run time ----
    // The data source's kind and bytes while the element is stored.
    quint8 OriginalPictureType = 0;
    std::unique_ptr<TKolvexStream> OriginalPictureData;
    QString ActPictName;
    quint8 ActPictSource = 0;

    // ---- Own operations ----
    // Shows the current archive document (nothing without one or without a database): the
    // database writes it to a file, the player is asked to play it (telling the graphic's window
    // when it closes), and what the player does not take is shown by ShowADCDocument. The
    // player deletes the temporary copy of a document stored in the database when it closes; a
    // copy handed to another program stays in the session's temporary folder until the program
    // ends, so that the viewer finds it. Whether a document was there to show. The screen
    // position is not used.
    bool Play(IKolvexMediaPlayer& Player, const QPoint& ScreenPosition);
    // The map's scale after the change: 1.0 while no map is shown, and nothing changes.
    // Otherwise the placement takes the drawing size of the extent shown at the scale, the
    // world coordinates follow and the group makes room (allowance 300).
    double ScaleEGISMap(double NewScale);
    // The element shows the map document of the id: false while no map is shown.
    bool EGIS_ContainsMap(qint32 DocumentID);
    // While a map is shown, its information takes the map layout's extent settings, the map's
    // rectangle (the extent shown fitted and centred into the element), the legend's place
    // (relative to the map) and the scale bar's (on the page) with its width in percent of the
    // map's width and a copy of its parameters.
    void RefreshEGISMapInfo();
    // With a user centre and a loaded frame object: the extent's centre macros are filled from
    // the object's general data (in its language); a text that reads as a number ("," or "." as
    // decimal separator) moves the centred extent so that its middle lies at that coordinate.
    // Empty texts and texts that are no number change nothing.
    void EGIS_CheckUserCenterCoordinates();
    // After a successful drawing of a shown map: its layout's frames (each with its own
    // offsets around the map's rectangle, the map's scale, north up) and, when asked, the scale
    // bar, as temporary elements of the element's layer drawn with the same device and world.
    void DrawEGISFeatures(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup, const TKL_DrawOptions& DrawOptions,
                          const TWO_System& World);
    // Appends a map frame (class id 308) to the map layout's frames with its grid lines and its
    // four grid labels off: raises 3208 while the map layout or the frame class is not
    // registered.
    void EGIS_AddSingleFrame();

    // ---- Element operations ----
    // Message 1511 "Variable image".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 48; }
    QString GetObjName() override;
    // Before writing the picture's bytes are taken out of the data source (its kind stays);
    // after writing, also when writing failed, they are put back.
    void BeforeTKStore() override;
    void AfterTKStore() override;
    // Message 2715.
    QString TabList_GetInfoHint(qint32 PropID) const override;
    // The data source: "(Automatic)", the object manager's query, the frame's query data
    // sources and the frame object's drawing classes; a layout-interface setting: the
    // quick-view names of the destination layout.
    void TabList_AddListItems(TK_Kolvex* PropKolvex, qint32 PropID, TStringList& List) override;
    // The data source and the map extent: the fields of the query data source (while one is set
    // or no frame object is loaded), else the head tables of the object's type; anything else
    // the portal link parameters with the query data source.
    bool BuildParameterTree(TK_Kolvex* PropKolvex, qint32 PropID, TKClass_KolvexTree* Tree,
                            QString& InfoHint) override;
    // The picture element's rectangle enlarged by 1000 on every side (legend and scale bar).
    TKRect CalculateScreenRefreshRectangle() override;
    // The data source's picture cleared and the document list emptied.
    void ClearElementPictures() override;
    // The document list for the current object: by the picture source, one entry for the
    // translated name, or one per row of the query data source; then the portal link.
    void CreateElementPictures() override;
    // The number of entries of the document list: the pages the element asks the graphic to
    // print.
    qint32 GetPageC() override;
    // The base information; 1 as parameter when the current archive document has an icon.
    void GetRightInfo(TK_Kolvex* Page, const QPoint& Point, TKL_RightInfo& RightInfo) override;
    // The frame-object problems; with a database and a problem text that text, with solution
    // 3254 for a document type that cannot be shown (2861), else 3164.
    void GetProblemInfo(TKL_ProblemInfo& ProblemInfo) override;
    // Archive documents of the element's database: the pictures are rebuilt; true.
    bool DOCUMENTS_ADCDataChanged(TPJO_Database* Database) override;
    // Takes the map document for an archive picture whose source macro is "Map" (any case):
    // the archive link by the link type (4 project, 5 location, 6 object, else database) and
    // the document's name as source macro.
    bool EGIS_AssignMap(TK_Kolvex* MapDocument, qint32 LinkType) override;
    // False unless the current document is the map document of the id; then its prepared data
    // is dropped and the map object to draw would be made: 3208 while the map class is missing.
    // A copy of the map becomes the document's prepared map (a new map without one), prepared
    // for drawing with the document; a failure drops it again and passes on (3208 while the map
    // class is missing). No window lends its map here: UseInstance copies as well. With a user
    // centre the centred extent is fitted to the element's proportions around the extent shown.
    bool EGIS_RefreshMap(TK_Kolvex* Map, qint32 MapDocumentID, bool UseInstance) override;
    // The map information of the current document when it is a prepared map; none otherwise.
    TADC_EGISMapInfo* EGIS_GetMapInfo() override;
    // The picture's calculation, then the map information and the user centre's coordinates.
    void CalcDraw(TKolvexDC& CalcDC) override;
    // While the graphics window pans, a shown map only adds its extent to the deferred
    // rectangle of the pan and draws nothing; otherwise the map information is refreshed and
    // told to use its screen buffer on the screen only, the legend's square (1 m of the page)
    // in device units, and the picture is drawn.
    void DrawToDevice(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup, const TKL_DrawOptions& DrawOptions,
                      const TWO_System& World) override;
    // The placement's Ident becomes KLOT_EVarPict.
    void AfterInitProperties() override;

protected:
    TKClass_DrawVarPicture() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
    void FreeRuntimeFields() override;
    void InitHelpClassID() override;

private:
    // The archive documents of the owner (the frame object's location id, else the project's
    // id) at the data source's link level; whether there are any.
    bool PrepareOwnerDocuments(const TKClass_LoadedKolvexObject* FrameObject);
    // Appends a file or layout-list name to the document list.
    void AddListEntry(const QString& Name);
};
