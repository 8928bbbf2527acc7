#pragma once

#include "core/collections/TStringList.h"
#include "documents/TADCPictureLog.h"

#include <QtCore/QString>

#include <memory>
#include <vector>

class TADCObject;

// The archive documents a picture or log element shows (created with the element, freed with
// it): the copies found for it, the ids asked for but not found, the last problem and the owner
// key of the cached document list they come from.
class TADCGraphicADCs {
public:
    TADCGraphicADCs();
    ~TADCGraphicADCs();
    TADCGraphicADCs(const TADCGraphicADCs&) = delete;
    TADCGraphicADCs& operator=(const TADCGraphicADCs&) = delete;

    QString ActProblem;
    quint16 ActProblemMsgID = 0;
    QString LastLoadedFile;
    QString ADCObjectsPRJID;
    QString ADCObjectsINVID;
    // Owned copies.
    std::vector<std::unique_ptr<TADCObject>> ADCList;
    TStringList ForeignADCIDs;
    // The page images of a picture log.
    TADCPictureLogPages PictureLogPages;

    // Empties the list, the foreign ids, the problem and LastLoadedFile and frees the pages (the
    // header image stays).
    void Clear();
    // Frees the pages and the header image.
    void ClearPictureLogPages();
    // Rotates the prepared raster picture of every document whose placement record asks for it
    // (transparency kept).
    void RotateImages();
    // Drops the documents that are no raster pictures (by their type).
    void KeepImagesOnly();
    // Drops the documents whose prepared picture is missing or empty.
    void RemoveEmptyPictures();
};
