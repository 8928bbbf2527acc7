#pragma once

#include "core/collections/TStringList.h"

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

    // Empties the list, the foreign ids, the problem and LastLoadedFile.
    void Clear();
    // Drops the documents that are no raster pictures (by their type).
    void KeepImagesOnly();
    // Drops the documents whose prepared picture is missing or empty.
    void RemoveEmptyPictures();
};
