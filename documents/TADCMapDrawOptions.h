#pragma once

// The arguments with which a caller prepares and draws a map document of the archive (type
// KGM) through the two drawing operations of the model root: the document for the
// preparation, its map information for the drawing. Neither owns what it points at.

#include "core/model/TK_Stream.h"

class TADCObject;
class TADC_EGISMapInfo;

class TADCMapPrepareOptions final : public TKBaseObject {
    TK_DECLARE_CLASS(TADCMapPrepareOptions, TKBaseObject)
public:
    TADCMapPrepareOptions() = default;
    explicit TADCMapPrepareOptions(TADCObject* ADocument) : Document(ADocument) {}
    ~TADCMapPrepareOptions() override = default;

    TADCObject* Document = nullptr;
};

class TADCMapDrawOptions final : public TKBaseObject {
    TK_DECLARE_CLASS(TADCMapDrawOptions, TKBaseObject)
public:
    TADCMapDrawOptions() = default;
    explicit TADCMapDrawOptions(TADC_EGISMapInfo* AMapInfo) : MapInfo(AMapInfo) {}
    ~TADCMapDrawOptions() override = default;

    TADC_EGISMapInfo* MapInfo = nullptr;
};
